/*
 * Assembles the grow screen: background, music and the actors made by the creators. Each group
 * goes through addCreator with a list of tags and z orders, so this code decides what is on the
 * screen and in which layer, while the creators decide which class is built. The actors later find
 * each other by tag. The banner's level number is the exception in placement, being put into the
 * banner's picture instead of the scene.
 */
#include "grow/GrowScene.h"

#include "base/BaseEyecatch.h"
#include "base/ChildByTag.h"
#include "common/CommonBarCreator.h"
#include "data/DataCreator.h"
#include "data/DataTag.h"
#include "data/GrowTag.h"
#include "data/SoundData.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "grow/GrowButtonCreator.h"
#include "grow/GrowCreator.h"
#include "grow/GrowEyecatchCreator.h"
#include "grow/GrowLabelCreator.h"
#include "lib/Sound.h"

namespace grow {

using data::GrowTag;
using data::State;

GrowScene* GrowScene::create() {
    return engine::createAutoreleased<GrowScene>();
}

// The layer made by create is wrapped into a scene by the base class.
engine::Scene* GrowScene::createScene() {
    return BaseScene::createScene(create());
}

bool GrowScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // Names the flow states for creating the actors, loading and play; the hamster accepts taps in
    // the last two, the page buttons are enabled in the last.
    initScene("GrowScene", State::FLOW_GROW_CREATE_CLASS, State::FLOW_GROW_LOAD,
              State::FLOW_GROW_START);
    return true;
}

// The background is added before the score panel, so at equal z order the panel is drawn over it.
// A picture that cannot be loaded is left out and the rest of the screen is still built.
void GrowScene::createContents() {
    if (engine::Sprite* back = engine::Sprite::create("back_grow.jpg")) {
        back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        addChild(back);
    }
    if (engine::Sprite* score = engine::Sprite::create("back_score.png")) {
        score->setPosition(getDisplayWidth() * 0.5f - 115, getDisplayHeight() * 0.5f - 180);
        addChild(score);
    }
    lib::Sound::playBGM(data::SoundData::BGM_GAME, true);
}

// The data accessor comes first, as the hamster takes its picture names from it. GrowHamster and
// GrowLevelBar look their partners up while running, not in init, so they do not depend on the
// order of the later groups.
void GrowScene::createClasses() {
    createDataClasses();
    createCommonBarClasses();
    createGrowClasses();
    createButtonClasses();
    createLabelClasses();
    createEyecatchClasses();
}

void GrowScene::createDataClasses() {
    constexpr int z = State::VIEW_MOST_BACK;
    addCreator(data::DataCreator::create(), z, {{data::DataTag::DATA_CLASS_HAMSTER_ACCESSOR, z}});
}

void GrowScene::createCommonBarClasses() {
    common::CommonBarCreator::createCommonBar(this);
}

// The shine gets a different layer from the hamster so that it turns behind it, and the sparkles
// get a layer of their own.
void GrowScene::createGrowClasses() {
    addCreator(GrowCreator::create(), State::VIEW_MOST_BACK,
               {{GrowTag::GROW_CLASS_HAMSTER, State::VIEW_BACK},
                {GrowTag::GROW_CLASS_BAR_LEVEL, State::VIEW_BACK},
                {GrowTag::GROW_CLASS_EFFECT_SHINE_BACK, State::VIEW_MOST_BACK},
                {GrowTag::GROW_CLASS_EFFECT_ABSORB_FACTORY, State::VIEW_CENTER}});
}

// Each tag here must be one that GrowButtonCreator has in its table; the level-up button gets a
// different layer from the other three.
void GrowScene::createButtonClasses() {
    addCreator(GrowButtonCreator::create(), State::VIEW_MOST_BACK,
               {{GrowTag::GROW_CLASS_BUTTON_LEVELUP, State::VIEW_BACK},
                {GrowTag::GROW_CLASS_BUTTON_NEXT, State::VIEW_MOST_BACK},
                {GrowTag::GROW_CLASS_BUTTON_PREV, State::VIEW_MOST_BACK},
                {GrowTag::GROW_CLASS_BUTTON_ALBUM, State::VIEW_MOST_BACK}});
}

// All three labels share the layer given to the level bar.
void GrowScene::createLabelClasses() {
    constexpr int z = State::VIEW_BACK;
    addCreator(GrowLabelCreator::create(), State::VIEW_MOST_BACK,
               {{GrowTag::GROW_CLASS_LABEL_STAR, z},
                {GrowTag::GROW_CLASS_LABEL_LEVEL, z},
                {GrowTag::GROW_CLASS_LABEL_REMAIN_EXP, z}});
}

void GrowScene::createEyecatchClasses() {
    // The creator is kept because the level number is made in a second step, once its parent
    // exists.
    BaseCreator* creator = addCreator(GrowEyecatchCreator::create(), State::VIEW_MOST_BACK,
                                      {{GrowTag::GROW_CLASS_EYECATCH_LEVELUP, State::VIEW_CENTER}});
    // The level number lives inside the banner picture, so it shows and fades with it.
    auto* eyecatch = childByTag<BaseEyecatch>(this, GrowTag::GROW_CLASS_EYECATCH_LEVELUP);
    // Without the banner or its picture the number has no parent and is not created.
    // GrowLevelupEyecatch searches the picture for the number, so it has to be placed there.
    if (eyecatch != nullptr && eyecatch->getContentImage() != nullptr) {
        placeActors(eyecatch->getContentImage(), creator,
                    {{GrowTag::GROW_CLASS_EYECATCH_LABEL_LEVEL, State::VIEW_MOST_BACK}});
    }
}

} // namespace grow
