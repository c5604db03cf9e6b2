/*
 * Draws textured and plain quads with an SDL renderer, on a window or an off-screen surface, from
 * coordinates whose y axis points up. A draw call becomes a quad in target pixels; addQuad gathers
 * neighbours with the same texture and flush closes such a run as a batch. Inside a render target,
 * or with fill saving off, a batch is drawn at once; otherwise it waits in the screen frame until
 * drawScreenFrame draws it straight, through the frame cache, or leaves a software window as it
 * is. beginFrame and endFrame enclose a frame, and operations that change the target or read
 * pixels draw the waiting part first.
 */
#include "engine/Renderer.h"

#include "engine/Log.h"

#include "RendererImpl.h"
#include "SoftwareQuads.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine {

namespace {

// The renderer whose create() succeeded last; not owned. Its destructor resets the pointer only
// while it still points there, so destroying an older renderer leaves a newer one current.
Renderer* currentRenderer = nullptr;

// A software window draws again in full once the window system may have lost its pixels.
int watchWindow(void* data, SDL_Event* event) {
    auto* impl = static_cast<detail::RendererImpl*>(data);
    if (event->type == SDL_WINDOWEVENT && impl->window != nullptr &&
        event->window.windowID == SDL_GetWindowID(impl->window)) {
        switch (event->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Makes drawOrKeepWindow draw the next frame in full and endFrame present the whole
            // window, not just changed rectangles.
            impl->keptWindow.stale = true;
            break;
        default:
            break;
        }
    }
    // SDL ignores the result of an event watch; this does not filter the event.
    return 1;
}

// `empty` is written on each call. Rectangles that merely touch share no pixel and count as empty.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b, bool& empty) {
    SDL_Rect out{0, 0, 0, 0};
    empty = SDL_IntersectRect(&a, &b, &out) == SDL_FALSE;
    return out;
}

} // namespace

