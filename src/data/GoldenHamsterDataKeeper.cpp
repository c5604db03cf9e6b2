#include "data/GoldenHamsterDataKeeper.h"

namespace data {

GoldenHamsterDataKeeper* GoldenHamsterDataKeeper::create() {
    return engine::createAutoreleased<GoldenHamsterDataKeeper>();
}

bool GoldenHamsterDataKeeper::init() {
    if (!BaseHamsterDataKeeper::init()) {
        return false;
    }
    setKind(0);
    createHamstersData();
    return true;
}

void GoldenHamsterDataKeeper::createHamstersData() {
    // Catalogue order: draws walk the list from the top and other screens index into it.
    addFoods({
        {"golden_sweetpotate", "N"},
        {"golden_radish", "R"},
        {"golden_watermelon", "N"},
        {"golden_bread", "N"},
        {"golden_apple", "R"},
        {"golden_karaagebento", "SR"},
        {"golden_icecream", "R"},
        {"golden_steamedbun", "SR"},
    });
}

} // namespace data
