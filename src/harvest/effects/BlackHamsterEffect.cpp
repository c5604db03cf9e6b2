/*
 * Pairs the save keys of the black foods with their effect tags and passes both lists, with the
 * requested key, to selectStringEffect. init stops at a failed base init, so the tags are set only
 * on a ready object.
 */
#include "harvest/effects/BlackHamsterEffect.h"

#include "data/HarvestEffectTag.h"
#include "data/HarvestTag.h"

#include <array>

namespace harvest {

namespace {

constexpr int kFoodCount = 3;
// Parallel to kEffectTags by index: "black_gyutan" is entry 1 here and its tag is entry 1 there,
// so reorder both together.
constexpr std::array<const char*, kFoodCount> kSaveKeys{"black_ago", "black_gyutan",
                                                        "black_doteyaki"};
constexpr std::array<int, kFoodCount> kEffectTags{
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_BLACK_AGO,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_BLACK_GYUTAN,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_BLACK_DOTEYAKI};

} // namespace

BlackHamsterEffect* BlackHamsterEffect::create() {
    return engine::createAutoreleased<BlackHamsterEffect>();
}

bool BlackHamsterEffect::init() {
    if (!BaseHamsterEffect::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_BLACK);
    setCreateTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT_BLACK);
    return true;
}

void BlackHamsterEffect::choiceEffect(const std::string& saveKey, const std::string& soundName) {
    selectStringEffect(kSaveKeys.data(), kEffectTags.data(), saveKey, kFoodCount, soundName);
}

} // namespace harvest
