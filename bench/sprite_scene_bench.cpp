// What the engine costs on top of the drawing itself: a screen of animated sprites, updated and
// drawn one frame at a time, beside a raw SDL program drawing the same quads with the calls the
// engine itself may use, interleaved in one run so that both sides see the same machine.
//
// The screen, as the game builds one: a white base layer, a full-screen opaque background
// (a 320 x 480 picture shown at scale 2), then a sprite batch node with half the sprites (one
// picture) and the other half loose (a second picture). Batched sprites swing 40 points right
// and back (a repeated sequence of two moves, one second each); loose sprites turn clockwise
// once every two seconds (a repeated rotation).
//
// The raw program knows the background hides everything below it: it draws no base layer and
// clears nothing, copies the background unblended, then the sprites blended from the same two
// textures. On the software renderer upright sprites go as rectangle copies on whole pixels and
// turned ones as triangles, one call each, as the engine's exact-pixel path sends them; on the
// GL window renderer every picture's quads go in one SDL_RenderGeometry call, as the engine
// batches them. Both sides end every frame as the engine does (present on a window, flush
// headless).
//
// Each benchmark alternates blocks of frames between the engine and the raw program and reports
// both times and their ratio. Runs on the headless renderer and, when a display is there, on the
// GL window renderer; 48-pixel pictures (a game screen's sprites, where the pixels are most of
// the frame) and 8-pixel ones (where the engine's per-sprite cost shows). The summary after the
// table gives the ratio per sprite count and checks that both sides drew the same picture.
#include "engine/ActionComposites.h"
#include "engine/ActionIntervals.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/RendererNative.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr float kSwing = 40;       // points a batched sprite moves right, then back
constexpr float kSwingSeconds = 1; // each way
constexpr float kTurnSeconds = 2;  // one full turn of a loose sprite
constexpr int kSizes[] = {100, 500, 2000};
constexpr int kPictureSizes[] = {48, 8}; // texture side in pixels
constexpr int kCheckFrames = 37;         // frame drawn by both sides for the picture check
constexpr int kBlockFrames = 8;          // frames of one side before the other takes over
constexpr int kBackdropWidth = 320;      // the background picture, shown at scale 2
constexpr int kBackdropHeight = 480;

// The two pictures of one size: the batched sprites' and the loose sprites'.
struct Pictures {
    int side = 0;
    engine::RefPtr<engine::Texture2D> batch;
    engine::RefPtr<engine::Texture2D> loose;
};

// One renderer with its pictures: the headless one, or the GL window one.
struct Stage {
    std::string name;
    std::string driver; // SDL's video driver and renderer
    std::unique_ptr<engine::Renderer> renderer;
    std::map<int, Pictures> pictures;
    engine::RefPtr<engine::Texture2D> backdrop;
};

std::vector<std::unique_ptr<Stage>> stages;

// A disc with a soft edge (so blending has partly covered pixels to do) in two tints.
engine::Texture2D* makePicture(engine::Renderer& renderer, int side, std::uint8_t r, std::uint8_t g,
                               std::uint8_t b, const std::string& name) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(side * side) * 4);
    const float centre = static_cast<float>(side) / 2.0f;
    const float softness = std::max(1.0f, static_cast<float>(side) / 16.0f);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - centre;
            const float dy = static_cast<float>(y) + 0.5f - centre;
            const float edge = centre - std::sqrt(dx * dx + dy * dy);
            const float alpha = std::clamp(edge / softness, 0.0f, 1.0f);
            unsigned char* p = &rgba[static_cast<std::size_t>(y * side + x) * 4];
            const float shade = 0.6f + 0.4f * static_cast<float>(y) / static_cast<float>(side);
            p[0] = static_cast<unsigned char>(r * shade);
            p[1] = static_cast<unsigned char>(g * shade);
            p[2] = static_cast<unsigned char>(b * shade);
            p[3] = static_cast<unsigned char>(std::lround(alpha * 255));
        }
    }
    return renderer.textureFromRgba(rgba.data(), side, side, name);
}

