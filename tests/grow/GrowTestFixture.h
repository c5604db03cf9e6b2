/*
 * Puts the grow screen into a known state and gives its tests touch points and quick access to its
 * actors. enterGrow writes the store and then opens the screen; the stored... helpers read the
 * store back, while the others look up the live actor at each call. Nothing is cached here,
 * because a page turn replaces the layer. During a pour the two views differ until the button
 * stores its points.
 */
#pragma once

#include "base/BaseButton.h"
#include "data/GrowTag.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "grow/GrowEffectBackShine.h"
#include "grow/GrowHamster.h"
#include "grow/GrowLevelBar.h"
#include "grow/GrowRemainExp.h"
#include "grow/HamsterLevel.h"
#include "grow/LevelUpButton.h"
#include "grow/StarPoint.h"
#include "support/GameScreenFixture.h"

namespace hamcam::test {

// The grow screen entered from a store set up by the test: the page, the balance, the opened
// kinds and one kind's level and total experience.
class GrowTestFixture : public GameScreenFixture {
protected:
    using Tag = data::GrowTag;

    // Where a player's finger goes, in design points.
    static constexpr engine::Vec2 kLevelUp{550, 330};
    // On the 640 by 960 design screen both arrows stand 250 points from the middle: 320 + 250 =
    // 570 and 320 - 250 = 70.
    static constexpr engine::Vec2 kNext{570, 615};
    static constexpr engine::Vec2 kPrev{70, 615};
    static constexpr engine::Vec2 kAlbum{560, 822};
    static constexpr engine::Vec2 kHamster{320, 530};
    static constexpr engine::Vec2 kHomeButton{68, 168};

    // exp is the total over the levels and is not derived from level, so a test gives both where
    // they must agree: level 3 begins at 3293.
    struct Page {
        int kind = 0;
        int balance = 0;
        int level = 1;
        int exp = 0;
        int openKinds = 2;
    };

    // The store is filled before enter, as the screen is built from it. Other kinds keep the
    // values they had.
    void enterGrow(const Page& page) {
        store().setInt(DataKey::DATAKEY_INT_GROW_PAGE, page.kind);
        store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, page.balance);
        store().setInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, page.openKinds);
        store().setInt(levelKey(page.kind), page.level);
        store().setInt(expKey(page.kind), page.exp);
        enter(SceneId::SCENE_GROW, State::FLOW_GROW_START);
        // Buttons answer from the frame after they have seen the state.
        step();
    }

    // The kind is not checked: page 7 gets a key ending in _7, which leaves kind 4's level alone.
    static std::string levelKey(int kind) {
        return DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER + "_" + std::to_string(kind);
    }
    static std::string expKey(int kind) {
        return DataKey::DATAKEY_INT_MULTI_EXP_HAMSTER + "_" + std::to_string(kind);
    }
    static int storedBalance() { return store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER); }
    static int storedLevel(int kind) { return store().getInt(levelKey(kind)); }
    static int storedExp(int kind) { return store().getInt(expKey(kind)); }

    static grow::LevelUpButton* button() {
        return actor<grow::LevelUpButton>(Tag::GROW_CLASS_BUTTON_LEVELUP);
    }
    static grow::GrowLevelBar* bar() {
        return actor<grow::GrowLevelBar>(Tag::GROW_CLASS_BAR_LEVEL);
    }
    static grow::StarPoint* point() { return actor<grow::StarPoint>(Tag::GROW_CLASS_LABEL_STAR); }
    static grow::GrowRemainExp* remain() {
        return actor<grow::GrowRemainExp>(Tag::GROW_CLASS_LABEL_REMAIN_EXP);
    }
    static grow::HamsterLevel* levelLabel() {
        return actor<grow::HamsterLevel>(Tag::GROW_CLASS_LABEL_LEVEL);
    }
    static grow::GrowHamster* hamster() {
        return actor<grow::GrowHamster>(Tag::GROW_CLASS_HAMSTER);
    }
    static grow::GrowEffectBackShine* shine() {
        return actor<grow::GrowEffectBackShine>(Tag::GROW_CLASS_EFFECT_SHINE_BACK);
    }
    // Progress within the current level: 0 right after the first level-up, when storedExp gives
    // 355. The bar must exist.
    static float fill() { return bar()->getSpendTime(); }
};

} // namespace hamcam::test
