#include "data/RoboroHamsterDataKeeper.h"

namespace data {

RoboroHamsterDataKeeper* RoboroHamsterDataKeeper::create() {
    return engine::createAutoreleased<RoboroHamsterDataKeeper>();
}

bool RoboroHamsterDataKeeper::init() {
    if (!BaseHamsterDataKeeper::init()) {
        return false;
    }
    setKind(2);
    createHamstersData();
    return true;
}

void RoboroHamsterDataKeeper::createHamstersData() {
    // Catalogue order: draws walk the list from the top and other screens index into it.
    addFoods({
        {"roboro_corn", "N"},
        {"roboro_candy", "R"},
        {"roboro_hakataramen", "SR"},
        {"roboro_frenchbread", "N"},
        {"roboro_kintarocandy", "R"},
        {"roboro_cherry", "R"},
        {"roboro_natto", "SR"},
        {"roboro_gyudon", "SSR"},
        {"roboro_sanukiudon", "SSR"},
        {"roboro_breadcake", "SSR"},
    });
}

} // namespace data
