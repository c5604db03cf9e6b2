/*
 * Runs a requested banner through one phase of flow states. Each frame updateGame looks for the
 * phase whose prepare state is current; if the request key reads true, it moves to the play state,
 * finishes the once confirm and starts the banner action. The end of that action moves to the end
 * state and clears the key and the confirm. The confirm doubles as the playing flag: while it is
 * finished, the phase index is kept and updateGame starts no second banner.
 */
#include "base/BaseEyecatch.h"

#include "data/CommonConstData.h"
#include "engine/ActionComposites.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kHoldSeconds = 1.0f;

} // namespace

bool BaseEyecatch::init() {
    if (!BaseContent::init()) {
        return false;
    }
    currentPhase_ = data::CommonConstData::INIT_VALUE_INT;
    schedule(&BaseEyecatch::updateGame);
    addConfirm(CONFIRM_ONCE_EYECATCH);
    return true;
}

void BaseEyecatch::addEyecatchState(int prepare, int play, int end) {
    for (const Phase& phase : phases_) {
        if (phase.prepare == prepare) {
            engine::log("準備状態がかぶっています。");
            return;
        }
    }
    phases_.push_back(Phase{prepare, play, end});
}

bool BaseEyecatch::isInit() const {
    return getContentImage() != nullptr && !phases_.empty();
}

int BaseEyecatch::searchPrepare() {
    // While the banner plays, the flow state has moved on from prepare, so a fresh search could
    // lose the index that endEyecatchAction needs for the end state.
    if (isConfirmEnd(CONFIRM_ONCE_EYECATCH)) {
        return currentPhase_;
    }
    int state = getState()->state();
    for (std::size_t i = 0; i < phases_.size(); ++i) {
        if (phases_[i].prepare == state) {
            return static_cast<int>(i);
        }
    }
    return data::CommonConstData::INIT_VALUE_INT;
}

void BaseEyecatch::createContentImage(const std::string& fileName) {
    engine::Sprite* banner = engine::Sprite::create(fileName);
    if (banner == nullptr) {
        return;
    }
    banner->setVisible(false);
    BaseContent::createContentImage(banner);
}

void BaseEyecatch::updateGame(float seconds) {
    if (!isInit()) {
        return;
    }
    currentPhase_ = searchPrepare();
    if (currentPhase_ < 0 || currentPhase_ >= static_cast<int>(phases_.size())) {
        return;
    }
    const Phase& phase = phases_[static_cast<std::size_t>(currentPhase_)];
    if (getRead()->readBoolData(eyecatchKey_) && getState()->state() == phase.prepare &&
        !isConfirmEnd(CONFIRM_ONCE_EYECATCH)) {
        getState()->changeState(phase.play);
        // Must come before the action: without a sprite, createEyecatchAction ends at once and
        // resets the confirm, and finishing it afterwards would block later requests.
        finishConfirm(CONFIRM_ONCE_EYECATCH);
        createEyecatchAction(dynamic_cast<engine::Sprite*>(getContentImage()));
    }
}

void BaseEyecatch::createEyecatchAction(engine::Sprite* sprite) {
    if (sprite == nullptr) {
        endEyecatchAction();
        return;
    }
    sprite->setVisible(true);
    sprite->setOpacity(0);
    sprite->runAction(engine::Sequence::create(
        engine::FadeIn::create(kFadeSeconds), engine::DelayTime::create(kHoldSeconds),
        engine::FadeOut::create(kFadeSeconds),
        engine::CallFunc::create([this] { endEyecatchAction(); })));
}

void BaseEyecatch::endEyecatchAction() {
    if (engine::Node* banner = getContentImage()) {
        banner->setVisible(false);
    }
    // If the ending is called while no phase is found, the index is out of range and the flow
    // state stays as it is; the key and the confirm are still cleared.
    if (currentPhase_ >= 0 && currentPhase_ < static_cast<int>(phases_.size())) {
        getState()->changeState(phases_[static_cast<std::size_t>(currentPhase_)].end);
    }
    writeBoolData(eyecatchKey_, false);
    resetConfirm(CONFIRM_ONCE_EYECATCH);
}
