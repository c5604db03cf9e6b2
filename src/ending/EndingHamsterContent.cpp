/*
 * Brings one ending hamster on screen and passes the turn on through a stored flag. The record
 * given to setInitData supplies position, picture number and entry move; the move runs in a
 * sequence whose last step, endMove, raises the flag for whatever comes next. Later a panel looks
 * the hamster up by its tag and calls wiggle.
 */
#include "ending/EndingHamsterContent.h"

#include "data/DataKey.h"
#include "data/EndingTag.h"
#include "ending/EndingHamsterBridgeData.h"
#include "engine/ActionComposites.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ending {

EndingHamsterContent* EndingHamsterContent::create() {
    return engine::createAutoreleased<EndingHamsterContent>();
}

bool EndingHamsterContent::init() {
    if (!BaseContent::init()) {
        return false;
    }
    initTag(data::EndingTag::ENDING_CLASS_HAMSTER);
    return true;
}

void EndingHamsterContent::setInitData(BaseBridgeData* data) {
    auto* bridge = dynamic_cast<EndingHamsterBridgeData*>(data);
    if (bridge == nullptr) {
        engine::log("エンディングのハムスターのデータがない");
        return;
    }
    index_ = bridge->getIndex();
    last_ = bridge->getLast();
    setPosition(bridge->getContentPosition());
    if (engine::Sprite* picture =
            engine::Sprite::create("ham_ending_" + std::to_string(index_ + 1) + ".png")) {
        picture->setScale(IMAGE_SCALE);
        createContentImage(picture);
    }
    // Replaces the shared tag from init with one per hamster, which the panels search by: index 3
    // shows ham_ending_4.png but is tagged ENDING_CLASS_HAMSTER + 3.
    initTag(data::EndingTag::ENDING_CLASS_HAMSTER + index_);
    std::vector<engine::FiniteTimeAction*> steps;
    if (engine::FiniteTimeAction* move = bridge->getMoveAction()) {
        steps.push_back(move->clone());
    }
    // Added even when the record has no move, since without this call the next hamster or panel
    // would not be asked for.
    steps.push_back(engine::CallFunc::create([this] { endMove(); }));
    runAction(engine::Sequence::create(steps));
}

void EndingHamsterContent::endMove() {
    arrived_ = true;
    writeBoolData(last_ ? data::DataKey::DATAKEY_BOOL_ENDING_PANEL
                        : data::DataKey::DATAKEY_BOOL_ENDING_HAMSTER,
                  true);
}

engine::Action* EndingHamsterContent::createRotateAction(float seconds) {
    // Rounds up to whole cycles: 3 seconds / 0.8 gives 3.75, so 4 cycles lasting 3.2 seconds. Zero
    // seconds still gives one.
    const int cycles = std::max(1, static_cast<int>(std::ceil(seconds / ROTATE_CYCLE_SEC)));
    // The angle goes 10, 0, -10, 0 degrees, so each cycle ends where it began and repeats do not
    // drift.
    auto* wiggle = engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
        engine::RotateBy::create(ROTATE_SEC, ROTATE_DEGREES),
        engine::RotateBy::create(ROTATE_SEC, -ROTATE_DEGREES),
        engine::RotateBy::create(ROTATE_SEC, -ROTATE_DEGREES),
        engine::RotateBy::create(ROTATE_SEC, ROTATE_DEGREES)});
    return engine::Repeat::create(wiggle, static_cast<unsigned>(cycles));
}

void EndingHamsterContent::wiggle(float seconds) {
    runContentImageAction(createRotateAction(seconds));
}

} // namespace ending
