/*
 * Hands out the SDL renderer, a texture's SDL copy and a snapshot of the view state, all through
 * the renderer's impl pointer, which is dereferenced without a null check.
 */
#include "engine/RendererNative.h"

#include "RendererImpl.h"

namespace engine {

SDL_Renderer* nativeRenderer(const Renderer& renderer) {
    return renderer.impl()->sdl;
}

SDL_Texture* nativeTexture(const Renderer& renderer, Texture2D* texture) {
    return renderer.impl()->textureFor(texture);
}

NativeView nativeView(const Renderer& renderer) {
    const detail::RendererImpl* impl = renderer.impl();
    NativeView view;
    view.window = impl->window != nullptr;
    view.softwareRaster = impl->softwareRaster;
    view.viewport = impl->viewport;
    view.scale = impl->scale;
    return view;
}

} // namespace engine
