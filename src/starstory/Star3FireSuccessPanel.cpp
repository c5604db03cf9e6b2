/*
 * Runs the success panel from its fade-in to the tap that leaves it. The picture starts
 * transparent, updateGame fades it in once when the panel's state is reached, and executeContent
 * reads that opacity to decide whether a tap counts. An accepted tap leaves a stored request for
 * the banner and hands the flow back to the story's start state.
 */
#include "starstory/Star3FireSuccessPanel.h"

#include "data/DataKey.h"
#include "data/SoundData.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "lib/SingletonGameState.h"
#include "lib/Sound.h"

namespace starstory3 {

Star3FireSuccessPanel* Star3FireSuccessPanel::create() {
    return engine::createAutoreleased<Star3FireSuccessPanel>();
}

bool Star3FireSuccessPanel::init() {
    if (!BasePanel::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY3_CLASS_PANEL_SUCCESS);
    addEnableState(data::State::FLOW_STARSTORY3_PANEL);
    createContentImage("panel_star3_success.png");
    if (engine::Node* picture = getContentImage()) {
        picture->setOpacity(0);
    }
    schedule(&Star3FireSuccessPanel::updateGame);
    return true;
}

void Star3FireSuccessPanel::updateGame(float seconds) {
    if (started_ || !isStateRegister()) {
        return;
    }
    // Set before the action starts, so later frames cannot restart the fade or its sounds.
    started_ = true;
    lib::Sound::playSound(data::SoundData::SOUND_FIRE_OK);
    if (engine::Node* picture = getContentImage()) {
        picture->runAction(engine::Sequence::create(
            engine::FadeIn::create(FADE_IN_SEC), engine::CallFunc::create([] {
                lib::Sound::playSound(data::SoundData::SOUND_FIRE_YEAH);
            })));
    }
}

void Star3FireSuccessPanel::executeContent() {
    engine::Node* picture = getContentImage();
    // Without a picture there is no fade to wait for, so the tap goes through at once.
    if (picture != nullptr && picture->getOpacity() < 255) {
        return; // still fading in
    }
    // Stored before the state changes, so the request is already there when the start state runs
    // again.
    writeBoolData(data::DataKey::DATAKEY_BOOL_EYECATCH_STAR3_SUCCESS, true);
    getState()->changeState(data::State::FLOW_STARSTORY3_START);
}

} // namespace starstory3
