/*
 * Opens the full-screen advert through the native bridge from the three bar screens. It neither
 * changes the scene nor stamps the pause time, so its init makes no pause timer, unlike the grow
 * and star buttons.
 */
#include "common/CommonBarMoreAppsButton.h"

#include "bridge/NativeCodeLauncher.h"
#include "data/CommonGameTag.h"
#include "data/State.h"

namespace common {

using data::State;

CommonBarMoreAppsButton* CommonBarMoreAppsButton::create() {
    return engine::createAutoreleased<CommonBarMoreAppsButton>();
}

bool CommonBarMoreAppsButton::init() {
    if (!BaseCommonBar::init() ||
        !initCommonBar(data::CommonGameTag::COMMON_CLASS_BAR_MOREAPPS_BUTTON, 3, "moreapps")) {
        return false;
    }
    addEnableState(State::FLOW_GAME_START);
    addEnableState(State::FLOW_GROW_START);
    addEnableState(State::FLOW_STAR_START);
    return true;
}

void CommonBarMoreAppsButton::executeContent() {
    NativeCodeLauncher::viewInterstitialAd();
}

} // namespace common
