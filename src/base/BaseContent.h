#pragma once

#include "base/Actor.h"
#include "base/ContentFunction.h"

namespace engine {
class Sprite;
}

// A content of a manager with one main picture; counted and searched by its manager.
class BaseContent : public Actor, public ContentFunction {
public:
    bool init() override;

    engine::Size getContentImageSize() const override;
    // A sprite of the file becomes the picture, added as a child.
    void createContentImage(const std::string& fileName) override;
    // The given sprite becomes the picture, added as a child.
    virtual void createContentImage(engine::Sprite* sprite);
};
