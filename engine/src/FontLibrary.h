#pragma once

#include <SDL_ttf.h>

#include <string>

namespace engine::detail {

// Opens fonts by asset name and size, once each. A font that is not among the assets (or cannot
// be opened) is replaced by a Japanese system font, logged once per name; nullptr only when no
// font at all can be opened. `usedPath` tells which file it is.
TTF_Font* openFont(const std::string& name, int pointSize, std::string* usedPath = nullptr);

} // namespace engine::detail
