/*
 * Gives an actor its main picture and the content attribute: the file name overload makes a sprite
 * and passes it to the sprite overload, which adds it as a child and records it.
 */
#include "base/BaseContent.h"

#include "data/CommonAttribute.h"
#include "engine/Sprite.h"

bool BaseContent::init() {
    if (!Actor::init()) {
        return false;
    }
    initContent();
    initAttribute(data::CommonAttribute::ATTR_ACTOR_CONTENT);
    return true;
}

engine::Size BaseContent::getContentImageSize() const {
    return ContentFunction::getContentImageSize();
}

void BaseContent::createContentImage(const std::string& fileName) {
    createContentImage(engine::Sprite::create(fileName));
}

void BaseContent::createContentImage(engine::Sprite* sprite) {
    // A null sprite leaves the current picture as it is.
    if (sprite == nullptr) {
        return;
    }
    addChild(sprite);
    setContentImage(sprite);
}
