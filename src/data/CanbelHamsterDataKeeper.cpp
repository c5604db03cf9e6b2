#include "data/CanbelHamsterDataKeeper.h"

namespace data {

CanbelHamsterDataKeeper* CanbelHamsterDataKeeper::create() {
    return engine::createAutoreleased<CanbelHamsterDataKeeper>();
}

bool CanbelHamsterDataKeeper::init() {
    if (!BaseHamsterDataKeeper::init()) {
        return false;
    }
    setKind(3);
    createHamstersData();
    return true;
}

void CanbelHamsterDataKeeper::createHamstersData() {
    // Catalogue order: draws walk the list from the top and other screens index into it.
    addFoods({
        {"canbel_churro", "N"},
        {"canbel_yatsuhashi", "N"},
        {"canbel_ikageso", "SR"},
        {"canbel_clubarm", "SR"},
        {"canbel_acorn", "SR"},
        {"canbel_strawberry", "SSR"},
    });
}

} // namespace data
