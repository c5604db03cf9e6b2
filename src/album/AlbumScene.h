#pragma once

#include "base/BaseScene.h"

namespace album {

// The album (scene 6): every food of the hamster kind the grow page shows, as a scrolling grid
// of boards, and a view panel for a caught food with its still sound picture and the Twitter
// and LINE share buttons. It reads the store and writes nothing; each visit rebuilds the grid.
class AlbumScene : public BaseScene {
public:
    static AlbumScene* create();
    static engine::Scene* createScene();
    bool init() override;

    // The album's backdrop.
    void createContents() override;
    void createClasses() override;

private:
    void createDataClasses();
    void createLabelClasses();
    void createBoardClasses();
    void createButtonClasses();
    void createHarvestCreatorClasses();
    void createHarvestEffectSoundClasses();
};

} // namespace album
