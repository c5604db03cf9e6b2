#include "lib/InitBaseSaveData.h"

#include "data/CommonDataKey.h"
#include "data/ConstData.h"
#include "data/InitSaveData.h"

#include "lib/SetUpWriter.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

namespace lib {

namespace {
// Stored version once the framework keys are set up.
constexpr int VERSION_BASE = 10;
} // namespace

InitBaseSaveData* InitBaseSaveData::create() {
    return engine::createAutoreleased<InitBaseSaveData>();
}

bool InitBaseSaveData::init() {
    if (!Actor::init()) {
        return false;
    }
    gameInit_ = data::InitSaveData::create();
    if (gameInit_ == nullptr) {
        return false;
    }
    addChild(gameInit_);
    return true;
}

void InitBaseSaveData::updateData(int version) {
    // A developer preset starts from scratch whatever is stored.
    int from = data::ConstData::INIT_DEBUG != 0 ? 0 : version;
    engine::SettingsStore& store = engine::SettingsStore::instance();
    const std::vector<engine::SettingsStore::Entry> held = store.entries();
    const auto stored = std::find_if(held.begin(), held.end(), [](const auto& entry) {
        return entry.key == data::CommonDataKey::DATAKEY_INT_VERSION;
    });
    // A version that is no whole number of 0 or more says nothing about the layout: the save is
    // read as the oldest one, and the upgrades keep what it holds.
    const bool sound =
        stored == held.end() || (stored->type == engine::SettingsStore::Type::Int && version >= 0);
    if (!sound) {
        from = 0;
    }
    if (from < data::InitSaveData::CURRENT_VERSION && !held.empty()) {
        const std::string what = stored == held.end()
                                     ? std::string("なし")
                                     : std::string(engine::SettingsStore::typeName(stored->type)) +
                                           " \"" + stored->value + "\"";
        const std::string base =
            stored != held.end() && sound ? std::to_string(from) + " の版" : "一番古い版";
        const bool preset = data::ConstData::INIT_DEBUG != 0;
        engine::log("セーブのバージョン %s: %sから更新し、ある %zu 個の値は%s", what.c_str(),
                    base.c_str(), held.size(), preset ? "開発用の値で上書きする" : "残す");
        keepCopyOfSave(held);
    }
    baseUpdateData(from);
    gameInit_->updateData(from);
}

void InitBaseSaveData::initData() {
    baseInitData();
    gameInit_->initData();
}

void InitBaseSaveData::baseUpdateData(int version) {
    if (version > VERSION_BASE - 1) {
        return;
    }
    using data::CommonDataKey;
    SetUpWriter set(*this, data::ConstData::INIT_DEBUG != 0);
    set.setBool(CommonDataKey::DATAKEY_BOOL_SOUND, true);
    set.setInt(CommonDataKey::DATAKEY_INT_TOTAL_PLAY_NUM, 0, 0, std::numeric_limits<int>::max());
    set.setFloat(CommonDataKey::DATAKEY_FLOAT_PLAY_TIME, 0.0f, 0.0f,
                 std::numeric_limits<float>::max());
    set.setBool(CommonDataKey::DATAKEY_BOOL_REVIEW_END, false);
    set.setBool(CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER, true);
    set.setInt64(CommonDataKey::DATAKEY_INT_PAUSE_TIME,
                 static_cast<std::int64_t>(engine::clock::now()));
    writeIntegerData(CommonDataKey::DATAKEY_INT_VERSION, VERSION_BASE);
}

std::string
InitBaseSaveData::keepCopyOfSave(const std::vector<engine::SettingsStore::Entry>& held) {
    const std::string& path = engine::SettingsStore::instance().path();
    if (path.empty()) {
        engine::log("セーブはメモリの中だけにあるので写しは残さない");
        return "";
    }
    std::string copy = path + ".before-upgrade";
    std::error_code ignored;
    for (int n = 1; std::filesystem::exists(copy, ignored) && n < 1000; ++n) {
        copy = path + ".before-upgrade." + std::to_string(n);
    }
    // Written through a store of its own: one whole file, whatever the save's log still holds.
    engine::SettingsStore out;
    // A store that could not make the file plays in memory and has no path.
    bool ok = out.open(copy) && !out.path().empty();
    for (const engine::SettingsStore::Entry& entry : held) {
        if (!ok) {
            break;
        }
        const char* text = entry.value.c_str();
        switch (entry.type) {
        case engine::SettingsStore::Type::Int:
            out.setInt64(entry.key, std::strtoll(text, nullptr, 10));
            break;
        case engine::SettingsStore::Type::Float:
            out.setFloat(entry.key, std::strtof(text, nullptr));
            break;
        case engine::SettingsStore::Type::Bool:
            out.setBool(entry.key, entry.value == "true");
            break;
        case engine::SettingsStore::Type::String:
            out.setString(entry.key, entry.value);
            break;
        }
    }
    ok = ok && out.commit() && out.entries() == held;
    out.close();
    // The copy's store took its own one-owner lock beside it; nobody plays on the copy.
    std::filesystem::remove(copy + ".lock", ignored);
    ok = ok && std::filesystem::exists(copy, ignored);
    if (!ok) {
        engine::log("セーブの写しを %s に残せなかった; そのまま更新する", copy.c_str());
        return "";
    }
    engine::log("更新の前のセーブを %s に写した", copy.c_str());
    return copy;
}

void InitBaseSaveData::baseInitData() {
    writeStringData(data::CommonDataKey::DATAKEY_STR_RESUME_BGM_NAME, "");
}

} // namespace lib
