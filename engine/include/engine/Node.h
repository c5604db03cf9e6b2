#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class Renderer;
class Scheduler;

// What a parent hands down while drawing: the map from the child's parent space to the design
// screen, and the opacity the parent passes on (1 unless a parent cascades its own). A node draws
// at `opacity` times its own opacity; a cascading node hands that product on to its children,
// any other node hands on 1.
struct DrawState {
    AffineTransform parentToWorld;
    float opacity = 1.0f;
};

// A node of the scene graph. Children are kept sorted by z-order, then by order of arrival,
// and are drawn in that order: negative z below the parent, the rest above it. Every tree
// operation is safe from inside an update, an action call-back or a touch handler: a removed
// child stays alive until the current frame's pool is drained.
class Node : public Ref {
public:
    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // First child in child order carrying `tag`, or nullptr.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // `cleanup` stops the child's actions and scheduled selectors, as removal normally should.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void reorderChild(Node* child, int zOrder);
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return zOrder_; }

    // --- geometry (parent space, design points) ---
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; meaningful as "the" scale when x and y are equal.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees; positive turns clockwise on screen.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // Layers and scenes place their bottom-left corner at their position whatever the anchor.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    // Content rectangle mapped into the parent's space (axis-aligned bounds).
    Rect boundingBox() const;
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;

    // --- appearance ---
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    // When on, children are drawn with this node's opacity multiplied into theirs.
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    // --- life cycle: called as the node joins or leaves a running scene ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and scheduled selectors of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- scheduler ---
    // Calls `update(dt)` every frame while the node is running and not paused.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // Calls `method` every frame (or every `interval` seconds); scheduling the same method again
    // only changes its interval. Unscheduling from inside the call-back is safe.
    template <class T> void schedule(void (T::*method)(float), float interval = 0) {
        scheduleSelector(
            selectorKey(method), [this, method](float dt) { (static_cast<T*>(this)->*method)(dt); },
            interval);
    }
    template <class T> void unschedule(void (T::*method)(float)) {
        unscheduleSelector(selectorKey(method));
    }
    template <class T> bool isScheduled(void (T::*method)(float)) const {
        return isSelectorScheduled(selectorKey(method));
    }
    void unscheduleAllSelectors();
    // Pauses (resumes) this node's updates, selectors and actions; children are not touched.
    // A node that is not running (not in the running scene, or in a scene covered by a pushed
    // one) gets no updates and its actions stand still as well, pause or not.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    bool isSchedulerAndActionsPaused() const { return paused_; }
    // True when updates and actions of this node advance this frame.
    bool isTicking() const { return running_ && !paused_; }

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // --- drawing ---
    // Draws the subtree: children below zero, itself, then the rest. Invisible nodes draw nothing.
    virtual void visit(Renderer& renderer, const DrawState& state);
    // Draws this node alone; `world` maps its content space to the design screen.
    virtual void draw(Renderer& renderer, const AffineTransform& world, float opacity) {}

protected:
    Node();
    template <class T, class... Args> friend T* createAutoreleased(Args&&... args);

private:
    static std::string selectorKey(const void* bytes, std::size_t size) {
        return std::string(static_cast<const char*>(bytes), size);
    }
    template <class M> static std::string selectorKey(M method) {
        return selectorKey(&method, sizeof(method));
    }
    void scheduleSelector(const std::string& key, std::function<void(float)> call, float interval);
    void unscheduleSelector(const std::string& key);
    bool isSelectorScheduled(const std::string& key) const;
    // Puts the child in its place by z-order, after every child of equal z.
    void insertChild(Node* child, int zOrder);

    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    int tag_ = -1;
    int zOrder_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    mutable bool transformDirty_ = true;
    mutable AffineTransform transform_;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool running_ = false;
    bool paused_ = false;

    // Bookkeeping of the scheduler and the action manager, which keep the per-frame lists.
    friend class ActionManager;
    friend class Scheduler;
    std::vector<Action*> actions_;
    bool inActionList_ = false;
    unsigned scheduledCount_ = 0;
};

} // namespace engine
