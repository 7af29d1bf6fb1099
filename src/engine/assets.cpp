/*
 * Hands out shared pictures and parsed descriptions, kept under their names. Sizes come from
 * pictures.json, which goes through the same cache as other descriptions. Failures are kept as
 * well, so a bad file is not parsed or logged again.
 */
#include "engine/assets.h"

#include "engine/services.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Catalogue = std::map<std::string, Size>;

Catalogue parseCatalogue(const std::string& text)
{
    const auto entries = nlohmann::json::parse(text);
    Catalogue sizes;
    // An entry without two size numbers throws, which makes load give up the whole catalogue.
    for (const auto& [name, entry] : entries.items())
        sizes[name] = {entry.at("size").at(0).get<float>(), entry.at("size").at(1).get<float>()};
    return sizes;
}

} // namespace

PictureRef Assets::picture(const std::string& name)
{
    if (const auto known = pictures.find(name); known != pictures.end())
        return known->second;
    const auto catalogue = parsed("pictures.json", parseCatalogue);
    if (catalogue && catalogue->contains(name))
        return picture(name, catalogue->at(name));
    reportBad(name);
    return picture(name, {});
}

PictureRef Assets::picture(const std::string& name, Size size)
{
    // The first size given for a name stays for as long as the picture is cached.
    PictureRef& shared = pictures[name];
    if (!shared) {
        require(name);
        shared = std::make_shared<Picture>(Picture{name, size, std::nullopt, nullptr});
    }
    return shared;
}

Assets::Parsed Assets::load(const std::string& name, const std::function<Parsed(const std::string&)>& parse)
{
    // The null entry goes in before parsing, so a failed file is not tried again. A missing file
    // reaches the catch through value(), which throws.
    const auto [entry, isNew] = descriptions.try_emplace(name);
    if (isNew) {
        try {
            entry->second = parse(services().files->read(name).value());
        } catch (const std::exception&) {
            reportBad(name);
        }
    }
    return entry->second;
}

bool Assets::require(const std::string& name)
{
    const bool found = services().files->exists(name);
    if (!found)
        reportBad(name);
    return found;
}

void Assets::reportBad(const std::string& name)
{
    if (reported.insert(name).second)
        services().log->badAsset(name);
}

void Assets::releaseUnused()
{
    // A count of 1 means that the map holds the last reference.
    std::erase_if(pictures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace engine