namespace detail {

// Rounds the edges, not the size, so two areas that share an edge meet without a gap or overlap.
// For example x from 10.4 to 20.6 gives left 10, right 21 and width 11. Edges given in the wrong
// order come out as an empty clip.
ClipRect ClipRect::between(float x0, float y0, float x1, float y1) {
    const int left = static_cast<int>(std::lround(x0));
    const int top = static_cast<int>(std::lround(y0));
    const int right = static_cast<int>(std::lround(x1));
    const int bottom = static_cast<int>(std::lround(y1));
    ClipRect clip;
    clip.rect = SDL_Rect{left, top, right - left, bottom - top};
    clip.empty = clip.rect.w <= 0 || clip.rect.h <= 0;
    return clip;
}

// The order matters. The event watch holds a pointer to this object and goes first; the SDL
// renderer goes before the surface or window it draws into, and the video subsystem is shut down
// last. Members still null are passed over, so a half-built renderer can be destroyed too.
RendererImpl::~RendererImpl() {
    SDL_DelEventWatch(watchWindow, this);
    // Every uploaded copy dies with the SDL renderer; their textures may upload again elsewhere.
    for (TextureData* data : uploads) {
        data->texture = nullptr;
        data->owner = nullptr;
    }
    uploads.clear();
    targets.clear();
    if (cache.texture != nullptr) {
        SDL_DestroyTexture(cache.texture);
        cache.texture = nullptr;
    }
    if (sdl != nullptr) {
        SDL_DestroyRenderer(sdl);
    }
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    if (videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Must run while data->texture still holds the pointer, since that is what is looked up. The frame
// comparison knows textures by address, and a later texture may get the same address; the new
// epoch makes the next frame count as not comparable.
void RendererImpl::forget(TextureData* data) {
    uploads.erase(data);
    if (cache.uses.count(data->texture) != 0) {
        ++cache.epoch;
    }
}

// Gives this renderer's copy of a texture, uploading it on first use or when the present copy
// belongs to another renderer. Null means nothing can be drawn: no data, a foreign render target,
// no pixels, or a failed upload.
SDL_Texture* RendererImpl::textureFor(Texture2D* texture) {
    TextureData* data = texture->data();
    if (data == nullptr) {
        return nullptr;
    }
    if (data->texture != nullptr && data->owner == this) {
        return data->texture;
    }
    if (data->target) {
        return nullptr; // a render target of another (or a destroyed) renderer
    }
    data->dropUpload();
    // When pixelsOf sets this, the surface is temporary and is freed here once the upload has
    // copied it.
    SDL_Surface* scratch = nullptr;
    SDL_Surface* pixels = pixelsOf(*data, scratch);
    if (pixels == nullptr) {
        return nullptr;
    }
    SDL_Texture* uploaded = SDL_CreateTextureFromSurface(sdl, pixels);
    if (scratch != nullptr) {
        SDL_FreeSurface(scratch);
    }
    if (uploaded == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(uploaded, scaleMode);
    data->texture = uploaded;
    data->owner = this;
    uploads.insert(data);
    // One copy of a picture is enough: the renderer's. The file has the pixels for later.
    if (!data->sourcePath.empty() && data->surface != nullptr) {
        SDL_FreeSurface(data->surface);
        data->surface = nullptr;
    }
    return uploaded;
}

// Flips y, as SDL's runs down. In a target one unit is one pixel. On the screen, a design of
// 800x600 in an output of 1600x1400 has scale 2 and a viewport starting at y 100, so the point
// (10, 590) lands on pixel (20, 120).
SDL_FPoint RendererImpl::toPixel(Vec2 p) const {
    if (!targets.empty()) {
        const float height = targets.back().texture->getContentSize().height;
        return {p.x, height - p.y};
    }
    return {viewport.origin.x + p.x * scale, viewport.origin.y + (design.height - p.y) * scale};
}

void RendererImpl::refreshOutput() {
    int w = 0;
    int h = 0;
    // While a render target is set SDL reports that target's size, so the last known screen size
    // is kept until the targets are closed.
    if (targets.empty() && SDL_GetRendererOutputSize(sdl, &w, &h) == 0) {
        output = Size(static_cast<float>(w), static_cast<float>(h));
    }
    // Without a design size of its own the design follows the output, which gives scale 1 and no
    // bars.
    if (!designSet) {
        design = output;
    }
    // A zero size, as of a window with no area, would divide by zero or give a scale of zero, by
    // which other code divides.
    if (design.width <= 0 || design.height <= 0 || output.width <= 0 || output.height <= 0) {
        scale = 1;
        viewport = Rect(0, 0, output.width, output.height);
        return;
    }
    // Show-all: the whole design area, as large as fits, centred; bars elsewhere.
    scale = std::min(output.width / design.width, output.height / design.height);
    // With an output of 1000x600 and a design of 400x300 the scale is min(2.5, 2) = 2; the view is
    // 800x600 and starts at x 100, between two bars 100 pixels wide.
    const float w2 = design.width * scale;
    const float h2 = design.height * scale;
    viewport = Rect((output.width - w2) / 2, (output.height - h2) / 2, w2, h2);
}

// Leaves one entry, the design area, and drops any scissor still pushed. flush takes a stack of
// size one to mean that no scissor is active.
void RendererImpl::resetScreenClips() {
    screenClips.assign(1, ClipRect::between(viewport.getMinX(), viewport.getMinY(),
                                            viewport.getMaxX(), viewport.getMaxY()));
}

// An empty clip switches clipping off instead of passing SDL a rectangle without area. That works
// because addQuad drops quads while the top entry is empty, so none is drawn unclipped.
void RendererImpl::applyClip() {
    const std::vector<ClipRect>& stack = clips();
    if (stack.empty() || stack.back().empty) {
        SDL_RenderSetClipRect(sdl, nullptr);
        return;
    }
    SDL_RenderSetClipRect(sdl, &stack.back().rect);
}

void RendererImpl::currentTargetSize(int& width, int& height) const {
    if (targets.empty()) {
        width = static_cast<int>(output.width);
        height = static_cast<int>(output.height);
    } else {
        width = targets.back().texture->getPixelsWide();
        height = targets.back().texture->getPixelsHigh();
    }
}

// Both the flag and the owner must match: an SDL texture can be bound only by the SDL renderer
// that made it. A target whose renderer was destroyed has a null owner and fails too.
bool RendererImpl::ownsTarget(const Texture2D* texture) const {
    return texture != nullptr && texture->data() != nullptr && texture->data()->target &&
           texture->data()->owner == this;
}

namespace {

// A thousandth of a pixel absorbs the rounding of a transform while telling real slants apart.
bool near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

} // namespace

// True only when the quad surely replaces every pixel of the area, because flush then discards
// what lies beneath. A doubtful case answers false, which costs some drawing but no pixels.
bool RendererImpl::covers(const Quad& quad, bool textured, bool opaqueTexture,
                          const ClipRect& area) const {
    if (quad.color.a != 255 || (textured && !opaqueTexture) || area.empty) {
        return false;
    }
    // Corners run around the quad from the picture's bottom-left. Upright, 0 and 1 share a y;
    // after a quarter turn they share an x. Mirrored quads pass as well, and other angles do not.
    const SDL_FPoint* p = quad.pixels;
    const bool upright = near(p[0].y, p[1].y) && near(p[3].y, p[2].y) && near(p[0].x, p[3].x) &&
                         near(p[1].x, p[2].x);
    const bool quarterTurned = near(p[0].x, p[1].x) && near(p[3].x, p[2].x) &&
                               near(p[0].y, p[3].y) && near(p[1].y, p[2].y);
    if (!upright && !quarterTurned) {
        return false;
    }
    if (textured) {
        // A source beyond the picture is cut to it, and the quad with it.
        for (const SDL_FPoint& t : quad.texels) {
            if (t.x < -1e-3f || t.y < -1e-3f || t.x > batchTextureSize.width + 1e-3f ||
                t.y > batchTextureSize.height + 1e-3f) {
                return false;
            }
        }
    }
    const auto [minX, minY, maxX, maxY] = boxOfCorners(p);
    // Both back-ends fill a pixel when its centre lies inside the quad; a centre on an edge is
    // not counted as inside, to be safe.
    constexpr float kInside = 0.5f - 1e-3f;
    // For an area from x 0 to 100 the outer pixel centres are 0.5 and 99.5, so the quad must start
    // below 0.499 and end beyond 99.501.
    const SDL_Rect& r = area.rect;
    return minX < static_cast<float>(r.x) + kInside && minY < static_cast<float>(r.y) + kInside &&
           maxX > static_cast<float>(r.x + r.w) - kInside &&
           maxY > static_cast<float>(r.y + r.h) - kInside;
}

// One geometry call has one blend mode, so a single translucent quad makes the whole batch blend.
// With fill saving off no batch is solid.
bool RendererImpl::batchSolid(const Batch& batch, const Quad* batchQuads) const {
    bool solid = saveFill && (batch.texture == nullptr || batch.opaqueTexture);
    for (std::size_t q = 0; solid && q < batch.count; ++q) {
        solid = batchQuads[q].color.a == 255;
    }
    return solid;
}

// Draws a batch with the clip and target already set by the caller. `forceSolid` is for drawing
// part of a batch: the part must use the mode chosen for the whole, not one worked out from the
// quads picked. The software path decides quad by quad and does not use it.
void RendererImpl::submit(const Batch& batch, const Quad* batchQuads, const bool* forceSolid) {
    // An opaque quad at full alpha gives the same pixels blended or not; unblended it costs a
    // plain copy instead of a read, mix and write of every pixel.
    const bool opaqueSource = saveFill && (batch.texture == nullptr || batch.opaqueTexture);
    const auto setBlend = [&](bool solid) {
        const SDL_BlendMode mode = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (batch.texture != nullptr) {
            SDL_SetTextureBlendMode(batch.texture, mode);
        } else {
            // Untextured quads blend with the draw blend mode.
            SDL_SetRenderDrawBlendMode(sdl, mode);
        }
    };
    if (softwareRaster) {
        // SDL's software triangle filler samples textures inexactly (texel rows and columns
        // slip at the edges), so quads go to the software renderer in the exact form it has
        // for them; see SoftwareQuads.h.
        for (std::size_t i = 0; i < batch.count; ++i) {
            setBlend(opaqueSource && batchQuads[i].color.a == 255);
            drawQuadInSoftware(sdl, batch.texture, batchQuads[i], vertices);
        }
    } else {
        vertices.clear();
        // SDL_RenderGeometry wants texture coordinates from 0 to 1: texel 32 of a texture 128 wide
        // becomes 0.25. Untextured batches have size zero, and dividing by 1 keeps their
        // coordinates finite.
        const float tw = batch.textureSize.width > 0 ? batch.textureSize.width : 1;
        const float th = batch.textureSize.height > 0 ? batch.textureSize.height : 1;
        for (std::size_t q = 0; q < batch.count; ++q) {
            const Quad& quad = batchQuads[q];
            // Two triangles that share the diagonal from corner 0 to corner 2.
            for (int i : {0, 1, 2, 0, 2, 3}) {
                const SDL_FPoint uv{quad.texels[i].x / tw, quad.texels[i].y / th};
                vertices.push_back(SDL_Vertex{quad.pixels[i], quad.color, uv});
            }
        }
        setBlend(forceSolid != nullptr ? *forceSolid : batchSolid(batch, batchQuads));
        SDL_RenderGeometry(sdl, batch.texture, vertices.data(), static_cast<int>(vertices.size()),
                           nullptr, 0);
    }
    // The blend mode belongs to the texture and outlasts this call, so it goes back to the mode
    // set when the texture was made.
    if (batch.texture != nullptr) {
        SDL_SetTextureBlendMode(batch.texture, SDL_BLENDMODE_BLEND);
    }
}

// Closes the current run of quads. Batches are counted here, before any are skipped or repeated,
// so the draw call count is the number of runs and not of SDL calls.
void RendererImpl::flush() {
    if (quads.empty()) {
        return;
    }
    ++drawCalls;
    Batch batch;
    batch.texture = batchTexture;
    batch.textureSize = batchTextureSize;
    batch.opaqueTexture = batchOpaque;
    batch.count = quads.size();
    // In a target, or with no screen frame open, nothing is deferred: SDL's current target and
    // clip are already the right ones.
    if (!targets.empty() || !screen.open) {
        submit(batch, quads.data());
        quads.clear();
        return;
    }
    // On the screen: the last quad that hides the whole design area ends everything before it.
    batch.clip = screenClips.back();
    // Searching backwards finds the last covering quad. With 10 quads waiting on the screen and 5
    // in this run, a cover at index 3 skips 10 + 3 = 13 quads and keeps the last two of the run.
    std::size_t from = 0;
    // Under a scissor a quad can hide at most the clipped part, so what was drawn outside it must
    // stay.
    if (screenClips.size() == 1) {
        for (std::size_t k = quads.size(); k-- > 0;) {
            if (covers(quads[k], batchTexture != nullptr, batchOpaque, batch.clip)) {
                quadsSkipped += static_cast<int>(screen.quads.size() + k);
                screen.quads.clear();
                screen.batches.clear();
                // Only pending when the design area is the whole output.
                screen.clearPending = false;
                from = k;
                break;
            }
        }
    }
    // Taken before the quads are appended: it is the index of this batch's first quad in the
    // shared list.
    batch.first = screen.quads.size();
    batch.count = quads.size() - from;
    screen.quads.insert(screen.quads.end(), quads.begin() + static_cast<std::ptrdiff_t>(from),
                        quads.end());
    screen.batches.push_back(batch);
    quads.clear();
}

// Draws what waits for the screen and empties the lists; the frame stays open, so more may follow
// as a later part. With a target open it just flushes, because beginTarget has already drawn the
// screen's share.
void RendererImpl::drawScreenFrame() {
    flush();
    if (!targets.empty()) {
        return;
    }
    // Only the first part starts from the frame's background, so only it can be compared with the
    // previous frame. A frame split by a target or a read-back draws its later parts straight.
    const bool first = screen.open && !screen.drawnOnce;
    if (screen.open) {
        screen.drawnOnce = true;
    }
    if (keptWindow.on) {
        if (first) {
            drawOrKeepWindow();
        } else {
            // After a first part left as it was, the window holds exactly its pixels (the last
            // frame was that part alone), so what comes after draws over them as it would.
            keptWindow.laterParts = keptWindow.laterParts || !screen.batches.empty() ||
                                    screen.clearPending || screen.barsPending;
            drawStraight();
        }
        screen.quads.clear();
        screen.batches.clear();
        // Drawing left the clip of the last batch set; direct drawing that follows needs the
        // current one.
        applyClip();
        return;
    }
    // When drawThroughCache returns false it has drawn nothing, so falling through to drawStraight
    // does not draw the frame twice.
    if (first && cache.on && drawThroughCache()) {
        screen.clearPending = false;
        screen.quads.clear();
        screen.batches.clear();
        applyClip();
        return;
    }
    drawStraight();
    screen.quads.clear();
    screen.batches.clear();
    applyClip();
}

namespace {

// Exact comparison on purpose: any difference may change a pixel. A coordinate that is not a
// number differs even from itself, so its quad counts as changed in every frame.
bool same(const SDL_FPoint& a, const SDL_FPoint& b) {
    return a.x == b.x && a.y == b.y;
}

bool same(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Textures are compared by address, not content; a texture that is freed or drawn into is reported
// through the cache's epoch instead.
bool same(const DrawnQuad& a, const DrawnQuad& b) {
    if (a.texture != b.texture || a.solid != b.solid || !same(a.clip, b.clip) ||
        !same(a.quad.color, b.quad.color)) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (!same(a.quad.pixels[i], b.quad.pixels[i]) ||
            !same(a.quad.texels[i], b.quad.texels[i])) {
            return false;
        }
    }
    return true;
}

// The pixels a quad can touch, with a pixel to spare for filtering, inside its clip.
SDL_Rect boxOf(const DrawnQuad& d) {
    const SDL_FPoint* p = d.quad.pixels;
    const auto [minX, minY, maxX, maxY] = boxOfCorners(p);
    if (!(minX <= maxX && minY <= maxY)) {
        return d.clip; // not a number somewhere: the whole clip
    }
    // Converting a float beyond the range of int is undefined, so far-off corners are first pulled
    // to plus or minus 16777216. That also leaves room for the subtraction that gives the width.
    const float limit = 1 << 24;
    const auto edge = [&](float v) { return static_cast<int>(std::clamp(v, -limit, limit)); };
    // For x from 10.2 to 20.6 the left edge is 10 - 1 = 9 and the right edge 21 + 1 = 22, a width
    // of 13.
    const int left = edge(std::floor(minX)) - 1;
    const int top = edge(std::floor(minY)) - 1;
    const SDL_Rect box{left, top, edge(std::ceil(maxX)) + 1 - left,
                       edge(std::ceil(maxY)) + 1 - top};
    SDL_Rect out{0, 0, 0, 0};
    if (SDL_IntersectRect(&box, &d.clip, &out) == SDL_FALSE) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return out;
}

SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// Adds a rectangle to a set of disjoint ones, joining those it overlaps; past a few rectangles
// one box holds them all (fewer passes over the quads).
void addDamage(std::vector<SDL_Rect>& damage, SDL_Rect rect) {
    if (rect.w <= 0 || rect.h <= 0) {
        return;
    }
    for (std::size_t i = 0; i < damage.size();) {
        if (SDL_HasIntersection(&damage[i], &rect) == SDL_TRUE) {
            rect = unionOf(damage[i], rect);
            damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(i));
            // The joined rectangle is larger and may now overlap ones already passed, so the
            // search starts again. The set has to stay disjoint because compareWithLast adds up
            // the areas.
            i = 0;
        } else {
            ++i;
        }
    }
    damage.push_back(rect);
    constexpr std::size_t kMostRects = 8;
    if (damage.size() > kMostRects) {
        SDL_Rect all = damage.front();
        for (const SDL_Rect& r : damage) {
            all = unionOf(all, r);
        }
        damage.assign(1, all);
    }
}

} // namespace

// Forgets the copy and the record of the last frame. The epoch is set one behind, so the next
// comparison fails even if nothing else has changed.
void RendererImpl::dropCache() {
    if (cache.texture != nullptr) {
        SDL_DestroyTexture(cache.texture);
        cache.texture = nullptr;
    }
    cache.valid = false;
    cache.keptRows = 0;
    cache.calmFrames = 0;
    cache.drawn.clear();
    cache.drawnEpoch = cache.epoch - 1;
}

// Lists in cache.damage where this frame differs from the last one recorded, then records this
// frame in its place. It may therefore run once per frame: a second call would compare the frame
// with itself. `area` gets the damaged pixels inside the output; false means the frames could not
// be compared and everything counts as damaged.
bool RendererImpl::compareWithLast(long long& area) {
    const int w = static_cast<int>(output.width);
    const int h = static_cast<int>(output.height);
    std::vector<DrawnQuad>& now = cache.scratch;
    now.clear();
    for (const Batch& batch : screen.batches) {
        const Quad* q = screen.quads.data() + batch.first;
        // The blend choice of the whole batch is stored with each quad, so a neighbour turning
        // translucent also marks the others as changed.
        const bool solid = batchSolid(batch, q);
        for (std::size_t i = 0; i < batch.count; ++i) {
            now.push_back(DrawnQuad{q[i], batch.texture, batch.clip.rect, solid});
        }
    }
    const SDL_Rect viewportRect = screenClips.front().rect;
    // What decides the pixels besides the quads: the size, the clear and the bars.
    const bool comparable = cache.drawnEpoch == cache.epoch && cache.drawnWidth == w &&
                            cache.drawnHeight == h && cache.clearPending == screen.clearPending &&
                            same(cache.clear, screen.clear) && cache.bars == screen.bars &&
                            same(cache.viewport, viewportRect);
    std::vector<SDL_Rect>& damage = cache.damage;
    damage.clear();
    const SDL_Rect whole{0, 0, w, h};
    if (!comparable) {
        damage.push_back(whole);
    } else if (now.size() == cache.drawn.size()) {
        // With equal counts quads are paired by position. Both boxes are damaged, because a sprite
        // that moved also uncovers the place it left.
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (!same(now[i], cache.drawn[i])) {
                addDamage(damage, boxOf(now[i]));
                addDamage(damage, boxOf(cache.drawn[i]));
            }
        }
    } else {
        // Something came or went: what lies between the equal start and the equal end changed.
        const std::size_t n = now.size();
        const std::size_t m = cache.drawn.size();
        // From A B C D to A X B C D the equal start is A and the equal end B C D, so head is 1 and
        // tail is 3; only X is damaged. Comparing by position would have marked everything after
        // A.
        std::size_t head = 0;
        while (head < n && head < m && same(now[head], cache.drawn[head])) {
            ++head;
        }
        std::size_t tail = 0;
        // Limits the tail to what the head left over, so no quad is counted in both and the loops
        // below stay in range.
        while (tail < n - head && tail < m - head &&
               same(now[n - 1 - tail], cache.drawn[m - 1 - tail])) {
            ++tail;
        }
        for (std::size_t i = head; i < n - tail; ++i) {
            addDamage(damage, boxOf(now[i]));
        }
        for (std::size_t i = head; i < m - tail; ++i) {
            addDamage(damage, boxOf(cache.drawn[i]));
        }
    }
    area = 0;
    for (const SDL_Rect& r : damage) {
        SDL_Rect in{0, 0, 0, 0};
        if (SDL_IntersectRect(&r, &whole, &in) == SDL_TRUE) {
            area += static_cast<long long>(in.w) * in.h;
        }
    }
    // A swap, not a copy: the old record's storage becomes the scratch list of the next frame.
    cache.drawn.swap(now);
    cache.drawnEpoch = cache.epoch;
    cache.drawnWidth = w;
    cache.drawnHeight = h;
    // The textures whose pixels the record depends on. forget and beginTarget look here to decide
    // whether the record has become untrue.
    cache.uses.clear();
    for (const DrawnQuad& d : cache.drawn) {
        cache.uses.insert(d.texture);
    }
    cache.clearPending = screen.clearPending;
    cache.clear = screen.clear;
    cache.bars = screen.bars;
    cache.viewport = viewportRect;
    return comparable;
}

// Draws the frame and returns true, or returns false with nothing drawn. It goes through three
// phases: waiting until the screen is calm, building the copy band by band while drawing straight,
// and then showing the copy with the changed rectangles redrawn. A frame that cannot be compared
// or changes too much goes back to the first phase.
bool RendererImpl::drawThroughCache() {
    const int w = static_cast<int>(output.width);
    const int h = static_cast<int>(output.height);
    if (w <= 0 || h <= 0) {
        return false;
    }
    long long area = 0;
    const bool comparable = compareWithLast(area);
    std::vector<SDL_Rect>& damage = cache.damage;
    const SDL_Rect viewportRect = cache.viewport;
    const long long screenArea = static_cast<long long>(w) * h;
    // A third of the screen changing or more (a fade, a scroll): copying the screen in and out
    // would cost more than it saves; the kept copy falls behind until things settle.
    if (!comparable || area * 3 > screenArea) {
        cache.valid = false;
        cache.calmFrames = 0;
        cache.keptRows = 0;
        return false;
    }
    // Copying the screen back waits until it has been calm for a while, so that it never lands
    // on the first, heaviest frames of a new screen.
    constexpr int kCalmBeforeKeeping = 20;
    constexpr int kKeepingFrames = 4;
    // The count rises before the test: 19 calm frames pass here, and the 20th goes on to make the
    // copy.
    if (!cache.valid && ++cache.calmFrames < kCalmBeforeKeeping) {
        return false;
    }
    if (cache.texture == nullptr || cache.width != w || cache.height != h) {
        if (cache.texture != nullptr) {
            SDL_DestroyTexture(cache.texture);
        }
        cache.texture =
            SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        cache.valid = false;
        if (cache.texture == nullptr) {
            engine::log("renderer: no frame cache (%dx%d): %s", w, h, SDL_GetError());
            // Turned off so that later frames do not repeat the failing allocation and its log
            // line; setFrameCache can turn it on again.
            cache.on = false;
            cache.drawn.clear();
            return false;
        }
        SDL_SetTextureBlendMode(cache.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(cache.texture, SDL_ScaleModeNearest);
        cache.width = w;
        cache.height = h;
    }
    if (!cache.valid) {
        // The copy is made a band of rows a frame (one large read-back would be a frame's
        // worth of work); what changed in the rows already kept is kept again.
        // One read-back a frame: each waits for the rasteriser to finish what came before.
        drawStraight();
        // Rounds up so that four bands suffice: 1001 rows give bands of 251, 251, 251 and, cut by
        // the minimum, 248.
        const int band = std::min(h - cache.keptRows, (h + kKeepingFrames - 1) / kKeepingFrames);
        SDL_Rect copied{0, cache.keptRows, w, band};
        for (const SDL_Rect& r : damage) {
            // Only rows kept in earlier frames can have gone out of date. Rows below them are read
            // later, so damage there needs nothing yet.
            SDL_Rect done{0, 0, w, cache.keptRows};
            SDL_Rect again{0, 0, 0, 0};
            if (SDL_IntersectRect(&r, &done, &again) == SDL_TRUE) {
                copied = unionOf(copied, again);
            }
        }
        const bool kept = keep(copied);
        cache.keptRows += band;
        if (!kept) {
            cache.keptRows = 0;
            cache.calmFrames = 0;
        }
        cache.valid = cache.keptRows >= h;
        cache.damagedPixels = -1;
        return true;
    }
    cache.damagedPixels = area;
    // The kept screen, then every changed rectangle drawn again on it as the whole frame would
    // draw there: the screen's own rasteriser fills every pixel, so nothing can differ.
    SDL_RenderSetClipRect(sdl, nullptr);
    // The copy is the size of the output and uses no blending and nearest sampling, so it replaces
    // the screen pixel for pixel, bars included.
    SDL_RenderCopy(sdl, cache.texture, nullptr, nullptr);
    const SDL_Rect viewportArea = viewportRect;
    std::vector<Quad>& picked = quads; // empty after flush: scratch for one batch
    for (const SDL_Rect& r : damage) {
        // First what beginFrame left in these pixels: bars, or the pending clear.
        SDL_RenderSetClipRect(sdl, &r);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        // With neither bars nor a pending clear nothing is filled: flush drops the clear only when
        // an opaque quad covers the whole area, and that quad repaints these pixels.
        if (screen.bars) {
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderFillRect(sdl, &r);
            SDL_Rect inside{0, 0, 0, 0};
            if (SDL_IntersectRect(&r, &viewportArea, &inside) == SDL_TRUE) {
                SDL_SetRenderDrawColor(sdl, screen.clear.r, screen.clear.g, screen.clear.b,
                                       screen.clear.a);
                SDL_RenderFillRect(sdl, &inside);
            }
        } else if (screen.clearPending) {
            SDL_SetRenderDrawColor(sdl, screen.clear.r, screen.clear.g, screen.clear.b,
                                   screen.clear.a);
            SDL_RenderFillRect(sdl, &r);
        }
        for (const Batch& batch : screen.batches) {
            SDL_Rect clip{0, 0, 0, 0};
            if (SDL_IntersectRect(&batch.clip.rect, &r, &clip) == SDL_FALSE) {
                continue;
            }
            // compareWithLast recorded the quads in batch order, so an index into screen.quads
            // also fits cache.drawn. Picking in this order keeps what lies on top on top.
            const DrawnQuad* drawn = cache.drawn.data() + batch.first;
            picked.clear();
            for (std::size_t i = 0; i < batch.count; ++i) {
                const SDL_Rect box = boxOf(drawn[i]);
                if (SDL_HasIntersection(&box, &r) == SDL_TRUE) {
                    picked.push_back(drawn[i].quad);
                }
            }
            if (picked.empty()) {
                continue;
            }
            SDL_RenderSetClipRect(sdl, &clip);
            Batch part = batch;
            part.count = picked.size();
            // The value is the same throughout a batch. The picked quads alone might all be opaque
            // and choose another mode than the whole batch had.
            const bool solid = drawn[0].solid;
            submit(part, picked.data(), &solid);
        }
    }
    // The scratch list is the renderer's pending run; quads left in it would be drawn again by the
    // next flush.
    picked.clear();
    // One read-back a frame, of the box around every changed rectangle: each read-back waits
    // for the rasteriser to finish what came before, which costs more than the extra pixels.
    if (!damage.empty()) {
        SDL_Rect copied = damage.front();
        for (const SDL_Rect& r : damage) {
            copied = unionOf(copied, r);
        }
        // The screen itself is right, but the copy no longer matches it, so it is built again from
        // the first row.
        if (!keep(copied)) {
            cache.valid = false;
            cache.keptRows = 0;
        }
    }
    return true;
}

// Has three outcomes: leave the window alone, draw and present the changed rectangles, or draw and
// present everything. The shortcuts need lastOnePart: if the last frame had later parts, the
// window shows more than the recorded quads. The choice is left in keptWindow for endFrame to act
// on.
void RendererImpl::drawOrKeepWindow() {
    long long area = 0;
    const bool comparable = compareWithLast(area);
    const bool unchanged = comparable && cache.damage.empty();
    keptWindow.presentChanged = false;
    if (unchanged && !keptWindow.stale && keptWindow.lastOnePart) {
        keptWindow.skipped = true;
        screen.clearPending = false;
        screen.barsPending = false;
        return;
    }
    keptWindow.skipped = false;
    if (comparable && !keptWindow.stale && keptWindow.lastOnePart) {
        keptWindow.presentChanged = true;
        keptWindow.damage = cache.damage;
    }
    // Cleared before drawing, so a window event that comes in meanwhile still forces a full frame
    // next time.
    keptWindow.stale = false;
    drawStraight();
}

// beginFrame sets at most one of the two flags. They are cleared once painted; otherwise a later
// part of the same frame would wipe out what the first part drew.
void RendererImpl::paintPendingBackground() {
    if (screen.barsPending) {
        const SDL_Rect area = screenClips.front().rect;
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        if (area.w > 0 && area.h > 0) {
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl, screen.clear.r, screen.clear.g, screen.clear.b,
                                   screen.clear.a);
            SDL_RenderFillRect(sdl, &area);
        }
        screen.barsPending = false;
    }
    if (screen.clearPending) {
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, screen.clear.r, screen.clear.g, screen.clear.b, screen.clear.a);
        SDL_RenderClear(sdl);
        screen.clearPending = false;
    }
}

// Uses the clip recorded with each batch, as the scissor may have changed since. It leaves the
// last clip set and the lists filled; drawScreenFrame tidies up both.
void RendererImpl::drawStraight() {
    paintPendingBackground();
    for (const Batch& batch : screen.batches) {
        SDL_RenderSetClipRect(sdl, &batch.clip.rect);
        submit(batch, screen.quads.data() + batch.first);
    }
}

// Copies a part of the screen into the cache texture, so the screen must be SDL's current target.
// A rectangle outside the output is a success with nothing to do; after false the cache texture
// cannot be relied on.
bool RendererImpl::keep(const SDL_Rect& rect) {
    SDL_Rect area{0, 0, 0, 0};
    const SDL_Rect whole{0, 0, cache.width, cache.height};
    if (SDL_IntersectRect(&rect, &whole, &area) == SDL_FALSE) {
        return true;
    }
    cache.pixels.resize(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h));
    // Four bytes per ARGB8888 pixel, rows packed without padding.
    const int pitch = area.w * 4;
    if (SDL_RenderReadPixels(sdl, &area, SDL_PIXELFORMAT_ARGB8888, cache.pixels.data(), pitch) !=
            0 ||
        SDL_UpdateTexture(cache.texture, &area, cache.pixels.data(), pitch) != 0) {
        engine::log("renderer: frame cache: cannot keep the screen: %s", SDL_GetError());
        return false;
    }
    return true;
}

