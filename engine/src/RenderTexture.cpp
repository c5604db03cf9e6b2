/*
 * Lets nodes be drawn into a texture that a child sprite then shows, and saves that texture as PNG
 * or JPEG. Drawing is bracketed by begin and end, with drawing_ remembering whether this object
 * has its target open on the renderer's stack. Each operation first asks liveRenderer, so without
 * a usable renderer it does nothing or reports failure.
 */
#include "engine/RenderTexture.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

#include "RendererImpl.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamping comes first because a value outside 0 to 255 would wrap in eight bits; 0.5 becomes
// 127.5 and rounds to 128.
std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Color4B toColor(float r, float g, float b, float a) {
    return Color4B{channel(r), channel(g), channel(b), channel(a)};
}

Renderer* pickRenderer() {
    return Renderer::current();
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleased<RenderTexture>(width, height);
}

// A target still open is closed here, otherwise it would stay on the renderer's stack and take the
// drawing that follows.
RenderTexture::~RenderTexture() {
    if (drawing_ && liveRenderer() != nullptr) {
        renderer_->endTarget();
    }
}

bool RenderTexture::init(int width, int height) {
    if (!Node::init()) {
        return false;
    }
    width = std::max(1, width);
    height = std::max(1, height);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    renderer_ = pickRenderer();
    Texture2D* texture =
        renderer_ != nullptr ? renderer_->createTargetTexture(width, height) : nullptr;
    if (texture == nullptr) {
        engine::log("render texture %dx%d: no renderer to draw into; it stays empty", width,
                    height);
    }
    texture_ = RefPtr<Texture2D>(texture);
    // Without a texture an empty sprite still becomes the child, and init succeeds, so callers get
    // a node that simply shows nothing.
    sprite_ = texture != nullptr ? Sprite::createWithTexture(texture) : Sprite::create();
    sprite_->setAnchorPoint(Vec2(0, 0));
    sprite_->setPosition(Vec2(0, 0));
    addChild(sprite_);
    return true;
}

// Call this before using renderer_, which may point to a destroyed renderer: RendererImpl's
// destructor clears the owner of every upload it had.
Renderer* RenderTexture::liveRenderer() const {
    // The renderer may have been replaced since (tests make one per case): the texture then
    // belongs to a renderer that is gone.
    if (!texture_ || texture_->data() == nullptr || texture_->data()->owner == nullptr) {
        return nullptr;
    }
    return renderer_;
}

void RenderTexture::begin() {
    Renderer* renderer = liveRenderer();
    if (renderer == nullptr || drawing_) {
        return;
    }
    renderer->beginTarget(texture_.get(), false, Color4B{});
    drawing_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    Renderer* renderer = liveRenderer();
    if (renderer == nullptr || drawing_) {
        return;
    }
    renderer->beginTarget(texture_.get(), true, toColor(r, g, b, a));
    drawing_ = true;
}

// The depth value is ignored; only colour is cleared.
void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth) {
    beginWithClear(r, g, b, a);
}

void RenderTexture::end() {
    Renderer* renderer = liveRenderer();
    if (renderer == nullptr || !drawing_) {
        return;
    }
    renderer->endTarget();
    drawing_ = false;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    Renderer* renderer = liveRenderer();
    if (renderer == nullptr) {
        return;
    }
    // Clearing happens only as a target is opened, so an open one is closed and reopened. The
    // stack depth and drawing_ end up as they were.
    if (drawing_) {
        renderer->endTarget();
        renderer->beginTarget(texture_.get(), true, toColor(r, g, b, a));
    } else {
        renderer->beginTarget(texture_.get(), true, toColor(r, g, b, a));
        renderer->endTarget();
    }
}

void RenderTexture::drawNode(Node* node) {
    Renderer* renderer = liveRenderer();
    if (renderer == nullptr || node == nullptr) {
        return;
    }
    // Outside a begin and end pair the node gets its own, which keeps what the texture already
    // holds.
    const bool wrap = !drawing_;
    if (wrap) {
        begin();
    }
    // The visit starts from the parent's world transform, so the node lands where it stands in its
    // scene, not at the texture's origin.
    DrawState state;
    state.parentToWorld = node->getParent() != nullptr ? node->getParent()->nodeToWorldTransform()
                                                       : AffineTransform::identity();
    node->visit(*renderer, state);
    renderer->flush();
    if (wrap) {
        end();
    }
}

std::string RenderTexture::writablePathFor(const std::string& name) {
    // An empty result means refusal: the name must stay below the writable directory.
    if (name.empty() || name.front() == '/' || FileUtils::escapesSearchPath(name)) {
        return "";
    }
    return FileUtils::instance().getWritablePath() + name;
}

bool RenderTexture::saveToFile(const std::string& name, Format format) {
    const std::string path = writablePathFor(name);
    if (path.empty()) {
        engine::log("render texture: refused to save as \"%s\" (not a plain file name)",
                    name.c_str());
        return false;
    }
    Renderer* renderer = liveRenderer();
    if (renderer == nullptr) {
        engine::log("render texture: cannot save %s: nothing was drawn (no renderer)",
                    path.c_str());
        return false;
    }
    if (format == Format::PNG) {
        return renderer->savePng(path, texture_.get());
    }
    std::vector<unsigned char> rgba;
    int width = 0;
    int height = 0;
    // readPixels reads whichever target is current, so the texture is opened without a clear for
    // the read.
    renderer->beginTarget(texture_.get(), false, Color4B{});
    const bool read = renderer->readPixels(rgba, width, height);
    renderer->endTarget();
    if (!read) {
        return false;
    }
    // The surface borrows the memory of rgba, which must therefore outlive it; rows are packed at
    // four bytes a pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = surface != nullptr && IMG_SaveJPG(surface, path.c_str(), 90) == 0;
    if (!ok) {
        engine::log("render texture: cannot save %s: %s", path.c_str(), SDL_GetError());
    }
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
    return ok;
}

} // namespace engine
