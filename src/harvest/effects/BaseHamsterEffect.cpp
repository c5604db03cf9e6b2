/*
 * Finds the effect class for a food's save key in a pair of parallel tables and attaches a new
 * instance to the parent that the current screen uses. The data enters through setInitData, the
 * derived kind supplies its tables in choiceEffect, and the flow state selects the harvest or
 * album path. Both paths make the effect through the creator whose tag was set beforehand.
 */
#include "harvest/effects/BaseHamsterEffect.h"

#include "base/BaseCreator.h"
#include "base/ChildByTag.h"
#include "data/AlbumTag.h"
#include "data/HamsterBridgeData.h"
#include "data/HarvestTag.h"
#include "data/State.h"
#include "engine/Log.h"
#include "harvest/effects/BaseMoveEffect.h"
#include "lib/SingletonGameState.h"

namespace harvest {

void BaseHamsterEffect::setInitData(BaseBridgeData* data) {
    auto* food = dynamic_cast<data::HamsterBridgeData*>(data);
    if (food == nullptr) {
        return;
    }
    choiceEffect(food->getSaveKey(), food->getSoundName());
}

void BaseHamsterEffect::selectStringEffect(const char* const* keys, const int* tags,
                                           const std::string& saveKey, int n,
                                           const std::string& soundName) {
    // The state is read at the moment of the call, so the harvest has to hand over the food before
    // it leaves the choice state.
    int state = getState()->state();
    if (state == data::State::FLOW_HARVEST_CHOISE) {
        createStringEffect(keys, tags, saveKey, n, soundName);
    } else if (state == data::State::FLOW_ALBUM_VIEW) {
        createStringEffectInAlbum(keys, tags, saveKey, n);
    }
}

int BaseHamsterEffect::findKey(const char* const* keys, const std::string& saveKey, int n) {
    // The position found here also indexes the tag table, so both tables need the same order and
    // at least n entries. With duplicate keys the first one wins.
    for (int i = 0; i < n; ++i) {
        if (saveKey == keys[i]) {
            return i;
        }
    }
    return -1;
}

Actor* BaseHamsterEffect::createFoodEffect(int tag) {
    engine::Node* scene = getScene();
    auto* creator = childByTag<BaseCreator>(scene, createTag_);
    // The creator is looked up on each call among the scene's children, so its tag must be set
    // before the first food arrives.
    if (creator == nullptr) {
        engine::log("エフェクトクリエイターがない tag:%d", createTag_);
        return nullptr;
    }
    return creator->createActor(tag);
}

void BaseHamsterEffect::createStringEffect(const char* const* keys, const int* tags,
                                           const std::string& saveKey, int n,
                                           const std::string& soundName) {
    int i = findKey(keys, saveKey, n);
    if (i < 0) {
        return;
    }
    engine::Node* scene = getScene();
    engine::Node* manager =
        scene != nullptr ? scene->getChildByTag(data::HarvestTag::HARVEST_CLASS_HAMSTER_MANAGER)
                         : nullptr;
    // Checked before the effect is made, so none is created without a parent to take it.
    if (manager == nullptr) {
        return;
    }
    // The harvest path needs the move effect type because it passes the sound on; an actor of
    // another type is not attached.
    auto* effect = dynamic_cast<BaseMoveEffect*>(createFoodEffect(tags[i]));
    if (effect == nullptr) {
        return;
    }
    // Set before the effect joins the tree: its start waits for the result state, and its bounce
    // then looks up this name.
    effect->setSound(soundName);
    // After the hamster in the manager, so drawn above it.
    manager->addChild(effect);
}

void BaseHamsterEffect::createStringEffectInAlbum(const char* const* keys, const int* tags,
                                                  const std::string& saveKey, int n) {
    engine::Node* scene = getScene();
    engine::Node* panel =
        scene != nullptr ? scene->getChildByTag(data::AlbumTag::ALBUM_CLASS_VIEW_PANEL) : nullptr;
    if (panel == nullptr) {
        return;
    }
    // The previous food's effect goes even when this food has none.
    if (panel->getChildByTag(ALBUM_EFFECT_TAG) != nullptr) {
        panel->removeChildByTag(ALBUM_EFFECT_TAG);
    }
    int i = findKey(keys, saveKey, n);
    if (i < 0) {
        return;
    }
    Actor* effect = createFoodEffect(tags[i]);
    if (effect == nullptr) {
        return;
    }
    // Keeps its place on screen inside the panel.
    effect->setPosition(effect->getPosition() - panel->getPosition());
    // The fixed tag lets the next food find this effect and remove it, which keeps one effect in
    // the panel at a time.
    panel->addChild(effect, data::State::VIEW_CENTER, ALBUM_EFFECT_TAG);
}

} // namespace harvest
