#pragma once

#include "base/SingletonFunction.h"
#include "engine/Application.h"
#include "lib/WriteSaveData.h"

// The game's side of the app lifecycle: launch, going to the background, coming back.
class AppDelegate : public engine::Application,
                    public SingletonFunction,
                    public lib::WriteSaveData {
public:
    static constexpr float BASE_WIDTH = 640;
    static constexpr float BASE_HEIGHT = 960;
    // The notification text's key in the string tables (lib::Texts).
    static constexpr const char* FEVER_ALERT_TEXT = "alert.fever";

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Seconds from (hour, minute) to the first minute of the next fever hour; the current hour
    // never counts, and the current second is not subtracted.
    static int calcFeverAlertDelay(int hour, int minute);

private:
    void scheduleFeverAlert();
};
