/*
 * Paints a plain rectangle over the node's content size. The fill colour is split on the way in:
 * red, green and blue become the node's colour and alpha its opacity, and draw() joins them again
 * on each frame, so later changes to either show without further work.
 */
#include "engine/LayerColor.h"

#include "engine/Renderer.h"

#include <cmath>

namespace engine {

LayerColor* LayerColor::create() {
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(Color4B color) {
    return createAutoreleased<LayerColor>(color);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return createAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init() {
    return initWithColor(Color4B{0, 0, 0, 0});
}

bool LayerColor::initWithColor(Color4B color) {
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    if (!initWithColor(color)) {
        return false;
    }
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) {
    setContentSize(Size(width, getContentSize().height));
}

void LayerColor::changeHeight(float height) {
    setContentSize(Size(getContentSize().width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world, float opacity) {
    const Color3B c = getColor();
    // The argument carries only what the parents contribute, so the layer's own opacity is
    // multiplied in here. With an opacity of 128 and a factor of 0.5 the alpha is 64.
    const auto alpha = static_cast<std::uint8_t>(std::lround(getOpacity() * opacity));
    renderer.fillRect(Rect(Vec2(), getContentSize()), world, Color4B{c.r, c.g, c.b, alpha});
}

} // namespace engine
