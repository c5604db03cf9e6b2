#pragma once

#include "engine/Action.h"

#include <functional>

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    Show* clone() const override;
    void update(float progress) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    Hide* clone() const override;
    void update(float progress) override;
};

// Removes the node from its parent (with cleanup); it lives until the frame ends.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    bool init() { return true; }
    RemoveSelf* clone() const override;
    void update(float progress) override;
};

// Calls a function. The call may remove the node or stop the action that holds it.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> call);
    bool init(std::function<void()> call);
    CallFunc* clone() const override;
    void update(float progress) override;

private:
    std::function<void()> call_;
};

// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> call);
    bool init(std::function<void(Node*)> call);
    CallFuncN* clone() const override;
    void update(float progress) override;

private:
    std::function<void(Node*)> call_;
};

} // namespace engine
