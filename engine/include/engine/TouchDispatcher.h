#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class TouchDelegate;

// Hands touch events to the registered receivers in priority order (lower numbers first, equal
// priorities in order of registration). The runner and tests feed it with touch ids and design
// points. Receivers added or removed while an event is handed out are safe: a new one sees the
// next event, a removed one sees nothing more.
class TouchDispatcher {
public:
    using TouchPoints = std::vector<std::pair<int, Vec2>>;

    TouchDispatcher() = default;
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Registers a standard (non-swallowing) receiver; registering it again changes its priority.
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const TouchDelegate* delegate) const;

    // A touch that lands again under an id still down starts over as a new touch.
    void touchesBegan(const TouchPoints& points);
    // Ids that are not down are ignored.
    void touchesMoved(const TouchPoints& points);
    void touchesEnded(const TouchPoints& points);
    // The system took the touches away (a call, the app leaving): receivers are told, so that a
    // button held down lets go instead of acting for a finger that is gone.
    void touchesCancelled(const TouchPoints& points);

    // Stops handing events out (touches are still tracked), e.g. while the director is stopped.
    void setDispatchEvents(bool dispatch) { dispatchEvents_ = dispatch; }
    bool isDispatchEvents() const { return dispatchEvents_; }
    std::size_t activeTouchCount() const { return active_.size(); }
    // Forgets every touch and receiver (director reset).
    void clear();

private:
    enum class Kind { Began, Moved, Ended, Cancelled };
    struct Entry {
        TouchDelegate* delegate;
        int priority;
        unsigned order;
        bool alive;
    };
    Touch* findActive(int id) const;
    void forget(int id);
    // Moves the touches of `points` that are down to their new locations (and forgets them when
    // `lifted`); `keep` holds them through the event.
    std::vector<Touch*> moveActive(const TouchPoints& points, bool lifted,
                                   std::vector<RefPtr<Touch>>& keep);
    void dispatch(Kind kind, const std::vector<Touch*>& touches);
    void insertEntry(TouchDelegate* delegate, int priority);
    void compactEntries();

    std::vector<Entry> entries_;
    // Index of the first entry added during the event under way (none: the largest size_t).
    std::size_t pendingFrom_ = static_cast<std::size_t>(-1);
    std::vector<RefPtr<Touch>> active_;
    unsigned nextOrder_ = 0;
    int dispatching_ = 0;
    bool dirty_ = false;
    bool dispatchEvents_ = true;
};

} // namespace engine
