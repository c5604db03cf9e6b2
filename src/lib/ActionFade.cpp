/*
 * Builds blinking as a fade sequence; the shorter overloads fall through to the full one with no
 * delay and fade-in first.
 */
#include "lib/ActionFade.h"

#include "engine/ActionComposites.h"
#include "engine/ActionIntervals.h"

namespace lib {

engine::FiniteTimeAction* ActionFade::createBlinkAction(float blink, float hold, int times) {
    return createBlinkAction(blink, hold, times, 0, false);
}

engine::FiniteTimeAction* ActionFade::createBlinkAction(float blink, float hold, int times,
                                                        float delay) {
    return createBlinkAction(blink, hold, times, delay, false);
}

engine::FiniteTimeAction* ActionFade::createBlinkAction(float blink, float hold, int times,
                                                        float delay, bool outFirst) {
    // The cast gives both branches a common type, since FadeOut and FadeIn pointers do not convert
    // to each other.
    engine::FiniteTimeAction* first =
        outFirst ? static_cast<engine::FiniteTimeAction*>(engine::FadeOut::create(blink / 2))
                 : engine::FadeIn::create(blink / 2);
    engine::FiniteTimeAction* second =
        outFirst ? static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(blink / 2))
                 : engine::FadeOut::create(blink / 2);
    engine::FiniteTimeAction* wait = engine::DelayTime::create(delay);
    // Without this guard a negative count would become a huge unsigned repeat; zero or less gives
    // just the delay.
    if (times <= 0) {
        return wait;
    }
    auto* round = engine::Sequence::create(first, engine::DelayTime::create(hold), second,
                                           engine::DelayTime::create(hold));
    // With blink 0.5, hold 0.1, times 3 and delay 1, a round lasts 0.7 s and the whole 3.1 s.
    return engine::Sequence::create(wait,
                                    engine::Repeat::create(round, static_cast<unsigned>(times)));
}

} // namespace lib
