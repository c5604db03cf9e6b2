/*
 * Sets up the hamster data of a scene layer: one keeper per kind and the accessor that works on
 * them. createHamsterData adds a creator to the layer and passes it with an ordered tag list to
 * BaseScene::placeActors, while createActor maps each tag to the class to build. The creator stays
 * in the layer, where searchFromScene can find it later.
 */
#include "data/DataCreator.h"

#include "base/BaseScene.h"
#include "data/BlackHamsterDataKeeper.h"
#include "data/CanbelHamsterDataKeeper.h"
#include "data/DataTag.h"
#include "data/DjungaHamsterDataKeeper.h"
#include "data/GoldenHamsterDataKeeper.h"
#include "data/HamsterDataAccessor.h"
#include "data/RoboroHamsterDataKeeper.h"
#include "data/State.h"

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
    // A tag needs a row here to be buildable and an entry in the list of createHamsterData to be
    // placed, so a new keeper has to be added in both.
    static constexpr MakerRow kTable[] = {
        {DataTag::DATA_CLASS_HAMSTER_GOLDEN, &make<GoldenHamsterDataKeeper>},
        {DataTag::DATA_CLASS_HAMSTER_DJUNGA, &make<DjungaHamsterDataKeeper>},
        {DataTag::DATA_CLASS_HAMSTER_ROBORO, &make<RoboroHamsterDataKeeper>},
        {DataTag::DATA_CLASS_HAMSTER_CANBEL, &make<CanbelHamsterDataKeeper>},
        {DataTag::DATA_CLASS_HAMSTER_BLACK, &make<BlackHamsterDataKeeper>},
        {DataTag::DATA_CLASS_HAMSTER_ACCESSOR, &make<HamsterDataAccessor>},
    };
    return createFromTable(tag, kTable);
}

DataCreator* DataCreator::createHamsterData(engine::Node* scene) {
    // Without a scene no creator is made at all, so one null test covers both a missing scene and
    // a failed creation.
    DataCreator* creator = scene != nullptr ? create() : nullptr;
    if (creator == nullptr) {
        return nullptr;
    }
    constexpr int z = State::VIEW_MOST_BACK;
    // Attached before it is put to use, under its own tag, which is what searchFromScene compares.
    scene->addChild(creator, z, creator->getTag());
    BaseScene::placeActors(scene, creator,
                           {{DataTag::DATA_CLASS_HAMSTER_GOLDEN, z},
                            {DataTag::DATA_CLASS_HAMSTER_DJUNGA, z},
                            {DataTag::DATA_CLASS_HAMSTER_ROBORO, z},
                            {DataTag::DATA_CLASS_HAMSTER_CANBEL, z},
                            {DataTag::DATA_CLASS_HAMSTER_BLACK, z},
                            {DataTag::DATA_CLASS_HAMSTER_ACCESSOR, z}});
    return creator;
}

DataCreator* DataCreator::searchFromScene(const engine::Node* scene) {
    if (scene == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : scene->getChildren()) {
        if (child->getTag() != DataTag::DATA_CLASS_CREATOR) {
            continue;
        }
        // The tag is only a number that another kind of node could carry, so the type is checked
        // too; on a mismatch the search goes on to the next child.
        if (auto* creator = dynamic_cast<DataCreator*>(child)) {
            return creator;
        }
    }
    return nullptr;
}

} // namespace data
