#pragma once

// The SDL objects behind a renderer, for programs that draw beside the engine on the same target
// (the benchmarks measure the engine against SDL itself). Game code never needs them.
#include "engine/Geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Renderer;
class Texture2D;

SDL_Renderer* nativeRenderer(const Renderer& renderer);
// The renderer's upload of `texture`, made on first use; null when it cannot be drawn there.
SDL_Texture* nativeTexture(const Renderer& renderer, Texture2D* texture);

// Where and how the renderer puts the design screen: a program drawing beside the engine needs
// the same mapping and must use the same calls the engine may use on that back-end.
struct NativeView {
    bool window = false;         // a window renderer (else the headless software surface)
    bool softwareRaster = false; // quads are filled by SDL's software renderer
    Rect viewport;               // pixels, top-left origin
    float scale = 1;             // pixels per design point
};
NativeView nativeView(const Renderer& renderer);

} // namespace engine