bool RendererImpl::outsideTarget(const Quad& quad) const {
    const std::vector<ClipRect>& stack = clips();
    SDL_Rect area{0, 0, 0, 0};
    if (!stack.empty()) {
        area = stack.back().rect;
    } else {
        currentTargetSize(area.w, area.h);
    }
    const auto [minX, minY, maxX, maxY] = boxOfCorners(quad.pixels);
    // A pixel is filled only when its centre lies inside the quad, so a quad whose box ends on
    // or before an edge of the area fills none of the area's pixels.
    return maxX <= static_cast<float>(area.x) || maxY <= static_cast<float>(area.y) ||
           minX >= static_cast<float>(area.x + area.w) ||
           minY >= static_cast<float>(area.y + area.h);
}

// The one way into the pending run, for textured and plain quads alike. Just neighbouring quads
// are joined, so the drawing order stays that of the calls.
void RendererImpl::addQuad(SDL_Texture* texture, Size textureSize, bool opaqueTexture,
                           const Quad& quad) {
    const std::vector<ClipRect>& stack = clips();
    // Needed for correctness, not only speed: for an empty clip applyClip has switched clipping
    // off, so the quad would show.
    if (!stack.empty() && stack.back().empty) {
        return;
    }
    // The back-end would clip such a quad away pixel by pixel; leaving it out costs four
    // comparisons. Off with fill saving, so that comparisons still see every quad drawn.
    if (saveFill && outsideTarget(quad)) {
        ++quadsSkipped;
        return;
    }
    // A null texture stands for a run of untextured quads. The flush comes before the fields
    // change, because it copies them into the batch.
    if (texture != batchTexture) {
        flush();
        batchTexture = texture;
        batchTextureSize = textureSize;
        batchOpaque = opaqueTexture;
    }
    quads.push_back(quad);
}

} // namespace detail