// An opaque gradient with a few stripes, like a screen's background photograph.
engine::Texture2D* makeBackdrop(engine::Renderer& renderer) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(kBackdropWidth * kBackdropHeight) * 4);
    for (int y = 0; y < kBackdropHeight; ++y) {
        for (int x = 0; x < kBackdropWidth; ++x) {
            unsigned char* p = &rgba[static_cast<std::size_t>(y * kBackdropWidth + x) * 4];
            p[0] = static_cast<unsigned char>(60 + y * 120 / kBackdropHeight);
            p[1] = static_cast<unsigned char>(90 + x * 100 / kBackdropWidth);
            p[2] = static_cast<unsigned char>((x / 20 + y / 20) % 2 == 0 ? 160 : 140);
            p[3] = 255;
        }
    }
    return renderer.textureFromRgba(rgba.data(), kBackdropWidth, kBackdropHeight, "backdrop");
}

// Where sprite `i` of a scene stands at rest, and the turn a loose one starts from: spread over
// the design screen by a fixed pseudo-random sequence, the same for both sides.
struct Placement {
    engine::Vec2 position;
    float rotation;
};

std::vector<Placement> placements(int count, int side) {
    std::vector<Placement> out;
    out.reserve(static_cast<std::size_t>(count));
    std::uint32_t seed = 12345;
    const auto next = [&seed](float range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * range;
    };
    for (int i = 0; i < count; ++i) {
        const float half = static_cast<float>(side) / 2.0f;
        const float x = half + next(static_cast<float>(kWidth - side) - kSwing);
        const float y = half + next(static_cast<float>(kHeight - side));
        out.push_back({{x, y}, next(360)});
    }
    return out;
}

// --- the engine side ---

engine::Scene* buildScene(const Stage& stage, int count, const Pictures& pictures) {
    const std::vector<Placement> at = placements(count, pictures.side);
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::LayerColor::create(engine::Color4B{255, 255, 255, 255});
    scene->addChild(layer);
    engine::Sprite* backdrop = engine::Sprite::createWithTexture(stage.backdrop.get());
    backdrop->setScale(2);
    backdrop->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    layer->addChild(backdrop);
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::createWithTexture(
        pictures.batch.get(), static_cast<unsigned>(count / 2));
    layer->addChild(batch);
    for (int i = 0; i < count; ++i) {
        const bool batched = i < count / 2;
        engine::Sprite* sprite = engine::Sprite::createWithTexture(batched ? pictures.batch.get()
                                                                           : pictures.loose.get());
        sprite->setPosition(at[static_cast<std::size_t>(i)].position);
        if (batched) {
            batch->addChild(sprite);
            sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveBy::create(kSwingSeconds, engine::Vec2(kSwing, 0)),
                engine::MoveBy::create(kSwingSeconds, engine::Vec2(-kSwing, 0)))));
        } else {
            sprite->setRotation(at[static_cast<std::size_t>(i)].rotation);
            layer->addChild(sprite);
            sprite->runAction(
                engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360)));
        }
    }
    return scene;
}

void startScene(Stage& stage, int count, const Pictures& pictures) {
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setRenderer(stage.renderer.get());
    director.setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::ShowAll);
    director.setAnimationInterval(kFrame);
    director.runWithScene(buildScene(stage, count, pictures));
}

// --- the direct side ---

// The same animation, worked out by hand: the batched half's sideways swing and the loose
// half's turn after `frames` frames, each sprite's four corners mapped to pixels (y flipped).
class DirectScene {
public:
    DirectScene(Stage& stage, int count, const Pictures& pictures)
        : at_(placements(count, pictures.side)), half_(count / 2), side_(pictures.side) {
        const engine::Renderer& renderer = *stage.renderer;
        const engine::NativeView view = engine::nativeView(renderer);
        sdl_ = engine::nativeRenderer(renderer);
        window_ = view.window;
        software_ = view.softwareRaster;
        batchTexture_ = engine::nativeTexture(renderer, pictures.batch.get());
        looseTexture_ = engine::nativeTexture(renderer, pictures.loose.get());
        backdrop_ = engine::nativeTexture(renderer, stage.backdrop.get());
        viewport_ = view.viewport;
        scale_ = view.scale;
        batchVertices_.reserve(static_cast<std::size_t>(half_) * 6);
        looseVertices_.reserve(static_cast<std::size_t>(count - half_) * 6);
    }

