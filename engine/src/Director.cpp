#include "engine/Director.h"

#include <algorithm>

#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"

namespace engine {

namespace {
// A scene whose onEnter keeps asking for new switches must not hang the frame.
constexpr int kMaxSwitchesPerApply = 64;
// What a frame may spend taking decoded pictures and uploading them before it draws, and the
// update time after which it leaves them to the next frame: a new screen's pictures go to the
// renderer a few a frame during the fade instead of all at once.
constexpr double kUploadBudgetSeconds = 0.002;
constexpr double kUpdateBudgetSeconds = 0.006;

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}
} // namespace

Director& Director::instance() {
    static Director director;
    return director;
}

Director::Director() {
    // The pool's storage is made first, so it is still there when the director's destructor
    // drains it at exit.
    (void)AutoreleasePool::size();
}

Director::~Director() {
    reset();
}

void Director::setRenderer(Renderer* renderer) {
    renderer_ = renderer;
    if (renderer_ != nullptr) {
        renderer_->setDesignSize(designSize_);
    }
}

// --- scenes ---

void Director::runWithScene(Scene* scene) {
    queue(SwitchKind::Run, scene);
    if (!inFrame_ && stack_.empty()) {
        // The very first scene starts at once, so the next frame already updates and draws it.
        applyPendingSwitches();
    }
}

void Director::replaceScene(Scene* scene) {
    queue(SwitchKind::Replace, scene);
}

void Director::pushScene(Scene* scene) {
    queue(SwitchKind::Push, scene);
}

void Director::popScene() {
    queue(SwitchKind::Pop, nullptr);
}

Scene* Director::getRunningScene() const {
    return stack_.empty() ? nullptr : stack_.back().get();
}

void Director::queue(SwitchKind kind, Scene* scene) {
    if (kind != SwitchKind::Pop && scene == nullptr) {
        engine::log("Director: no scene given to switch to; the running scene stays");
        return;
    }
    pending_.push_back(PendingSwitch{kind, RefPtr<Scene>(scene)});
}

TransitionScene* Director::runningTransition() const {
    return stack_.empty() ? nullptr : stack_.back()->asTransition();
}

void Director::applyPendingSwitches() {
    if (applying_) {
        return;
    }
    applying_ = true;
    for (int done = 0; done < kMaxSwitchesPerApply && !pending_.empty(); ++done) {
        PendingSwitch next = std::move(pending_.front());
        pending_.erase(pending_.begin());
        apply(next.kind, next.scene.get());
    }
    applying_ = false;
}

void Director::enterAsTop(Scene* scene) {
    scene->onEnter();
    if (scene->asTransition() == nullptr) {
        scene->onEnterTransitionDidFinish();
    }
}

void Director::leave(Scene* scene, bool cleanup) {
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    if (cleanup) {
        scene->cleanup();
        sceneLeft_ = true;
    }
}

void Director::apply(SwitchKind kind, Scene* scene) {
    if (scene != nullptr && scene->isRunning()) {
        engine::log("Director: the scene to switch to is already running; switch ignored");
        return;
    }
    // A switch while a transition plays ends the transition first, at the new scene.
    if (runningTransition() != nullptr) {
        finishTransition();
    }
    if (kind != SwitchKind::Pop && stack_.empty()) {
        stack_.emplace_back(scene);
        enterAsTop(scene);
        return;
    }
    switch (kind) {
    case SwitchKind::Run:
        engine::log("Director: runWithScene while a scene runs; replacing it");
        [[fallthrough]];
    case SwitchKind::Replace: {
        RefPtr<Scene> old = stack_.back();
        if (TransitionScene* transition = scene->asTransition()) {
            transition->setOutScene(old.get(), false);
        } else {
            leave(old.get(), true);
        }
        stack_.back() = scene;
        enterAsTop(scene);
        break;
    }
    case SwitchKind::Push: {
        Scene* covered = stack_.back().get();
        if (TransitionScene* transition = scene->asTransition()) {
            transition->setOutScene(covered, true);
        } else {
            leave(covered, false);
        }
        stack_.emplace_back(scene);
        enterAsTop(scene);
        break;
    }
    case SwitchKind::Pop: {
        if (stack_.size() < 2) {
            engine::log("Director: popScene with no scene below; ignored");
            return;
        }
        RefPtr<Scene> top = stack_.back();
        stack_.pop_back();
        leave(top.get(), true);
        enterAsTop(stack_.back().get());
        break;
    }
    }
}

