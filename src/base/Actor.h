#pragma once

#include "base/ConfirmFunction.h"
#include "base/SingletonFunction.h"
#include "engine/Layer.h"
#include "lib/Display.h"

#include <vector>

class BaseBridgeData;

// Every on-screen object with behaviour. An actor has a tag (also its child tag on the scene
// layer, so others find it with getChildByTag instead of holding pointers), attribute bits, the
// flow states it acts in, and a table of named flags.
class Actor : public engine::Layer,
              public lib::Display,
              public SingletonFunction,
              public ConfirmFunction {
public:
    Actor();
    static Actor* create();
    bool init() override;

    // Hands the actor its record; the base ignores it.
    virtual void setInitData(BaseBridgeData* data) {}

    void initTag(int tag) { setTag(tag); }
    // ORs the bits into the attribute set.
    void initAttribute(int bits) { attribute_ |= bits; }
    int getAttribute() const { return attribute_; }
    bool hasAttribute(int bits) const { return (attribute_ & bits) == bits; }

    // Appends a flow state the actor acts in (a state added twice is listed twice).
    void addEnableState(int state) { enableStates_.push_back(state); }
    const std::vector<int>& getEnableStates() const { return enableStates_; }
    // Whether the current flow state is one of the enabled states; never with none listed.
    bool isStateRegister() const;

    bool isExist() const { return exist_; }
    // Marks the actor as gone: the touch dispatcher drops it before its next event.
    void destory() { exist_ = false; }

    // The scene layer this actor lives in: the node just below the engine scene at the root of
    // its tree (for actors of a pushed scene, the pushed scene's layer). nullptr when the actor
    // is not in a tree.
    engine::Node* getScene() const;

private:
    int attribute_ = 0;
    bool exist_ = true;
    std::vector<int> enableStates_;
};
