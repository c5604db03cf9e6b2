#pragma once

#include "base/TouchArea.h"

#include <string>
#include <vector>

class Actor;

// Holds the contents of one group, draws them clipped to its touch area and finds the content
// under a touch.
class BaseManager : public TouchArea {
public:
    // Children carrying ATTR_ACTOR_CONTENT.
    int getContentChildrenCount() const;
    std::vector<Actor*> getContentChildren() const;
    // p lies in the manager's touch rectangle.
    bool isViewTouch(engine::Vec2 p) const;
    // The first existing, active content under p (child order) gets executeContent(p, key).
    void searchTouchContent(engine::Vec2 p, const std::string& key);
    std::vector<Actor*> searchTouchContentList(engine::Vec2 p) const;

    // Clips itself and its children to the touch rectangle; draws nothing when hidden.
    void visit(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    // The touch rectangle: the touch size around the touch position.
    engine::Rect viewRect() const;
    bool isContentAt(Actor* content, engine::Vec2 p) const;
};