Renderer::Renderer() : impl_(std::make_unique<detail::RendererImpl>()) {}

Renderer::~Renderer() {
    if (currentRenderer == this) {
        currentRenderer = nullptr;
    }
}

Renderer* Renderer::current() {
    return currentRenderer;
}

// Without a window there is nothing to set, which counts as success. SDL keeps its own copy of the
// icon, so the surface is freed at once.
bool Renderer::setWindowIcon(const std::string& pictureFile) {
    if (impl_->window == nullptr) {
        return true;
    }
    SDL_Surface* icon = IMG_Load(pictureFile.c_str());
    if (icon == nullptr) {
        engine::log("window renderer: no window icon %s: %s", pictureFile.c_str(), IMG_GetError());
        return false;
    }
    SDL_SetWindowIcon(impl_->window, icon);
    SDL_FreeSurface(icon);
    return true;
}

namespace {

std::string lowered(std::string text) {
    for (char& c : text) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold;
        // hence the cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

GraphicsMachine probeGraphicsMachine() {
    GraphicsMachine machine;
#ifdef __EMSCRIPTEN__
    // A page draws through the browser's WebGL, which has the GPU when there is one.
    machine.renderNode = true;
#else
    // With an error code a missing or unreadable directory gives an empty listing instead of an
    // exception, and no render node is found.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        // Tests for a prefix: renderD128 matches, card0 does not.
        if (entry.path().filename().string().rfind("renderD", 0) == 0) {
            machine.renderNode = true;
            break;
        }
    }
#endif
    machine.libglAlwaysSoftware = environment("LIBGL_ALWAYS_SOFTWARE");
    machine.galliumDriver = environment("GALLIUM_DRIVER");
    return machine;
}

// An explicit request wins over the machine's state; the result is never Auto. It depends on its
// arguments alone, so a made-up machine can be passed in.
WindowDrawing chooseWindowDrawing(WindowDrawing asked, const GraphicsMachine& machine) {
    if (asked != WindowDrawing::Auto) {
        return asked;
    }
    // Mesa reads a boolean as false only from these words; anything else set means true.
    const std::string always = lowered(machine.libglAlwaysSoftware);
    // After lowering, "0", "No" and "FALSE" leave the choice open, as does an unset variable,
    // while "1" or "yes" forces software.
    const bool forcedSoftware = !always.empty() && always != "0" && always != "n" &&
                                always != "no" && always != "f" && always != "false";
    const std::string gallium = lowered(machine.galliumDriver);
    const bool softwareGallium =
        gallium == "llvmpipe" || gallium == "softpipe" || gallium == "swrast";
    // Without a render node Mesa has no GPU driver to load and falls back to llvmpipe.
    if (!machine.renderNode || forcedSoftware || softwareGallium) {
        return WindowDrawing::Software;
    }
    return WindowDrawing::OpenGL;
}

// An unknown word leaves `out` untouched; create relies on this to stay with Auto after a bad
// setting.
bool parseWindowDrawing(const std::string& text, WindowDrawing& out) {
    const std::string word = lowered(text);
    if (word == "auto") {
        out = WindowDrawing::Auto;
    } else if (word == "opengl") {
        out = WindowDrawing::OpenGL;
    } else if (word == "software") {
        out = WindowDrawing::Software;
    } else {
        return false;
    }
    return true;
}

const char* windowDrawingName(WindowDrawing drawing) {
    switch (drawing) {
    case WindowDrawing::OpenGL:
        return "opengl";
    case WindowDrawing::Software:
        return "software";
    case WindowDrawing::Auto:
        break;
    }
    return "auto";
}

// Stores each SDL object in impl as soon as it exists, so an early return lets the destructor
// release what was made so far. The renderer becomes the current one at the very end, which means
// a failed call leaves the previous one in place.
std::unique_ptr<Renderer> Renderer::create(Backend backend, Size pixels, const std::string& title,
                                           WindowDrawing drawing) {
    std::unique_ptr<Renderer> renderer(new Renderer());
    detail::RendererImpl& impl = *renderer->impl_;
    impl.backend = backend;
    const int w = std::max(1, static_cast<int>(pixels.width));
    const int h = std::max(1, static_cast<int>(pixels.height));
    if (backend == Backend::Headless) {
        // Software rendering on a plain surface: no display needed and the same pixels each run.
        impl.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (impl.surface == nullptr) {
            engine::log("headless renderer: cannot make a %dx%d surface: %s", w, h, SDL_GetError());
            return nullptr;
        }
        impl.sdl = SDL_CreateSoftwareRenderer(impl.surface);
        impl.scaleMode = SDL_ScaleModeNearest;
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            engine::log("window renderer: no video: %s", SDL_GetError());
            return nullptr;
        }
        // Set after the subsystem has started, so the destructor shuts down only what was really
        // started.
        impl.videoStarted = true;
        impl.window =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (impl.window == nullptr) {
            engine::log("window renderer: cannot open a window: %s", SDL_GetError());
            return nullptr;
        }
        // The environment is asked only when the caller left the choice open; an explicit argument
        // is not overridden.
        if (drawing == WindowDrawing::Auto) {
            const std::string setting = environment("HAMCAM_RENDERER");
            if (!setting.empty() && !parseWindowDrawing(setting, drawing)) {
                engine::log("window renderer: HAMCAM_RENDERER=%s is not auto, opengl or software",
                            setting.c_str());
            }
        }
        impl.drawing = chooseWindowDrawing(drawing, probeGraphicsMachine());
        if (impl.drawing == WindowDrawing::Software) {
            // The window's own pixels (shared memory with the X server), never a GL texture
            // standing in for them: that would load the GL library this path is here to avoid.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            impl.sdl = SDL_CreateRenderer(impl.window, -1,
                                          SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
            // As headless: the same pixels as a headless run of the window's size.
            impl.scaleMode = SDL_ScaleModeNearest;
            // Changing the choice here leads into the OpenGL branch below, which is a separate
            // test and not an else for this reason.
            if (impl.sdl == nullptr) {
                engine::log("window renderer: no software drawing (%s), trying OpenGL",
                            SDL_GetError());
                impl.drawing = WindowDrawing::OpenGL;
            }
        }
        if (impl.drawing == WindowDrawing::OpenGL) {
            impl.sdl = SDL_CreateRenderer(impl.window, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
            if (impl.sdl == nullptr) {
                engine::log("window renderer: no accelerated renderer (%s), trying any",
                            SDL_GetError());
                impl.sdl = SDL_CreateRenderer(impl.window, -1, 0);
            }
            // Pictures are drawn scaled up to the window, where smoothing looks better.
            impl.scaleMode = SDL_ScaleModeLinear;
        }
        SDL_RendererInfo chosen;
        if (impl.sdl != nullptr && SDL_GetRendererInfo(impl.sdl, &chosen) == 0) {
            // SDL_RENDER_DRIVER, or no accelerated renderer, can give the other kind.
            impl.drawing = (chosen.flags & SDL_RENDERER_SOFTWARE) != 0 ? WindowDrawing::Software
                                                                       : WindowDrawing::OpenGL;
            engine::log("window renderer: %s drawing (SDL %s)", windowDrawingName(impl.drawing),
                        chosen.name);
        }
    }
    if (impl.sdl == nullptr) {
        engine::log("renderer: cannot start: %s", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    impl.softwareRaster =
        backend == Backend::Headless ||
        (SDL_GetRendererInfo(impl.sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0);
    // HAMCAM_FRAME_CACHE=0 turns the frame cache off, to compare.
    const char* cacheSetting = std::getenv("HAMCAM_FRAME_CACHE");
    const bool cacheWanted = cacheSetting == nullptr || std::string(cacheSetting) != "0";
    // This and keptWindow.on exclude each other, since one needs a software rasteriser and the
    // other must not have one. Both use the same record of the last frame.
    impl.cache.on = !impl.softwareRaster && cacheWanted;
    // A software window keeps its pixels instead; a headless surface is read, never presented.
    impl.keptWindow.on = impl.softwareRaster && impl.window != nullptr && cacheWanted;
    // The watch keeps the address of impl, which stays put because it lives on the heap; the
    // destructor removes the watch.
    if (impl.softwareRaster && impl.window != nullptr) {
        SDL_AddEventWatch(watchWindow, &impl);
    }
    // The order counts: the clip stack is built from the viewport computed here, and applyClip
    // passes its top entry to SDL.
    impl.refreshOutput();
    impl.resetScreenClips();
    impl.applyClip();
    currentRenderer = renderer.get();
    return renderer;
}

Renderer::Backend Renderer::backend() const {
    return impl_->backend;
}

WindowDrawing Renderer::windowDrawing() const {
    return impl_->drawing;
}

Size Renderer::outputSize() const {
    return impl_->output;
}

Rect Renderer::viewport() const {
    return impl_->viewport;
}

float Renderer::designScale() const {
    return impl_->scale;
}

// A size that is not positive in both directions returns to following the output.
void Renderer::setDesignSize(Size design) {
    impl_->design = design;
    impl_->designSet = design.width > 0 && design.height > 0;
    impl_->refreshOutput();
    if (impl_->targets.empty()) {
        // Waiting quads already hold pixels of the old scale, so they are drawn before the clip
        // stack is rebuilt, which also ends any scissor. With a target open the screen's stack is
        // left for beginFrame to rebuild.
        impl_->drawScreenFrame();
        impl_->resetScreenClips();
        impl_->applyClip();
    }
}

Size Renderer::designSize() const {
    return impl_->design;
}

// The inverse of toPixel for the screen. With a window of 800x700, an output of 1600x1400 and a
// design of 800x600, the point (10, 60) becomes pixel (20, 120) and then design point (10, 590).
// Points over the bars give coordinates outside the design area.
Vec2 Renderer::windowToDesign(Vec2 windowPixel) const {
    const detail::RendererImpl& impl = *impl_;
    Vec2 pixel = windowPixel;
    if (impl.window != nullptr) {
        // Window coordinates differ from output pixels on high-density displays.
        int ww = 0;
        int wh = 0;
        SDL_GetWindowSize(impl.window, &ww, &wh);
        if (ww > 0 && wh > 0) {
            pixel.x *= impl.output.width / static_cast<float>(ww);
            pixel.y *= impl.output.height / static_cast<float>(wh);
        }
    }
    const float s = impl.scale > 0 ? impl.scale : 1;
    return {(pixel.x - impl.viewport.origin.x) / s,
            impl.design.height - (pixel.y - impl.viewport.origin.y) / s};
}

// Starts from a clean state whatever the last frame left: quads not yet drawn are discarded, and
// targets and scissors are closed. It then settles when the background is painted, now or together
// with the frame.
void Renderer::beginFrame(Color4B clear) {
    detail::RendererImpl& impl = *impl_;
    impl.quads.clear();
    impl.batchTexture = nullptr;
    if (!impl.targets.empty()) {
        engine::log("renderer: %zu render target(s) left open at frame start", impl.targets.size());
        // Must come before refreshOutput, which does not read the output size while a target is
        // open.
        impl.targets.clear();
    }
    SDL_SetRenderTarget(impl.sdl, nullptr);
    impl.drawCalls = 0;
    impl.quadsSkipped = 0;
    impl.screen.quads.clear();
    impl.screen.batches.clear();
    // With fill saving off the screen is not opened, and flush then submits each batch directly.
    impl.screen.open = impl.saveFill;
    impl.screen.clearPending = false;
    impl.screen.drawnOnce = false;
    impl.screen.barsPending = false;
    impl.screen.clear = SDL_Color{clear.r, clear.g, clear.b, clear.a};
    // Minus one stands for a frame drawn in full; drawThroughCache puts in the damaged area when
    // it reuses its copy.
    impl.cache.damagedPixels = -1;
    impl.keptWindow.skipped = false;
    impl.keptWindow.laterParts = false;
    impl.keptWindow.presentChanged = false;
    impl.refreshOutput();
    SDL_RenderSetClipRect(impl.sdl, nullptr);
    impl.resetScreenClips();
    const detail::ClipRect& area = impl.screenClips.back();
    // When the design area covers the whole output there are no bars: one clear in the clear
    // colour writes every pixel once (a clear and then a fill would write the screen twice,
    // which in software costs as much as drawing a few hundred small sprites).
    const bool noBars = !area.empty && area.rect.x <= 0 && area.rect.y <= 0 &&
                        static_cast<float>(area.rect.x + area.rect.w) >= impl.output.width &&
                        static_cast<float>(area.rect.y + area.rect.h) >= impl.output.height;
    impl.screen.bars = !noBars;
    if (noBars && impl.screen.open) {
        // Waits with the frame: a full-screen opaque picture makes it unnecessary.
        impl.screen.clearPending = true;
    } else if (noBars) {
        SDL_SetRenderDrawColor(impl.sdl, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(impl.sdl);
    } else if (impl.keptWindow.on && impl.screen.open) {
        // Postponed because an unchanged frame leaves the window's pixels alone; painting bars now
        // would destroy them.
        impl.screen.barsPending = true;
    } else {
        SDL_SetRenderDrawColor(impl.sdl, 0, 0, 0, 255);
        SDL_RenderClear(impl.sdl);
        if (!area.empty) {
            SDL_SetRenderDrawBlendMode(impl.sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(impl.sdl, clear.r, clear.g, clear.b, clear.a);
            SDL_RenderFillRect(impl.sdl, &area.rect);
        }
    }
    impl.applyClip();
}

// Draws the rest of the frame and then shows it by the cheapest way that drawOrKeepWindow allowed.
// Closing the screen means that quads added before the next beginFrame are not deferred.
void Renderer::endFrame() {
    detail::RendererImpl& impl = *impl_;
    const bool opened = impl.screen.open;
    impl.drawScreenFrame();
    impl.screen.open = false;
    if (impl.keptWindow.on) {
        detail::KeptWindow& kept = impl.keptWindow;
        // Only a frame drawn in one part is fully described by the comparison; otherwise the
        // entire window is presented.
        const bool onePart = opened && !kept.laterParts;
        if (kept.skipped && onePart) {
            // The window shows this frame already.
        } else if (kept.presentChanged && onePart) {
            // SDL queues its drawing, so the window surface has to receive it before rectangles of
            // it are shown.
            SDL_RenderFlush(impl.sdl);
            std::vector<SDL_Rect> rects;
            const SDL_Rect whole{0, 0, static_cast<int>(impl.output.width),
                                 static_cast<int>(impl.output.height)};
            for (const SDL_Rect& r : kept.damage) {
                SDL_Rect in{0, 0, 0, 0};
                if (SDL_IntersectRect(&r, &whole, &in) == SDL_TRUE) {
                    rects.push_back(in);
                }
            }
            if (!rects.empty()) {
                SDL_UpdateWindowSurfaceRects(impl.window, rects.data(),
                                             static_cast<int>(rects.size()));
            }
        } else {
            SDL_RenderPresent(impl.sdl);
        }
        kept.lastOnePart = onePart;
        // Later parts were drawn over the kept picture, so the window was not left as it was after
        // all.
        if (!onePart) {
            kept.skipped = false;
        }
    } else if (impl.window != nullptr) {
        SDL_RenderPresent(impl.sdl);
    } else {
        SDL_RenderFlush(impl.sdl);
    }
}

// Draws the waiting quads first, under the old setting. Turning it off takes effect at once;
// turning it on starts to defer at the next beginFrame.
void Renderer::setFillSaving(bool on) {
    impl_->drawScreenFrame();
    impl_->saveFill = on;
    if (!on) {
        impl_->screen.open = false;
    }
}

bool Renderer::fillSaving() const {
    return impl_->saveFill;
}

void Renderer::setFrameCache(bool on) {
    impl_->drawScreenFrame();
    // Off keeps the copy and what it shows: nothing draws into it meanwhile, so it stays true.
    impl_->cache.on = on && !impl_->softwareRaster;
    if (impl_->softwareRaster && impl_->window != nullptr) {
        // Whatever was drawn meanwhile went to the window in full; the comparison starts again.
        impl_->keptWindow.stale = true;
        impl_->keptWindow.lastOnePart = false;
        impl_->keptWindow.on = on;
    }
}

bool Renderer::frameCache() const {
    return impl_->cache.on || impl_->keptWindow.on;
}

long long Renderer::pixelsRedrawnThisFrame() const {
    return impl_->cache.damagedPixels;
}

bool Renderer::windowKeptThisFrame() const {
    return impl_->keptWindow.on && impl_->keptWindow.skipped;
}

void Renderer::prepareTexture(Texture2D* texture) {
    if (texture != nullptr) {
        impl_->textureFor(texture);
    }
}

int Renderer::quadsSkippedThisFrame() const {
    return impl_->quadsSkipped;
}

void Renderer::drawTexture(Texture2D* texture, const Rect& source, bool rotated, Vec2 offset,
                           Size size, const AffineTransform& world, Color4B color) {
    // Invisible draws leave before textureFor, so they do not cause an upload.
    if (texture == nullptr || color.a == 0 || size.width == 0 || size.height == 0) {
        return;
    }
    detail::RendererImpl& impl = *impl_;
    SDL_Texture* sdlTexture = impl.textureFor(texture);
    if (sdlTexture == nullptr) {
        return;
    }
    // Bottom-left, bottom-right, top-right, top-left with y up. The texels below must follow the
    // same order, and covers depends on neighbours being adjacent.
    const Vec2 corners[4] = {offset,
                             {offset.x + size.width, offset.y},
                             {offset.x + size.width, offset.y + size.height},
                             {offset.x, offset.y + size.height}};
    detail::Quad quad;
    for (int i = 0; i < 4; ++i) {
        quad.pixels[i] = impl.toPixel(world.apply(corners[i]));
    }
    const float x0 = source.origin.x;
    const float y0 = source.origin.y;
    const float w = source.size.width;
    const float h = source.size.height;
    // A rotated picture is stored turned clockwise: its left edge runs along the stored top.
    if (rotated) {
        // The source size is that of the picture before turning. With origin (10, 20), width 30
        // and height 8 the stored box is 8 wide and 30 high: bottom-left reads (10, 20),
        // bottom-right (10, 50), top-right (18, 50) and top-left (18, 20).
        quad.texels[0] = {x0, y0};
        quad.texels[1] = {x0, y0 + w};
        quad.texels[2] = {x0 + h, y0 + w};
        quad.texels[3] = {x0 + h, y0};
    } else {
        // Texture rows run downwards, so the two bottom corners take the larger y.
        quad.texels[0] = {x0, y0 + h};
        quad.texels[1] = {x0 + w, y0 + h};
        quad.texels[2] = {x0 + w, y0};
        quad.texels[3] = {x0, y0};
    }
    quad.color = SDL_Color{color.r, color.g, color.b, color.a};
    impl.addQuad(sdlTexture, texture->getContentSize(), texture->data()->opaque, quad);
}

void Renderer::fillRect(const Rect& rect, const AffineTransform& world, Color4B color) {
    if (color.a == 0) {
        return;
    }
    detail::RendererImpl& impl = *impl_;
    const Vec2 corners[4] = {rect.origin,
                             {rect.getMaxX(), rect.getMinY()},
                             {rect.getMaxX(), rect.getMaxY()},
                             {rect.getMinX(), rect.getMaxY()}};
    detail::Quad quad{};
    for (int i = 0; i < 4; ++i) {
        quad.pixels[i] = impl.toPixel(world.apply(corners[i]));
    }
    quad.color = SDL_Color{color.r, color.g, color.b, color.a};
    impl.addQuad(nullptr, Size(), false, quad);
}

void Renderer::flush() {
    impl_->flush();
}

void Renderer::drawPending() {
    impl_->drawScreenFrame();
}

int Renderer::drawCallsThisFrame() const {
    return impl_->drawCalls;
}

// Flushes first, because a batch gets the clip that is on top when it is closed; quads drawn
// earlier belong to the old one. The rectangle passes through no node transform.
void Renderer::pushScissor(const Rect& designRect) {
    detail::RendererImpl& impl = *impl_;
    impl.flush();
    // The y flip turns the lower design edge into the larger pixel row, so minimum and maximum
    // sort the corners again.
    const SDL_FPoint a = impl.toPixel(designRect.origin);
    const SDL_FPoint b = impl.toPixel({designRect.getMaxX(), designRect.getMaxY()});
    detail::ClipRect clip = detail::ClipRect::between(std::min(a.x, b.x), std::min(a.y, b.y),
                                                      std::max(a.x, b.x), std::max(a.y, b.y));
    std::vector<detail::ClipRect>& stack = impl.clips();
    // A nested scissor can only narrow the outer one, and an empty outer one keeps it empty. Empty
    // clips are pushed as well, so that each push still has its pop.
    if (!stack.empty() && !clip.empty) {
        if (stack.back().empty) {
            clip.empty = true;
        } else {
            clip.rect = intersect(stack.back().rect, clip.rect, clip.empty);
        }
    }
    stack.push_back(clip);
    impl.applyClip();
}

void Renderer::popScissor() {
    detail::RendererImpl& impl = *impl_;
    impl.flush();
    std::vector<detail::ClipRect>& stack = impl.clips();
    // The bottom entry is the target's own area and stays.
    if (stack.size() > 1) {
        stack.pop_back();
    } else {
        engine::log("renderer: popScissor without a matching pushScissor");
    }
    impl.applyClip();
}

Texture2D* Renderer::createTargetTexture(int width, int height) {
    detail::RendererImpl& impl = *impl_;
    width = std::max(1, width);
    height = std::max(1, height);
    SDL_Texture* sdlTexture = SDL_CreateTexture(impl.sdl, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, width, height);
    if (sdlTexture == nullptr) {
        engine::log("renderer: cannot make a %dx%d render target: %s", width, height,
                    SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdlTexture, impl.scaleMode);
    auto data = std::make_unique<detail::TextureData>();
    data->texture = sdlTexture;
    data->owner = &impl;
    data->target = true;
    // Registered like an upload, so destroying the renderer also clears this pointer.
    impl.uploads.insert(data.get());
    Texture2D* texture = Texture2D::wrap(
        std::move(data), Size(static_cast<float>(width), static_cast<float>(height)),
        "render target", false);
    // A new target starts transparent, whatever the video memory held.
    SDL_Texture* previous = SDL_GetRenderTarget(impl.sdl);
    // The pending run belongs to the target that is still bound; it must be closed before the
    // switch, or it would land in the new texture.
    impl.flush();
    SDL_SetRenderTarget(impl.sdl, sdlTexture);
    SDL_RenderSetClipRect(impl.sdl, nullptr);
    SDL_SetRenderDrawColor(impl.sdl, 0, 0, 0, 0);
    SDL_RenderClear(impl.sdl);
    SDL_SetRenderTarget(impl.sdl, previous);
    impl.applyClip();
    // The creator's reference is given up when the pool drains, so a caller that wants to keep the
    // texture must retain it.
    texture->autorelease();
    return texture;
}

bool Renderer::isDrawingToTarget() const {
    return !impl_->targets.empty();
}

// Targets may nest; drawing goes to the innermost one, in its own pixels and with its own clip
// stack. Without `clear` the target keeps what it showed before.
void Renderer::beginTarget(Texture2D* target, bool clear, Color4B clearColor) {
    detail::RendererImpl& impl = *impl_;
    if (!impl.ownsTarget(target)) {
        engine::log("renderer: beginTarget with a texture that is not one of its targets");
        return;
    }
    // What the screen holds so far is drawn before the target is, in case it shows the target.
    impl.drawScreenFrame();
    if (impl.cache.uses.count(target->data()->texture) != 0) {
        ++impl.cache.epoch; // the target's pixels change under the frame cache's copy
    }
    detail::TargetFrame frame;
    // The counted reference keeps the target alive until endTarget, even if its other owners let
    // go of it.
    frame.texture = RefPtr<Texture2D>(target);
    detail::ClipRect whole;
    whole.rect = SDL_Rect{0, 0, target->getPixelsWide(), target->getPixelsHigh()};
    frame.clips.push_back(whole);
    impl.targets.push_back(std::move(frame));
    SDL_SetRenderTarget(impl.sdl, target->data()->texture);
    if (clear) {
        SDL_RenderSetClipRect(impl.sdl, nullptr);
        SDL_SetRenderDrawColor(impl.sdl, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderClear(impl.sdl);
    }
    impl.applyClip();
}

void Renderer::endTarget() {
    detail::RendererImpl& impl = *impl_;
    if (impl.targets.empty()) {
        engine::log("renderer: endTarget without beginTarget");
        return;
    }
    // Before the pop, since the quads were meant for this target and flush draws into whichever is
    // bound.
    impl.flush();
    impl.targets.pop_back();
    SDL_SetRenderTarget(
        impl.sdl, impl.targets.empty() ? nullptr : impl.targets.back().texture->data()->texture);
    impl.applyClip();
}

Texture2D* Renderer::loadTexture(const std::string& fullPath, const std::string& name) {
    std::string error;
    Texture2D* texture = detail::loadPictureFile(fullPath, name, error);
    if (texture == nullptr) {
        engine::log("cannot read picture %s: %s", fullPath.c_str(), error.c_str());
        return nullptr;
    }
    // Uploads now, so the cost falls on loading and not on the first draw. A failure here is not
    // an error; drawTexture tries again.
    impl_->textureFor(texture);
    texture->autorelease();
    return texture;
}

Texture2D* Renderer::textureFromRgba(const unsigned char* rgba, int width, int height,
                                     const std::string& name) {
    if (rgba == nullptr || width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    // Reads width * height * 4 bytes in the order red, green, blue, alpha, with no padding between
    // rows.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4,
                      SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    Texture2D* texture = detail::textureFromSurface(surface, name, false);
    if (texture == nullptr) {
        return nullptr;
    }
    impl_->textureFor(texture);
    texture->autorelease();
    return texture;
}

// Reads the innermost open target, or else the screen, after drawing what waits. In the middle of
// a frame this splits it, so what follows counts as a later part. On failure the buffer is empty
// though width and height are set.
bool Renderer::readPixels(std::vector<unsigned char>& rgba, int& width, int& height) const {
    detail::RendererImpl& impl = *impl_;
    impl.drawScreenFrame();
    impl.currentTargetSize(width, height);
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    if (SDL_RenderReadPixels(impl.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) !=
        0) {
        engine::log("renderer: cannot read pixels: %s", SDL_GetError());
        rgba.clear();
        return false;
    }
    return true;
}

// Saves the given target, or without one whatever is being drawn to now. The target is bound just
// for the read-back, and the previous one is restored before the file is written, even if reading
// failed.
bool Renderer::savePng(const std::string& path, Texture2D* target) const {
    detail::RendererImpl& impl = *impl_;
    impl.drawScreenFrame();
    SDL_Texture* previous = SDL_GetRenderTarget(impl.sdl);
    int width = 0;
    int height = 0;
    if (target != nullptr) {
        if (!impl.ownsTarget(target)) {
            engine::log("renderer: cannot save %s: not one of this renderer's targets",
                        path.c_str());
            return false;
        }
        SDL_SetRenderTarget(impl.sdl, target->data()->texture);
        width = target->getPixelsWide();
        height = target->getPixelsHigh();
    } else {
        impl.currentTargetSize(width, height);
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = surface != nullptr && SDL_RenderReadPixels(impl.sdl, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                         surface->pixels, surface->pitch) == 0;
    if (target != nullptr) {
        SDL_SetRenderTarget(impl.sdl, previous);
        impl.applyClip();
    }
    if (ok && IMG_SavePNG(surface, path.c_str()) != 0) {
        ok = false;
    }
    if (!ok) {
        engine::log("renderer: cannot save %s: %s", path.c_str(), SDL_GetError());
    }
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
    return ok;
}

} // namespace engine
