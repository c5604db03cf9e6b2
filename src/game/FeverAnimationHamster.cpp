/*
 * Two sprites of the same hamster lie on top of each other, and the dance is revealed by hiding
 * the upper one. start resets both, then runs a single sequence on the lower sprite: wait for the
 * banner, hide the still hamster, play the two-picture animation. FeverEyecatch calls start each
 * time the banner sets off, so it has to work again after an earlier run.
 */
#include "game/FeverAnimationHamster.h"

#include "data/GameTag.h"
#include "engine/ActionComposites.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "engine/Animate.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "game/FeverEyecatch.h"
#include "lib/tool/SpriteAnimationCreator.h"

namespace game {

namespace {

constexpr float kHamsterScale = 1.40625f;
constexpr const char* kFirstPicture = "chara_fever_hamster0.png";
constexpr const char* kSecondPicture = "chara_fever_hamster1.png";

// Returns null when the picture can't be loaded, so both members may be null and are tested before
// use. The parent keeps the sprite; the returned pointer does not own it.
engine::Sprite* createHamster(engine::Node* parent) {
    engine::Sprite* sprite = engine::Sprite::create(kFirstPicture);
    if (sprite != nullptr) {
        sprite->setScale(kHamsterScale);
        parent->addChild(sprite);
    }
    return sprite;
}

} // namespace

FeverAnimationHamster* FeverAnimationHamster::create() {
    return engine::createAutoreleased<FeverAnimationHamster>();
}

bool FeverAnimationHamster::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_FEVER_ANIME);
    // The dancing hamster lies under the still one, which covers it until the dance starts.
    dance_ = createHamster(this);
    still_ = createHamster(this);
    return true;
}

void FeverAnimationHamster::start() {
    if (still_ != nullptr) {
        still_->setVisible(true);
    }
    // The sequence runs on this sprite, so without it nothing hides the still hamster, which then
    // stays in view throughout.
    if (dance_ == nullptr) {
        return;
    }
    // Drops what is left of an earlier run; its pending hideHam could otherwise remove the still
    // hamster too early.
    dance_->stopAllActions();
    // A dance played before ended on its second picture.
    if (engine::SpriteFrame* first = engine::SpriteFrame::create(kFirstPicture)) {
        dance_->setSpriteFrame(first);
    }
    // The wait uses the same constant as the banner's sweep-in, so the dance begins as the banner
    // stops, provided both start together.
    std::vector<engine::FiniteTimeAction*> steps{
        engine::DelayTime::create(FeverEyecatch::FEVER_MOVE_SEC),
        engine::CallFunc::create([this] { hideHam(); })};
    // A null action also gives null here, and the sequence then ends after the still hamster is
    // hidden, leaving the lower one motionless.
    if (auto* dance = dynamic_cast<engine::FiniteTimeAction*>(createHamAnimeAction())) {
        steps.push_back(dance);
    }
    dance_->runAction(engine::Sequence::create(steps));
}

engine::Action* FeverAnimationHamster::createHamAnimeAction() {
    // One picture's time. If FEVER_VIEW_SEC were 1, each picture would get 0.2 s and the pair
    // passed below 0.4 s.
    constexpr float frameSeconds =
        FeverEyecatch::FEVER_VIEW_SEC / static_cast<float>(DANCE_LOOP_NUM);
    using lib::tool::SpriteAnimationCreator;
    // Registration has to come first, since the loop count and the finished action are both looked
    // up by this name.
    if (!SpriteAnimationCreator::registerAnimation({kFirstPicture, kSecondPicture}, ANIMATION_NAME,
                                                   frameSeconds * 2, false)) {
        return nullptr;
    }
    SpriteAnimationCreator::setLoop(ANIMATION_NAME, DANCE_LOOP_NUM);
    return SpriteAnimationCreator::getAnimate(ANIMATION_NAME);
}

void FeverAnimationHamster::hideHam() {
    if (still_ != nullptr) {
        still_->setVisible(false);
    }
}

} // namespace game
