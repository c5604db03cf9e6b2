#include "engine/RendererNative.h"

#include "RendererImpl.h"

namespace engine {

SDL_Renderer* nativeRenderer(const Renderer& renderer) {
    return renderer.impl()->sdl;
}

SDL_Texture* nativeTexture(const Renderer& renderer, Texture2D* texture) {
    return renderer.impl()->textureFor(texture);
}

} // namespace engine