    void draw(std::uint64_t frames) {
        const double time = static_cast<double>(frames) * kFrame;
        SDL_SetRenderTarget(sdl_, nullptr);
        const SDL_Rect area{
            static_cast<int>(viewport_.origin.x), static_cast<int>(viewport_.origin.y),
            static_cast<int>(viewport_.size.width), static_cast<int>(viewport_.size.height)};
        SDL_RenderSetClipRect(sdl_, &area);
        // The background hides everything below: no clear, one unblended copy.
        SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl_, backdrop_, nullptr, &area);

        const double phase = std::fmod(time, 2.0 * kSwingSeconds) / kSwingSeconds;
        const float swing = kSwing * static_cast<float>(phase < 1 ? phase : 2 - phase);
        batchVertices_.clear();
        for (int i = 0; i < half_; ++i) {
            const engine::Vec2 p = at_[static_cast<std::size_t>(i)].position;
            if (software_) {
                const float h = static_cast<float>(side_) / 2.0f;
                const SDL_FRect box{std::round(toX(p.x + swing - h)), std::round(toY(p.y + h)),
                                    std::round(side_ * scale_), std::round(side_ * scale_)};
                SDL_RenderCopyF(sdl_, batchTexture_, nullptr, &box);
            } else {
                addQuad(batchVertices_, p.x + swing, p.y, 1, 0);
            }
        }
        submit(batchTexture_, batchVertices_);

        const double turned = std::fmod(time, static_cast<double>(kTurnSeconds)) / kTurnSeconds;
        looseVertices_.clear();
        for (std::size_t i = static_cast<std::size_t>(half_); i < at_.size(); ++i) {
            const double degrees = at_[i].rotation + 360.0 * turned;
            const double radians = degrees * std::numbers::pi / 180.0;
            addQuad(looseVertices_, at_[i].position.x, at_[i].position.y,
                    static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians)));
            if (software_) {
                submit(looseTexture_, looseVertices_);
                looseVertices_.clear();
            }
        }
        submit(looseTexture_, looseVertices_);
        if (window_) {
            SDL_RenderPresent(sdl_);
        } else {
            SDL_RenderFlush(sdl_);
        }
    }

private:
    float toX(float x) const { return viewport_.origin.x + x * scale_; }
    float toY(float y) const {
        return viewport_.origin.y + (static_cast<float>(kHeight) - y) * scale_;
    }

    // A picture anchored at its centre on (x, y) in design points, turned clockwise by the angle
    // whose cosine and sine are given.
    void addQuad(std::vector<SDL_Vertex>& out, float x, float y, float cs, float sn) const {
        const float h = static_cast<float>(side_) / 2.0f;
        // Corners bottom-left, bottom-right, top-right, top-left about the centre, and the texel
        // each shows (the texture's top row is the picture's top).
        const float cx[4] = {-h, h, h, -h};
        const float cy[4] = {-h, -h, h, h};
        const float u[4] = {0, 1, 1, 0};
        const float v[4] = {1, 1, 0, 0};
        SDL_Vertex corner[4];
        for (int k = 0; k < 4; ++k) {
            // Clockwise on screen with y up: x' = x cos + y sin, y' = -x sin + y cos.
            const float dx = cx[k] * cs + cy[k] * sn;
            const float dy = -cx[k] * sn + cy[k] * cs;
            corner[k] = SDL_Vertex{SDL_FPoint{toX(x + dx), toY(y + dy)},
                                   SDL_Color{255, 255, 255, 255}, SDL_FPoint{u[k], v[k]}};
        }
        for (int k : {0, 1, 2, 0, 2, 3}) {
            out.push_back(corner[k]);
        }
    }

    void submit(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices) {
        if (!vertices.empty()) {
            SDL_RenderGeometry(sdl_, texture, vertices.data(), static_cast<int>(vertices.size()),
                               nullptr, 0);
        }
    }

    std::vector<Placement> at_;
    int half_;
    int side_;
    SDL_Renderer* sdl_ = nullptr;
    bool window_ = false;
    bool software_ = true;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_Texture* looseTexture_ = nullptr;
    SDL_Texture* backdrop_ = nullptr;
    engine::Rect viewport_;
    float scale_ = 1;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<SDL_Vertex> looseVertices_;
};

