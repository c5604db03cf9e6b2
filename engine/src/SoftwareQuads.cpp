#include "SoftwareQuads.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

enum class Direction { Right, Down, Left, Up };

bool near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

Direction directionOf(SDL_FPoint v) {
    if (std::fabs(v.x) >= std::fabs(v.y)) {
        return v.x >= 0 ? Direction::Right : Direction::Left;
    }
    return v.y >= 0 ? Direction::Down : Direction::Up;
}

void drawAsTriangles(SDL_Renderer* sdl, SDL_Texture* texture, const Quad& quad,
                     std::vector<SDL_Vertex>& scratch) {
    int tw = 1;
    int th = 1;
    if (texture != nullptr) {
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    }
    scratch.clear();
    for (int i : {0, 1, 2, 0, 2, 3}) {
        const SDL_FPoint uv{quad.texels[i].x / static_cast<float>(tw),
                            quad.texels[i].y / static_cast<float>(th)};
        scratch.push_back(SDL_Vertex{quad.pixels[i], quad.color, uv});
    }
    SDL_RenderGeometry(sdl, texture, scratch.data(), static_cast<int>(scratch.size()), nullptr, 0);
}

} // namespace

void drawQuadInSoftware(SDL_Renderer* sdl, SDL_Texture* texture, const Quad& quad,
                        std::vector<SDL_Vertex>& scratch) {
    const SDL_FPoint* p = quad.pixels;
    const bool upright = near(p[0].y, p[1].y) && near(p[3].y, p[2].y) && near(p[0].x, p[3].x) &&
                         near(p[1].x, p[2].x);
    const bool quarterTurned = near(p[0].x, p[1].x) && near(p[3].x, p[2].x) &&
                               near(p[0].y, p[3].y) && near(p[1].y, p[2].y);
    if (!upright && !quarterTurned) {
        drawAsTriangles(sdl, texture, quad, scratch);
        return;
    }

    // The pixels whose centres the quad covers.
    const auto [minX, minY, maxX, maxY] = boxOfCorners(p);
    const int left = static_cast<int>(std::lround(minX));
    const int right = static_cast<int>(std::lround(maxX));
    const int top = static_cast<int>(std::lround(minY));
    const int bottom = static_cast<int>(std::lround(maxY));
    const int w = right - left;
    const int h = bottom - top;
    if (w <= 0 || h <= 0) {
        return;
    }
    const SDL_Color c = quad.color;
    if (texture == nullptr) {
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        const SDL_Rect box{left, top, w, h};
        SDL_RenderFillRect(sdl, &box);
        return;
    }

    // The source is what the whole-pixel box shows, found by mapping the box back through the
    // quad; rounding the quad's own texel corners instead could take one texel more or less
    // than the box has pixels when a bar cuts a picture at a fraction of a texel.
    const SDL_FPoint a{p[1].x - p[0].x, p[1].y - p[0].y};
    const SDL_FPoint b{p[3].x - p[0].x, p[3].y - p[0].y};
    const SDL_FPoint ta{quad.texels[1].x - quad.texels[0].x, quad.texels[1].y - quad.texels[0].y};
    const SDL_FPoint tb{quad.texels[3].x - quad.texels[0].x, quad.texels[3].y - quad.texels[0].y};
    const float det = a.x * b.y - a.y * b.x;
    if (std::fabs(det) < 1e-6f) {
        return;
    }
    const auto texelAt = [&](float x, float y) {
        const float dx = x - p[0].x;
        const float dy = y - p[0].y;
        const float alpha = (dx * b.y - dy * b.x) / det;
        const float beta = (a.x * dy - a.y * dx) / det;
        return SDL_FPoint{quad.texels[0].x + alpha * ta.x + beta * tb.x,
                          quad.texels[0].y + alpha * ta.y + beta * tb.y};
    };
    const SDL_FPoint t0 = texelAt(static_cast<float>(left), static_cast<float>(top));
    const SDL_FPoint t1 = texelAt(static_cast<float>(right), static_cast<float>(bottom));
    const float minU = std::min(t0.x, t1.x);
    const float maxU = std::max(t0.x, t1.x);
    const float minV = std::min(t0.y, t1.y);
    const float maxV = std::max(t0.y, t1.y);
    const int sx = static_cast<int>(std::lround(minU));
    const int sy = static_cast<int>(std::lround(minV));
    const SDL_Rect source{sx, sy, static_cast<int>(std::lround(maxU)) - sx,
                          static_cast<int>(std::lround(maxV)) - sy};
    if (source.w <= 0 || source.h <= 0) {
        return;
    }

    // Where the stored picture's x and y axes run on screen gives the turn and the flip: the
    // quad's edges from corner 0 carry texel steps ta and tb.
    const SDL_FPoint xStep = std::fabs(ta.x) > std::fabs(tb.x)
                                 ? SDL_FPoint{ta.x > 0 ? a.x : -a.x, ta.x > 0 ? a.y : -a.y}
                                 : SDL_FPoint{tb.x > 0 ? b.x : -b.x, tb.x > 0 ? b.y : -b.y};
    const SDL_FPoint yStep = std::fabs(ta.y) > std::fabs(tb.y)
                                 ? SDL_FPoint{ta.y > 0 ? a.x : -a.x, ta.y > 0 ? a.y : -a.y}
                                 : SDL_FPoint{tb.y > 0 ? b.x : -b.x, tb.y > 0 ? b.y : -b.y};
    const Direction xAxis = directionOf(xStep);
    const Direction yAxis = directionOf(yStep);
    // A clockwise turn by `angle` sends the stored x axis this way, and its y axis 90° further.
    double angle = 0;
    Direction unflippedY = Direction::Down;
    switch (xAxis) {
    case Direction::Right:
        break;
    case Direction::Down:
        angle = 90;
        unflippedY = Direction::Left;
        break;
    case Direction::Left:
        angle = 180;
        unflippedY = Direction::Up;
        break;
    case Direction::Up:
        angle = 270;
        unflippedY = Direction::Right;
        break;
    }
    int flip = yAxis == unflippedY ? SDL_FLIP_NONE : SDL_FLIP_VERTICAL;
    if (angle == 180) {
        angle = 0;
        flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    }
    SDL_FRect target{static_cast<float>(left), static_cast<float>(top), static_cast<float>(w),
                     static_cast<float>(h)};
    // A quarter turn about the copy's top-left corner keeps every edge on whole pixels (about
    // its centre, boxes of odd and even size would land half a pixel off).
    SDL_FPoint pivot{0, 0};
    if (angle == 90) {
        target = SDL_FRect{static_cast<float>(right), static_cast<float>(top),
                           static_cast<float>(h), static_cast<float>(w)};
    } else if (angle == 270) {
        target = SDL_FRect{static_cast<float>(left), static_cast<float>(bottom),
                           static_cast<float>(h), static_cast<float>(w)};
    }

    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (angle == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(sdl, texture, &source, &target);
    } else {
        SDL_RenderCopyExF(sdl, texture, &source, &target, angle, &pivot,
                          static_cast<SDL_RendererFlip>(flip));
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

} // namespace engine::detail
