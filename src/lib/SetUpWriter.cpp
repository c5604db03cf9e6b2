/*
 * Writes set-up values through WriteSaveData and mends stored ones that lie outside their range.
 * Each setter first asks keeps(): if the key is absent or overwriting is on, the set-up value is
 * written and the setter is done. Otherwise the int and float setters read the stored value and
 * write only if it has to change, then log the old and new text through repaired().
 */
#include "lib/SetUpWriter.h"

#include "lib/WriteSaveData.h"

#include "engine/Log.h"
#include "engine/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace lib {

SetUpWriter::SetUpWriter(WriteSaveData& out, bool overwrite) : out_(out), overwrite_(overwrite) {}

// False for every key when overwriting, even one that is stored, which sends all setters down
// their plain write path.
bool SetUpWriter::keeps(const std::string& key) const {
    return !overwrite_ && engine::SettingsStore::instance().has(key);
}

void SetUpWriter::repaired(const std::string& key, const std::string& from) const {
    // The value as the store now reads it: the limit rows of the write may have moved it again.
    const std::string to = engine::SettingsStore::instance().getString(key);
    engine::log("セーブの %s を %s から %s に直した", key.c_str(), from.c_str(), to.c_str());
}

void SetUpWriter::setInt(const std::string& key, int value, int min, int max) {
    if (!keeps(key)) {
        out_.writeIntegerData(key, value);
        return;
    }
    const engine::SettingsStore& store = engine::SettingsStore::instance();
    const std::int64_t stored = store.getInt64(key);
    // Clamped in 64 bits, before any narrowing: a stored 5000000000 with max 99 becomes 99. The
    // result lies between two ints, so the cast below loses nothing.
    const std::int64_t kept = std::clamp<std::int64_t>(stored, min, max);
    if (kept != stored) {
        // The old text has to be fetched before the write replaces it.
        const std::string from = store.getString(key);
        out_.writeIntegerData(key, static_cast<int>(kept));
        repaired(key, from);
    }
}

void SetUpWriter::setIntOrNone(const std::string& key, int none, int min, int max) {
    if (!keeps(key)) {
        out_.writeIntegerData(key, none);
        return;
    }
    const engine::SettingsStore& store = engine::SettingsStore::instance();
    const std::int64_t stored = store.getInt64(key);
    // `none` may lie outside the range: with none -1 and range 0 to 10, a stored -1 stays and 11
    // becomes -1.
    if (stored != none && (stored < min || stored > max)) {
        const std::string from = store.getString(key);
        out_.writeIntegerData(key, none);
        repaired(key, from);
    }
}

void SetUpWriter::setInt64(const std::string& key, std::int64_t value) {
    if (!keeps(key)) {
        out_.writeInteger64Data(key, value);
    }
}

void SetUpWriter::setFloat(const std::string& key, float value, float min, float max) {
    if (!keeps(key)) {
        out_.writeFloatData(key, value);
        return;
    }
    const engine::SettingsStore& store = engine::SettingsStore::instance();
    const float stored = store.getFloat(key);
    // clamp would hand NaN back unchanged, and infinity would turn into a bound, so both take the
    // set-up value instead.
    const float kept = std::isfinite(stored) ? std::clamp(stored, min, max) : value;
    if (kept != stored) { // always so for NaN
        const std::string from = store.getString(key);
        out_.writeFloatData(key, kept);
        repaired(key, from);
    }
}

void SetUpWriter::setBool(const std::string& key, bool value) {
    if (!keeps(key)) {
        out_.writeBoolData(key, value);
    }
}

} // namespace lib
