/*
 * Lays out the glyph sprites of one text. The glyph list and the info come in with each call and
 * nothing is kept here, but the sprites carry their own scale. So setFontScale has to run before
 * changeCenterPosition, which measures the scaled widths, stores the sum in the info and moves the
 * sprites.
 */
#include "lib/tool/text/TextSpriteHandler.h"

#include "engine/Sprite.h"
#include "lib/tool/text/TextInfo.h"
#include "lib/tool/text/TextSpriteSimple.h"

namespace lib::tool::text {

TextSpriteHandler* TextSpriteHandler::create() {
    return engine::createAutoreleased<TextSpriteHandler>();
}

void TextSpriteHandler::setFontScale(engine::Vec2 scale,
                                     const std::vector<TextSpriteSimple*>& glyphs) const {
    for (TextSpriteSimple* glyph : glyphs) {
        if (engine::Sprite* sprite = glyph->getBaseSprite()) {
            sprite->setScaleX(scale.x);
            sprite->setScaleY(scale.y);
        }
    }
}

// Uses the scale the sprites have now: two glyphs 14 wide at scale 1.7 give 47.6. A record without
// a sprite adds nothing.
float TextSpriteHandler::calcTextWidth(const std::vector<TextSpriteSimple*>& glyphs) const {
    float width = 0;
    for (TextSpriteSimple* glyph : glyphs) {
        if (engine::Sprite* sprite = glyph->getBaseSprite()) {
            width += sprite->getContentSize().width * sprite->getScaleX();
        }
    }
    return width;
}

float TextSpriteHandler::calcCenterLag(const TextInfo* info, float textWidth) const {
    switch (info->getTextAlign()) {
    case TextInfo::TEXT_ALIGN_LEFT:
        // A text 56 wide moves 28 to the right, so that p marks its left end instead of its
        // middle.
        return textWidth / 2;
    case TextInfo::TEXT_ALIGN_RIGHT:
        return -textWidth / 2;
    default:
        return 0;
    }
}

void TextSpriteHandler::changeCenterPosition(engine::Vec2 p, TextInfo* info,
                                             const std::vector<TextSpriteSimple*>& glyphs) const {
    float width = calcTextWidth(glyphs);
    info->setTextWidth(width);
    float lag = calcCenterLag(info, width);
    // The spacing takes the info's scale while the width came from the sprites' own, so the two
    // must agree or the glyphs overlap or drift apart.
    engine::Vec2 scale = info->getFontScale();
    for (TextSpriteSimple* glyph : glyphs) {
        if (engine::Sprite* sprite = glyph->getBaseSprite()) {
            // Starts from the base position, not the current one, so repeated calls do not add up.
            engine::Vec2 base = glyph->getBasePosition();
            sprite->setPosition(base.x * scale.x + p.x + lag, base.y * scale.y + p.y);
        }
    }
}

} // namespace lib::tool::text