void Director::finishTransition() {
    RefPtr<TransitionScene> transition(runningTransition());
    if (!transition) {
        return;
    }
    Scene* out = transition->getOutScene();
    RefPtr<Scene> in(transition->getInScene());
    transition->handOverScenes();
    if (out != nullptr) {
        if (out->isRunning()) {
            out->onExit();
        }
        if (!transition->keepsOutScene()) {
            out->cleanup();
            sceneLeft_ = true;
        }
    }
    transition->onExit();
    transition->cleanup();
    stack_.back() = in;
    in->onEnterTransitionDidFinish();
}

// --- frames ---

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) {
        animationInterval_ = seconds;
    }
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    animating_ = true;
}

void Director::mainLoop(float dt) {
    if (!animating_) {
        // Nothing runs in the background, but what the lifecycle handlers wrote is saved.
        SettingsStore::instance().commit();
        return;
    }
    const auto start = FrameClock::now();
    SettingsStore& store = SettingsStore::instance();
    const std::uint64_t writesBefore = store.commitCount();
    const std::uint64_t syncsBefore = store.syncCount();
    inFrame_ = true;
    applyPendingSwitches();
    if (TextureCache::instance().waitingForPictures()) {
        // Time stands still for the scene until its pictures are there.
        ++framesWaited_;
        waitedSeconds_ += dt;
    } else {
        framesWaited_ = 0;
        waitedSeconds_ = 0;
        actionManager_.update(dt);
        scheduler_.update(dt);
        if (TransitionScene* transition = runningTransition()) {
            transition->advance(dt);
        }
        applyPendingSwitches();
        if (TransitionScene* transition = runningTransition();
            transition && transition->isFinished()) {
            finishTransition();
        }
    }
    const double updateSoFar = seconds(FrameClock::now() - start);
    TextureCache::instance().settleDecoded(
        renderer_, std::min(kUploadBudgetSeconds, kUpdateBudgetSeconds - updateSoFar));
    const auto updated = FrameClock::now();
    draw();
    const auto drawn = FrameClock::now();
    // Every store write of the frame goes to disk in one transaction: one sync per frame at most.
    store.commit();
    actionManager_.compact();
    ++totalFrames_;
    inFrame_ = false;
    AutoreleasePool::drain();
    if (sceneLeft_) {
        // The next screen was built before the switch, so what both show is still in use and
        // stays. Unused sheets go (their lists are cheap to read again); unused pictures stay
        // within the cache's budget, so going back and forth between two screens reads no file.
        sceneLeft_ = false;
        SpriteFrameCache::instance().removeUnusedSheets();
        TextureCache::instance().trimUnusedTextures();
    }
    frameTimes_.update = seconds(updated - start) + seconds(FrameClock::now() - drawn);
    frameTimes_.draw = seconds(drawn - updated) - presentSeconds_;
    frameTimes_.present = presentSeconds_;
    // A store reopened during the frame starts its counts again.
    frameTimes_.storeWrites =
        store.commitCount() >= writesBefore ? store.commitCount() - writesBefore : 0;
    frameTimes_.storeSyncs = store.syncCount() >= syncsBefore ? store.syncCount() - syncsBefore : 0;
    if (frameObserver_) {
        frameObserver_();
    }
}

