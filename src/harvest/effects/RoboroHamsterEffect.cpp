/*
 * Picks the roboro food effect that belongs to a save key. The choice rests on two parallel lists,
 * keys and effect tags, which choiceEffect passes to the inherited selection together with their
 * shared length. Init also names the creator tag that HarvestRoboroEffectCreator carries.
 */
#include "harvest/effects/RoboroHamsterEffect.h"

#include "data/HarvestEffectTag.h"
#include "data/HarvestTag.h"

#include <array>

namespace harvest {

namespace {

// Sizes both arrays and is the length passed on with the raw pointers. Raising it without adding
// entries would leave null keys and zero tags at the end.
constexpr int kFoodCount = 10;
constexpr std::array<const char*, kFoodCount> kSaveKeys{
    "roboro_corn",         "roboro_candy",    "roboro_hakataramen", "roboro_frenchbread",
    "roboro_kintarocandy", "roboro_cherry",   "roboro_natto",       "roboro_gyudon",
    "roboro_sanukiudon",   "roboro_breadcake"};
// Matched to kSaveKeys by index: "roboro_cherry" and ROBORO_CHERRY are both at 5, so insert or
// reorder in both.
constexpr std::array<int, kFoodCount> kEffectTags{
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_CORN,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_CANDY,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_HAKATARAMEN,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_FRENCHBREAD,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_KINTAROCANDY,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_CHERRY,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_NATTO,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_GYUDON,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_SANUKIUDON,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_BREADCAKE};

} // namespace

RoboroHamsterEffect* RoboroHamsterEffect::create() {
    return engine::createAutoreleased<RoboroHamsterEffect>();
}

bool RoboroHamsterEffect::init() {
    if (!BaseHamsterEffect::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_ROBORO);
    setCreateTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT_ROBORO);
    return true;
}

void RoboroHamsterEffect::choiceEffect(const std::string& saveKey, const std::string& soundName) {
    selectStringEffect(kSaveKeys.data(), kEffectTags.data(), saveKey, kFoodCount, soundName);
}

} // namespace harvest
