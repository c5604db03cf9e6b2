#pragma once

#include <cstdint>
#include <string>

namespace lib {

// Read access to the stored settings. Absent keys read as 0, 0.0f, false or "", and reading
// never creates a key. The indexed forms read key + "_" + index.
class SingletonReadSaveData {
public:
    // The one instance, made on first use and kept until the process ends.
    static SingletonReadSaveData* getInstance();

    int readIntegerData(std::string key);
    int readIntegerData(std::string key, int index);
    // Whole numbers as stored, in 64 bits: times in seconds past 2038. readIntegerData of such a
    // value saturates to the int range.
    std::int64_t readInteger64Data(std::string key);
    std::int64_t readInteger64Data(std::string key, int index);
    float readFloatData(std::string key);
    float readFloatData(std::string key, int index);
    bool readBoolData(std::string key);
    bool readBoolData(std::string key, int index);
    std::string readStringData(std::string key);
    std::string readStringData(std::string key, int index);

    SingletonReadSaveData(const SingletonReadSaveData&) = delete;
    SingletonReadSaveData& operator=(const SingletonReadSaveData&) = delete;

private:
    SingletonReadSaveData() = default;
};

} // namespace lib
