#pragma once

#include "engine/ActionManager.h"
#include "engine/DesignResolution.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Node;
class Renderer;
class Scene;
class TransitionScene;

// Runs the scenes: a stack whose top is the running scene, the frame loop, the design
// resolution and the engine's scheduler, action manager and touch dispatcher.
//
// Scene switches (run, replace, push, pop) are queued and applied between frames or at the end
// of the frame's updates, so a switch from inside an update, a call-back or a touch handler is
// safe. A replaced or popped scene gets onExit and cleanup; a scene covered by a pushed one gets
// onExit only and stands still (no updates, no actions, no touches) until it is popped back to.
// At the end of a frame that let a scene go, the sprite sheets nothing shows any more leave their
// cache, and the pictures nothing shows are trimmed to the texture cache's budget, so memory holds
// what the screens alive use and a few recent ones rather than every screen seen.
class Director {
public:
    static Director& instance();

    // --- drawing target (not owned; nullptr in logic-only runs, then nothing is drawn) ---
    void setRenderer(Renderer* renderer);
    Renderer* renderer() const { return renderer_; }

    // --- scenes ---
    // The first scene; once one runs, this acts as replaceScene.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Back to the scene below; ignored when only one scene is left.
    void popScene();
    // The top of the stack: the scene shown (a transition while one plays), or nullptr.
    Scene* getRunningScene() const;
    std::size_t getSceneCount() const { return stack_.size(); }
    // True while a scene switch waits for the end of the frame.
    bool hasPendingSceneSwitch() const { return !pending_.empty(); }

    // --- frames ---
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    // While stopped, mainLoop runs no updates and draws nothing (the app is in the background).
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    // One frame: scene switches asked for between frames, actions and scheduled updates for dt,
    // scene switches asked for during the frame, the transition's progress, drawing, the commit of
    // the frame's settings-store writes, and the autorelease pool.
    void mainLoop(float dt);
    std::uint64_t getTotalFrames() const { return totalFrames_; }
    // Where the last frame's time went, in seconds: updates (actions, scheduled updates, scene
    // switches, the settings commit), drawing (visiting the scene and sending its quads), and
    // presenting the picture (the window's swap, or the software renderer's last work).
    // Also what the frame did to the settings store: sets that changed a value, and disk syncs.
    struct FrameTimes {
        double update = 0;
        double draw = 0;
        double present = 0;
        std::uint64_t storeWrites = 0;
        std::uint64_t storeSyncs = 0;
    };
    const FrameTimes& lastFrameTimes() const { return frameTimes_; }
    // Called at the end of every frame that ran (not while stopped), after the autorelease pool
    // is drained; one observer at a time, an empty function removes it. For measurements.
    void setFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }
    // Colour behind everything (where the design area leaves the window uncovered too).
    void setClearColor(Color4B color) { clearColor_ = color; }

    // --- overlay ---
    // A node drawn above the running scene every frame, outside the scene stack: for what the
    // platform shows over the game (a system dialog, an advert). Kept (retained) until replaced,
    // set to nullptr or reset. It is drawn only: it gets no updates, actions or touches of its
    // own, so it is never running; nodes that change do so in their visit().
    void setOverlay(Node* overlay);
    Node* getOverlay() const { return overlay_.get(); }
    // A node drawn above the overlay, on the same terms: for the runner's own notices to the
    // player (the save is not kept), which stay up whatever card the platform shows.
    void setNotice(Node* notice);
    Node* getNotice() const { return notice_.get(); }
    // Draws the running scene and then the overlay onto whatever target the renderer has now.
    // While the scene waits for pictures still coming (TextureCache::waitingForPictures), the
    // waiting screen stands in its place: the scene gets no updates, actions or touches until
    // they are there, and is never shown with a picture missing.
    void drawScene(Renderer& renderer);
    // Frames the running scene has waited for its pictures, since it last had them all.
    std::uint64_t framesWaited() const { return framesWaited_; }

    // --- design resolution ---
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    // With show-all the whole design area is visible: both are the design size, origin (0, 0).
    Size getWinSize() const { return designSize_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return Vec2(0, 0); }
    // Window pixels (top-left origin) of a window `windowPixels` large to design points.
    Vec2 convertWindowToDesign(Vec2 windowPixel, Size windowPixels) const;
    ShowAllMapping mappingFor(Size windowPixels) const;

    // --- services ---
    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    TouchDispatcher& getTouchDispatcher() { return touchDispatcher_; }

    // Ends every scene (onExit, cleanup), drops the stack, pending switches, scheduled entries,
    // actions, touches and receivers, and drains the autorelease pool; settings go back to their
    // defaults and the renderer is forgotten. For tests and shutdown.
    void reset();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

private:
    Director();
    ~Director();

    enum class SwitchKind { Run, Replace, Push, Pop };
    struct PendingSwitch {
        SwitchKind kind;
        RefPtr<Scene> scene;
    };
    void queue(SwitchKind kind, Scene* scene);
    void applyPendingSwitches();
    void apply(SwitchKind kind, Scene* scene);
    void enterAsTop(Scene* scene);
    void leave(Scene* scene, bool cleanup);
    TransitionScene* runningTransition() const;
    void finishTransition();
    void abortTransition();
    void draw();
    using FrameClock = std::chrono::steady_clock;
    double presentSeconds_ = 0;

    Renderer* renderer_ = nullptr;
    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Node> overlay_;
    RefPtr<Node> notice_;
    // A dark screen with three dots that light up in turn, made when first needed.
    RefPtr<Node> waitingScreen_;
    std::uint64_t framesWaited_ = 0;
    double waitedSeconds_ = 0;
    void showWaiting(Renderer& renderer);
    std::vector<PendingSwitch> pending_;
    bool applying_ = false;
    bool inFrame_ = false;
    // A scene was cleaned up this frame: its pictures may be free once the pool is drained.
    bool sceneLeft_ = false;

    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool displayStats_ = false;
    std::uint64_t totalFrames_ = 0;
    FrameTimes frameTimes_;
    std::function<void()> frameObserver_;
    Color4B clearColor_{0, 0, 0, 255};
    Size designSize_{640, 960};

    Scheduler scheduler_;
    ActionManager actionManager_;
    TouchDispatcher touchDispatcher_;
};

} // namespace engine
