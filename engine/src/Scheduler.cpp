/*
 * Runs per-frame updates and keyed, timed calls for nodes from one list of heap-allocated entries.
 * Adding an entry raises its target's scheduledCount_ and removing it lowers the count, so a
 * lookup for a node with nothing scheduled returns without walking the list. Removal only marks an
 * entry dead; compact() erases it, at once when idle or after the loop while updating_ is set.
 * Callbacks can therefore schedule and unschedule while update() is walking the list.
 */
#include "engine/Scheduler.h"

#include "engine/Node.h"

#include <algorithm>

namespace engine {

struct Scheduler::Entry {
    Node* target = nullptr;
    bool isUpdate = false;
    bool alive = true;
    std::string key;
    std::function<void(float)> call;
    float interval = 0;
    float elapsed = 0;
};

namespace {
// Rounding allowance when comparing the accumulated time with an interval.
constexpr float kIntervalEpsilon = 1e-5f;
} // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

// A null key looks for the target's update entry, any other key for a keyed call. Dead entries
// don't match, so a key removed during an update can be scheduled again before compaction.
Scheduler::Entry* Scheduler::find(const Node* target, const std::string* key) const {
    if (target == nullptr || target->scheduledCount_ == 0) {
        return nullptr;
    }
    for (const auto& entry : entries_) {
        if (entry->alive && entry->target == target &&
            (key == nullptr ? entry->isUpdate : !entry->isUpdate && entry->key == *key)) {
            return entry.get();
        }
    }
    return nullptr;
}

void Scheduler::scheduleUpdate(Node* target) {
    if (target == nullptr || find(target, nullptr) != nullptr) {
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->isUpdate = true;
    entries_.push_back(std::move(entry));
    ++target->scheduledCount_;
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (Entry* entry = find(target, nullptr)) {
        remove(entry);
    }
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return find(target, nullptr) != nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> call,
                         float interval) {
    if (target == nullptr || !call) {
        return;
    }
    // A key already scheduled takes only the new interval: the stored call and the accumulated
    // time stay, and the call passed in is dropped.
    if (Entry* existing = find(target, &key)) {
        existing->interval = interval;
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->key = key;
    entry->call = std::move(call);
    entry->interval = interval;
    entries_.push_back(std::move(entry));
    ++target->scheduledCount_;
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Entry* entry = find(target, &key)) {
        remove(entry);
    }
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return find(target, &key) != nullptr;
}

template <class Match> void Scheduler::removeWhere(Match matches) {
    // remove() compacts the list when no update runs; hold that off until the walk is over.
    const bool wasUpdating = updating_;
    updating_ = true;
    for (const auto& entry : entries_) {
        if (entry->alive && matches(*entry)) {
            remove(entry.get());
        }
    }
    // Restored rather than cleared, so that a removal made from inside a callback leaves
    // compaction to update().
    updating_ = wasUpdating;
    if (!updating_) {
        compact();
    }
}

void Scheduler::unscheduleAll(Node* target) {
    if (target != nullptr && target->scheduledCount_ > 0) {
        removeWhere([target](const Entry& entry) { return entry.target == target; });
    }
}

void Scheduler::pauseTarget(Node* target) {
    if (target != nullptr) {
        target->pauseSchedulerAndActions();
    }
}

void Scheduler::resumeTarget(Node* target) {
    if (target != nullptr) {
        target->resumeSchedulerAndActions();
    }
}

void Scheduler::remove(Entry* entry) {
    // The entry's call may be running right now (a selector unscheduling itself), so it is only
    // marked here and destroyed when the list is compacted outside the loop.
    entry->alive = false;
    // Lowered here rather than in compact(), which never touches the target, so a dead entry may
    // outlast its node.
    --entry->target->scheduledCount_;
    dirty_ = true;
    if (!updating_) {
        compact();
    }
}

void Scheduler::compact() {
    if (!dirty_) {
        return;
    }
    dirty_ = false;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->alive; });
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Entries scheduled during the loop are appended and wait for the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Points at the entry itself, not its slot in the list, because a callback that schedules
        // something can reallocate entries_.
        Entry* entry = entries_[i].get();
        // Testing alive first keeps a dead entry's target from being dereferenced.
        if (!entry->alive || !entry->target->isTicking()) {
            continue;
        }
        if (entry->isUpdate) {
            entry->target->update(dt);
        } else if (entry->interval <= 0) {
            entry->call(dt);
        } else {
            entry->elapsed += dt;
            if (entry->elapsed + kIntervalEpsilon >= entry->interval) {
                const float elapsed = entry->elapsed;
                // Restarts from zero, with no remainder carried over, and fires at most once per
                // frame. With interval 0.5 and dt 0.2 the sum reaches 0.6 on the third frame, and
                // the call receives 0.6.
                entry->elapsed = 0;
                entry->call(elapsed);
            }
        }
    }
    updating_ = false;
    compact();
}

void Scheduler::clear() {
    removeWhere([](const Entry&) { return true; });
}

std::size_t Scheduler::entryCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const std::unique_ptr<Entry>& e) { return e->alive; }));
}

} // namespace engine
