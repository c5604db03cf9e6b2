#include "data/BlackHamsterDataKeeper.h"

namespace data {

BlackHamsterDataKeeper* BlackHamsterDataKeeper::create() {
    return engine::createAutoreleased<BlackHamsterDataKeeper>();
}

bool BlackHamsterDataKeeper::init() {
    if (!BaseHamsterDataKeeper::init()) {
        return false;
    }
    setKind(4);
    createHamstersData();
    return true;
}

void BlackHamsterDataKeeper::createHamstersData() {
    // Catalogue order: draws walk the list from the top and other screens index into it.
    addFoods({
        {"black_ago", "SSR"},
        {"black_gyutan", "SR"},
        {"black_doteyaki", "SSR"},
    });
}

} // namespace data
