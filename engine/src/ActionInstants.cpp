/*
 * Actions that do their whole work in one update: show, hide or remove the node, or run a
 * call-back. The progress value is ignored, since the caller decides when the moment has come.
 */
#include "engine/ActionInstants.h"

#include "engine/Node.h"

namespace engine {

Show* Show::create() {
    return createAutoreleased<Show>();
}
Show* Show::clone() const {
    return create();
}
void Show::update(float) {
    // The target is null when the action is not running on a node.
    if (target_ != nullptr) {
        target_->setVisible(true);
    }
}

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}
Hide* Hide::clone() const {
    return create();
}
void Hide::update(float) {
    if (target_ != nullptr) {
        target_->setVisible(false);
    }
}

RemoveSelf* RemoveSelf::create() {
    return createAutoreleased<RemoveSelf>();
}
RemoveSelf* RemoveSelf::clone() const {
    return create();
}
void RemoveSelf::update(float) {
    if (target_ != nullptr) {
        target_->removeFromParentAndCleanup(true);
    }
}

CallFunc* CallFunc::create(std::function<void()> call) {
    return createAutoreleased<CallFunc>(std::move(call));
}

bool CallFunc::init(std::function<void()> call) {
    // An empty function is accepted; update() then does nothing.
    call_ = std::move(call);
    return true;
}

CallFunc* CallFunc::clone() const {
    // Copies the function object with its captured values; whatever captured pointers refer to is
    // shared by both.
    return create(call_);
}

void CallFunc::update(float) {
    if (call_) {
        // Nothing follows the call, as the call-back may stop this very action.
        call_();
    }
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> call) {
    return createAutoreleased<CallFuncN>(std::move(call));
}

bool CallFuncN::init(std::function<void(Node*)> call) {
    call_ = std::move(call);
    return true;
}

CallFuncN* CallFuncN::clone() const {
    return create(call_);
}

void CallFuncN::update(float) {
    if (call_ && target_ != nullptr) {
        call_(target_);
    }
}

} // namespace engine
