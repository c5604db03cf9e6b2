/*
 * Gives the page arrows their common set-up and action. A press stores the neighbouring page and
 * reloads the grow scene, whose actors then read the new page.
 */
#include "grow/GrowPageButton.h"

#include "data/ChangeSceneData.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/State.h"
#include "grow/GrowPage.h"
#include "lib/SingletonChangeScene.h"

namespace grow {

// The remainder of a negative number is negative in C++, hence the added kinds: from page 0 a step
// of -1 gives -1, then 4. From page 4 a step of 1 gives 0.
int GrowPageButton::turnPage(int page, int step) {
    constexpr int kinds = data::GameConstData::HAMSTER_MAX_KIND;
    return ((page + step) % kinds + kinds) % kinds;
}

void GrowPageButton::initPageButton(int tag, const std::string& word, engine::Vec2 position,
                                    int step) {
    initTag(tag);
    addEnableState(data::State::FLOW_GROW_START);
    const std::string stem = "button_star_" + word;
    createButton(stem + "_off.png", stem + "_on.png", stem + "_off.png");
    setButtonScale(BUTTON_SCALE);
    extensionArea(engine::Size(TOUCH_WIDEN, 0));
    setButtonPosition(position);
    step_ = step;
}

void GrowPageButton::executeContent() {
    // Must be stored before the scene change, since the new scene learns its kind from this value
    // alone.
    writeIntegerData(data::DataKey::DATAKEY_INT_GROW_PAGE, turnPage(GrowPage::current(), step_));
    getChangeScene()->changeScene(data::ChangeSceneData::SCENE_GROW, CHANGE_SECONDS);
}

} // namespace grow
