// Loading and sharing what the asset build made.
#pragma once

#include "engine/geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {

struct Lettering {
    std::string text, font;
    float size = 0;
};

// A picture's pixels as the renderer keeps them.
struct Texture {
    virtual ~Texture() = default;
};

// Something that can be drawn: a file or a line of text. Its pixels are made when it is first drawn.
struct Picture {
    std::string name;
    Size size; // in design units
    std::optional<Lettering> lettering;
    mutable std::unique_ptr<Texture> texture;
};

using PictureRef = std::shared_ptr<const Picture>;

class Assets {
public:
    // The picture with this file name. One that is not in the catalogue is reported, and has size 0.
    PictureRef picture(const std::string& name);
    // A picture that is known by another route than the catalogue, such as an atlas page.
    PictureRef picture(const std::string& name, Size size);

    // The description that `parse` makes of a file, shared by all who ask. Null, and reported, when
    // the file is missing or `parse` throws.
    template <class T> std::shared_ptr<const T> parsed(const std::string& name, T (*parse)(const std::string& text))
    {
        const auto make = [parse](const std::string& text) { return std::make_shared<const T>(parse(text)); };
        return std::static_pointer_cast<const T>(load(name, make));
    }

    // Whether the file is there; reports it when not.
    bool require(const std::string& name);
    // Logs the name, the first time.
    void reportBad(const std::string& name);
    // Frees the pictures that nothing uses any more.
    void releaseUnused();

private:
    using Parsed = std::shared_ptr<const void>;
    Parsed load(const std::string& name, const std::function<Parsed(const std::string&)>& parse);

    std::map<std::string, PictureRef> pictures;
    std::map<std::string, Parsed> descriptions;
    std::set<std::string> reported;
};

// The running director's assets.
Assets& assets();

} // namespace engine
