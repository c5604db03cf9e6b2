#include "engine/ProgressTimer.h"

#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// NaN counts as the low end: std::clamp would pass it through and every corner of the bar would
// become NaN on its way to the rasteriser.
float clampOrLow(float v, float low, float high) {
    return std::isnan(v) ? low : std::clamp(v, low, high);
}

float clamp01(float v) {
    return clampOrLow(v, 0.0f, 1.0f);
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleased<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = RefPtr<Sprite>(sprite);
    setContentSize(sprite != nullptr ? sprite->getContentSize() : Size());
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = Vec2(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    rate_ = Vec2(clamp01(rate.x), clamp01(rate.y));
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = clampOrLow(percentage, 0.0f, 100.0f);
}

Rect ProgressTimer::visibleRect() const {
    if (!sprite_) {
        return Rect();
    }
    const Size size = sprite_->getContentSize();
    const float p = percentage_ / 100.0f;
    // The share of each axis that shows; it shrinks towards the mid-point.
    const float fx = 1.0f - rate_.x * (1.0f - p);
    const float fy = 1.0f - rate_.y * (1.0f - p);
    const float x0 = midpoint_.x * (1.0f - fx) * size.width;
    const float y0 = midpoint_.y * (1.0f - fy) * size.height;
    return Rect(x0, y0, fx * size.width, fy * size.height);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& world, float opacity) {
    if (!sprite_ || sprite_->getTexture() == nullptr || percentage_ <= 0) {
        return;
    }
    Texture2D* texture = sprite_->getTexture();
    const Size size = sprite_->getContentSize();
    Rect visible = visibleRect();
    // The bar grows on screen from the mid-point even when the picture is mirrored.
    if (sprite_->isFlipX()) {
        visible.origin.x = size.width - visible.getMaxX();
    }
    if (sprite_->isFlipY()) {
        visible.origin.y = size.height - visible.getMaxY();
    }
    const Rect picture = sprite_->pictureRect();
    const float x0 = std::max(visible.getMinX(), picture.getMinX());
    const float x1 = std::min(visible.getMaxX(), picture.getMaxX());
    const float y0 = std::max(visible.getMinY(), picture.getMinY());
    const float y1 = std::min(visible.getMaxY(), picture.getMaxY());
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    // The same part of the picture in texture pixels: u runs right, v up from the picture's
    // bottom-left corner.
    const float u0 = x0 - picture.getMinX();
    const float u1 = x1 - picture.getMinX();
    const float v0 = y0 - picture.getMinY();
    const float v1 = y1 - picture.getMinY();
    Rect source;
    bool rotated = false;
    if (texture->isPlaceholder()) {
        const float sx = texture->getContentSize().width / picture.size.width;
        const float sy = texture->getContentSize().height / picture.size.height;
        source = Rect(u0 * sx, (picture.size.height - v1) * sy, (u1 - u0) * sx, (v1 - v0) * sy);
    } else {
        const Rect& rect = sprite_->getTextureRect();
        rotated = sprite_->isTextureRectRotated();
        if (rotated) {
            // Stored turned clockwise: the picture's v axis runs right and u runs down.
            source = Rect(rect.origin.x + v0, rect.origin.y + u0, u1 - u0, v1 - v0);
        } else {
            source = Rect(rect.origin.x + u0, rect.origin.y + (picture.size.height - v1), u1 - u0,
                          v1 - v0);
        }
    }
    const Color3B c = sprite_->getColor();
    const float alpha = sprite_->getOpacity() * (getOpacity() / 255.0f) * opacity;
    renderer.drawTexture(texture, source, rotated, Vec2(x0, y0), Size(x1 - x0, y1 - y0),
                         sprite_->flippedTransform(world),
                         Color4B{c.r, c.g, c.b, static_cast<std::uint8_t>(std::lround(alpha))});
}

} // namespace engine
