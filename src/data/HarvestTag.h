/*
 * Gives the actors of one screen fixed numbers to be found by, grouped by role: selection from
 * 110, hamsters and their effects from 120, labels from 130. The class holds constants and no
 * state, and its values are distinct so that a child lookup by tag has one answer.
 */
#pragma once

namespace data {

// Harvest screen (scene 3): creators from 100, then its actors.
// The value is both the actor's own tag and its child tag on the scene layer.
class HarvestTag {
public:
    static constexpr int HARVEST_CLASS_CREATOR = 100;
    static constexpr int HARVEST_CLASS_CREATOR_EFFECT = 101;
    static constexpr int HARVEST_CLASS_CREATOR_LABEL = 102;
    // The kinds run Djunga, Canbel, Black, Roboro, Golden here, but Golden, Djunga, Roboro,
    // Canbel, Black at 122 to 126. No fixed offset links the two runs: Djunga is 103 and 123,
    // Golden is 107 and 122.
    static constexpr int HARVEST_CLASS_CREATOR_EFFECT_DJUNGA = 103;
    static constexpr int HARVEST_CLASS_CREATOR_EFFECT_CANBEL = 104;
    static constexpr int HARVEST_CLASS_CREATOR_EFFECT_BLACK = 105;
    static constexpr int HARVEST_CLASS_CREATOR_EFFECT_ROBORO = 106;
    static constexpr int HARVEST_CLASS_CREATOR_EFFECT_GOLDEN = 107;
    static constexpr int HARVEST_CLASS_SELECT_HAMSTER = 110;
    static constexpr int HARVEST_CLASS_SELECT_LABEL = 111;
    static constexpr int HARVEST_CLASS_HAMSTER_MANAGER = 120;
    static constexpr int HARVEST_CLASS_HAMSTER = 121;
    static constexpr int HARVEST_CLASS_EFFECT_HAMSTER_GOLDEN = 122;
    static constexpr int HARVEST_CLASS_EFFECT_HAMSTER_DJUNGA = 123;
    static constexpr int HARVEST_CLASS_EFFECT_HAMSTER_ROBORO = 124;
    static constexpr int HARVEST_CLASS_EFFECT_HAMSTER_CANBEL = 125;
    static constexpr int HARVEST_CLASS_EFFECT_HAMSTER_BLACK = 126;
    static constexpr int HARVEST_CLASS_EFFECT_SHINE_FACTORY = 127;
    static constexpr int HARVEST_CLASS_EFFECT_SHINE_BACK = 128;
    static constexpr int HARVEST_CLASS_EFFECT_BOMB_FACTORY = 129;
    static constexpr int HARVEST_CLASS_LABEL_POINT = 130;
    static constexpr int HARVEST_CLASS_LABEL_FOOD = 131;
    static constexpr int HARVEST_CLASS_LABEL_HAMSTER_NAME = 132;
    static constexpr int HARVEST_CLASS_LABEL_FOOD_NUM = 133;
    static constexpr int HARVEST_CLASS_LABEL_RARE = 134;
};

} // namespace data
