/*
 * Steps through the credit pictures on a timer of its own. showLabel puts up picture labelNum_ and
 * queues endLabel one CYCLE_SEC later; endLabel either raises the number and calls showLabel again
 * or asks for the game scene. init shows the first picture, so the chain starts on creation and
 * needs no update method.
 */
#include "staffroll/StaffRollLabelContent.h"

#include "data/ChangeSceneData.h"
#include "data/StaffRollTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "lib/SingletonChangeScene.h"

#include <string>

namespace staffroll {

StaffRollLabelContent* StaffRollLabelContent::create() {
    return engine::createAutoreleased<StaffRollLabelContent>();
}

bool StaffRollLabelContent::init() {
    if (!BaseContent::init()) {
        return false;
    }
    initTag(data::StaffRollTag::STAFFROLL_CLASS_LABEL_CONTENT);
    addEnableState(data::State::FLOW_STAFFROLL_START);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f + 200.0f);
    showLabel();
    return true;
}

void StaffRollLabelContent::showLabel() {
    if (label_ != nullptr) {
        label_->removeFromParent();
        label_ = nullptr;
    }
    // The credit's time runs on the content, so a picture that failed to load cannot hold the
    // staff roll up.
    runAction(engine::Sequence::create(engine::DelayTime::create(CYCLE_SEC),
                                       engine::CallFunc::create([this] { endLabel(); })));
    // The number picks the file: credit 2 is label_staffroll_2.png.
    label_ = engine::Sprite::create("label_staffroll_" + std::to_string(labelNum_) + ".png");
    if (label_ == nullptr) {
        return;
    }
    // The fade-in raises the opacity from zero, so the picture has to start transparent or it
    // could flash at full strength first.
    label_->setOpacity(0);
    createContentImage(label_);
    label_->runAction(engine::Sequence::create(engine::FadeIn::create(FADE_SEC),
                                               engine::DelayTime::create(VIEW_SEC),
                                               engine::FadeOut::create(FADE_SEC)));
}

void StaffRollLabelContent::endLabel() {
    // With CREATE_NUM at 3, credits 1 and 2 lead to the next picture and credit 3 leaves the
    // scene.
    if (labelNum_ < CREATE_NUM) {
        ++labelNum_;
        showLabel();
        return;
    }
    lib::SingletonChangeScene::getInstance()->changeScene(data::ChangeSceneData::SCENE_GAME,
                                                          CHANGE_SCENE_SEC);
}

} // namespace staffroll
