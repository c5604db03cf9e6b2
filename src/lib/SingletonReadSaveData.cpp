/*
 * Forwards each typed read straight to the settings store and keeps no copy, so a changed value is
 * seen by the next read. The indexed overloads only build the key and call the plain overload of
 * the same type.
 */
#include "lib/SingletonReadSaveData.h"

#include "lib/SaveDataKey.h"

#include "engine/SettingsStore.h"

namespace lib {

SingletonReadSaveData* SingletonReadSaveData::getInstance() {
    // A function-local static is built on the first call, and the language guarantees a single
    // construction even when threads arrive together.
    static SingletonReadSaveData instance;
    return &instance;
}

int SingletonReadSaveData::readIntegerData(std::string key) {
    return engine::SettingsStore::instance().getInt(key);
}

int SingletonReadSaveData::readIntegerData(std::string key, int index) {
    return readIntegerData(indexedKey(key, index));
}

std::int64_t SingletonReadSaveData::readInteger64Data(std::string key) {
    // Uses the store's 64-bit getter directly; going through readIntegerData would limit large
    // values to the int range.
    return engine::SettingsStore::instance().getInt64(key);
}

std::int64_t SingletonReadSaveData::readInteger64Data(std::string key, int index) {
    return readInteger64Data(indexedKey(key, index));
}

float SingletonReadSaveData::readFloatData(std::string key) {
    return engine::SettingsStore::instance().getFloat(key);
}

float SingletonReadSaveData::readFloatData(std::string key, int index) {
    return readFloatData(indexedKey(key, index));
}

bool SingletonReadSaveData::readBoolData(std::string key) {
    return engine::SettingsStore::instance().getBool(key);
}

bool SingletonReadSaveData::readBoolData(std::string key, int index) {
    return readBoolData(indexedKey(key, index));
}

std::string SingletonReadSaveData::readStringData(std::string key) {
    return engine::SettingsStore::instance().getString(key);
}

std::string SingletonReadSaveData::readStringData(std::string key, int index) {
    return readStringData(indexedKey(key, index));
}

} // namespace lib
