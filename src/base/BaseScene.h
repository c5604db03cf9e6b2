#pragma once

#include "base/SingletonFunction.h"
#include "engine/LayerColor.h"
#include "lib/Display.h"

#include <initializer_list>
#include <string>

namespace engine {
class Node;
class Scene;
} // namespace engine

class BaseCreator;

// One actor a creator makes for a scene: its tag and the depth it is added at.
struct ActorPlace {
    int tag;
    int z;
};

// The scene layer every screen derives from. In the frame its create state is current it adds
// the three service actors, its pictures and its actors and moves the flow state to its load
// state; once every loading actor among its children reports done it moves to its finish state.
class BaseScene : public engine::LayerColor, public lib::Display, public SingletonFunction {
public:
    // A new engine scene with `layer` as its only child; nullptr without a layer.
    static engine::Scene* createScene(BaseScene* layer);

    bool init() override;

    // Plain pictures (background, decoration); none in the base.
    virtual void createContents() {}
    // The scene's creators and actors.
    virtual void createClasses() = 0;

    // The one call a screen's init makes: reports the screen view under `trackingName` and sets
    // the three states of the load handshake.
    void initScene(const std::string& trackingName, int prepareState, int loadState,
                   int finishState);

    // Adds `creator` to the layer under its own tag at `creatorZ`, then the actor it makes for
    // each place (to `parent`, the layer when nullptr). Returns the creator for further places;
    // nullptr when there is none, so a failed create() adds nothing.
    BaseCreator* addCreator(BaseCreator* creator, int creatorZ,
                            std::initializer_list<ActorPlace> places);
    // Adds the actor `creator` makes for each place to `parent`; a tag the creator does not know
    // adds nothing (the creator logs it).
    static void placeActors(engine::Node* parent, BaseCreator* creator,
                            std::initializer_list<ActorPlace> places);

    void addInitPrepareState(int state) { prepareState_ = state; }
    void addInitLoadState(int state) { loadState_ = state; }
    void addInitFinishState(int state) { finishState_ = state; }
    int getPrepareState() const { return prepareState_; }
    int getLoadState() const { return loadState_; }
    int getFinishState() const { return finishState_; }

    // Reports a screen view under name + "(Android)".
    void sendTracking(const std::string& name);
    bool isAllObjectDeleted() const { return getChildrenCount() == 0; }
    // No loading actor among the direct children still holds "ConfirmLoad" unfinished.
    bool isAllLoaded() const;

    virtual void updateGame(float seconds);

private:
    void createServiceActors();

    int prepareState_ = -999;
    int loadState_ = -999;
    int finishState_ = -999;
};
