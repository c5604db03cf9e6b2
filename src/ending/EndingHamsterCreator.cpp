/*
 * A tag is turned into an object of the hamster stage through a fixed table. EndingScene lists the
 * factory, manager and add-data tags when it registers this creator, while EndingHamsterFactory
 * names the creator and the hamster's tag in its stage setup.
 */
#include "ending/EndingHamsterCreator.h"

#include "data/EndingTag.h"
#include "ending/EndingHamsterAddBridgeData.h"
#include "ending/EndingHamsterContent.h"
#include "ending/EndingHamsterFactory.h"
#include "ending/EndingHamsterManager.h"

namespace ending {

EndingHamsterCreator* EndingHamsterCreator::create() {
    return engine::createAutoreleased<EndingHamsterCreator>();
}

bool EndingHamsterCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::EndingTag::ENDING_CLASS_CREATOR_HAMSTER);
    return true;
}

Actor* EndingHamsterCreator::createActor(int tag) {
    using data::EndingTag;
    // The hamster's row holds the plain tag without an index; the index is added later by
    // setInitData. A new class in this stage needs a row here.
    static constexpr MakerRow kTable[] = {
        {EndingTag::ENDING_CLASS_HAMSTER_FACTORY, &make<EndingHamsterFactory>},
        {EndingTag::ENDING_CLASS_HAMSTER_MANAGER, &make<EndingHamsterManager>},
        {EndingTag::ENDING_CLASS_HAMSTER_ADD_DATA, &make<EndingHamsterAddBridgeData>},
        {EndingTag::ENDING_CLASS_HAMSTER, &make<EndingHamsterContent>},
    };
    return createFromTable(tag, kTable);
}

} // namespace ending
