/*
 * Keeps the glyphs of one text together with its settings and its layout handler. The visible
 * sprites normally sit in a sheet elsewhere, while this node owns a small glyph object for each
 * that remembers the sprite and its base position. Changes of scale or alignment are stored in the
 * info and end in setTextCenterPosition(), where the handler lays out all glyphs again. init()
 * must have succeeded first, because the setters use the info and the handler unchecked.
 */
#include "lib/tool/text/TextSprite.h"

#include "engine/ActionComposites.h"
#include "engine/Sprite.h"
#include "lib/tool/text/TextSpriteHandler.h"
#include "lib/tool/text/TextSpriteSimple.h"

namespace lib::tool {

TextSprite* TextSprite::create() {
    return engine::createAutoreleased<TextSprite>();
}

bool TextSprite::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    info_ = text::TextInfo::create();
    handler_ = text::TextSpriteHandler::create();
    if (info_ == nullptr || handler_ == nullptr) {
        return false;
    }
    addChild(info_);
    addChild(handler_);
    return true;
}

void TextSprite::addSprite(engine::Sprite* sprite) {
    // createImage() gives nullptr when no sheet is selected; such a character is skipped.
    if (sprite == nullptr) {
        return;
    }
    text::TextSpriteSimple* glyph = text::TextSpriteSimple::create();
    if (glyph == nullptr) {
        return;
    }
    glyph->setBaseSprite(sprite);
    // Recorded before the layout below, so it is the unscaled place within the group.
    glyph->setBasePosition(sprite->getPosition());
    addChild(glyph);
    glyphs_.push_back(glyph);
    // Sets the scale it already has, to bring the new glyph to the current scale and lay out the
    // whole group again.
    setFontScale(getFontScale());
}

void TextSprite::cleanText(engine::Node* sheet) {
    for (text::TextSpriteSimple* glyph : glyphs_) {
        // The sprite goes first, because it is reached through its glyph. It is not a child of
        // this node, so removing the glyph alone would leave it drawn.
        if (engine::Sprite* sprite = glyph->getBaseSprite()) {
            // Normally the glyph sits in `sheet`; if it was moved, take it from where it is.
            if (sheet != nullptr && sprite->getParent() == sheet) {
                sheet->removeChild(sprite, true);
            } else {
                sprite->removeFromParent();
            }
        }
        removeChild(glyph, true);
    }
    // Emptied along with the children, so no entry outlives its glyph.
    glyphs_.clear();
    info_->setTextWidth(0);
}

void TextSprite::setTextCenterPosition(engine::Vec2 p) {
    info_->setTextCenterPosition(p);
    handler_->changeCenterPosition(p, info_, glyphs_);
}

void TextSprite::setFontScale(engine::Vec2 scale) {
    info_->setFontScale(scale);
    handler_->setFontScale(scale, glyphs_);
    // The centre itself is unchanged; setting it again moves the glyphs to fit the new scale.
    setTextCenterPosition(getTextCenterPosition());
}

void TextSprite::setTextAlign(text::TextInfo::TEXT_ALIGN align) {
    info_->setTextAlign(align);
    setTextCenterPosition(getTextCenterPosition());
}

void TextSprite::addAction(const std::vector<engine::FiniteTimeAction*>& actions) {
    for (text::TextSpriteSimple* glyph : glyphs_) {
        engine::Sprite* sprite = glyph->getBaseSprite();
        if (sprite == nullptr) {
            continue;
        }
        // Runs before the check for an empty list, so addAction({}) simply stops what the glyphs
        // were doing.
        sprite->stopAllActions();
        if (actions.empty()) {
            continue;
        }
        std::vector<engine::FiniteTimeAction*> copies;
        copies.reserve(actions.size());
        for (engine::FiniteTimeAction* action : actions) {
            // A clone is a fresh autoreleased action, so each glyph runs its own.
            if (action != nullptr) {
                copies.push_back(action->clone());
            }
        }
        if (auto* sequence = engine::Sequence::create(copies)) {
            sprite->runAction(sequence);
        }
    }
}

} // namespace lib::tool
