#pragma once

namespace engine {
class FiniteTimeAction;
}

namespace lib {

// Blinking: after `delay`, `times` rounds of fade in (blink / 2), hold, fade out (blink / 2),
// hold; with `outFirst` each round fades out first and back in.
class ActionFade {
public:
    static engine::FiniteTimeAction* createBlinkAction(float blink, float hold, int times);
    static engine::FiniteTimeAction* createBlinkAction(float blink, float hold, int times,
                                                       float delay);
    static engine::FiniteTimeAction* createBlinkAction(float blink, float hold, int times,
                                                       float delay, bool outFirst);
};

} // namespace lib