// Alternates blocks of kBlockFrames engine frames and raw frames of the same scene; each
// iteration is one block of each. The time reported is both sides'; the counters give each
// side's time per frame and the ratio.
void interleavedFrames(benchmark::State& state, Stage* stage, int count, int side) {
    using Clock = std::chrono::steady_clock;
    const Pictures& pictures = stage->pictures.at(side);
    startScene(*stage, count, pictures);
    engine::Director& director = engine::Director::instance();
    DirectScene direct(*stage, count, pictures);
    double engineSeconds = 0;
    double directSeconds = 0;
    std::uint64_t directFrame = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kBlockFrames; ++i) {
            director.mainLoop(kFrame);
        }
        const auto middle = Clock::now();
        for (int i = 0; i < kBlockFrames; ++i) {
            direct.draw(++directFrame);
        }
        const auto end = Clock::now();
        const double e = std::chrono::duration<double>(middle - start).count();
        const double d = std::chrono::duration<double>(end - middle).count();
        engineSeconds += e;
        directSeconds += d;
        state.SetIterationTime(e + d);
    }
    const double frames = static_cast<double>(state.iterations()) * kBlockFrames;
    state.counters["sprites"] = count;
    state.counters["engine_us"] = engineSeconds / frames * 1e6;
    state.counters["direct_us"] = directSeconds / frames * 1e6;
    state.counters["ratio"] = directSeconds > 0 ? engineSeconds / directSeconds : 0;
    director.reset();
}

// --- the summary ---

// Keeps the counters of every run besides printing the usual table: the median over repetitions
// when there are several, else the one run's.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    struct Figures {
        double engineUs = -1;
        double directUs = -1;
        double ratio = -1;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && run.run_type != Run::RT_Iteration) {
                continue;
            }
            std::string name = median ? run.run_name.str() : run.benchmark_name();
            if (const auto suffix = name.find("/manual_time"); suffix != std::string::npos) {
                name.erase(suffix);
            }
            if (!median && medians_.count(name) != 0) {
                continue;
            }
            Figures f;
            f.engineUs = counter(run, "engine_us");
            f.directUs = counter(run, "direct_us");
            f.ratio = counter(run, "ratio");
            (median ? medians_ : singles_)[name] = f;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    Figures figures(const std::string& name) const {
        if (auto it = medians_.find(name); it != medians_.end()) {
            return it->second;
        }
        auto it = singles_.find(name);
        return it == singles_.end() ? Figures{} : it->second;
    }

private:
    static double counter(const Run& run, const char* name) {
        auto it = run.counters.find(name);
        return it == run.counters.end() ? -1 : static_cast<double>(it->second);
    }
    std::map<std::string, Figures> medians_;
    std::map<std::string, Figures> singles_;
};

std::string runName(const Stage& stage, int count, int side) {
    return "SpriteScene/" + stage.name + "/" + std::to_string(count) + "/px" + std::to_string(side);
}

struct PictureCheck {
    long differing = -1;
};

// Both sides draw frame kCheckFrames of the same scene headless; counts the pixels where they
// differ by more than a rounding step.
PictureCheck comparePictures(Stage& stage, int count, const Pictures& pictures) {
    PictureCheck check;
    if (stage.renderer->backend() != engine::Renderer::Backend::Headless) {
        return check;
    }
    std::vector<unsigned char> engineRgba;
    std::vector<unsigned char> directRgba;
    int w = 0;
    int h = 0;
    startScene(stage, count, pictures);
    for (int i = 0; i < kCheckFrames; ++i) {
        engine::Director::instance().mainLoop(kFrame);
    }
    stage.renderer->readPixels(engineRgba, w, h);
    engine::Director::instance().reset();
    DirectScene direct(stage, count, pictures);
    direct.draw(kCheckFrames);
    stage.renderer->readPixels(directRgba, w, h);
    if (engineRgba.size() != directRgba.size()) {
        return check;
    }
    check.differing = 0;
    for (std::size_t i = 0; i + 3 < engineRgba.size(); i += 4) {
        int most = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            most = std::max(most, std::abs(engineRgba[i + c] - directRgba[i + c]));
        }
        check.differing += most > 8 ? 1 : 0;
    }
    return check;
}

