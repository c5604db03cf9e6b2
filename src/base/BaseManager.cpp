/*
 * Treats the children that carry the content attribute as contents, collects them, tests them
 * against a point and draws the area clipped to its touch rectangle. Both searches go through
 * getContentChildren and isContentAt, so they agree on what counts as a hit. Drawing and
 * isViewTouch share viewRect; the searches do not test it themselves.
 */
#include "base/BaseManager.h"

#include "base/ContentFunction.h"
#include "data/CommonAttribute.h"
#include "engine/Renderer.h"

namespace {

bool isContent(engine::Node* child) {
    auto* actor = dynamic_cast<Actor*>(child);
    return actor != nullptr && actor->hasAttribute(data::CommonAttribute::ATTR_ACTOR_CONTENT);
}

} // namespace

int BaseManager::getContentChildrenCount() const {
    int count = 0;
    for (engine::Node* child : getChildren()) {
        if (isContent(child)) {
            ++count;
        }
    }
    return count;
}

std::vector<Actor*> BaseManager::getContentChildren() const {
    std::vector<Actor*> contents;
    for (engine::Node* child : getChildren()) {
        if (isContent(child)) {
            // A static_cast is enough because isContent has already checked the type.
            contents.push_back(static_cast<Actor*>(child));
        }
    }
    return contents;
}

engine::Rect BaseManager::viewRect() const {
    const engine::Vec2 centre = getTouchPos();
    const engine::Size size = getTouchSize();
    // The touch position is the centre, so half the size is subtracted: centre (100, 80) with size
    // 60 x 40 gives a rectangle starting at (70, 60).
    return engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width,
                        size.height);
}

bool BaseManager::isViewTouch(engine::Vec2 p) const {
    return viewRect().containsPoint(p);
}

bool BaseManager::isContentAt(Actor* content, engine::Vec2 p) const {
    auto* function = dynamic_cast<ContentFunction*>(content);
    if (function == nullptr || !content->isExist() || !content->isStateRegister()) {
        return false;
    }
    // The content's position is relative to the manager. With the manager at (100, 50), a content
    // at (20, 10) and a 40 x 30 image at scale 0.5, the centre is (120, 60) and the 20 x 15
    // rectangle starts at (110, 52.5).
    engine::Vec2 centre = getPosition() + content->getPosition();
    engine::Size image = function->getContentImageSize();
    float scale = function->getContentImageScale();
    float w = image.width * scale;
    float h = image.height * scale;
    return engine::Rect(centre.x - w / 2, centre.y - h / 2, w, h).containsPoint(p);
}

void BaseManager::searchTouchContent(engine::Vec2 p, const std::string& key) {
    for (Actor* content : getContentChildren()) {
        if (isContentAt(content, p)) {
            // The cast cannot give null here, since isContentAt rejects contents without a
            // ContentFunction. Only the first hit in child order is executed, even where contents
            // overlap.
            dynamic_cast<ContentFunction*>(content)->executeContent(p, key);
            return;
        }
    }
}

std::vector<Actor*> BaseManager::searchTouchContentList(engine::Vec2 p) const {
    std::vector<Actor*> hits;
    for (Actor* content : getContentChildren()) {
        if (isContentAt(content, p)) {
            hits.push_back(content);
        }
    }
    return hits;
}

void BaseManager::visit(engine::Renderer& renderer, const engine::DrawState& state) {
    if (!isVisible()) {
        return;
    }
    // Everything drawn until the matching popScissor is clipped to the view; the early return
    // above comes before the push, so the two stay paired.
    renderer.pushScissor(viewRect());
    TouchArea::visit(renderer, state);
    renderer.popScissor();
}
