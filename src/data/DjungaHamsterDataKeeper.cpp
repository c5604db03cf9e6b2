#include "data/DjungaHamsterDataKeeper.h"

namespace data {

DjungaHamsterDataKeeper* DjungaHamsterDataKeeper::create() {
    return engine::createAutoreleased<DjungaHamsterDataKeeper>();
}

bool DjungaHamsterDataKeeper::init() {
    if (!BaseHamsterDataKeeper::init()) {
        return false;
    }
    setKind(1);
    createHamstersData();
    return true;
}

void DjungaHamsterDataKeeper::createHamstersData() {
    // Catalogue order: draws walk the list from the top and other screens index into it.
    addFoods({
        {"djunga_mitarashi", "N"},
        {"djunga_okonomi", "R"},
        {"djunga_takoyaki", "N"},
        {"djunga_chocodonuts", "N"},
        {"djunga_donuts", "R"},
        {"djunga_sweetpotatofries", "R"},
        {"djunga_pizza", "SR"},
    });
}

} // namespace data
