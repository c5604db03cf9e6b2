/*
 * Describes a region of a texture together with its rotation, trim offset and untrimmed size, and
 * keeps the texture alive through a counted handle.
 */
#include "engine/SpriteFrame.h"

#include "engine/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    return createAutoreleased<SpriteFrame>(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                                 Size originalSize) {
    return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::create(const std::string& file) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    // Without a texture the rectangle is empty, and init then refuses the frame.
    const Rect whole(Vec2(), texture != nullptr ? texture->getContentSize() : Size());
    return create(texture, whole);
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    return create(TextureCache::instance().addImage(file), rect);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                       Size originalSize) {
    if (texture == nullptr) {
        return false;
    }
    texture_ = RefPtr<Texture2D>(texture);
    // The size is that of the upright picture: for a rotated frame, loadSheet swaps width and
    // height when it checks the area covered on the texture.
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

} // namespace engine
