/*
 * Runs the actions of the nodes and steps them once per update. Each node carries its own list of
 * actions, while the manager lists the nodes that have one and holds a reference to both nodes and
 * actions. Stopping an action only marks it as retired, since update() may be walking the same
 * lists; compact() later takes the marked ones out and releases them. Until then an action may be
 * started again, even on another node.
 */
#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() {
    clear();
}

void ActionManager::addAction(Action* action, Node* target) {
    if (action == nullptr || target == nullptr) {
        return;
    }
    // An action has a single target and a single elapsed time, so it cannot run twice at once.
    if (action->owner_ != nullptr && !action->retired_) {
        engine::log("runAction: the action is already running on a node; run a clone() of it");
        return;
    }
    if (action->owner_ == target) {
        // Stopped earlier in this frame and not dropped yet: simply starts again.
        action->retired_ = false;
    } else if (action->owner_ != nullptr) {
        // Stopped earlier in this frame on another node: its slot there is emptied (the update
        // loop may be walking that list by index) and the reference moves to the new node.
        std::vector<Action*>& old = action->owner_->actions_;
        std::replace(old.begin(), old.end(), action, static_cast<Action*>(nullptr));
        dirty_ = true;
        action->owner_ = target;
        action->retired_ = false;
        target->actions_.push_back(action);
    } else {
        // This reference is given back by compact() once the action is retired.
        action->retain();
        action->owner_ = target;
        action->retired_ = false;
        target->actions_.push_back(action);
    }
    if (!target->inActionList_) {
        // Keeps the node alive while it is listed, even if its parent lets go of it. The flag
        // keeps it from being listed twice.
        target->retain();
        target->inActionList_ = true;
        targets_.push_back(target);
    }
    // Comes last, when the lists and the owner are already in order.
    action->startWithTarget(target);
}

void ActionManager::markStopped(Action* action) {
    // Marked before stop() is called, so another removal of the same action finds it retired and
    // does nothing.
    action->retired_ = true;
    dirty_ = true;
    action->stop();
}

void ActionManager::removeAction(Action* action, const Node* from) {
    // A null `from` accepts any owner; otherwise the action is stopped only if it runs on that
    // node.
    if (action == nullptr || action->owner_ == nullptr || action->retired_ ||
        (from != nullptr && action->owner_ != from)) {
        return;
    }
    markStopped(action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (target == nullptr) {
        return;
    }
    // By index: stopping an action runs no user code, but stay safe against growth anyway.
    for (std::size_t i = 0; i < target->actions_.size(); ++i) {
        Action* action = target->actions_[i];
        if (action != nullptr && !action->retired_) {
            markStopped(action);
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (target == nullptr) {
        return;
    }
    for (Action* action : target->actions_) {
        if (action != nullptr && !action->retired_ && action->getTag() == tag) {
            markStopped(action);
            // Only the first match is stopped; others with the same tag go on.
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (target == nullptr) {
        return nullptr;
    }
    for (Action* action : target->actions_) {
        if (action != nullptr && !action->retired_ && action->getTag() == tag) {
            return action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    if (target == nullptr) {
        return 0;
    }
    std::size_t count = 0;
    for (const Action* action : target->actions_) {
        // Retired actions and emptied slots stay in the list until compact(), so they must not be
        // counted.
        count += action != nullptr && !action->retired_ ? 1 : 0;
    }
    return count;
}

void ActionManager::update(float dt) {
    // Nodes and actions added during the loop are appended and first step in the next frame.
    const std::size_t targetCount = targets_.size();
    for (std::size_t i = 0; i < targetCount; ++i) {
        Node* target = targets_[i];
        // A node that is not ticking keeps its actions, and their time stands still.
        if (!target->isTicking()) {
            continue;
        }
        const std::size_t actionCount = target->actions_.size();
        for (std::size_t j = 0; j < actionCount; ++j) {
            // Fetched by index each time, because a step may add actions to this node and so move
            // the list's storage.
            Action* action = target->actions_[j];
            if (action == nullptr || action->retired_) {
                continue;
            }
            action->step(dt);
            // The step may have stopped the action already. Its reference is still held, so it can
            // be asked here.
            if (!action->retired_ && action->isDone()) {
                markStopped(action);
            }
        }
    }
    compact();
}

void ActionManager::compact() {
    if (!dirty_) {
        return;
    }
    // Reset before the releases, so that anything stopped by them asks for another pass.
    dirty_ = false;
    // First fix the lists, then release: a release may run destructors that start new actions.
    std::vector<Action*> actions = std::move(releasedActions_);
    // Taking the member lists reuses their memory, and a compact() reached from one of the
    // releases finds them empty.
    std::vector<Node*> nodes = std::move(releasedTargets_);
    std::size_t keptTargets = 0;
    for (Node* target : targets_) {
        std::size_t kept = 0;
        for (Action* action : target->actions_) {
            if (action == nullptr) {
                continue; // moved to another node, which holds its reference now
            }
            if (action->retired_) {
                // Without an owner the action counts as new and can be run again by whoever still
                // holds it.
                action->owner_ = nullptr;
                actions.push_back(action);
            } else {
                // Kept entries slide forward in order: A, retired B, empty, C becomes A, C.
                target->actions_[kept++] = action;
            }
        }
        target->actions_.resize(kept);
        if (kept == 0) {
            target->inActionList_ = false;
            nodes.push_back(target);
        } else {
            targets_[keptTargets++] = target;
        }
    }
    targets_.resize(keptTargets);
    // Only the local lists are walked from here on, so a change to targets_ does no harm.
    for (Action* action : actions) {
        action->release();
    }
    for (Node* node : nodes) {
        node->release();
    }
    actions.clear();
    nodes.clear();
    releasedActions_ = std::move(actions);
    releasedTargets_ = std::move(nodes);
}

void ActionManager::clear() {
    // Repeats because a release may run a destructor that starts new actions.
    while (!targets_.empty()) {
        for (Node* target : targets_) {
            for (Action* action : target->actions_) {
                if (action != nullptr && !action->retired_) {
                    markStopped(action);
                }
            }
        }
        // compact() returns at once when the flag is off, and this loop would then not end.
        dirty_ = true;
        compact();
    }
}

} // namespace engine
