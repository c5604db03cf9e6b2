#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Per-frame call-backs of nodes: `update(dt)` and named selectors, run in the order they were
// scheduled. A target gets called only while it is running and not paused. Scheduling or
// unscheduling from inside a call-back is safe: a new entry first runs in the next frame, a
// removed one is not called again (not even later in the same frame).
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;
    // `interval` 0 calls every frame; otherwise once the time since the last call has reached
    // `interval`, passing that time. Scheduling a key again only changes its interval.
    void schedule(Node* target, const std::string& key, std::function<void(float)> call,
                  float interval);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    // Update and every selector of the target.
    void unscheduleAll(Node* target);

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);
    // Drops every entry (director reset).
    void clear();
    // Live entries, for tests and statistics.
    std::size_t entryCount() const;

private:
    struct Entry;
    Entry* find(const Node* target, const std::string* key) const;
    void remove(Entry* entry);
    // Removes every live entry `matches` accepts; the list is compacted once, after the walk.
    template <class Match> void removeWhere(Match matches);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    bool updating_ = false;
    bool dirty_ = false;
};

} // namespace engine
