/*
 * Plays the level-up banner when its save flag is set and shows the new level on it. init builds
 * the picture and the label once, and createEyecatchAction then runs two timed sequences side by
 * side, one on each. endEyecatchAction closes the showing, either as the last step of the banner's
 * sequence or at once if there is no picture.
 */
#include "star/StarLevelEyecatch.h"

#include "data/DataKey.h"
#include "data/SoundData.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "lib/Sound.h"
#include "star/StarLevelUpLevelLabel.h"

namespace star {

using data::State;

StarLevelEyecatch* StarLevelEyecatch::create() {
    return engine::createAutoreleased<StarLevelEyecatch>();
}

bool StarLevelEyecatch::init() {
    if (!BaseEyecatch::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_EYECATCH_LEVEL);
    addEnableState(State::FLOW_STAR_START);
    // StarLevelBar::execute sets this flag at a level-up.
    setEyecatchKey(data::DataKey::DATAKEY_BOOL_EYECATCH_STAR_LEVELUP);
    addEyecatchState(State::FLOW_STAR_START, State::FLOW_STAR_LEVELUP, State::FLOW_STAR_START);
    createContentImage("eyecatch_levelup.png");
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    // The label exists from the start: a request left standing plays in the first frame of play.
    createLabel();
    return true;
}

void StarLevelEyecatch::createLabel() {
    engine::Node* banner = getContentImage();
    levelLabel_ = StarLevelUpLevelLabel::create();
    if (banner != nullptr && levelLabel_ != nullptr) {
        banner->addChild(levelLabel_, State::VIEW_CENTER,
                         data::StarTag::STAR_CLASS_EYECATCH_LABEL_LEVEL);
    } else {
        // Without a parent nothing holds the autoreleased label, so the pointer is dropped before
        // it can dangle.
        levelLabel_ = nullptr;
    }
}

void StarLevelEyecatch::createEyecatchAction(engine::Sprite* sprite) {
    if (sprite == nullptr) {
        endEyecatchAction();
        return;
    }
    lib::Sound::playSound(data::SoundData::SOUND_LEVELUP);
    sprite->setVisible(true);
    sprite->setOpacity(0);
    if (levelLabel_ != nullptr) {
        // The level is read again for each showing, since the label was made before the level-up.
        levelLabel_->updateInfo(0);
        levelLabel_->createActionToOut({engine::FadeIn::create(FADE_SEC),
                                        engine::DelayTime::create(VIEW_SEC),
                                        engine::FadeOut::create(FADE_SEC)});
    }
    // Same steps and times as the label's, so both are gone together after 0.3 + 1.5 + 0.3 = 2.1
    // s.
    sprite->runAction(engine::Sequence::create(
        engine::FadeIn::create(FADE_SEC), engine::DelayTime::create(VIEW_SEC),
        engine::FadeOut::create(FADE_SEC),
        engine::CallFunc::create([this] { endEyecatchAction(); })));
}

} // namespace star
