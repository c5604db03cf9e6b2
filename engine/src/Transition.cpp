/*
 * Runs two scenes side by side for a set time and, in the fade, draws one of them under a coloured
 * cover. advance() adds up the elapsed time, from which progress, the end and the cover's opacity
 * are worked out. Until handedOver_ is set, the transition passes its own exit and cleanup on to
 * both scenes.
 */
#include "engine/Transition.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

TransitionScene::~TransitionScene() = default;

bool TransitionScene::initWithScene(float seconds, Scene* in) {
    if (in == nullptr || !Scene::init()) {
        return false;
    }
    in_ = in;
    duration_ = seconds > 0 ? seconds : 0;
    return true;
}

float TransitionScene::getProgress() const {
    // A transition without length counts as complete, which also avoids dividing by zero.
    if (duration_ <= 0) {
        return 1;
    }
    return static_cast<float>(std::min(1.0, elapsed_ / duration_));
}

bool TransitionScene::isFinished() const {
    // The small tolerance absorbs rounding in the summed frame times, which could otherwise cost
    // an extra frame.
    return elapsed_ + 1e-5 >= duration_;
}

void TransitionScene::setOutScene(Scene* out, bool keepOut) {
    out_ = out;
    keepOut_ = keepOut;
}

void TransitionScene::advance(float dt) {
    elapsed_ += dt;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // The old scene goes on running (it is already entered); the new one starts now.
    if (out_) {
        out_->onExitTransitionDidStart();
    }
    if (!in_->isRunning()) {
        in_->onEnter();
    }
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (handedOver_) {
        return;
    }
    // Ended before its time (the director was reset): both scenes leave with it.
    if (out_ && out_->isRunning()) {
        out_->onExit();
    }
    if (in_->isRunning()) {
        in_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (handedOver_) {
        return;
    }
    // With keepOut_ the outgoing scene is left without cleanup.
    if (out_ && !keepOut_) {
        out_->cleanup();
    }
    in_->cleanup();
}

TransitionFade* TransitionFade::create(float seconds, Scene* next, Color3B color) {
    return createAutoreleased<TransitionFade>(seconds, next, color);
}

bool TransitionFade::init(float seconds, Scene* next, Color3B color) {
    color_ = color;
    return initWithScene(seconds, next);
}

std::uint8_t TransitionFade::getFadeOpacity() const {
    const float p = getProgress();
    // Rises to full cover at the midpoint and falls again: progress 0.25 and 0.75 both give 0.5,
    // rounded to opacity 128, and 0.5 gives 255.
    const float cover = p < 0.5f ? p * 2 : (1 - p) * 2;
    return static_cast<std::uint8_t>(std::lround(std::clamp(cover, 0.0f, 1.0f) * 255));
}

void TransitionFade::visit(Renderer& renderer, const DrawState& state) {
    if (!isVisible()) {
        return;
    }
    // The scenes swap at the midpoint, where the cover hides the change.
    Scene* shown = getProgress() < 0.5f ? getOutScene() : getInScene();
    if (shown != nullptr) {
        shown->visit(renderer, state);
    }
    const Size size = Director::instance().getWinSize();
    renderer.fillRect(Rect(Vec2(0, 0), size), state.parentToWorld,
                      Color4B{color_.r, color_.g, color_.b, getFadeOpacity()});
}

} // namespace engine
