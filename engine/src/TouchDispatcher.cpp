/*
 * Turns touch points into Touch objects and hands each batch to the registered receivers in
 * priority order. A began event stores new touches in active_; later events find them there by id
 * and move them, and ended or cancelled ones leave the list before receivers hear of it. Receivers
 * may come and go inside a callback: while dispatching_ is above zero, entries_ is only appended
 * to or marked dead, and the outermost dispatch tidies it afterwards.
 */
#include "engine/TouchDispatcher.h"

#include "engine/Touch.h"
#include "engine/TouchDelegate.h"

#include <algorithm>

namespace engine {

namespace {

// Receivers are kept sorted by priority, then by order of registration.
constexpr auto kComesBefore = [](const auto& a, const auto& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
};

} // namespace

TouchDispatcher::~TouchDispatcher() = default;

// Needs entries_ sorted, so it is used only outside a dispatch. The new entry has the latest order
// number and lands after its equals: with priorities 0, 5, 5, a new 0 goes second.
void TouchDispatcher::insertEntry(TouchDelegate* delegate, int priority) {
    Entry entry{delegate, priority, nextOrder_++, true};
    entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), entry, kComesBefore), entry);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    if (delegate == nullptr) {
        return;
    }
    // A receiver registered again moves to its new priority instead of being called twice.
    removeDelegate(delegate);
    if (dispatching_ > 0) {
        // Inserting would shift the entries being walked; the new entry goes after them and is
        // not alive for the event under way (it is sorted in when the event is over).
        entries_.push_back(Entry{delegate, priority, nextOrder_++, true});
        dirty_ = true;
        // Keeps the index of the first waiting entry. With three entries, additions during an
        // event land at 3 and 4 and this stays 3, so a nested event also stops before them.
        pendingFrom_ = std::min(pendingFrom_, entries_.size() - 1);
        return;
    }
    insertEntry(delegate, priority);
}

// During a dispatch the entry is only marked dead: the indices being walked stay valid, and a
// receiver not yet reached is skipped.
void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    for (Entry& entry : entries_) {
        if (entry.alive && entry.delegate == delegate) {
            entry.alive = false;
            dirty_ = true;
        }
    }
    if (dispatching_ == 0) {
        compactEntries();
    }
}

void TouchDispatcher::removeAllDelegates() {
    for (Entry& entry : entries_) {
        entry.alive = false;
    }
    dirty_ = true;
    if (dispatching_ == 0) {
        compactEntries();
    }
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [delegate](const Entry& e) { return e.alive && e.delegate == delegate; });
}

void TouchDispatcher::compactEntries() {
    if (!dirty_) {
        return;
    }
    dirty_ = false;
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        if (entry.alive) {
            kept.push_back(entry);
        }
    }
    // Entries appended during a dispatch get their sorted place here.
    std::stable_sort(kept.begin(), kept.end(), kComesBefore);
    entries_.swap(kept);
    // The largest index means nothing is waiting, so dispatch takes the whole list.
    pendingFrom_ = static_cast<std::size_t>(-1);
}

Touch* TouchDispatcher::findActive(int id) const {
    for (const RefPtr<Touch>& touch : active_) {
        if (touch->getId() == id) {
            return touch.get();
        }
    }
    return nullptr;
}

void TouchDispatcher::forget(int id) {
    std::erase_if(active_, [id](const RefPtr<Touch>& t) { return t->getId() == id; });
}

void TouchDispatcher::dispatch(Kind kind, const std::vector<Touch*>& touches) {
    if (touches.empty() || !dispatchEvents_) {
        return;
    }
    ++dispatching_;
    // Receivers registered during this event sit beyond `limit` and wait for the next one.
    const std::size_t limit = std::min(entries_.size(), pendingFrom_);
    for (std::size_t i = 0; i < limit; ++i) {
        if (!entries_[i].alive) {
            continue;
        }
        // Copied out, because a callback may append to entries_ and move its storage.
        TouchDelegate* delegate = entries_[i].delegate;
        if (!delegate->isTouchReceiving()) {
            continue;
        }
        // Keep the receiver alive while it handles the event, even if it removes itself.
        RefPtr<Ref> keep(delegate->touchDelegateObject());
        switch (kind) {
        case Kind::Began:
            delegate->onTouchesBegan(touches);
            break;
        case Kind::Moved:
            delegate->onTouchesMoved(touches);
            break;
        case Kind::Ended:
            delegate->onTouchesEnded(touches);
            break;
        case Kind::Cancelled:
            delegate->onTouchesCancelled(touches);
            break;
        }
    }
    --dispatching_;
    if (dispatching_ == 0) {
        compactEntries();
    }
}

void TouchDispatcher::touchesBegan(const TouchPoints& points) {
    std::vector<RefPtr<Touch>> keep;
    std::vector<Touch*> touches;
    for (const auto& [id, location] : points) {
        // An id that begins again replaces its old touch, so active_ holds one touch per id.
        forget(id);
        RefPtr<Touch> touch(Touch::create(id, location));
        active_.push_back(touch);
        keep.push_back(touch);
        touches.push_back(touch.get());
    }
    dispatch(Kind::Began, touches);
}

// Moves the known touches and skips ids that are not active. The returned pointers are plain, so
// the caller must hold `keep` until the dispatch is over: a lifted touch has already left active_,
// and a receiver may call clear().
std::vector<Touch*> TouchDispatcher::moveActive(const TouchPoints& points, bool lifted,
                                                std::vector<RefPtr<Touch>>& keep) {
    std::vector<Touch*> touches;
    for (const auto& [id, location] : points) {
        if (Touch* touch = findActive(id)) {
            touch->moveTo(location);
            keep.emplace_back(touch);
            touches.push_back(touch);
            if (lifted) {
                forget(id);
            }
        }
    }
    return touches;
}

void TouchDispatcher::touchesMoved(const TouchPoints& points) {
    std::vector<RefPtr<Touch>> keep;
    dispatch(Kind::Moved, moveActive(points, false, keep));
}

void TouchDispatcher::touchesEnded(const TouchPoints& points) {
    std::vector<RefPtr<Touch>> keep;
    dispatch(Kind::Ended, moveActive(points, true, keep));
}

void TouchDispatcher::touchesCancelled(const TouchPoints& points) {
    std::vector<RefPtr<Touch>> keep;
    dispatch(Kind::Cancelled, moveActive(points, true, keep));
}

void TouchDispatcher::clear() {
    active_.clear();
    removeAllDelegates();
}

} // namespace engine
