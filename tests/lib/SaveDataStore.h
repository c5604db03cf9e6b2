#pragma once

#include "engine/Log.h"
#include "engine/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

// Each test starts with an empty in-memory settings store and a quiet log.
class SaveDataStore : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogQuiet(true);
        store().close();
    }
    void TearDown() override {
        store().close();
        engine::setLogQuiet(false);
    }

    static engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

    // The stored entry of key, if any.
    static std::optional<engine::SettingsStore::Entry> entry(const std::string& key) {
        for (const auto& e : store().entries()) {
            if (e.key == key) {
                return e;
            }
        }
        return std::nullopt;
    }
};
