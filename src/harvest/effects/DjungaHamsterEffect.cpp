/*
 * Pairs the save keys of the djunga foods with their effect tags and passes both lists, with the
 * requested key, to selectStringEffect. init sets this object's own tag and the tag of the creator
 * for the same kind.
 */
#include "harvest/effects/DjungaHamsterEffect.h"

#include "data/HarvestEffectTag.h"
#include "data/HarvestTag.h"

#include <array>

namespace harvest {

namespace {

constexpr int kFoodCount = 7;
// Must keep the order of kEffectTags: "djunga_donuts" is entry 4 in both lists, right after
// "djunga_chocodonuts" at 3.
constexpr std::array<const char*, kFoodCount> kSaveKeys{
    "djunga_mitarashi", "djunga_okonomi",          "djunga_takoyaki", "djunga_chocodonuts",
    "djunga_donuts",    "djunga_sweetpotatofries", "djunga_pizza"};
constexpr std::array<int, kFoodCount> kEffectTags{
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_MITARASHI,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_OKONOMI,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_TAKOYAKI,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_CHOCODONUTS,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_DONUTS,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_SWEETPOTATOFRIES,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_PIZZA};

} // namespace

DjungaHamsterEffect* DjungaHamsterEffect::create() {
    return engine::createAutoreleased<DjungaHamsterEffect>();
}

bool DjungaHamsterEffect::init() {
    if (!BaseHamsterEffect::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_DJUNGA);
    setCreateTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT_DJUNGA);
    return true;
}

void DjungaHamsterEffect::choiceEffect(const std::string& saveKey, const std::string& soundName) {
    // data() drops the array length, so kFoodCount has to travel along as the bound for both
    // lists.
    selectStringEffect(kSaveKeys.data(), kEffectTags.data(), saveKey, kFoodCount, soundName);
}

} // namespace harvest
