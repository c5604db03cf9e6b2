/*
 * Draws the name of the hamster kind that the saved grow page selects. init only places the actor
 * and schedules createName, which waits for the grid state, then reads the kind and adds the
 * matching sprite.
 */
#include "album/AlbumHamsterKindLabel.h"

#include "data/AlbumTag.h"
#include "data/DataKey.h"
#include "data/HamsterDataAccessor.h"
#include "data/State.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "lib/SingletonReadSaveData.h"

#include <string>

namespace album {

AlbumHamsterKindLabel* AlbumHamsterKindLabel::create() {
    return engine::createAutoreleased<AlbumHamsterKindLabel>();
}

bool AlbumHamsterKindLabel::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::AlbumTag::ALBUM_CLASS_LABEL_HAMSTER_KIND);
    addEnableState(data::State::FLOW_ALBUM_START);
    setPosition(getDisplayWidth() * 0.5f, getDisplayEndHeight() - 160.0f);
    schedule(&AlbumHamsterKindLabel::createName);
    return true;
}

void AlbumHamsterKindLabel::createName(float seconds) {
    // The callback stays scheduled and tries again until the state is one this actor is enabled
    // in.
    if (!isStateRegister()) {
        return;
    }
    // Unscheduled before the work, so the name is tried once even when the kind has no word; left
    // running, it would add another sprite at each call.
    unschedule(&AlbumHamsterKindLabel::createName);
    const int kind = getRead()->readIntegerData(data::DataKey::DATAKEY_INT_GROW_PAGE);
    const std::string word = data::HamsterDataAccessor::getHamsterImage(kind);
    if (word.empty()) {
        engine::log("図鑑のハムスターの種類がない %d", kind);
        return;
    }
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("label_hamster_name.plist",
                                                                 "label_hamster_name.png");
    if (engine::Sprite* name =
            engine::Sprite::createWithSpriteFrameName("label_" + word + "_name.png")) {
        name->setScale(NAME_SCALE);
        addChild(name);
    }
}

} // namespace album
