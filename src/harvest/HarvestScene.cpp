/*
 * Assembles the catch screen: a centred backdrop, then groups of creators, each registered
 * together with the actors it makes and their drawing depths. The finished actors do not hold
 * pointers to each other; the choosing actor and the label hub look them up by tag at run time, so
 * the tags and the parent of each actor placed here are what connects them. Control then passes
 * through flow states, from creating and loading to the choice.
 */
#include "harvest/HarvestScene.h"

#include "base/BaseCreator.h"
#include "data/DataCreator.h"
#include "data/HarvestTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "harvest/HarvestCreator.h"
#include "harvest/HarvestEffectCreator.h"
#include "harvest/HarvestLabelCreator.h"
#include "harvest/effects/HarvestBlackEffectCreator.h"
#include "harvest/effects/HarvestCanbelEffectCreator.h"
#include "harvest/effects/HarvestDjungaEffectCreator.h"
#include "harvest/effects/HarvestGoldenEffectCreator.h"
#include "harvest/effects/HarvestRoboroEffectCreator.h"

namespace harvest {

using data::HarvestTag;
using data::State;

namespace {

constexpr int kBack = State::VIEW_MOST_BACK;

} // namespace

HarvestScene* HarvestScene::create() {
    return engine::createAutoreleased<HarvestScene>();
}

engine::Scene* HarvestScene::createScene() {
    return BaseScene::createScene(create());
}

bool HarvestScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // Besides the name, the base scene gets three flow states here. The last, the choice state, is
    // the one the choosing actor is enabled for, so the draw depends on the flow arriving there.
    initScene("HarvestScene", State::FLOW_HARVEST_CREATE_CLASS, State::FLOW_HARVEST_LOAD,
              State::FLOW_HARVEST_CHOISE);
    return true;
}

void HarvestScene::createContents() {
    // The backdrop is drawn at 1/1.875 of the design size.
    if (engine::Sprite* back = engine::Sprite::create("back_harvest.jpg")) {
        // The picture is centred and enlarged by the inverse of its reduction: a side of 1024
        // pixels covers 1920 units. If the file cannot be loaded, the scene goes on without a
        // backdrop.
        back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        back->setScale(1.875f);
        addChild(back);
    }
}

void HarvestScene::createClasses() {
    createCreatorClasses();
    createDataClasses();
    createHarvestClasses();
    createHamsterEffectClasses();
    createLabelClasses();
}

// These creators have an empty actor list because nothing is made in advance. A food effect is
// made later, once the drawn food is known, through the creator that the kind's effect finds by
// tag among the scene's children.
void HarvestScene::createCreatorClasses() {
    // The food effects' creators; each kind's effect asks its own one for the food's effect.
    addCreator(HarvestCanbelEffectCreator::create(), kBack, {});
    addCreator(HarvestGoldenEffectCreator::create(), kBack, {});
    addCreator(HarvestBlackEffectCreator::create(), kBack, {});
    addCreator(HarvestRoboroEffectCreator::create(), kBack, {});
    addCreator(HarvestDjungaEffectCreator::create(), kBack, {});
}

void HarvestScene::createDataClasses() {
    // Adds the food data to this scene, where the draw later searches for the keeper of the chosen
    // kind by tag.
    data::DataCreator::createHamsterData(this);
}

void HarvestScene::createHarvestClasses() {
    // The returned creator is kept because it has a second job below: making the hamster for a
    // different parent. The manager has to be a child of the scene by then, since it is fetched by
    // tag as that parent. The choosing actor also looks for the hamster under the manager, not
    // under the scene.
    BaseCreator* creator =
        addCreator(HarvestCreator::create(), kBack,
                   {{HarvestTag::HARVEST_CLASS_HAMSTER_MANAGER, State::VIEW_BACK},
                    {HarvestTag::HARVEST_CLASS_SELECT_HAMSTER, kBack},
                    {HarvestTag::HARVEST_CLASS_SELECT_LABEL, kBack}});
    // The hamster lives in the manager, which clips it and takes the tap that leaves.
    placeActors(getChildByTag(HarvestTag::HARVEST_CLASS_HAMSTER_MANAGER), creator,
                {{HarvestTag::HARVEST_CLASS_HAMSTER, kBack}});
}

void HarvestScene::createHamsterEffectClasses() {
    addCreator(HarvestEffectCreator::create(), kBack,
               {{HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_GOLDEN, State::VIEW_BACK},
                {HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_DJUNGA, State::VIEW_BACK},
                {HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_ROBORO, State::VIEW_BACK},
                {HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_CANBEL, State::VIEW_BACK},
                {HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_BLACK, State::VIEW_BACK},
                {HarvestTag::HARVEST_CLASS_EFFECT_SHINE_FACTORY, kBack},
                {HarvestTag::HARVEST_CLASS_EFFECT_SHINE_BACK, kBack},
                {HarvestTag::HARVEST_CLASS_EFFECT_BOMB_FACTORY, State::VIEW_CENTER}});
}

void HarvestScene::createLabelClasses() {
    // The badge gets the front depth while the other four labels share the rearmost one.
    addCreator(HarvestLabelCreator::create(), kBack,
               {{HarvestTag::HARVEST_CLASS_LABEL_FOOD, kBack},
                {HarvestTag::HARVEST_CLASS_LABEL_HAMSTER_NAME, kBack},
                {HarvestTag::HARVEST_CLASS_LABEL_POINT, kBack},
                {HarvestTag::HARVEST_CLASS_LABEL_FOOD_NUM, kBack},
                {HarvestTag::HARVEST_CLASS_LABEL_RARE, State::VIEW_FRONT}});
}

} // namespace harvest
