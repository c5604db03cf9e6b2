/*
 * Sets up the display and the first scene at launch, and keeps a local notification for the next
 * fever hour pending while the app is away. Going to the background schedules it if the saved push
 * flag is set, then stops the animation and pauses the music. Launch and the return to the
 * foreground both cancel it, so one left by an earlier run goes too.
 */
#include "app/AppDelegate.h"

#include "app/BootScene.h"
#include "bridge/NativeCodeLauncher.h"
#include "data/CommonDataKey.h"
#include "data/GameConstData.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/Sound.h"
#include "lib/Texts.h"
#include "lib/tool/PauseTimer.h"

#include <algorithm>

namespace {

// Whole hours from the end of the current hour to the start of the next fever hour.
int hoursToNextFever(int hour) {
    const auto& fever = data::GameConstData::RELATIVE_TIME;
    // Starts at the hour after the current one and wraps past midnight: at hour 22 with the next
    // fever hour at 1, the candidates 23, 0 and 1 give k = 2. The current hour comes last, at k =
    // 23, as tomorrow's.
    for (int k = 0; k < 24; ++k) {
        int candidate = (hour + 1 + k) % 24;
        if (std::find(fever.begin(), fever.end(), candidate) != fever.end()) {
            return k;
        }
    }
    // Reached only when the table holds no hour from 0 to 23.
    return 24;
}

} // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    director.setDesignResolutionSize(BASE_WIDTH, BASE_HEIGHT, engine::ResolutionPolicy::ShowAll);
    NativeCodeLauncher::stopLocalAlert();
    NativeCodeLauncher::createMovieReward();
    engine::Scene* boot = BootScene::createScene();
    if (boot == nullptr) {
        engine::log("起動シーンを作れない");
        return false;
    }
    director.runWithScene(boot);
    return true;
}

// Adds the rest of the current hour to the whole hours after it: 22:40 with the next fever hour at
// 1 gives 2 * 3600 + 20 * 60 = 8400 seconds.
int AppDelegate::calcFeverAlertDelay(int hour, int minute) {
    return hoursToNextFever(hour) * 3600 + (60 - minute) * 60;
}

void AppDelegate::scheduleFeverAlert() {
    std::tm now = engine::clock::localNow();
    int hour = now.tm_hour;
    int minute = now.tm_min;
    engine::log("現在時刻 %d時%d分", hour, minute);
    engine::log("%d時間%d分後", hoursToNextFever(hour), 60 - minute);
    int delay = calcFeverAlertDelay(hour, minute);
    engine::log("%d秒後", delay);
    NativeCodeLauncher::setLocalAlert(lib::Texts::get(FEVER_ALERT_TEXT).c_str(), delay);
}

void AppDelegate::applicationDidEnterBackground() {
    if (getRead()->readBoolData(data::CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER)) {
        scheduleFeverAlert();
    }
    engine::Director::instance().stopAnimation();
    if (lib::tool::PauseTimer* timer = lib::tool::PauseTimer::create()) {
        timer->startAway();
    }
    engine::Audio::instance().pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    // Cancels without reading the push flag, which only decides whether an alert is scheduled.
    NativeCodeLauncher::stopLocalAlert();
    lib::Sound::resumeBGM();
    engine::Audio::instance().resumeAllEffects();
    engine::Audio::instance().resumeBackgroundMusic();
}
