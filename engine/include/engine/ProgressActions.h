#pragma once

#include "engine/Action.h"

namespace engine {

// Moves a progress timer's percentage from its current value to `percentage`.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    bool init(float duration, float percentage);
    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float from_ = 0;
    float to_ = 0;
};

// Moves a progress timer's percentage from one value to another.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool init(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override;
    void update(float progress) override;

private:
    float from_ = 0;
    float to_ = 0;
};

} // namespace engine
