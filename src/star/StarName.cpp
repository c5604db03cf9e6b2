/*
 * Puts up the name plate at once, then checks frame by frame until a star has been chosen and adds
 * the picture of that star's name.
 */
#include "star/StarName.h"

#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "lib/SingletonReadSaveData.h"
#include "star/StarNextGrowSelect.h"

#include <string>

namespace star {

namespace {

constexpr float kBelowCentre = 70.0f;

} // namespace

StarName* StarName::create() {
    return engine::createAutoreleased<StarName>();
}

bool StarName::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_NAME);
    addEnableState(data::State::FLOW_STAR_START);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f - kBelowCentre);
    if (engine::Sprite* plate = engine::Sprite::create("back_starname.png")) {
        addChild(plate, data::State::VIEW_MOST_BACK);
    }
    schedule(&StarName::updateGame);
    return true;
}

void StarName::updateGame(float seconds) {
    if (!isStateRegister()) {
        return;
    }
    // The chooser may store a star after this actor is made, so the name cannot be picked in init.
    const int star = StarNextGrowSelect::readGrowStar();
    if (star == data::CommonConstData::INIT_VALUE_INT) {
        return;
    }
    // Polling ends before the picture is made, so the name is added at most once and a missing
    // frame is not tried again.
    unschedule(&StarName::updateGame);
    // The frames have to be in the cache before one is looked up by name; star 7 uses
    // star_name_7.png.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("star_name.plist");
    name_ = engine::Sprite::createWithSpriteFrameName("star_name_" + std::to_string(star) + ".png");
    if (name_ != nullptr) {
        addChild(name_, data::State::VIEW_BACK);
    }
}

} // namespace star
