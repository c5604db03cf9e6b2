/*
 * Cuts glyph sprites out of the selected sheet and adds them to it as children. The two public
 * creators differ in how they choose the rectangle and x: one uses a place in a row of equal
 * cells, the other a given centre and a narrower cut. Both end in createSprite, which checks the
 * rectangle against the picture. Sheet and cell size must be set first, or nothing is made.
 */
#include "lib/tool/text/DelegateBatchNodeCommonInfo.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <string>

namespace lib::tool::text {

DelegateBatchNodeCommonInfo* DelegateBatchNodeCommonInfo::create() {
    return engine::createAutoreleased<DelegateBatchNodeCommonInfo>();
}

engine::Sprite* DelegateBatchNodeCommonInfo::createImage(int cell, int count, int index) {
    if (sheet_ == nullptr || width_ <= 0 || height_ <= 0) {
        engine::log("数字のシートがない");
        return nullptr;
    }
    engine::Rect rect(static_cast<float>(cell * width_), 0, static_cast<float>(width_),
                      static_cast<float>(height_));
    // With 3 characters of width 14, index 0 lands at 14, index 1 at 0 and index 2 at -14.
    return createSprite(cell, rect,
                        static_cast<float>(width_) * ((static_cast<float>(count) - 1.0f) * 0.5f -
                                                      static_cast<float>(index)));
}

engine::Sprite* DelegateBatchNodeCommonInfo::createImagePart(int cell, float width, float x) {
    if (sheet_ == nullptr || width_ <= 0 || height_ <= 0) {
        engine::log("数字のシートがない");
        return nullptr;
    }
    const float cellWidth = static_cast<float>(width_);
    // A wider cut would reach into the neighbouring cells.
    width = std::clamp(width, 0.0f, cellWidth);
    engine::Rect rect(static_cast<float>(cell) * cellWidth + (cellWidth - width) / 2, 0, width,
                      static_cast<float>(height_));
    return createSprite(cell, rect, x);
}

bool DelegateBatchNodeCommonInfo::hasCell(int cell) const {
    if (sheet_ == nullptr || width_ <= 0 || cell < 0) {
        return false;
    }
    const engine::Texture2D* texture = sheet_->getTexture();
    // The cell's right edge must fit: cell 13 at width 14 needs a picture at least 196 wide.
    return texture != nullptr && !texture->isPlaceholder() &&
           static_cast<float>((cell + 1) * width_) <= texture->getContentSize().width;
}

// Dereferences sheet_ without a test, so callers must have checked it.
engine::Sprite* DelegateBatchNodeCommonInfo::createSprite(int cell, engine::Rect rect, float x) {
    engine::Texture2D* texture = sheet_->getTexture();
    // A placeholder's size says nothing about the real sheet, so its bounds are not checked.
    if (texture != nullptr && !texture->isPlaceholder()) {
        engine::Size size = texture->getContentSize();
        if (cell < 0 || rect.getMaxX() > size.width || rect.getMaxY() > size.height) {
            auto& cache = engine::TextureCache::instance();
            cache.reportMissingOnce(texture->getName() + "#" + std::to_string(cell),
                                    "数字のシートが小さい " + texture->getName() + " セル" +
                                        std::to_string(cell));
            // Only the texture changes; the rectangle and x stay, so the glyph keeps its place in
            // the text.
            texture = cache.placeholder();
        }
    }
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture, rect);
    if (sprite == nullptr) {
        return nullptr;
    }
    sprite->setPosition(x, 0);
    sheet_->addChild(sprite, 0);
    return sprite;
}

} // namespace lib::tool::text
