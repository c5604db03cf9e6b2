/*
 * Implements the scene tree: ownership of children, transforms, life-cycle calls, and drawing. A
 * parent holds one reference to each child and keeps the children sorted by z order, which visit()
 * uses to draw some behind the node and the rest in front. Setters only mark the cached transform
 * dirty, and it is rebuilt when next asked for. Enter, exit and cleanup calls run down the tree
 * over copies of the child list, since handlers may change it. Timers and actions are passed to
 * the director's scheduler and action manager, with this node as their target.
 */
#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Children in a snapshot, so that life-cycle calls may add or remove children on the way.
std::vector<Node*> snapshot(const std::vector<Node*>& children) {
    return children;
}

} // namespace

Node::Node() = default;

Node* Node::create() {
    return createAutoreleased<Node>();
}

bool Node::init() {
    return true;
}

Node::~Node() {
    // Entries that name this node must be gone before its memory is. The count spares nodes that
    // never scheduled anything a trip to the director.
    if (scheduledCount_ > 0) {
        Director::instance().getScheduler().unscheduleAll(this);
    }
    // The action manager retains every node with actions, so none are left here; be safe anyway.
    for (Action* action : actions_) {
        if (action != nullptr) {
            action->release();
        }
    }
    for (Node* child : children_) {
        // Somebody else may still hold the child, so its parent pointer must not be left pointing
        // at a destroyed node.
        child->parent_ = nullptr;
        child->release();
    }
}

// --- tree ---

void Node::addChild(Node* child) {
    if (child != nullptr) {
        addChild(child, child->zOrder_, child->tag_);
    } else {
        // Null is passed on so that the full overload logs it in one place.
        addChild(child, 0, -1);
    }
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child != nullptr ? child->tag_ : -1);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child == nullptr) {
        engine::log("Node::addChild: no child given (parent tag %d)", tag_);
        return;
    }
    // A node has at most one parent. To move it, remove it from the old parent first.
    if (child == this || child->parent_ != nullptr) {
        engine::log("Node::addChild: child (tag %d) already has a parent; not added", child->tag_);
        return;
    }
    // This is the parent's reference. It is given back by autorelease() on removal, or by
    // release() in the destructor.
    child->retain();
    child->parent_ = this;
    child->tag_ = tag;
    insertChild(child, zOrder);
    // Under a running parent the child has missed the enter calls, so it gets both at once.
    // Otherwise it waits for the parent's own onEnter().
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    // upper_bound places the child behind those of equal order, so equals are drawn in the order
    // they were added. Inserting order 0 into 0, 0, 1 puts it at index 2.
    auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
                               [](int z, const Node* other) { return z < other->zOrder_; });
    children_.insert(at, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr || child->parent_ != this) {
        return;
    }
    // The child leaves while still attached, as a node expects in its onExit; the handlers may
    // change this node's children, so the child is looked up again afterwards.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child keeps its actions and timers, which lets it be added again later
    // and carry on.
    if (cleanup) {
        child->cleanup();
    }
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end() || child->parent_ != this) {
        return; // removed by a handler on the way
    }
    children_.erase(it);
    child->parent_ = nullptr;
    // The parent's reference goes to the pool: the child lives until the frame ends, so code
    // still holding it (the update or call-back that removed it) stays valid.
    child->autorelease();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        engine::log("Node::removeChildByTag: no child with tag %d", tag);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_ != nullptr) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> old;
    // The list is emptied before any handler runs. Children that a handler adds go into the fresh
    // list and stay, and the loop's own list cannot change under it.
    old.swap(children_);
    for (Node* child : old) {
        if (child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) {
            child->cleanup();
        }
        child->parent_ = nullptr;
        child->autorelease();
    }
}

void Node::reorderChild(Node* child, int zOrder) {
    if (child == nullptr || child->parent_ != this) {
        return;
    }
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
        return;
    }
    // Taking the child out and putting it back leaves its reference count alone. Even with an
    // unchanged order it moves behind its equals, so it is drawn last among them.
    children_.erase(it);
    insertChild(child, zOrder);
}

// --- geometry ---

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformDirty_ = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    // The anchor is a fraction of the content size: (0.5, 0.5) on a 100 x 40 node gives (50, 20).
    return Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    // The size counts in the transform because the anchor point in points depends on it.
    transformDirty_ = true;
}

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
    transformDirty_ = true;
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    transformDirty_ = true;
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}

