#include "game/GameAddStarPoint.h"

#include "base/ChildByTag.h"
#include "data/DataKey.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "game/GameBatchNode.h"
#include "game/GamePointLimit.h"
#include "game/GamePointStar.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/tool/text/TextSprite.h"

namespace game {

using data::DataKey;
using lib::tool::text::TextInfo;

GameAddStarPoint* GameAddStarPoint::create() {
    return engine::createAutoreleased<GameAddStarPoint>();
}

bool GameAddStarPoint::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_INFO_POINT_STAR_ADD);
    addEnableState(data::State::FLOW_GAME_START);
    addConfirm(CONFIRM_END_ACTION);
    setPosition(295, getDisplayEndHeight() - 30);
    getTextSprite()->setTextAlign(TextInfo::TEXT_ALIGN_LEFT);
    getTextSprite()->setSign(true);
    getTextSprite()->setFontScale(engine::Vec2(0.8f, 0.8f));
    setBatchNode(GameBatchNode::create(), GameBatchNode::BATCH_NODE_GAME_SCORE_KIND);
    schedule(&GameAddStarPoint::updateGame);
    return true;
}

GamePointStar* GameAddStarPoint::findPointStar() const {
    engine::Node* scene = getScene();
    return childByTag<GamePointStar>(scene, data::GameTag::GAME_CLASS_INFO_POINT_STAR);
}

void GameAddStarPoint::payPending(int points) {
    writeIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD, 0);
    int balance =
        addPointLimited(getRead()->readIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER), points);
    writeIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER, balance);
}

void GameAddStarPoint::updateData(int points) {
    payPending(points);
    updateInfo(points);
}

void GameAddStarPoint::updateInfo(int points) {
    setNumData(points);
    updateTextInfo(DATA_KIND_NUM);
}

void GameAddStarPoint::createAction() {
    if (getTextSprite()->getTextCount() == 0) {
        // Nothing drawn (no digit sheet): no glyph would end the animation, so end it here.
        endAction();
        return;
    }
    createActionToOut({engine::JumpBy::create(0.8f, engine::Vec2(0, 0), 3.0f, 3),
                       engine::FadeOut::create(0.2f),
                       engine::CallFunc::create([this] { endAction(); })});
}

void GameAddStarPoint::endAction() {
    // Every glyph runs its own copy of the animation; only the first to end counts.
    if (isConfirmEnd(CONFIRM_END_ACTION)) {
        return;
    }
    if (GamePointStar* star = findPointStar()) {
        star->updateInfo(0);
    }
    running_ = false;
    finishConfirm(CONFIRM_END_ACTION);
}

void GameAddStarPoint::updateGame(float seconds) {
    if (!isStateRegister()) {
        if (GamePointStar* star = findPointStar()) {
            star->updateInfo(0);
        }
        resetConfirm(CONFIRM_END_ACTION);
        running_ = false;
        return;
    }
    int points = getRead()->readIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD);
    if (points <= 0) {
        return;
    }
    if (running_) {
        // Pending points are replaced by the next catch, so they must not wait for the jump to
        // end: a camera tapped within that second would throw them away. They are paid now and
        // the balance shows them when the jump ends.
        engine::log("追加POINT:%d", points);
        payPending(points);
        return;
    }
    resetConfirm(CONFIRM_END_ACTION);
    if (GamePointStar* star = findPointStar()) {
        setPosition(star->getLastPosition() + engine::Vec2(20, 0));
    }
    engine::log("追加POINT:%d", points);
    running_ = true;
    updateData(points);
    createAction();
}

} // namespace game
