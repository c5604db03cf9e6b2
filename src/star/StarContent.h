#pragma once

#include "base/TouchArea.h"
#include "lib/WriteSaveData.h"

namespace engine {
class Sprite;
}

namespace star {

// The star being grown, in the middle of the screen. It grows by a tenth of its base size at
// every level-up and swings when touched.
class StarContent : public TouchArea, public lib::WriteSaveData {
public:
    // Drawn size of a size-1 star over the sheet's picture size.
    static constexpr float IMAGE_SCALE = 140.0f / 128.0f;
    // Added to the shown size on each side of the touch area.
    static constexpr float TOUCH_MARGIN = 50.0f;

    static StarContent* create();
    bool init() override;

    void touchBeginInfo(engine::Vec2 p, int touchId) override;
    void touchMoveInfo(engine::Vec2 p, int touchId) override {}
    void touchEndInfo(engine::Vec2 p, int touchId) override {}

    // Size + STAR_SCALE, stored (the store holds it to MAX_STAR_SCALE), shown when there is a
    // picture. The size is stored even before the picture exists, so size and level stay in step.
    void growStar();
    float getStarSize() const { return size_; }
    engine::Sprite* getStarSprite() const { return sprite_; }
    bool isSwing() const { return swing_; }

    void updateGame(float seconds);

private:
    void createStar(int star);
    void applySize();
    void swingStar();

    engine::Sprite* sprite_ = nullptr; // child once a star is chosen
    float size_ = 0;
    bool swing_ = false;
};

} // namespace star
