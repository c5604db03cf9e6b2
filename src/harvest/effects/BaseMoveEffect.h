#pragma once

#include "base/Actor.h"
#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class ActionInterval;
class FiniteTimeAction;
class Sprite;
} // namespace engine

namespace harvest {

// The sound picture of one food: one or two pictures that bounce beside the hamster in time with
// the food's sound while the harvest result is shown, and stand still and silent in the album's
// food view. Hidden until the first frame of one of those two states, when it starts once.
class BaseMoveEffect : public Actor {
public:
    // The seconds of one bounce: stretch up, squash, rebound, settle, then rest.
    struct BounceTiming {
        float stretch;
        float squash;
        float rebound;
        float settle;
        float rest;
    };
    static constexpr BounceTiming STANDARD_TIMING{0.675f, 0.05f, 0.05f, 0.025f, 0.8f};
    static constexpr BounceTiming FAST_TIMING{0.3725f, 0.025f, 0.025f, 0.0125f, 0.4f};
    static constexpr BounceTiming FAST_SLOW_SQUASH_TIMING{0.3725f, 0.25f, 0.25f, 0.0125f, 0.4f};
    // How long the second picture of a two-picture effect waits behind the first.
    static constexpr float TAIL_DELAY = 0.8f;
    static constexpr float FAST_TAIL_DELAY = 0.4f;
    // The bounce runs far longer than any visit.
    static constexpr unsigned BOUNCE_REPEAT = 1000;

    bool init() override;

    // Places the pictures and runs their actions; each food says where.
    virtual void createEffect() = 0;
    // The repeating bounce with the sound, or the idle action outside the harvest.
    virtual engine::FiniteTimeAction* createEffectAction() = 0;

    // A picture of the file, added as a child and appended to the picture list.
    engine::Sprite* createImage(const std::string& file);
    // Picture i, or nullptr.
    engine::Sprite* getEffectImage(int i) const;
    int getEffectImageCount() const { return static_cast<int>(images_.size()); }
    void setSound(const std::string& name) { soundName_ = name; }
    const std::string& getSound() const { return soundName_; }
    engine::FiniteTimeAction* createDelayTime(float seconds);
    // Standing still: a delay of 0 s, once.
    engine::FiniteTimeAction* defaultRepeatEffectAction();
    // Only the harvest result bounces and sounds.
    bool isActionEnable() const;
    // Plays the effect's sound when it is one of the six food sounds.
    void craeteSoundEffect();

protected:
    // Tag, place (the display centre) and pictures of a food; `pictures` sprites of `file`.
    void initFoodEffect(int tag, const std::string& file, int pictures);
    // createEffectAction with the given timing.
    engine::FiniteTimeAction* createBounceAction(const BounceTiming& timing);
    // Picture 0 at p0 runs the action at once.
    void startFirstPicture(engine::Vec2 p0);
    // Picture 1 at p1 runs the action `delay` seconds later.
    void startSecondPicture(engine::Vec2 p1, float delay);

private:
    void checkStart(float seconds);

    std::vector<engine::Sprite*> images_; // children, owned by the node tree
    std::string soundName_;
};

} // namespace harvest
