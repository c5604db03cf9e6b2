/*
 * Pairs the save keys of the canbel foods with their effect tags and passes both lists, with the
 * requested key, to selectStringEffect. init sets this object's own tag and the tag of the creator
 * for the same kind.
 */
#include "harvest/effects/CanbelHamsterEffect.h"

#include "data/HarvestEffectTag.h"
#include "data/HarvestTag.h"

#include <array>

namespace harvest {

namespace {

constexpr int kFoodCount = 6;
// Index i here belongs to index i in kEffectTags: "canbel_clubarm" is entry 3 in both. Swapping
// two entries in one list alone still compiles but ties foods to the wrong effects.
constexpr std::array<const char*, kFoodCount> kSaveKeys{"canbel_churro",  "canbel_yatsuhashi",
                                                        "canbel_ikageso", "canbel_clubarm",
                                                        "canbel_acorn",   "canbel_strawberry"};
constexpr std::array<int, kFoodCount> kEffectTags{
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_CHURRO,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_YATSUHASHI,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_IKAGESO,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_CLUBARM,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_ACORN,
    data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_STRAWBERRY};

} // namespace

CanbelHamsterEffect* CanbelHamsterEffect::create() {
    return engine::createAutoreleased<CanbelHamsterEffect>();
}

bool CanbelHamsterEffect::init() {
    if (!BaseHamsterEffect::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_CANBEL);
    // The same tag that HarvestCanbelEffectCreator takes in its init, so change both together.
    setCreateTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT_CANBEL);
    return true;
}

void CanbelHamsterEffect::choiceEffect(const std::string& saveKey, const std::string& soundName) {
    selectStringEffect(kSaveKeys.data(), kEffectTags.data(), saveKey, kFoodCount, soundName);
}

} // namespace harvest