void printSummary(const SummaryReporter& reporter) {
    std::printf("\nsprite scene %dx%d over a full-screen background, half batched (moving), half "
                "loose (turning); microseconds per frame, engine and raw SDL interleaved\n",
                kWidth, kHeight);
    std::printf("%-10s %8s %7s %10s %10s %8s %10s\n", "renderer", "sprites", "picture", "engine",
                "raw SDL", "ratio", "px differ");
    for (const auto& stage : stages) {
        for (int side : kPictureSizes) {
            for (int count : kSizes) {
                const SummaryReporter::Figures f = reporter.figures(runName(*stage, count, side));
                if (f.engineUs < 0) {
                    continue;
                }
                const PictureCheck check = comparePictures(*stage, count, stage->pictures.at(side));
                char differ[32] = "-";
                if (check.differing >= 0) {
                    std::snprintf(differ, sizeof differ, "%ld", check.differing);
                }
                std::printf("%-10s %8d %5dpx %10.1f %10.1f %7.3fx %10s\n", stage->name.c_str(),
                            count, side, f.engineUs, f.directUs, f.ratio, differ);
            }
        }
    }
    for (const auto& stage : stages) {
        std::printf("%s: %s\n", stage->name.c_str(), stage->driver.c_str());
    }
    std::printf("Target: engine at most 1.15x raw SDL at every count, on both renderers\n");
}

// Makes a stage on `backend`, or none when it cannot start (no display for a window).
std::unique_ptr<Stage> makeStage(engine::Renderer::Backend backend, const std::string& name) {
    auto stage = std::make_unique<Stage>();
    stage->name = name;
    stage->renderer =
        engine::Renderer::create(backend, engine::Size(kWidth, kHeight), "sprite scene bench");
    if (!stage->renderer) {
        return nullptr;
    }
    stage->renderer->setDesignSize(engine::Size(kWidth, kHeight));
    SDL_RendererInfo info;
    const char* video = SDL_GetCurrentVideoDriver();
    stage->driver =
        std::string(video != nullptr ? video : "no video") + ", " +
        (SDL_GetRendererInfo(engine::nativeRenderer(*stage->renderer), &info) == 0 ? info.name
                                                                                   : "?");
    for (int side : kPictureSizes) {
        Pictures& pictures = stage->pictures[side];
        pictures.side = side;
        pictures.batch = makePicture(*stage->renderer, side, 250, 170, 190,
                                     "bench batch picture " + std::to_string(side));
        pictures.loose = makePicture(*stage->renderer, side, 150, 200, 255,
                                     "bench loose picture " + std::to_string(side));
    }
    stage->backdrop = makeBackdrop(*stage->renderer);
    return stage;
}

} // namespace

int main(int argc, char** argv) {
    engine::setLogQuiet(true);
    if (auto headless = makeStage(engine::Renderer::Backend::Headless, "headless")) {
        stages.push_back(std::move(headless));
    } else {
        std::fprintf(stderr, "sprite_scene_bench: no headless renderer\n");
        return 1;
    }
    // Vsync would make both sides wait for the display alike and hide their difference.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    auto window = makeStage(engine::Renderer::Backend::Window, "window");
    // Without a display SDL falls back to its offscreen driver, whose frames wait on a timer of
    // their own instead of drawing: its figures say nothing about a window.
    if (window && window->driver.rfind("offscreen", 0) == 0) {
        window.reset();
    }
    if (window) {
        stages.push_back(std::move(window));
    } else {
        std::fprintf(stderr, "sprite_scene_bench: no display; the window renderer is left out\n");
    }

    for (const auto& stage : stages) {
        for (int side : kPictureSizes) {
            for (int count : kSizes) {
                benchmark::RegisterBenchmark(runName(*stage, count, side).c_str(),
                                             interleavedFrames, stage.get(), count, side)
                    ->Unit(benchmark::kMicrosecond)
                    ->UseManualTime();
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter);
    benchmark::Shutdown();

    engine::Director::instance().reset();
    engine::AutoreleasePool::drain();
    // Pictures before their renderers.
    for (auto& stage : stages) {
        stage->pictures.clear();
        stage->backdrop = nullptr;
    }
    engine::AutoreleasePool::drain();
    stages.clear();
    return 0;
}
