#pragma once

#include "data/StarTag.h"
#include "star/StarLevelBar.h"
#include "star/StarLevelUpButton.h"
#include "star/StarPointLabel.h"
#include "support/GameScreenFixture.h"

namespace hamcam::test {

// The star screen as a player meets it, with the store prepared before entry.
class StarScreenFixture : public GameScreenFixture {
protected:
    using StarTag = data::StarTag;

    // The level-up button's centre: (end width - 90, start height + 230).
    static constexpr engine::Vec2 kLevelUpButton{550.0f, 330.0f};

    static int storedInt(const std::string& key) { return store().getInt(key); }
    static int balance() { return storedInt(DataKey::DATAKEY_INT_POINT_HAMSTER); }
    static int storedExp() { return storedInt(DataKey::DATAKEY_INT_EXP_STAR); }
    static int storedLevel() { return storedInt(DataKey::DATAKEY_INT_LEVEL_STAR); }
    static void openStars(int count) {
        for (int star = 1; star <= count; ++star) {
            store().setBool(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR + "_" + std::to_string(star),
                            true);
        }
    }
    // A star being grown at `level` with `exp` in all, and a balance.
    static void growing(int star, int level, int exp, int points) {
        store().setInt(DataKey::DATAKEY_INT_GROW_STAR, star);
        store().setInt(DataKey::DATAKEY_INT_LEVEL_STAR, level);
        store().setInt(DataKey::DATAKEY_INT_EXP_STAR, exp);
        store().setFloat(DataKey::DATAKEY_FLOAT_SIZE_STAR, 0.1f * static_cast<float>(level));
        store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, points);
    }
    void enterStar() { enter(SceneId::SCENE_STAR, State::FLOW_STAR_START); }

    static star::StarLevelUpButton* button() {
        return actor<star::StarLevelUpButton>(StarTag::STAR_CLASS_BUTTON_LEVELUP);
    }
    static star::StarLevelBar* bar() {
        return actor<star::StarLevelBar>(StarTag::STAR_CLASS_BAR_LEVEL);
    }
    static star::StarPointLabel* pointLabel() {
        return actor<star::StarPointLabel>(StarTag::STAR_CLASS_LABEL_POINT);
    }
};

} // namespace hamcam::test
