/*
 * Feeds story 3's star with sparkles in the same fan as story 2, through the shared
 * createFanSparkAction. init starts the bursts itself, and createAction asks the fire actor for
 * the star's position for each sparkle. The sparkles keep their own size here, whatever the star's
 * height.
 */
#include "starstory/StarFireLineShineEffect3Factory.h"

#include "base/ChildByTag.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/Action.h"
#include "engine/Sprite.h"
#include "starstory/FireStarContent3.h"
#include "starstory/StarStoryFanSpark.h"

namespace starstory3 {

StarFireLineShineEffect3Factory* StarFireLineShineEffect3Factory::create() {
    return engine::createAutoreleased<StarFireLineShineEffect3Factory>();
}

bool StarFireLineShineEffect3Factory::init() {
    if (!BaseActionFactory::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY3_CLASS_EFFECT_SHINE_FIRELINE);
    addEnableState(data::State::FLOW_STARSTORY3_START);
    setCreateImageName("effect_shine_fireline.png");
    setOnceCreateNum(BURST);
    setOnceSpaceTimer(SPACE_SEC);
    startAction();
    return true;
}

void StarFireLineShineEffect3Factory::createAction(engine::Sprite* sprite,
                                                   engine::FiniteTimeAction* callback) {
    if (sprite == nullptr) {
        return;
    }
    auto* fire =
        childByTag<FireStarContent3>(getScene(), data::StarStoryTag::STARSTORY3_CLASS_CONTENT_FIRE);
    // Without the fire actor there is no starting point; the sparkle is removed because no action
    // would carry its callback to an end.
    if (fire == nullptr) {
        sprite->removeFromParent();
        return;
    }
    sprite->setPosition(fire->getStarPosition());
    sprite->runAction(starstory::createFanSparkAction(DISTANCE, SPARK_SEC, callback));
}

} // namespace starstory3
