/*
 * Pairs the save keys of the golden foods with their effect tags and passes both lists, with the
 * requested key, to selectStringEffect. init sets this object's own tag and its creator tag once
 * the base init has succeeded.
 */
#include "harvest/effects/GoldenHamsterEffect.h"

#include "data/HarvestEffectTag.h"
#include "data/HarvestTag.h"

#include <array>

namespace harvest {

namespace {

// Sizes both arrays and is the count passed on. If it is raised without new entries, the arrays
// still compile and end in a null key and a zero tag.
constexpr int kFoodCount = 8;
// Matched to kEffectTags by index: "golden_karaagebento" is entry 5 in both.
constexpr std::array<const char*, kFoodCount> kSaveKeys{
    "golden_sweetpotate", "golden_radish",       "golden_watermelon", "golden_bread",
    "golden_apple",       "golden_karaagebento", "golden_icecream",   "golden_steamedbun"};
constexpr std::array<int, kFoodCount> kEffectTags{
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_SWEETPOTATE,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_RADISH,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_WATERMELON,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_BREAD,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_APPLE,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_KARAAGEBENTO,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_ICECREAM,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_STEAMEDBUN};

} // namespace

GoldenHamsterEffect* GoldenHamsterEffect::create() {
    return engine::createAutoreleased<GoldenHamsterEffect>();
}

bool GoldenHamsterEffect::init() {
    if (!BaseHamsterEffect::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_GOLDEN);
    setCreateTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT_GOLDEN);
    return true;
}

void GoldenHamsterEffect::choiceEffect(const std::string& saveKey, const std::string& soundName) {
    selectStringEffect(kSaveKeys.data(), kEffectTags.data(), saveKey, kFoodCount, soundName);
}

} // namespace harvest
