#include "lib/tool/PauseTimer.h"

#include "data/CommonDataKey.h"
#include "engine/Clock.h"
#include "lib/SingletonReadSaveData.h"

namespace lib::tool {

PauseTimer* PauseTimer::create() {
    return engine::createAutoreleased<PauseTimer>();
}

void PauseTimer::pauseTime() {
    writeIntegerData(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME,
                     static_cast<int>(engine::clock::now()));
}

int PauseTimer::getSpendTime() {
    return static_cast<int>(engine::clock::now()) -
           getRead()->readIntegerData(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME);
}

} // namespace lib::tool
