#pragma once

#include "data/GameConstData.h"
#include "data/StarStoryTag.h"
#include "engine/Director.h"
#include "engine/TouchDispatcher.h"
#include "support/GameScreenFixture.h"

#include <cstddef>
#include <string>

namespace hamcam::test {

// The star stories with a star grown to level 10: the stored values the star screen leaves when
// it hands over (the grown star, the story flag set), and the steps a player takes through
// story 3. A scene the build cannot make yet (the star screen, the ending) counts as asked for
// when the switcher logs that it has none.
class StarStoryFixture : public GameScreenFixture {
protected:
    using Tag = data::StarStoryTag;

    static constexpr engine::Vec2 kCentre{320, 480};
    static constexpr engine::Vec2 kReviewButton{170, 300};
    static constexpr engine::Vec2 kCancelButton{470, 300};

    // Star `star` at level 10 with the stars 1..openStars (other than it) open, `cameras`
    // cameras, `kinds` hamster kinds and `points` in the balance.
    void growStar(int star, int openStars, int cameras, int kinds, int points,
                  bool endingSeen = false) {
        for (int i = 1, opened = 0; i <= data::GameConstData::MAX_STAR_NUM; ++i) {
            const bool open = opened < openStars && i != star;
            store().setBool(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR + "_" + std::to_string(i), open);
            opened += open ? 1 : 0;
        }
        store().setInt(DataKey::DATAKEY_INT_GROW_STAR, star);
        store().setInt(DataKey::DATAKEY_INT_LEVEL_STAR, 10);
        store().setInt(DataKey::DATAKEY_INT_EXP_STAR, 241);
        store().setFloat(DataKey::DATAKEY_FLOAT_SIZE_STAR, 1.0f);
        store().setBool(DataKey::DATAKEY_BOOL_STAR_ANIMATION, true);
        store().setInt(DataKey::DATAKEY_INT_CAMERA_OPEN, cameras);
        store().setInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, kinds);
        store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, points);
        store().setBool(DataKey::DATAKEY_BOOL_ENDING_END, endingSeen);
    }

    static int points() { return store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER); }
    static bool starOpen(int star) {
        return store().getBool(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR + "_" + std::to_string(star));
    }

    // Later log searches start from here (a loop over cases marks each case's start).
    void markLog() { logMark_ = log().lines().size(); }
    // Whether a line logged since the mark contains `text`.
    bool loggedSinceMark(const std::string& text) const {
        const auto& lines = log().lines();
        for (std::size_t i = logMark_; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Whether the switcher was asked for scene `id` since the mark.
    bool askedFor(int id) const {
        return changer()->getSceneKind() == id ||
               loggedSinceMark("シーン " + std::to_string(id) + " はまだないので切り替えない");
    }

    // Story 3 from its start to the success panel fully shown.
    void playToPanel() {
        enter(SceneId::SCENE_STARSTORY3, State::FLOW_STARSTORY3_START);
        ASSERT_TRUE(stepUntilState(State::FLOW_STARSTORY3_PANEL, 60 * 8));
        stepSeconds(0.5);
    }
    // The tap that takes the panel; the success banner starts in the next frame.
    void takePanel() {
        tap(kCentre);
        ASSERT_EQ(state(), State::FLOW_STARSTORY3_START);
        step();
        ASSERT_EQ(state(), State::FLOW_STARSTORY3_EYECATCH);
    }
    // Story 3 from its start until it leaves for another scene or waits for the review answer.
    void playStory3() {
        playToPanel();
        takePanel();
        ASSERT_TRUE(stepUntil(
            [this] { return leaving() || state() == State::FLOW_STARSTORY3_REVIEW; }, 60 * 10));
    }
    bool leaving() const {
        return askedFor(SceneId::SCENE_STAR) || askedFor(SceneId::SCENE_ENDING);
    }

    // Several fingers lifted in one event.
    static void releaseTogether(engine::Vec2 a, engine::Vec2 b) {
        auto& touches = engine::Director::instance().getTouchDispatcher();
        touches.touchesBegan({{0, a}, {1, b}});
        touches.touchesEnded({{0, a}, {1, b}});
    }

    // What a kill leaves: the store as its file holds it, read back by a fresh start (whose
    // director runs, even if the killed one had stopped for the background).
    static void killAndRestart() {
        director().startAnimation();
        const std::string path = store().path();
        ASSERT_FALSE(path.empty());
        store().close();
        ASSERT_TRUE(store().open(path));
        launchSetUp();
    }

private:
    std::size_t logMark_ = 0;
};

} // namespace hamcam::test
