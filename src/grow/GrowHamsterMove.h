#pragma once

#include "engine/Layer.h"

namespace engine {
class FiniteTimeAction;
}

namespace grow {

// Makes the five short bounces of a tapped hamster.
class GrowHamsterMove : public engine::Layer {
public:
    static constexpr int ACTION_KIND_NUM = 5;

    static GrowHamsterMove* create();

    // The bounce of `kind` (another value: the jump of kind 0) for a sprite at scale `s`.
    static engine::FiniteTimeAction* createMove(int kind, float s);
};

} // namespace grow
