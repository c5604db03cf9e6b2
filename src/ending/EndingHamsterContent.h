#pragma once

#include "base/BaseContent.h"
#include "lib/WriteSaveData.h"

namespace engine {
class Action;
}

namespace ending {

// One of the five ending hamsters: slides in from off screen, then asks for the next hamster
// (or, the last one, for the first panel); wiggles while a panel tells of it.
class EndingHamsterContent : public BaseContent, public lib::WriteSaveData {
public:
    static constexpr float IMAGE_SCALE = 1.5625f;
    static constexpr float ROTATE_DEGREES = 10.0f;
    static constexpr float ROTATE_SEC = 0.2f;
    // One wiggle: right, back, left, back.
    static constexpr float ROTATE_CYCLE_SEC = ROTATE_SEC * 4;

    static EndingHamsterContent* create();
    bool init() override;

    // `data` must be an EndingHamsterBridgeData: places the hamster at its start, shows its
    // picture, takes the tag ENDING_CLASS_HAMSTER + index and runs the entry move.
    void setInitData(BaseBridgeData* data) override;
    void executeContent(engine::Vec2 p, const std::string& key) override {}

    // Whole wiggles covering `seconds` (at least one).
    static engine::Action* createRotateAction(float seconds);
    // Rocks the picture about its own centre for whole wiggles covering `seconds`. The picture
    // turns, not this content: the content is a screen-sized layer that turns about the middle of
    // its own screen-sized area, which would carry the picture (at its origin) along an arc.
    void wiggle(float seconds);
    int getIndex() const { return index_; }
    bool isLast() const { return last_; }
    bool isArrived() const { return arrived_; }

private:
    // Asks for what follows this hamster.
    void endMove();

    int index_ = 0;
    bool last_ = false;
    bool arrived_ = false;
};

} // namespace ending
