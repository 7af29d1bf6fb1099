#pragma once

#include "engine/geometry.h"

#include <sstream>
#include <string>

namespace desktop {

// Reads "1136x640"; nothing when the text is not a size that a window could have.
inline std::optional<engine::Size> parseFrameSize(const std::string& text)
{
    std::istringstream in(text);
    int width = 0, height = 0;
    char by = 0;
    if (!(in >> width >> by >> height) || !in.eof() || by != 'x' || std::min(width, height) < 64 ||
        std::max(width, height) > 8192)
        return std::nullopt;
    return engine::Size{width, height};
}

// Why the text is not such a size; empty when it is one.
inline std::string frameSizeComplaint(const std::string& text)
{
    return parseFrameSize(text) ? "" : "expected WxH, each from 64 to 8192";
}

} // namespace desktop
