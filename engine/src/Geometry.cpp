/*
 * Computes vector lengths and combines, inverts and applies 2D affine transforms. A point (x, y)
 * goes to (a*x + c*y + tx, b*x + d*y + ty), and the formulas here all keep to that layout.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

AffineTransform AffineTransform::after(const AffineTransform& first) const {
    // (this ∘ first)(p) = this(first(p)).
    AffineTransform r;
    r.a = a * first.a + c * first.b;
    r.b = b * first.a + d * first.b;
    r.c = a * first.c + c * first.d;
    r.d = b * first.c + d * first.d;
    // The first shift passes through this transform's scale before its own shift is added: scale 2
    // with tx 10 after a shift of 3 gives 2*3 + 10 = 16.
    r.tx = a * first.tx + c * first.ty + tx;
    r.ty = b * first.tx + d * first.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverted() const {
    const float det = a * d - b * c;
    if (det == 0) {
        // A node scaled to zero has no inverse; map everything to its origin rather than to NaN.
        return AffineTransform{0, 0, 0, 0, 0, 0};
    }
    const float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // With a = d = 2 and tx = 10, inv is 0.25 and this gives -20 * 0.25 = -5, undoing 2x + 10.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

Rect AffineTransform::applyToRect(const Rect& rect) const {
    const Vec2 corners[4] = {apply(rect.origin), apply(Vec2(rect.getMaxX(), rect.getMinY())),
                             apply(Vec2(rect.getMaxX(), rect.getMaxY())),
                             apply(Vec2(rect.getMinX(), rect.getMaxY()))};
    // Starts from a real corner, since starting from zero would stretch the box to the origin.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& corner : corners) {
        x0 = std::min(x0, corner.x);
        x1 = std::max(x1, corner.x);
        y0 = std::min(y0, corner.y);
        y1 = std::max(y1, corner.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

} // namespace engine
