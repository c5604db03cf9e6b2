#pragma once

#include "base/BaseScene.h"
#include "lib/WriteSaveData.h"

namespace game {

// The home screen (scene 2): the planet with its live cameras, the information band with the
// point balance and a hint, the option and tutorial buttons and the common bar. While it loads
// it works out the food gathered while the player was away; every entry counts towards a
// full-screen advert.
class GameScene : public BaseScene, public lib::WriteSaveData {
public:
    // Entries between two full-screen adverts.
    static constexpr int INTERSTITIAL_INTERVAL = 4;

    static GameScene* create();
    static engine::Scene* createScene();
    bool init() override;

    void createContents() override;
    void createClasses() override;

    void createDataClasses();
    void createGameClasses();
    void createCommonBar();
    void createLiveCamera();
    void createInfo();
    void createFever();
    void createAdMovie();
    void prefetchHarvest();

    // Counts this entry; every fifth one (the second after a launch) shows the advert.
    void countInterstitial();
};

} // namespace game
