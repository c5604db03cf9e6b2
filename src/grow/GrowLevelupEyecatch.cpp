/*
 * Plays the level-up banner when the level bar has set the shared request flag. init ties the
 * banner to that flag and to its flow states; createEyecatchAction then plays the sound and runs
 * the same fade on picture and level number. The end of the picture's sequence closes the
 * eyecatch.
 */
#include "grow/GrowLevelupEyecatch.h"

#include "base/ChildByTag.h"
#include "data/DataKey.h"
#include "data/GrowTag.h"
#include "data/SoundData.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "grow/GrowEyecatchLevelLabel.h"
#include "lib/Sound.h"

namespace grow {

using data::State;

GrowLevelupEyecatch* GrowLevelupEyecatch::create() {
    return engine::createAutoreleased<GrowLevelupEyecatch>();
}

bool GrowLevelupEyecatch::init() {
    if (!BaseEyecatch::init()) {
        return false;
    }
    initTag(data::GrowTag::GROW_CLASS_EYECATCH_LEVELUP);
    setEyecatchKey(data::DataKey::DATAKEY_BOOL_EYECATCH_GROW_LEVELUP);
    addEyecatchState(State::FLOW_GROW_START, State::FLOW_GROW_LEVELUP, State::FLOW_GROW_START);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    createContentImage("eyecatch_levelup.png");
    // A request left by an app killed during the banner belongs to no level-up of this visit.
    writeBoolData(data::DataKey::DATAKEY_BOOL_EYECATCH_GROW_LEVELUP, false);
    return true;
}

// Builds new actions on each call, because one action object cannot drive two nodes at once; the
// banner and the number each need their own set. The times add up to 0.3 + 1.5 + 0.3 = 2.1 s.
std::vector<engine::FiniteTimeAction*> GrowLevelupEyecatch::createFadeSequence() {
    return {engine::FadeTo::create(0, 0), engine::FadeIn::create(FADE_SECONDS),
            engine::DelayTime::create(HOLD_SECONDS), engine::FadeOut::create(FADE_SECONDS)};
}

void GrowLevelupEyecatch::createEyecatchAction(engine::Sprite* sprite) {
    // With no picture there is no sequence to reach the closing call, so the eyecatch has to be
    // ended here.
    if (sprite == nullptr) {
        endEyecatchAction();
        return;
    }
    lib::Sound::playSound(data::SoundData::SOUND_LEVELUP);
    if (auto* level = childByTag<GrowEyecatchLevelLabel>(
            sprite, data::GrowTag::GROW_CLASS_EYECATCH_LABEL_LEVEL)) {
        // Refreshed as the banner starts, when the bar has already raised the level; the 0 is
        // ignored.
        level->updateInfo(0);
        level->createActionToOut(createFadeSequence());
    }
    sprite->setVisible(true);
    // Transparent before the first action step runs, so the full banner does not flash up for a
    // frame.
    sprite->setOpacity(0);
    std::vector<engine::FiniteTimeAction*> steps = createFadeSequence();
    // The banner alone ends the eyecatch, so the end runs once.
    steps.push_back(engine::CallFunc::create([this] { endEyecatchAction(); }));
    sprite->runAction(engine::Sequence::create(steps));
}

} // namespace grow
