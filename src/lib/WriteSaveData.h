#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace data {
class WriteLimitData;
}

namespace lib {

// Write access to the stored settings, mixed into every class that changes saved state.
//
// A write of the value already stored does nothing at all: no commit, no log line. A write that
// changes the value is durable when it returns. Integer writes of the level and unlocked-kind keys
// and float writes of "StarSize" are clamped to their bounds first.
class WriteSaveData {
public:
    WriteSaveData();
    virtual ~WriteSaveData();
    WriteSaveData(const WriteSaveData&) = delete;
    WriteSaveData& operator=(const WriteSaveData&) = delete;

    // Makes the limit table if there is none yet; every integer and float write calls it.
    void init();

    void writeIntegerData(std::string key, int value);
    void writeIntegerData(std::string key, int value, int index);
    // The same for a whole number in 64 bits (times in seconds past 2038), under the same limit
    // rows; the key keeps its int type in the store.
    void writeInteger64Data(std::string key, std::int64_t value);
    void writeInteger64Data(std::string key, std::int64_t value, int index);
    void writeFloatData(std::string key, float value);
    void writeFloatData(std::string key, float value, int index);
    void writeBoolData(std::string key, bool value);
    void writeBoolData(std::string key, bool value, int index);
    void writeStringData(std::string key, std::string value);
    void writeStringData(std::string key, std::string value, int index);

    // `count` int indices follow; the key gets one "_" + index part per index, in order.
    // A count of 0 or less writes nothing.
    void writeIntegerMultiData(std::string key, int value, int count, ...);
    void writeFloatMultiData(std::string key, float value, int count, ...);
    void writeBoolMultiData(std::string key, bool value, int count, ...);

private:
    std::unique_ptr<data::WriteLimitData> limit_;
};

} // namespace lib
