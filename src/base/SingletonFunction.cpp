/*
 * Asks each singleton's getInstance on every call and stores no pointer, so the mixin adds no data
 * to the actors and scenes that carry it.
 */
#include "base/SingletonFunction.h"

#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"

lib::SingletonGameState* SingletonFunction::getState() const {
    return lib::SingletonGameState::getInstance();
}

lib::SingletonReadSaveData* SingletonFunction::getRead() const {
    return lib::SingletonReadSaveData::getInstance();
}

lib::SingletonChangeScene* SingletonFunction::getChangeScene() const {
    return lib::SingletonChangeScene::getInstance();
}
