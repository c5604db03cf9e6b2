/*
 * Sends each sparkle out from the settled star in its own direction while it fades. The running
 * count created_ picks the angle, so 12 sparkles in a row close a full circle and the next burst
 * starts again at the same angle.
 */
#include "starstory/StarFireCircleShineEffect3Factory.h"

#include "base/ChildByTag.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "starstory/FireStarContent3.h"

#include <cmath>
#include <numbers>

namespace starstory3 {

StarFireCircleShineEffect3Factory* StarFireCircleShineEffect3Factory::create() {
    return engine::createAutoreleased<StarFireCircleShineEffect3Factory>();
}

bool StarFireCircleShineEffect3Factory::init() {
    if (!BaseActionFactory::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY3_CLASS_EFFECT_SHINE_FIRECIRCLE);
    addEnableState(data::State::FLOW_STARSTORY3_START);
    setCreateImageName("effect_shine_fireline.png");
    setOnceCreateNum(STAR_NUM);
    // The spacing equals the flight time of a sparkle, so one ring has faded out as the next sets
    // off.
    setOnceSpaceTimer(STAR_SECOND);
    return true;
}

void StarFireCircleShineEffect3Factory::createAction(engine::Sprite* sprite,
                                                     engine::FiniteTimeAction* callback) {
    if (sprite == nullptr) {
        return;
    }
    auto* fire =
        childByTag<FireStarContent3>(getScene(), data::StarStoryTag::STARSTORY3_CLASS_CONTENT_FIRE);
    // Without the fire actor the sparkle still flies, from the position it already has.
    if (fire != nullptr) {
        sprite->setPosition(fire->getStarPosition());
    }
    // The angle is the place in the ring times 30 degrees, in radians. Sparkle 3 gets 90 degrees
    // and moves by about (0, 200); sparkle 13 has place 1, so 30 degrees and about (173, 100).
    const float radians = static_cast<float>(created_ % STAR_NUM) * (360.0f / STAR_NUM) *
                          std::numbers::pi_v<float> / 180.0f;
    ++created_;
    const engine::Vec2 by(std::cos(radians) * DISTANCE, std::sin(radians) * DISTANCE);
    // Move and fade run side by side, and the callback comes last, once the sparkle is invisible.
    sprite->runAction(
        engine::Sequence::create({engine::Spawn::create(engine::MoveBy::create(STAR_SECOND, by),
                                                        engine::FadeOut::create(STAR_SECOND)),
                                  callback}));
}

} // namespace starstory3
