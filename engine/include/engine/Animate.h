#pragma once

#include "engine/Action.h"
#include "engine/Animation.h"

namespace engine {

// Plays a frame animation on a sprite: each frame for the animation's delay per unit, the whole
// `loops` times. When it ends the last frame stays, unless the animation restores the frame the
// sprite showed before. On a node that is not a sprite it only takes its time.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

    Animation* getAnimation() const { return animation_.get(); }

private:
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> original_;
    int shown_ = -1;
};

} // namespace engine
