#pragma once

#include "base/Actor.h"

// The native frame around the maker's more-apps list: a backdrop and a close button. Creating it
// shows the Java list; close() removes both the list and the frame.
class NORAPIApps : public Actor {
public:
    static NORAPIApps* create();
    bool init() override;

    void close();
    bool isClosed() const { return closed_; }

private:
    bool closed_ = false;
};
