/*
 * Draws one food and distributes it, once per visit. A scheduled update waits for the choice
 * state, picks the keeper from the stored camera kind, and draws an index weighted by rarity. The
 * food goes first to the effect of its kind and then to the hamster, the label hub and the shine
 * and bomb actors. The flow state changes last, because the food effect checks that the choice
 * state is still current when it receives the food.
 */
#include "harvest/HarvestSelectHamster.h"

#include "base/ChildByTag.h"
#include "data/BaseHamsterDataKeeper.h"
#include "data/ConstData.h"
#include "data/DataKey.h"
#include "data/DataTag.h"
#include "data/GameConstData.h"
#include "data/HamsterDataAccessor.h"
#include "data/HarvestTag.h"
#include "data/State.h"
#include "engine/Log.h"
#include "harvest/HarvestRandom.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"

#include <array>

namespace harvest {

namespace {

// Keepers in the camera kind order.
constexpr std::array<int, data::GameConstData::HAMSTER_MAX_KIND> kCameraKindKeepers{
    data::DataTag::DATA_CLASS_HAMSTER_DJUNGA, data::DataTag::DATA_CLASS_HAMSTER_GOLDEN,
    data::DataTag::DATA_CLASS_HAMSTER_ROBORO, data::DataTag::DATA_CLASS_HAMSTER_CANBEL,
    data::DataTag::DATA_CLASS_HAMSTER_BLACK};

// Food effect dispatchers in the accessor kind order.
constexpr std::array<int, data::GameConstData::HAMSTER_MAX_KIND> kKindEffects{
    data::HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_GOLDEN,
    data::HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_DJUNGA,
    data::HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_ROBORO,
    data::HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_CANBEL,
    data::HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_BLACK};

// The developer preset that draws every food alike.
constexpr int kDebugEvenDraw = 4;

} // namespace

HarvestSelectHamster* HarvestSelectHamster::create() {
    return engine::createAutoreleased<HarvestSelectHamster>();
}

bool HarvestSelectHamster::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_SELECT_HAMSTER);
    addEnableState(data::State::FLOW_HARVEST_CHOISE);
    // The update polls on each frame because the actor exists before the choice state is reached.
    schedule(&HarvestSelectHamster::updateChoice);
    return true;
}

void HarvestSelectHamster::updateChoice(float seconds) {
    if (!isStateRegister()) {
        return;
    }
    // Unscheduled before the work, so the draw and the records the label hub writes happen once.
    unschedule(&HarvestSelectHamster::updateChoice);
    if (data::HamsterBridgeData* food = choiceHamsterKind()) {
        choiceHamsterEffect(food);
        sendData(food);
    } else {
        // Nothing to show; the result screen still comes, so a tap leads back home.
        engine::log("収穫できる食べ物がない");
    }
    // Must stay after the distribution: the kind's effect creates a harvest picture only in the
    // choice state, and the created picture waits for the state set here before it starts.
    getState()->changeState(data::State::FLOW_HARVEST_START);
}

int HarvestSelectHamster::getRandomHamsterTag() {
    int kind = getRead()->readIntegerData(data::DataKey::DATAKEY_INT_LIVECAMERA_KIND);
    // The stored value becomes an array index, so one outside the table is replaced by 0 first.
    if (kind < 0 || kind >= static_cast<int>(kCameraKindKeepers.size())) {
        kind = 0;
    }
    return kCameraKindKeepers[static_cast<std::size_t>(kind)];
}

int HarvestSelectHamster::getRandomHamsterFood(BaseDataKeeper* keeper) {
    auto* foods = dynamic_cast<data::BaseHamsterDataKeeper*>(keeper);
    if (foods == nullptr) {
        return 0;
    }
    int count = foods->getDataCount();
    if (data::ConstData::INIT_DEBUG == kDebugEvenDraw) {
        // Truncation gives each index an equal share: with 5 foods, a draw of 0.5 gives 2.5 and so
        // index 2.
        return static_cast<int>(drawHarvestRandom() * static_cast<float>(count));
    }
    // The weights are laid end to end and scaled by their sum. With weights 60, 30 and 10 and a
    // sum of 100, the foods cover 0 to 0.6, 0.6 to 0.9 and 0.9 to 1; a draw of 0.65 passes the
    // first and returns index 1.
    float sum = foods->getSumPercent();
    float r = drawHarvestRandom();
    float lower = 0;
    for (int i = 0; i < count; ++i) {
        float weight = foods->getRarePercent(foods->getData(i)->getRarity());
        // Both interval ends are inclusive, so a food of weight 0 would still match a draw exactly
        // on its boundary; placed first, it would take a draw of 0. Skipping it keeps it out of
        // the draw.
        if (weight <= 0) {
            continue;
        }
        float upper = lower + weight;
        // Both ends belong to the food, so a draw on a boundary goes to the earlier one.
        if (lower / sum <= r && r <= upper / sum) {
            return i;
        }
        lower = upper;
    }
    // Reached when no interval matched, for example when no food has a positive weight or rounding
    // leaves the draw just outside the last interval.
    return 0;
}

data::HamsterBridgeData* HarvestSelectHamster::choiceHamsterKind() {
    engine::Node* scene = getScene();
    int tag = getRandomHamsterTag();
    auto* keeper = childByTag<data::BaseHamsterDataKeeper>(scene, tag);
    if (keeper == nullptr) {
        engine::log("ハムスターデータがない tag:%d", tag);
        return nullptr;
    }
    return keeper->getData(getRandomHamsterFood(keeper));
}

void HarvestSelectHamster::choiceHamsterEffect(BaseBridgeData* data) {
    auto* food = dynamic_cast<data::HamsterBridgeData*>(data);
    engine::Node* scene = getScene();
    if (food == nullptr || scene == nullptr) {
        return;
    }
    // This index follows the accessor order, which differs from the camera order: golden is 0
    // here, while camera kind 0 is djunga. The two tables are therefore not interchangeable, and
    // the kind is taken from the food's own save key.
    int kind = data::HamsterDataAccessor::changeSaveKeyToIndex(food->getSaveKey());
    if (kind < 0 || kind >= static_cast<int>(kKindEffects.size())) {
        engine::log("食べ物の種類が分からない %s", food->getSaveKey().c_str());
        return;
    }
    if (auto* effect = childByTag<Actor>(scene, kKindEffects[static_cast<std::size_t>(kind)])) {
        effect->setInitData(food);
    }
}

void HarvestSelectHamster::sendData(BaseBridgeData* data) {
    engine::Node* scene = getScene();
    if (scene == nullptr) {
        return;
    }
    engine::Node* manager = scene->getChildByTag(data::HarvestTag::HARVEST_CLASS_HAMSTER_MANAGER);
    // The hamster is searched for under the manager, the others directly under the scene. A
    // receiver that is not found is skipped and the rest still get the food.
    Actor* receivers[] = {
        childByTag<Actor>(manager, data::HarvestTag::HARVEST_CLASS_HAMSTER),
        childByTag<Actor>(scene, data::HarvestTag::HARVEST_CLASS_SELECT_LABEL),
        childByTag<Actor>(scene, data::HarvestTag::HARVEST_CLASS_EFFECT_SHINE_BACK),
        childByTag<Actor>(scene, data::HarvestTag::HARVEST_CLASS_EFFECT_SHINE_FACTORY),
        childByTag<Actor>(scene, data::HarvestTag::HARVEST_CLASS_EFFECT_BOMB_FACTORY),
    };
    for (Actor* receiver : receivers) {
        if (receiver != nullptr) {
            receiver->setInitData(data);
        }
    }
}

} // namespace harvest
