/*
 * Runs the life of a food picture: it is built hidden, polls until an enabled state is reached,
 * then shows itself and lets the derived class place its pictures and start their actions. The
 * same derived code serves both screens, because the bounce is replaced by a zero delay outside
 * the harvest result. The sound name must be set before that start if the bounce is to be heard.
 */
#include "harvest/effects/BaseMoveEffect.h"

#include "data/SoundData.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "lib/SingletonGameState.h"
#include "lib/Sound.h"

#include <array>

namespace harvest {

bool BaseMoveEffect::init() {
    if (!Actor::init()) {
        return false;
    }
    setVisible(false);
    addEnableState(data::State::FLOW_HARVEST_START);
    addEnableState(data::State::FLOW_ALBUM_VIEW);
    // The harvest adds the effect during the choice state, which is not enabled here, so the start
    // has to be awaited frame by frame.
    schedule(&BaseMoveEffect::checkStart);
    return true;
}

void BaseMoveEffect::initFoodEffect(int tag, const std::string& file, int pictures) {
    // The centre is the default place; the album moves the effect afterwards to allow for its
    // panel's position.
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    initTag(tag);
    for (int i = 0; i < pictures; ++i) {
        createImage(file);
    }
}

void BaseMoveEffect::checkStart(float seconds) {
    if (!isStateRegister()) {
        return;
    }
    setVisible(true);
    createEffect();
    // Ends the polling after the first start; otherwise each frame would start the actions again.
    unschedule(&BaseMoveEffect::checkStart);
}

engine::Sprite* BaseMoveEffect::createImage(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    // A picture that fails to load is not appended, so the list can be shorter than requested and
    // later pictures move down an index.
    if (sprite == nullptr) {
        return nullptr;
    }
    addChild(sprite);
    images_.push_back(sprite);
    return sprite;
}

engine::Sprite* BaseMoveEffect::getEffectImage(int i) const {
    // Out-of-range indexes give nullptr, which lets the start methods skip a picture that was not
    // loaded.
    if (i < 0 || i >= getEffectImageCount()) {
        return nullptr;
    }
    return images_[static_cast<std::size_t>(i)];
}

engine::FiniteTimeAction* BaseMoveEffect::createDelayTime(float seconds) {
    return engine::DelayTime::create(seconds);
}

engine::FiniteTimeAction* BaseMoveEffect::defaultRepeatEffectAction() {
    return createDelayTime(0);
}

bool BaseMoveEffect::isActionEnable() const {
    return getState()->state() == data::State::FLOW_HARVEST_START;
}

void BaseMoveEffect::craeteSoundEffect() {
    static const std::array<const char*, 6> kFoodSounds{
        data::SoundData::SOUND_FOOD_KAJIRU, data::SoundData::SOUND_FOOD_MEN,
        data::SoundData::SOUND_FOOD_PAMU,   data::SoundData::SOUND_FOOD_PERO,
        data::SoundData::SOUND_FOOD_PUYON,  data::SoundData::SOUND_FOOD_SHRINK};
    for (const char* sound : kFoodSounds) {
        // Compares the text of the names. An empty or unlisted name matches nothing and the bounce
        // stays silent.
        if (soundName_ == sound) {
            lib::Sound::playSound(sound);
            return;
        }
    }
}

engine::FiniteTimeAction* BaseMoveEffect::createBounceAction(const BounceTiming& timing) {
    if (!isActionEnable()) {
        return defaultRepeatEffectAction();
    }
    // The sound starts each stretch; the picture is anchored at its centre, so it grows upward
    // and downward alike.
    auto* bounce = engine::Sequence::create({
        engine::CallFunc::create([this] { craeteSoundEffect(); }),
        engine::ScaleTo::create(timing.stretch, 1.0f, 1.5f),
        engine::ScaleTo::create(timing.squash, 1.0f, 0.8f),
        engine::ScaleTo::create(timing.rebound, 1.0f, 1.1f),
        engine::ScaleTo::create(timing.settle, 1.0f, 1.0f),
        engine::DelayTime::create(timing.rest),
    });
    // With the standard timing one round lasts 0.675 + 0.05 + 0.05 + 0.025 + 0.8 = 1.6 s, so 1000
    // rounds take 1600 s.
    return engine::Repeat::create(bounce, BOUNCE_REPEAT);
}

void BaseMoveEffect::startFirstPicture(engine::Vec2 p0) {
    engine::Sprite* picture = getEffectImage(0);
    // Each start method requests its own action, so the two pictures do not share one.
    engine::FiniteTimeAction* action = createEffectAction();
    if (picture == nullptr || action == nullptr) {
        return;
    }
    picture->setPosition(p0);
    picture->runAction(action);
}

void BaseMoveEffect::startSecondPicture(engine::Vec2 p1, float delay) {
    engine::Sprite* picture = getEffectImage(1);
    engine::FiniteTimeAction* action = createEffectAction();
    if (picture == nullptr || action == nullptr) {
        return;
    }
    picture->setPosition(p1);
    // The delay stands outside the repeat, so it shifts the whole series once. With the standard
    // timing, 0.8 s is the moment the first picture begins its rest, so the two pictures move in
    // turn.
    picture->runAction(engine::Sequence::create({createDelayTime(delay), action}));
}

} // namespace harvest
