#pragma once

#include "base/Actor.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class Touch;
}
class TouchActor;

namespace lib {

// The touch dispatcher of a scene layer: hands every touch of every event, unfiltered, to every
// registered touch actor in registration order. Nobody consumes a touch.
class BaseCheckTouch : public Actor {
public:
    static constexpr int TOUCH_BEGIN = 0;
    static constexpr int TOUCH_MOVE = 1;
    static constexpr int TOUCH_END = 2;

    static BaseCheckTouch* create();
    bool init() override;

    void addTouch(TouchActor* actor);
    // Drops every registered actor marked as no longer existing.
    void touchDestory();
    void touchActor(const std::vector<engine::Touch*>& touches, int kind);
    std::size_t getTouchActorCount() const { return actors_.size(); }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    // A touch the system took away ends like a lifted finger: a held button must let go.
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

private:
    std::vector<engine::RefPtr<TouchActor>> actors_;
};

} // namespace lib