AffineTransform Node::nodeToParentTransform() const {
    // The matrix is relative to the parent, so only this node's own setters can make it stale. A
    // new setter for a value used below must set the flag too.
    if (transformDirty_) {
        // Scale, then turn clockwise (y points up, so a clockwise turn is a negative angle),
        // both about the anchor point; the anchor lands on the position, or the bottom-left
        // corner does when the anchor is ignored for positioning.
        float cs = 1;
        float sn = 0;
        // Unrotated nodes skip the trigonometry and get an exact 1 and 0.
        if (rotation_ != 0) {
            const double radians = static_cast<double>(rotation_) * std::numbers::pi / 180.0;
            cs = static_cast<float>(std::cos(radians));
            sn = static_cast<float>(std::sin(radians));
        }
        AffineTransform t;
        // At 90 degrees and scale 1 this gives a = 0, b = -1, c = 1, d = 0, so the point (1, 0)
        // goes to (0, -1), a clockwise quarter turn.
        t.a = cs * scaleX_;
        t.b = -sn * scaleX_;
        t.c = sn * scaleY_;
        t.d = cs * scaleY_;
        const Vec2 pivot = getAnchorPointInPoints();
        // With position (10, 10), pivot (50, 20) and no scale or turn, the origin lands on (-40,
        // -10). With the anchor ignored, the pivot is added first and the origin lands on (10,
        // 10).
        const Vec2 at = ignoreAnchor_ ? position_ + pivot : position_;
        t.tx = at.x - (t.a * pivot.x + t.c * pivot.y);
        t.ty = at.y - (t.b * pivot.x + t.d * pivot.y);
        transform_ = t;
        transformDirty_ = false;
    }
    return transform_;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        // Each step applies the parent's matrix after what has been gathered so far, so the order
        // runs from this node up to the root.
        t = p->nodeToParentTransform().after(t);
    }
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Rect Node::boundingBox() const {
    // The result is in the parent's coordinates, not in world ones.
    return nodeToParentTransform().applyToRect(Rect(Vec2(), contentSize_));
}

// --- life cycle ---

void Node::onEnter() {
    // Set before the children are entered, so a child added by a handler is entered by addChild().
    // The running check below then keeps it from being entered twice.
    running_ = true;
    for (Node* child : snapshot(children_)) {
        // The copied list may name children that an earlier handler has removed; the parent check
        // leaves them out.
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    for (Node* child : snapshot(children_)) {
        if (child->parent_ == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    for (Node* child : snapshot(children_)) {
        if (child->parent_ == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit() {
    // Cleared first, so a child that an exit handler adds is not entered under a node that is
    // leaving.
    running_ = false;
    for (Node* child : snapshot(children_)) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    // Stops this node's own work before going down to the children, and leaves the tree itself as
    // it is.
    stopAllActions();
    unscheduleAllSelectors();
    for (Node* child : snapshot(children_)) {
        if (child->parent_ == this) {
            child->cleanup();
        }
    }
}

// --- scheduler ---

void Node::scheduleUpdate() {
    Director::instance().getScheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    if (scheduledCount_ > 0) {
        Director::instance().getScheduler().unscheduleUpdate(this);
    }
}

void Node::scheduleSelector(const std::string& key, std::function<void(float)> call,
                            float interval) {
    Director::instance().getScheduler().schedule(this, key, std::move(call), interval);
}

void Node::unscheduleSelector(const std::string& key) {
    if (scheduledCount_ > 0) {
        Director::instance().getScheduler().unschedule(this, key);
    }
}

bool Node::isSelectorScheduled(const std::string& key) const {
    return scheduledCount_ > 0 && Director::instance().getScheduler().isScheduled(this, key);
}

void Node::unscheduleAllSelectors() {
    if (scheduledCount_ > 0) {
        Director::instance().getScheduler().unscheduleAll(this);
    }
}

void Node::pauseSchedulerAndActions() {
    // Marks this node alone; the children keep their own flags.
    paused_ = true;
}

void Node::resumeSchedulerAndActions() {
    paused_ = false;
}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        engine::log("Node::runAction: no action given (node tag %d)", tag_);
        return nullptr;
    }
    Director::instance().getActionManager().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    // An empty list means there is nothing to stop, so the manager is not asked.
    if (!actions_.empty()) {
        Director::instance().getActionManager().removeAllActionsFromTarget(this);
    }
}

void Node::stopAction(Action* action) {
    if (action != nullptr && !actions_.empty()) {
        Director::instance().getActionManager().removeAction(action, this);
    }
}

void Node::stopActionByTag(int tag) {
    if (!actions_.empty()) {
        Director::instance().getActionManager().removeActionByTag(tag, this);
    }
}

Action* Node::getActionByTag(int tag) const {
    return actions_.empty() ? nullptr
                            : Director::instance().getActionManager().getActionByTag(tag, this);
}

std::size_t Node::numberOfRunningActions() const {
    return actions_.empty()
               ? 0
               : Director::instance().getActionManager().numberOfRunningActionsInTarget(this);
}

// --- drawing ---

void Node::visit(Renderer& renderer, const DrawState& state) {
    // A hidden node hides its whole subtree, since the children are reached only from here.
    if (!visible_) {
        return;
    }
    DrawState childState;
    childState.parentToWorld = state.parentToWorld.after(nodeToParentTransform());
    // With cascading, an incoming 0.5 and an own opacity of 128 give the children about 0.25.
    // Without it they start again from 1, whatever the parents have.
    childState.opacity =
        cascadeOpacity_ ? state.opacity * (static_cast<float>(opacity_) / 255.0f) : 1.0f;
    // Indexes rather than iterators: drawing code that changes the tree must not crash it.
    std::size_t i = 0;
    // Children with a negative order lie behind this node. Stopping at the first other one works
    // only because the list is sorted.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        children_[i]->visit(renderer, childState);
    }
    // draw() gets the incoming opacity, not the children's, because it multiplies in the node's
    // own, as LayerColor::draw() does. Passing the children's value would count it twice.
    draw(renderer, childState.parentToWorld, state.opacity);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(renderer, childState);
    }
}

} // namespace engine
