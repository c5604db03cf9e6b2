/*
 * Fits a fixed design area into a window at one uniform scale, centred with bars on the spare
 * sides, and converts points both ways, flipping y between the two.
 */
#include "engine/DesignResolution.h"

#include <algorithm>

namespace engine {

ShowAllMapping ShowAllMapping::compute(Size designSize, Size window) {
    ShowAllMapping m;
    m.design = designSize;
    if (designSize.width <= 0 || designSize.height <= 0 || window.width <= 0 ||
        window.height <= 0) {
        // Nothing sensible to fit (a minimised window): map one to one.
        m.viewport = Rect(Vec2(0, 0), designSize);
        return m;
    }
    // The smaller ratio keeps the whole design visible: 640 x 960 in a 1280 x 960 window gives
    // min(2, 1) = 1 and a viewport starting at x = 320.
    m.scale = std::min(window.width / designSize.width, window.height / designSize.height);
    const float w = designSize.width * m.scale;
    const float h = designSize.height * m.scale;
    m.viewport = Rect((window.width - w) / 2, (window.height - h) / 2, w, h);
    return m;
}

Vec2 ShowAllMapping::windowToDesign(Vec2 windowPixel) const {
    return Vec2((windowPixel.x - viewport.origin.x) / scale,
                design.height - (windowPixel.y - viewport.origin.y) / scale);
}

Vec2 ShowAllMapping::designToWindow(Vec2 designPoint) const {
    return Vec2(viewport.origin.x + designPoint.x * scale,
                viewport.origin.y + (design.height - designPoint.y) * scale);
}

} // namespace engine
