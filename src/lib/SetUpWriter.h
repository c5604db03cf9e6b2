#pragma once

#include <cstdint>
#include <string>

namespace lib {

class WriteSaveData;

// The writes of the save-data set-up and upgrade steps. A step names each key with its set-up
// value and the range a stored value must lie in. A key the save does not hold gets the set-up
// value; a key it holds keeps its value, brought into the range (one log line per value that
// changes), so that an upgrade never resets progress that is there. With `overwrite` (a developer
// preset) every key gets the set-up value whatever is stored.
class SetUpWriter {
public:
    SetUpWriter(WriteSaveData& out, bool overwrite);

    // A stored int outside [min, max] becomes the nearer bound.
    void setInt(const std::string& key, int value, int min, int max);
    // As setInt, but `none` (the unset marker) is also kept; anything else outside the range
    // becomes `none`.
    void setIntOrNone(const std::string& key, int none, int min, int max);
    // A time in seconds: a stored one is kept as it is.
    void setInt64(const std::string& key, std::int64_t value);
    // A stored float that is not finite becomes `value`; one outside [min, max] the nearer bound.
    void setFloat(const std::string& key, float value, float min, float max);
    // A stored bool is kept.
    void setBool(const std::string& key, bool value);

private:
    bool keeps(const std::string& key) const;
    void repaired(const std::string& key, const std::string& from) const;

    WriteSaveData& out_;
    bool overwrite_;
};

} // namespace lib
