#pragma once

// The SDL objects behind a renderer, for programs that draw beside the engine on the same target
// (the benchmarks measure the engine against SDL itself). Game code never needs them.
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Renderer;
class Texture2D;

SDL_Renderer* nativeRenderer(const Renderer& renderer);
// The renderer's upload of `texture`, made on first use; null when it cannot be drawn there.
SDL_Texture* nativeTexture(const Renderer& renderer, Texture2D* texture);

} // namespace engine
