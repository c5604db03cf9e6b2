/*
 * Feeds story 2's flying star with sparkles. init sets the picture, the burst size and the spacing
 * and starts the bursts itself; createAction then places each sparkle at the star's current
 * position, so later bursts follow its flight.
 */
#include "starstory/StarFireLineShineEffect2Factory.h"

#include "base/ChildByTag.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/Action.h"
#include "engine/Sprite.h"
#include "starstory/FireStarContent2.h"
#include "starstory/StarStoryFanSpark.h"

namespace starstory2 {

StarFireLineShineEffect2Factory* StarFireLineShineEffect2Factory::create() {
    return engine::createAutoreleased<StarFireLineShineEffect2Factory>();
}

bool StarFireLineShineEffect2Factory::init() {
    if (!BaseActionFactory::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY2_CLASS_EFFECT_SHINE_FIRELINE);
    addEnableState(data::State::FLOW_STARSTORY2_START);
    setCreateImageName("effect_shine_fireline.png");
    setOnceCreateNum(BURST);
    setOnceSpaceTimer(SPACE_SEC);
    startAction();
    return true;
}

void StarFireLineShineEffect2Factory::createAction(engine::Sprite* sprite,
                                                   engine::FiniteTimeAction* callback) {
    if (sprite == nullptr) {
        return;
    }
    auto* fire =
        childByTag<FireStarContent2>(getScene(), data::StarStoryTag::STARSTORY2_CLASS_CONTENT_FIRE);
    engine::Sprite* star = fire != nullptr ? fire->getStar() : nullptr;
    // A sparkle with no star to start from is taken out here, because it gets no action and so its
    // callback would never run.
    if (star == nullptr) {
        sprite->removeFromParent();
        return;
    }
    sprite->setPosition(star->getPosition());
    // The scale is the star's height as a share of getDisplayEndHeight: at half that height a
    // sparkle has scale 0.5, at the full height 1.
    sprite->setScale(star->getPositionY() / getDisplayEndHeight());
    sprite->runAction(starstory::createFanSparkAction(DISTANCE, SPARK_SEC, callback));
}

} // namespace starstory2
