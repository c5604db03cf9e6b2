#pragma once

#include "engine/Layer.h"

namespace engine {

// A layer filled with one colour: the visible size unless given a size. The colour's alpha is the
// layer's opacity, so fades act on it like on any node.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);

    // Transparent black.
    bool init() override;
    bool init(Color4B color) { return initWithColor(color); }
    bool init(Color4B color, float width, float height) {
        return initWithColor(color, width, height);
    }
    // Set-up for subclasses (a scene base initialises itself with its colour this way).
    bool initWithColor(Color4B color);
    bool initWithColor(Color4B color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void draw(Renderer& renderer, const AffineTransform& world, float opacity) override;

protected:
    LayerColor() = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
