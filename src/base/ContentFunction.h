#pragma once

#include "engine/Geometry.h"

#include <string>

namespace engine {
class Action;
class Node;
} // namespace engine

// A content with one main picture, which its manager measures when searching for a touch.
class ContentFunction {
public:
    virtual ~ContentFunction() = default;

    // Acts on a tap at `p`; `key` names the kind of touch ("End" for a lift).
    virtual void executeContent(engine::Vec2 p, const std::string& key) = 0;
    // (0, 0) without a picture.
    virtual engine::Size getContentImageSize() const;
    // 1 without a picture.
    virtual float getContentImageScale() const;
    // Runs the action on the picture, if there is one.
    virtual void runContentImageAction(engine::Action* action);
    virtual void createContentImage(const std::string& fileName) = 0;

    void initContent() { contentImage_ = nullptr; }
    engine::Node* getContentImage() const { return contentImage_; }

protected:
    // The picture is a child of the content, which owns it; this is only a view.
    void setContentImage(engine::Node* image) { contentImage_ = image; }

private:
    engine::Node* contentImage_ = nullptr;
};
