#include "base/BasePourButton.h"
#include "base/BasePointLabel.h"
#include "data/GrowTag.h"
#include "data/StarTag.h"
#include "support/GameScreenFixture.h"

#include <algorithm>
#include <functional>
#include <string>

namespace hamcam::test {
namespace {

// Both pouring screens run the same held-finger script through their level-up buttons; what
// reaches the store must add up the same way on each.
class BasePourButtonTest : public GameScreenFixture {
protected:
    // The level-up button's centre on both screens: (end width - 90, start height + 230).
    static constexpr engine::Vec2 kButton{550.0f, 330.0f};
    static constexpr int kBalance = 1000;
    static constexpr int kHeldFrames = 20;

    struct Screen {
        const char* name;
        // Prepares the store (balance kBalance, level 1, no experience) and enters the screen.
        std::function<void(BasePourButtonTest&)> enter;
        std::string expKey;
        int buttonTag;
        int pointTag;
        // Points a frame at level 1 (a hundredth of the level's span, truncated).
        int perFrame;
        // The grow screen stores the pour in the let-go itself, the star screen at its next
        // frame.
        bool storedAtRelease;
        // The grow screen's charge timer counts from the screen's start, the star screen's first
        // pouring frame sounds.
        int chargeSounds;
    };

    static Screen grow() {
        return {
            .name = "grow, golden hamster (span 355)",
            .enter =
                [](BasePourButtonTest& t) {
                    store().setInt(DataKey::DATAKEY_INT_GROW_PAGE, 0);
                    store().setInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, 2);
                    store().setInt(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER + "_0", 1);
                    store().setInt(DataKey::DATAKEY_INT_MULTI_EXP_HAMSTER + "_0", 0);
                    t.enter(SceneId::SCENE_GROW, State::FLOW_GROW_START);
                },
            .expKey = DataKey::DATAKEY_INT_MULTI_EXP_HAMSTER + "_0",
            .buttonTag = data::GrowTag::GROW_CLASS_BUTTON_LEVELUP,
            .pointTag = data::GrowTag::GROW_CLASS_LABEL_STAR,
            .perFrame = 3,
            .storedAtRelease = true,
            .chargeSounds = 0,
        };
    }

    static Screen star() {
        return {
            .name = "star, five stars open (span 443)",
            .enter =
                [](BasePourButtonTest& t) {
                    for (int i = 1; i <= 5; ++i) {
                        store().setBool(
                            DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR + "_" + std::to_string(i), true);
                    }
                    store().setInt(DataKey::DATAKEY_INT_GROW_STAR, 7);
                    store().setInt(DataKey::DATAKEY_INT_LEVEL_STAR, 1);
                    store().setInt(DataKey::DATAKEY_INT_EXP_STAR, 0);
                    store().setFloat(DataKey::DATAKEY_FLOAT_SIZE_STAR, 0.1f);
                    t.enter(SceneId::SCENE_STAR, State::FLOW_STAR_START);
                },
            .expKey = DataKey::DATAKEY_INT_EXP_STAR,
            .buttonTag = data::StarTag::STAR_CLASS_BUTTON_LEVELUP,
            .pointTag = data::StarTag::STAR_CLASS_LABEL_POINT,
            .perFrame = 4,
            .storedAtRelease = false,
            .chargeSounds = 1,
        };
    }

    void enterScreen(const Screen& s) {
        store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, kBalance);
        s.enter(*this);
        // Buttons answer from the frame after they have seen the state.
        step(2);
    }

    int chargeSoundsSince(std::size_t from) const {
        const auto& lines = log().lines();
        return static_cast<int>(std::count_if(
            lines.begin() + static_cast<long>(from), lines.end(), [](const std::string& line) {
                return line.find("sound_charge") != std::string::npos;
            }));
    }
};

TEST_F(BasePourButtonTest,
       AHeldFingerPoursIntoTheBarAndTheLetGoStoresExperienceAndBalanceTogether) {
    for (const Screen& s : {grow(), star()}) {
        SCOPED_TRACE(s.name);
        enterScreen(s);
        auto* button = actor<BasePourButton>(s.buttonTag);
        auto* point = actor<BasePointLabel>(s.pointTag);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(point, nullptr);
        ASSERT_FALSE(button->isDisableButton());
        EXPECT_EQ(button->calcOnceExp(), s.perFrame);

        const std::size_t logBefore = log().lines().size();
        press(kButton);
        step(kHeldFrames);
        const int poured = kHeldFrames * s.perFrame;
        EXPECT_TRUE(button->isPressed());
        EXPECT_EQ(button->getPendingExp(), poured);
        EXPECT_EQ(point->getBalance(), kBalance - poured);
        // Nothing is stored while the finger stays: the balance changed every frame.
        EXPECT_EQ(store().getInt(s.expKey), 0);
        EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER), kBalance);
        EXPECT_EQ(chargeSoundsSince(logBefore), s.chargeSounds);

        release(kButton);
        EXPECT_FALSE(button->isPressed());
        EXPECT_EQ(store().getInt(s.expKey), s.storedAtRelease ? poured : 0);
        step();
        EXPECT_EQ(button->getPendingExp(), 0);
        EXPECT_EQ(store().getInt(s.expKey), poured);
        EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER), kBalance - poured);
        EXPECT_FALSE(point->isDirty());
        // A new touch pours again from where the bar stood.
        press(kButton);
        step();
        EXPECT_EQ(button->getPendingExp(), s.perFrame);
        release(kButton);
        step();
        EXPECT_EQ(store().getInt(s.expKey), poured + s.perFrame);
        EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER),
                  kBalance - poured - s.perFrame);
    }
}

} // namespace
} // namespace hamcam::test
