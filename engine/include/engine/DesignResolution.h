#pragma once

#include "engine/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
    // The whole design area is visible, scaled uniformly; bars fill the rest of the window.
    ShowAll,
};

// Where a design area lands in a window under the show-all policy. Window pixels count from
// the top left; design points from the bottom left.
struct ShowAllMapping {
    float scale = 1;
    // The design area in window pixels, top-left origin.
    Rect viewport;

    static ShowAllMapping compute(Size design, Size window);
    Vec2 windowToDesign(Vec2 windowPixel) const;
    Vec2 designToWindow(Vec2 designPoint) const;

    Size design;
};

} // namespace engine
