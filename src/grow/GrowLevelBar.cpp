/*
 * Maps stored level and experience onto a bar and carries out the level-up when that bar fills.
 * Fixed tables hold the total experience at which each level ends, and the static functions turn
 * them into the span of a level and the progress within it. setUpBar draws the stored state, then
 * execute reacts to a full bar by saving, raising the level, resetting the bar and requesting the
 * banner. At the top level there is no next span, and the bar is simply shown full.
 */
#include "grow/GrowLevelBar.h"

#include "base/ChildByTag.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/GrowTag.h"
#include "data/State.h"
#include "grow/GrowPage.h"
#include "grow/GrowRemainExp.h"
#include "grow/HamsterLevel.h"
#include "grow/LevelUpButton.h"
#include "lib/SingletonGameState.h"

#include <array>

namespace grow {

using data::GrowTag;
using data::State;

namespace {

// One entry fewer than there are levels, because the top level is never left.
constexpr int kTableSize = data::GameConstData::MAX_HAMSTER_LEVEL - 1;
using ExpTable = std::array<int, kTableSize>;

// Running totals, not amounts per level. They must keep rising, since a level's span is the
// difference of two neighbours: 3293 - 355 = 2938 for level 2 of this table.
constexpr ExpTable kGoldenDjunga{355, 3293, 14544, 33508, 59889, 97046, 139270, 189085, 248654};
constexpr ExpTable kRoboroCanbel{611, 4495, 18788, 39336, 70250, 111631, 161720, 222148, 294843};
constexpr ExpTable kBlack{822, 5307, 22535, 47576, 83272, 131999, 191329, 266792, 352818};

const ExpTable& tableOf(int kind) {
    switch (kind) {
    case 0:
    case 1:
        return kGoldenDjunga;
    case 2:
    case 3:
        return kRoboroCanbel;
    default:
        return kBlack;
    }
}

constexpr float kFull = 100.0f;

} // namespace

GrowLevelBar* GrowLevelBar::create() {
    return engine::createAutoreleased<GrowLevelBar>();
}

bool GrowLevelBar::init() {
    if (!BaseTimeBar::init()) {
        return false;
    }
    initTag(GrowTag::GROW_CLASS_BAR_LEVEL);
    addEnableState(State::FLOW_GROW_START);
    setPosition(getDisplayWidth() * 0.5f - 115, getDisplayStartHeight() + 270);
    // Set up at once: the labels read the bar in their first frame.
    setUpBar();
    schedule(&GrowLevelBar::updateGame);
    return true;
}

int GrowLevelBar::getHamsterExp(int index, int kind) {
    if (index < 0 || index >= kTableSize) {
        return -1;
    }
    return tableOf(kind)[static_cast<std::size_t>(index)];
}

// Level 1 has no earlier threshold, so its span is the first entry itself. A level without an
// entry gives -1, which callers read as no further level.
int GrowLevelBar::calcMaxBarValue(int level, int kind) {
    int top = getHamsterExp(level - 1, kind);
    if (top < 0) {
        return -1;
    }
    return level >= 2 ? top - getHamsterExp(level - 2, kind) : top;
}

// Takes off one level's span after another until the rest fits. For kind 0 a total of 4000 leaves
// 3645 after level 1 and 707 after level 2, which is below the 11251 of level 3, so 707 is
// returned. A total equal to a threshold counts as 0 of the next level.
int GrowLevelBar::calcNowBarValue(int total, int kind) {
    int rest = total;
    for (int level = 1; level < data::GameConstData::MAX_HAMSTER_LEVEL; ++level) {
        int span = calcMaxBarValue(level, kind);
        if (rest < span) {
            return rest;
        }
        rest -= span;
    }
    return -1;
}

void GrowLevelBar::setUpBar() {
    int kind = GrowPage::current();
    int span = calcMaxBarValue(GrowPage::level(kind), kind);
    // At the top level the span is -1, so a maximum of 1 stands in before the bar is shown full.
    createTimeBar("timebar_level_front.png", "timebar_level_back.png",
                  span < 0 ? 1.0f : static_cast<float>(span));
    setFrontPosition(engine::Vec2(30, -32));
    if (span < 0) {
        stopFullInitBar();
        return;
    }
    setBarTime(static_cast<float>(calcNowBarValue(GrowPage::totalExp(kind), kind)));
    // Armed after the first fill, so a bar that opens full waits for the next point.
    addArrivalPercent(kFull);
}

void GrowLevelBar::execute(float percent) {
    if (percent < kFull) {
        return;
    }
    engine::Node* scene = getScene();
    // Level and experience are stored together, so leaving or a kill from here on finds them
    // in step.
    if (auto* button = childByTag<LevelUpButton>(scene, GrowTag::GROW_CLASS_BUTTON_LEVELUP)) {
        button->saveAddExp();
    }
    if (auto* level = childByTag<HamsterLevel>(scene, GrowTag::GROW_CLASS_LABEL_LEVEL)) {
        level->updateInfo(1);
    }
    // Read after the two updates above, so the span belongs to the new level.
    int kind = GrowPage::current();
    int span = calcMaxBarValue(GrowPage::level(kind), kind);
    if (span < 0) {
        // The top level was just reached: the full display is left to updateGame, which waits for
        // a registered state.
        fullWhenStarted_ = true;
    } else {
        setTimeBarMax(static_cast<float>(span));
        setBarTime(0);
    }
    // Armed again after the reset, ready for the next time the bar fills.
    addArrivalPercent(kFull);
    writeBoolData(data::DataKey::DATAKEY_BOOL_EYECATCH_GROW_LEVELUP, true);
    // Comes last because this label computes its number from the bar's new maximum and fill; 0
    // means nothing is waiting to be poured.
    if (auto* remain = childByTag<GrowRemainExp>(scene, GrowTag::GROW_CLASS_LABEL_REMAIN_EXP)) {
        remain->updateInfo(0);
    }
}

void GrowLevelBar::updateGame(float seconds) {
    if (fullWhenStarted_ && isStateRegister()) {
        stopFullInitBar();
        fullWhenStarted_ = false;
    }
}

} // namespace grow
