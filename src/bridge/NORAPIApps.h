#pragma once

#include "base/Actor.h"

// The native frame around the maker's more-apps list: a backdrop and a close button. Creating it
// shows the Java list; close() removes both the list and the frame, and the list never outlives
// the frame: however the frame leaves the screen (its own button, its scene popped or replaced),
// the list is closed once.
class NORAPIApps : public Actor {
public:
    static NORAPIApps* create();
    bool init() override;

    void close();
    bool isClosed() const { return closed_; }
    void onExit() override;

private:
    void closeList();

    bool closed_ = false;
};
