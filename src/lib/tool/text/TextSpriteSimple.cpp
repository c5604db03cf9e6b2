/*
 * Makes glyph records; setting a sprite holds the new one through a RefPtr and lets go of the one
 * before.
 */
#include "lib/tool/text/TextSpriteSimple.h"

#include "engine/Sprite.h"

namespace lib::tool::text {

TextSpriteSimple* TextSpriteSimple::create() {
    return engine::createAutoreleased<TextSpriteSimple>();
}

void TextSpriteSimple::setBaseSprite(engine::Sprite* sprite) {
    baseSprite_ = engine::RefPtr<engine::Sprite>(sprite);
}

} // namespace lib::tool::text
