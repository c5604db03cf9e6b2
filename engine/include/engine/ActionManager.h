#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps the running actions of every node once per frame. A node is retained while it has
// actions, so an action's call-back may remove its own node. Actions of a node that is not
// running or is paused stand still. Stopping actions from inside a step is safe.
class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target` (retaining both). An action already running is refused.
    void addAction(Action* action, Node* target);
    // Stops the action; with `from` given, only if it runs on that node.
    void removeAction(Action* action, const Node* from = nullptr);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;

    void update(float dt);
    // Releases finished and stopped actions and nodes that have none left.
    void compact();
    // Stops and drops everything (director reset).
    void clear();

private:
    void markStopped(Action* action);

    std::vector<Node*> targets_;
    // Reused between compactions so that a frame allocates nothing.
    std::vector<Action*> releasedActions_;
    std::vector<Node*> releasedTargets_;
    bool dirty_ = false;
};

} // namespace engine
