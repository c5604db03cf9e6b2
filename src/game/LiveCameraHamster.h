#pragma once

#include "base/BaseContent.h"
#include "lib/WriteSaveData.h"

#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class LiveCameraHamsterMove;

// The hamster a live camera shows while it is ready. The kind is drawn by chance from the
// unlocked kinds and kept in the store until the camera is tapped, so that leaving the home
// screen and coming back shows the same hamster. Kinds are numbered in the camera kind order:
// 0 djunga, 1 golden, 2 roboro, 3 canbel, 4 black.
class LiveCameraHamster : public BaseContent, public lib::WriteSaveData {
public:
    static constexpr float HAMSTER_SCALE = 1.25f;

    static LiveCameraHamster* create();
    bool init() override;

    // Takes the camera index from a LiveCameraBridgeData (the camera button keeps the record).
    void setInitData(BaseBridgeData* data) override;
    void executeContent(engine::Vec2 p, const std::string& key) override {}

    // The kind shown now, or -1 when none is; the stored kind is cleared so that the camera's
    // next opening draws a new one.
    int getHamsterKind();
    // A kind drawn from the unlocked kinds, weighted by their percents.
    int selectHamsterKind();
    void createHamsterImage(int kind);
    void createHamsterMove(int kind);
    // Hides the hamster and stops its motion; it is drawn again when its camera next opens.
    void hideHamster();

    // The draw itself: walks the weights from index 0 and gives the first index whose share of
    // the sum contains r (in [0, 1)); 0 when none does or the weights add up to nothing.
    static int selectKindByWeight(const std::vector<float>& weights, double r);
    // The draw weight of each unlocked kind, from the data keepers on the scene.
    std::vector<float> getKindWeights() const;

    int getCameraIndex() const { return cameraIndex_; }
    int getShownKind() const { return shownKind_; }
    bool isShown() const { return shown_; }
    engine::Sprite* getHamsterSprite() const { return sprite_; }

    void updateGame(float seconds);

private:
    // The number of unlocked kinds, held to 1..5.
    int openKindCount() const;
    // The stored kind of this camera when it is one of the unlocked kinds; -1 otherwise.
    int readStoredKind() const;
    bool isButtonEnabled() const;

    int cameraIndex_ = 0;
    int shownKind_ = -1;
    bool shown_ = false;
    engine::Sprite* sprite_ = nullptr;      // child, owned by the node tree
    LiveCameraHamsterMove* move_ = nullptr; // child, owned by the node tree
};

} // namespace game
