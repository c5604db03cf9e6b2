#pragma once

#include "RendererImpl.h"

#include <SDL.h>

#include <vector>

namespace engine::detail {

// Draws one batched quad through SDL's software renderer so that the pixels are exact. The
// software triangle filler maps texels only approximately (the last row and column of a picture
// are squeezed in), which would make the headless pixels disagree with the pictures. Quads that
// lie square on the pixel grid, which is nearly all of them (any scale, flips, quarter turns,
// rotated sheet frames), are drawn as rectangle copies with whole-texel sources and whole-pixel
// destinations; only quads turned by other angles go through the triangle filler.
void drawQuadInSoftware(SDL_Renderer* sdl, SDL_Texture* texture, const Quad& quad,
                        std::vector<SDL_Vertex>& scratch);

} // namespace engine::detail
