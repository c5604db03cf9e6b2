#pragma once

#include "base/NormalButton.h"

#include <string>

namespace engine {
class Sprite;
}

namespace lib::tool {
class PauseTimer;
}

namespace game {

class LiveCameraHamster;

// One live camera of the home screen. An open camera is ready (it shows a hamster and a tap
// opens the harvest for that hamster's kind) or waiting (closed for its wait after a harvest,
// 2 s during fever time). The wait counts on while the player is elsewhere: a new home screen
// credits the time since the stored pause stamp as it builds the camera, the camera then counts
// the wall clock itself (through screens pushed over it and trips to the background), and the
// rest of the wait is stored when the home screen goes, so the next home screen resumes it.
class LiveCameraButton : public NormalButton {
public:
    // The wait a camera keeps during fever time.
    static constexpr float FEVER_WAIT_SEC = 2.0f;
    // Side of the square around the reward-movie button in which camera 0 takes no touch.
    static constexpr float ADMOVIE_DISABLE_SIZE = 128.0f;

    static LiveCameraButton* create();
    bool init() override;
    ~LiveCameraButton() override;

    // Builds the camera from its LiveCameraBridgeData (kept as a child).
    void setInitData(BaseBridgeData* data) override;
    // Pictures from the stem: frames stem + "_off.png" (normal and pressed) and stem +
    // "_dis.png" (disabled) of the live-camera sheet, and the file stem + "_close.png" over a
    // camera that is not open.
    void createBackImage(const std::string& stem);
    // Cameras 0..n-1 are open, n being the stored open-camera count.
    bool isCameraOpen() const;
    // On building: ready at once when the stored wait has passed during the time away.
    void initButtonEnable();
    // Camera 0 ignores touches on the reward-movie button while that button shows.
    void setAdMovieDisableArea();
    // The tap on a ready camera.
    void executeContent() override;

    bool isCameraEnabled() const { return enabled_; }
    int getCameraIndex() const { return cameraIndex_; }
    float getWait() const { return wait_; }
    float getWaited() const { return waited_; }
    LiveCameraHamster* getHamster() const { return hamster_; }
    engine::Sprite* getClosedImage() const { return closed_; }

    void updateGame(float seconds);

private:
    void enableCamera();
    void disableCamera();
    // The stored wait of this camera, held to 0..wait.
    float currentStoredWait() const;
    // The same, shortened to FEVER_WAIT_SEC during fever time.
    float currentWait() const;
    // The time away to credit on coming back to play.
    float awaySinceLastCount();

    int cameraIndex_ = 0;
    float wait_ = 30.0f;
    float waited_ = 0;
    bool credited_ = false;
    // Wall-clock second this camera last counted up to (its building, a tap, a frame of
    // waiting); -1 before it is built.
    double lastCounted_ = -1;
    bool enabled_ = true;
    bool built_ = false;
    lib::tool::PauseTimer* pauseTimer_ = nullptr; // child, owned by the node tree
    LiveCameraHamster* hamster_ = nullptr;        // child, owned by the node tree
    engine::Sprite* closed_ = nullptr;            // child, owned by the node tree
};

} // namespace game
