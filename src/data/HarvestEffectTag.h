/*
 * Names the numbers by which per-food effect actors are told apart, as compile-time constants with
 * no state behind them. The hundreds digit picks the hamster kind and the last two digits count
 * that kind's foods from 0, so 2203 is the fourth food of the 2200 block. The values have to stay
 * distinct, since a lookup by tag on one layer could not tell two equal ones apart.
 */
#pragma once

namespace data {

// Per-food sound-effect animations of the harvest and album screens, one block of 100 per hamster
// kind. The value is both the actor's own tag and its child tag on the scene layer.
class HarvestEffectTag {
public:
    static constexpr int HARVEST_CLASS_EFFECT_DJUNGA_MITARASHI = 2000;
    static constexpr int HARVEST_CLASS_EFFECT_DJUNGA_OKONOMI = 2001;
    static constexpr int HARVEST_CLASS_EFFECT_DJUNGA_TAKOYAKI = 2002;
    static constexpr int HARVEST_CLASS_EFFECT_DJUNGA_CHOCODONUTS = 2003;
    static constexpr int HARVEST_CLASS_EFFECT_DJUNGA_DONUTS = 2004;
    static constexpr int HARVEST_CLASS_EFFECT_DJUNGA_SWEETPOTATOFRIES = 2005;
    static constexpr int HARVEST_CLASS_EFFECT_DJUNGA_PIZZA = 2006;
    static constexpr int HARVEST_CLASS_EFFECT_GOLDEN_SWEETPOTATE = 2100;
    static constexpr int HARVEST_CLASS_EFFECT_GOLDEN_RADISH = 2101;
    static constexpr int HARVEST_CLASS_EFFECT_GOLDEN_WATERMELON = 2102;
    static constexpr int HARVEST_CLASS_EFFECT_GOLDEN_BREAD = 2103;
    static constexpr int HARVEST_CLASS_EFFECT_GOLDEN_APPLE = 2104;
    static constexpr int HARVEST_CLASS_EFFECT_GOLDEN_KARAAGEBENTO = 2105;
    static constexpr int HARVEST_CLASS_EFFECT_GOLDEN_ICECREAM = 2106;
    static constexpr int HARVEST_CLASS_EFFECT_GOLDEN_STEAMEDBUN = 2107;
    // These ten values follow the order of the food list in RoboroHamsterDataKeeper: roboro_gyudon
    // has index 7 there and 2207 here. The block start also fits that keeper's kind index, as 2000
    // + 2 * 100 = 2200. Inserting a food in the middle of one list breaks the pairing unless the
    // other list changes at the same place.
    static constexpr int HARVEST_CLASS_EFFECT_ROBORO_CORN = 2200;
    static constexpr int HARVEST_CLASS_EFFECT_ROBORO_CANDY = 2201;
    static constexpr int HARVEST_CLASS_EFFECT_ROBORO_HAKATARAMEN = 2202;
    static constexpr int HARVEST_CLASS_EFFECT_ROBORO_FRENCHBREAD = 2203;
    static constexpr int HARVEST_CLASS_EFFECT_ROBORO_KINTAROCANDY = 2204;
    static constexpr int HARVEST_CLASS_EFFECT_ROBORO_CHERRY = 2205;
    static constexpr int HARVEST_CLASS_EFFECT_ROBORO_NATTO = 2206;
    static constexpr int HARVEST_CLASS_EFFECT_ROBORO_GYUDON = 2207;
    static constexpr int HARVEST_CLASS_EFFECT_ROBORO_SANUKIUDON = 2208;
    static constexpr int HARVEST_CLASS_EFFECT_ROBORO_BREADCAKE = 2209;
    static constexpr int HARVEST_CLASS_EFFECT_CANBEL_CHURRO = 2300;
    static constexpr int HARVEST_CLASS_EFFECT_CANBEL_YATSUHASHI = 2301;
    static constexpr int HARVEST_CLASS_EFFECT_CANBEL_IKAGESO = 2302;
    static constexpr int HARVEST_CLASS_EFFECT_CANBEL_CLUBARM = 2303;
    static constexpr int HARVEST_CLASS_EFFECT_CANBEL_ACORN = 2304;
    static constexpr int HARVEST_CLASS_EFFECT_CANBEL_STRAWBERRY = 2305;
    static constexpr int HARVEST_CLASS_EFFECT_BLACK_AGO = 2400;
    static constexpr int HARVEST_CLASS_EFFECT_BLACK_GYUTAN = 2401;
    static constexpr int HARVEST_CLASS_EFFECT_BLACK_DOTEYAKI = 2402;
};

} // namespace data
