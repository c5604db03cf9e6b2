#pragma once

#include "engine/Layer.h"

namespace engine {
class Sprite;
}

namespace lib::tool::text {

// One glyph of a drawn text: its sprite (a child of a digit sheet, not of this record) and where
// the sprite stood before the text was scaled and moved.
class TextSpriteSimple : public engine::Layer {
public:
    static TextSpriteSimple* create();

    virtual engine::Vec2 getBasePosition() const { return basePosition_; }
    virtual void setBasePosition(engine::Vec2 p) { basePosition_ = p; }
    virtual engine::Sprite* getBaseSprite() const { return baseSprite_.get(); }
    virtual void setBaseSprite(engine::Sprite* sprite);

private:
    engine::Vec2 basePosition_;
    // Kept alive while the record lives, so a record never points at a freed sprite even if the
    // sheet lets go of it first.
    engine::RefPtr<engine::Sprite> baseSprite_;
};

} // namespace lib::tool::text