void Director::draw() {
    presentSeconds_ = 0;
    if (renderer_ == nullptr) {
        return;
    }
    renderer_->beginFrame(clearColor_);
    drawScene(*renderer_);
    renderer_->drawPending();
    const auto sent = FrameClock::now();
    renderer_->endFrame();
    presentSeconds_ = seconds(FrameClock::now() - sent);
}

void Director::showWaiting(Renderer& renderer) {
    constexpr int kDots = 3;
    constexpr float kDot = 16;
    if (!waitingScreen_) {
        waitingScreen_ = RefPtr<Node>(LayerColor::create(Color4B{24, 24, 32, 255}));
        for (int i = 0; i < kDots; ++i) {
            LayerColor* dot = LayerColor::create(Color4B{255, 204, 102, 255}, kDot, kDot);
            dot->setPosition(Vec2(designSize_.width / 2 + (i - 1) * 2 * kDot - kDot / 2,
                                  designSize_.height / 2 - kDot / 2));
            waitingScreen_->addChild(dot);
        }
    }
    // One dot bright at a time, a third of a second each.
    const int lit = static_cast<int>(waitedSeconds_ * 3) % kDots;
    int i = 0;
    for (Node* dot : waitingScreen_->getChildren()) {
        dot->setOpacity(i++ == lit ? 255 : 80);
    }
    waitingScreen_->visit(renderer, DrawState{});
}

void Director::drawScene(Renderer& renderer) {
    if (TextureCache::instance().waitingForPictures()) {
        showWaiting(renderer);
    } else if (Scene* scene = getRunningScene()) {
        scene->visit(renderer, DrawState{});
    }
    if (overlay_) {
        overlay_->visit(renderer, DrawState{});
    }
    if (notice_) {
        notice_->visit(renderer, DrawState{});
    }
}

void Director::setOverlay(Node* overlay) {
    overlay_ = overlay;
}

void Director::setNotice(Node* notice) {
    notice_ = notice;
}

// --- design resolution ---

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    (void)policy; // show-all is the only policy
    if (width <= 0 || height <= 0) {
        engine::log("Director: design resolution %.0f x %.0f refused", width, height);
        return;
    }
    designSize_ = Size(width, height);
    if (renderer_ != nullptr) {
        renderer_->setDesignSize(designSize_);
    }
}

ShowAllMapping Director::mappingFor(Size windowPixels) const {
    return ShowAllMapping::compute(designSize_, windowPixels);
}

Vec2 Director::convertWindowToDesign(Vec2 windowPixel, Size windowPixels) const {
    return mappingFor(windowPixels).windowToDesign(windowPixel);
}

// --- reset ---

void Director::reset() {
    pending_.clear();
    if (!stack_.empty()) {
        Scene* top = stack_.back().get();
        if (top->isRunning()) {
            top->onExitTransitionDidStart();
            top->onExit();
        }
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
            (*it)->cleanup();
        }
    }
    std::vector<RefPtr<Scene>> scenes;
    scenes.swap(stack_);
    scenes.clear();
    // Before the renderer is forgotten: the overlay's textures belong to it.
    overlay_ = nullptr;
    notice_ = nullptr;
    waitingScreen_ = nullptr;
    framesWaited_ = 0;
    waitedSeconds_ = 0;
    pending_.clear();
    // Twice: releasing the last objects may run destructors that queue or stop more.
    for (int round = 0; round < 2; ++round) {
        actionManager_.clear();
        scheduler_.clear();
        touchDispatcher_.clear();
        AutoreleasePool::drain();
    }
    renderer_ = nullptr;
    applying_ = false;
    inFrame_ = false;
    animationInterval_ = 1.0 / 60.0;
    animating_ = true;
    displayStats_ = false;
    totalFrames_ = 0;
    frameTimes_ = FrameTimes{};
    frameObserver_ = nullptr;
    clearColor_ = Color4B{0, 0, 0, 255};
    designSize_ = Size(640, 960);
}

} // namespace engine
