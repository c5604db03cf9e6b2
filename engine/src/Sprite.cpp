/*
 * Shows one region of a texture as a node and hands it to the renderer as a tinted, possibly
 * flipped quad. The ways of choosing a picture (whole texture, rectangle, sprite frame) all end in
 * the same state: texture_, rect_, rotated_, offset_ and untrimmed_, from which draw works out its
 * source and destination. A placeholder texture takes its own path through showPlaceholder, so a
 * missing picture still fills the size asked for. frame_ holds the frame that was set or one built
 * on demand, and is dropped whenever the region changes by other means.
 */
#include "engine/Sprite.h"

#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <cmath>

namespace engine {

namespace {

// Rounds to the nearest step, so 255 at an inherited 0.5 gives 127.5 and then 128. The inherited
// factor has to stay within 0 to 1, or the product no longer fits the eight-bit result.
std::uint8_t combinedAlpha(std::uint8_t own, float inherited) {
    return static_cast<std::uint8_t>(std::lround(own * inherited));
}

} // namespace

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::instance().addImage(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::instance().addImage(file), rect, false);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = create();
    if (sprite != nullptr) {
        sprite->setTexture(texture);
    }
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    Sprite* sprite = create();
    if (sprite != nullptr) {
        sprite->initWithTexture(texture, rect, rotated);
    }
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    if (sprite != nullptr) {
        sprite->setSpriteFrame(frame);
    }
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Sprite* sprite = create();
    if (sprite != nullptr) {
        sprite->setSpriteFrame(frameName);
    }
    return sprite;
}

bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    // A null texture still counts as success: the sprite shows the placeholder at the size of the
    // requested rectangle.
    if (texture == nullptr) {
        showPlaceholder(rect.size);
        return true;
    }
    // Stored before the calls below, because showPlaceholder and setTextureRect both look at
    // texture_ to decide what to do.
    texture_ = RefPtr<Texture2D>(texture);
    frame_.reset();
    if (texture->isPlaceholder()) {
        showPlaceholder(rect.size);
        return true;
    }
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    setSpriteFrame(frame);
    return true;
}

void Sprite::showPlaceholder(Size size) {
    // A placeholder the sprite already holds is kept; any other texture is replaced by the shared
    // one from the cache.
    Texture2D* placeholder = texture_ && texture_->isPlaceholder()
                                 ? texture_.get()
                                 : TextureCache::instance().placeholder();
    texture_ = RefPtr<Texture2D>(placeholder);
    frame_.reset();
    const Size whole = placeholder != nullptr ? placeholder->getContentSize() : Size(64, 64);
    // One side that is zero or less discards the whole requested size, so 0x20 becomes the
    // placeholder's own 64x64.
    if (size.width <= 0 || size.height <= 0) {
        size = whole;
    }
    // The source is the whole placeholder while untrimmed_ keeps the requested size, so a 100x30
    // request stretches the 64x64 checkerboard over 100x30.
    rect_ = Rect(Vec2(), whole);
    rotated_ = false;
    offset_ = Vec2();
    untrimmed_ = size;
    setContentSize(size);
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == nullptr) {
        texture_.reset();
        frame_.reset();
        rect_ = Rect();
        untrimmed_ = Size();
        setContentSize(Size());
        return;
    }
    texture_ = RefPtr<Texture2D>(texture);
    frame_.reset();
    if (texture->isPlaceholder()) {
        showPlaceholder(texture->getContentSize());
        return;
    }
    setTextureRect(Rect(Vec2(), texture->getContentSize()), false, texture->getContentSize());
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
    frame_.reset();
    if (texture_ && texture_->isPlaceholder()) {
        showPlaceholder(untrimmedSize);
        return;
    }
    rect_ = rect;
    rotated_ = rotated;
    offset_ = Vec2();
    untrimmed_ = untrimmedSize;
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        TextureCache::instance().reportMissingOnce("frame:", "sprite given no sprite frame");
        showPlaceholder(Size());
        return;
    }
    // Keeps the frame alive through this call: it may be the one in frame_, and showPlaceholder
    // resets that handle.
    RefPtr<SpriteFrame> keep(frame);
    texture_ = RefPtr<Texture2D>(frame->getTexture());
    if (texture_->isPlaceholder()) {
        showPlaceholder(frame->getOriginalSize());
    } else {
        rect_ = frame->getRect();
        rotated_ = frame->isRotated();
        offset_ = frame->getOffset();
        untrimmed_ = frame->getOriginalSize();
        setContentSize(untrimmed_);
    }
    // Set last because showPlaceholder clears frame_; getSpriteFrame thus returns the given frame
    // even when its picture is missing.
    frame_ = keep;
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(frameName);
    if (frame == nullptr) {
        showPlaceholder(Size());
        return;
    }
    setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // Built on the first request from the current region and then kept, so repeated calls return
    // the same object until the region changes.
    if (!frame_ && texture_) {
        frame_ = RefPtr<SpriteFrame>(
            SpriteFrame::create(texture_.get(), rect_, rotated_, offset_, untrimmed_));
    }
    return frame_.get();
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (frame == nullptr || !texture_) {
        return false;
    }
    // A frame object other than the stored one also matches when it describes the same region of
    // the same texture.
    return frame_.get() == frame ||
           (frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
            frame->isRotated() == rotated_ && frame->getOffset() == offset_);
}

// Works in the node's untrimmed space. With an untrimmed size of 100x80, a 60x40 region and offset
// (5,-3), the origin is (20+5, 20-3) = (25,17).
Rect Sprite::pictureRect() const {
    if (texture_ && texture_->isPlaceholder()) {
        return Rect(Vec2(), untrimmed_);
    }
    // The trimmed picture is centred in the untrimmed size, then moved by the offset.
    return Rect((untrimmed_.width - rect_.size.width) / 2 + offset_.x,
                (untrimmed_.height - rect_.size.height) / 2 + offset_.y, rect_.size.width,
                rect_.size.height);
}

AffineTransform Sprite::flippedTransform(const AffineTransform& world) const {
    if (!flipX_ && !flipY_) {
        return world;
    }
    // Mirrors about the middle of the untrimmed size, not of the trimmed picture, so the trimmed
    // margins swap sides too. With width 100, x becomes 100 - x, and a picture spanning 25 to 85
    // lands on 15 to 75.
    AffineTransform flip;
    flip.a = flipX_ ? -1.0f : 1.0f;
    flip.d = flipY_ ? -1.0f : 1.0f;
    flip.tx = flipX_ ? untrimmed_.width : 0.0f;
    flip.ty = flipY_ ? untrimmed_.height : 0.0f;
    return world.after(flip);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, float opacity) {
    if (!texture_) {
        return;
    }
    const Color3B c = getColor();
    const Color4B color{c.r, c.g, c.b, combinedAlpha(getOpacity(), opacity)};
    const Rect picture = pictureRect();
    const Rect source =
        texture_->isPlaceholder() ? Rect(Vec2(), texture_->getContentSize()) : rect_;
    renderer.drawTexture(texture_.get(), source, rotated_, picture.origin, picture.size,
                         flippedTransform(world), color);
}

} // namespace engine
