#include "data/DataCreator.h"

#include "data/BlackHamsterDataKeeper.h"
#include "data/CanbelHamsterDataKeeper.h"
#include "data/DataTag.h"
#include "data/DjungaHamsterDataKeeper.h"
#include "data/GoldenHamsterDataKeeper.h"
#include "data/HamsterDataAccessor.h"
#include "data/RoboroHamsterDataKeeper.h"

namespace data {

DataCreator* DataCreator::create() {
    return engine::createAutoreleased<DataCreator>();
}

bool DataCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(DataTag::DATA_CLASS_CREATOR);
    return true;
}

Actor* DataCreator::createActor(int tag) {
    Actor* actor = nullptr;
    if (tag == DataTag::DATA_CLASS_HAMSTER_GOLDEN) {
        actor = GoldenHamsterDataKeeper::create();
    } else if (tag == DataTag::DATA_CLASS_HAMSTER_DJUNGA) {
        actor = DjungaHamsterDataKeeper::create();
    } else if (tag == DataTag::DATA_CLASS_HAMSTER_ROBORO) {
        actor = RoboroHamsterDataKeeper::create();
    } else if (tag == DataTag::DATA_CLASS_HAMSTER_CANBEL) {
        actor = CanbelHamsterDataKeeper::create();
    } else if (tag == DataTag::DATA_CLASS_HAMSTER_BLACK) {
        actor = BlackHamsterDataKeeper::create();
    } else if (tag == DataTag::DATA_CLASS_HAMSTER_ACCESSOR) {
        actor = HamsterDataAccessor::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

DataCreator* DataCreator::searchFromScene(const engine::Node* scene) {
    if (scene == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : scene->getChildren()) {
        if (child->getTag() != DataTag::DATA_CLASS_CREATOR) {
            continue;
        }
        if (auto* creator = dynamic_cast<DataCreator*>(child)) {
            return creator;
        }
    }
    return nullptr;
}

} // namespace data
