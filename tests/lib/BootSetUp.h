#pragma once

#include "data/CommonDataKey.h"
#include "lib/InitBaseSaveData.h"
#include "lib/SingletonReadSaveData.h"

#include "engine/Ref.h"

#include <gtest/gtest.h>

// The boot scene's use of the set-up tree on the open store: read the version, then create,
// update, reset and remove as the boot does, with the pool drained so nothing outlives the call.
inline void bootSetUp() {
    const int version = lib::SingletonReadSaveData::getInstance()->readIntegerData(
        data::CommonDataKey::DATAKEY_INT_VERSION);
    engine::RefPtr<lib::InitBaseSaveData> init(lib::InitBaseSaveData::create());
    ASSERT_TRUE(init);
    init->updateData(version);
    init->initData();
    init.reset();
    engine::AutoreleasePool::drain();
}
