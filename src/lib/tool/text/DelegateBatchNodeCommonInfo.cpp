/*
 * Cuts single cells out of the selected sheet and places them in a row. Sheet, width and height
 * must all be set before createImage() is called; the number and string helpers both get their
 * glyphs through it.
 */
#include "lib/tool/text/DelegateBatchNodeCommonInfo.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/TextureCache.h"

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
    engine::Texture2D* texture = sheet_->getTexture();
    engine::Rect rect(static_cast<float>(cell * width_), 0, static_cast<float>(width_),
                      static_cast<float>(height_));
    // A placeholder's size says nothing about the real sheet, so the bounds are checked only for a
    // real picture.
    if (texture != nullptr && !texture->isPlaceholder()) {
        engine::Size size = texture->getContentSize();
        // With cells 20 wide, cell 3 spans 60 to 80 and needs a sheet at least 80 wide.
        if (cell < 0 || rect.getMaxX() > size.width || rect.getMaxY() > size.height) {
            auto& cache = engine::TextureCache::instance();
            // The key holds the cell number, so each missing cell of a sheet is reported
            // separately.
            cache.reportMissingOnce(texture->getName() + "#" + std::to_string(cell),
                                    "数字のシートが小さい " + texture->getName() + " セル" +
                                        std::to_string(cell));
            texture = cache.placeholder();
        }
    }
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture, rect);
    if (sprite == nullptr) {
        return nullptr;
    }
    // For 3 characters 20 wide, indexes 0, 1 and 2 land at x = 20, 0 and -20.
    sprite->setPosition(static_cast<float>(width_) *
                            ((static_cast<float>(count) - 1.0f) * 0.5f - static_cast<float>(index)),
                        0);
    sheet_->addChild(sprite, 0);
    return sprite;
}

} // namespace lib::tool::text
