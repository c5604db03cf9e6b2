// What the engine costs on top of the drawing itself: a scene of animated sprites, updated and
// drawn headless one frame per iteration, side by side with the same quads animated by hand and
// sent straight to the same SDL software renderer with SDL_RenderGeometry.
//
// The scene: a layer holding a sprite batch node with half the sprites (one picture), then the
// other half loose (a second picture). Batched sprites swing 40 points right and back (a
// repeated sequence of two moves, one second each); loose sprites turn clockwise once every two
// seconds (a repeated rotation). The direct loop draws the same quads from the same two textures
// on the same surface with the same blending, one SDL_RenderGeometry call per picture, after
// one clear, and flushes as the engine does at the end of a frame.
//
// A second direct loop sends the upright half as SDL_RenderCopyF rectangles instead, as the
// engine's software path does: against it the ratio is the engine's own cost (scene graph,
// actions, transforms, batching, per-frame set-up) rather than a choice of SDL call.
//
// Every scene size runs with 48-pixel pictures (sprites of a game screen, where drawing the
// pixels is most of the frame) and 8-pixel ones (where the engine's per-sprite cost shows).
// The summary after the table gives the ratios, and checks that both sides drew the same picture
// (pixels covered and pixels that differ).
#include "engine/ActionComposites.h"
#include "engine/ActionIntervals.h"
#include "engine/Director.h"
#include "engine/Layer.h"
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

// The two pictures of one size: the batched sprites' and the loose sprites'.
struct Pictures {
    int side = 0;
    engine::RefPtr<engine::Texture2D> batch;
    engine::RefPtr<engine::Texture2D> loose;
};

struct Stage {
    std::unique_ptr<engine::Renderer> renderer;
    std::map<int, Pictures> pictures;
};

Stage* stage = nullptr;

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

engine::Scene* buildScene(int count, const Pictures& pictures) {
    const std::vector<Placement> at = placements(count, pictures.side);
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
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

void startScene(int count, const Pictures& pictures) {
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setRenderer(stage->renderer.get());
    director.setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::ShowAll);
    director.setAnimationInterval(kFrame);
    director.runWithScene(buildScene(count, pictures));
}

void engineFrames(benchmark::State& state, int count, int side) {
    startScene(count, stage->pictures.at(side));
    engine::Director& director = engine::Director::instance();
    for (auto _ : state) {
        director.mainLoop(kFrame);
    }
    state.counters["sprites"] = count;
    state.counters["submissions"] = stage->renderer->drawCallsThisFrame();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    director.reset();
}

// --- the direct side ---

// The same animation, worked out by hand: the batched half's sideways swing and the loose
// half's turn after `frames` frames, each sprite's four corners mapped to pixels (y flipped),
// two triangles per quad.
class DirectScene {
public:
    // How the upright (batched) half goes to SDL: as triangles with the rest, or as one
    // rectangle copy per sprite on whole pixels, the cheapest call SDL's software renderer has.
    enum class Upright { Triangles, Copies };

    DirectScene(int count, const Pictures& pictures, Upright upright)
        : at_(placements(count, pictures.side)), half_(count / 2), side_(pictures.side),
          upright_(upright) {
        sdl_ = engine::nativeRenderer(*stage->renderer);
        batchTexture_ = engine::nativeTexture(*stage->renderer, pictures.batch.get());
        looseTexture_ = engine::nativeTexture(*stage->renderer, pictures.loose.get());
        batchVertices_.reserve(static_cast<std::size_t>(half_) * 6);
        looseVertices_.reserve(static_cast<std::size_t>(count - half_) * 6);
    }

    void draw(std::uint64_t frames) {
        const double time = static_cast<double>(frames) * kFrame;
        SDL_SetRenderTarget(sdl_, nullptr);
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);

        const double phase = std::fmod(time, 2.0 * kSwingSeconds) / kSwingSeconds;
        const float swing = kSwing * static_cast<float>(phase < 1 ? phase : 2 - phase);
        batchVertices_.clear();
        for (int i = 0; i < half_; ++i) {
            const engine::Vec2 p = at_[static_cast<std::size_t>(i)].position;
            if (upright_ == Upright::Triangles) {
                addQuad(batchVertices_, p.x + swing, p.y, 1, 0);
            } else {
                const float h = static_cast<float>(side_) / 2.0f;
                const SDL_FRect box{std::round(p.x + swing - h),
                                    std::round(static_cast<float>(kHeight) - p.y - h),
                                    static_cast<float>(side_), static_cast<float>(side_)};
                SDL_RenderCopyF(sdl_, batchTexture_, nullptr, &box);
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
        }
        submit(looseTexture_, looseVertices_);
        SDL_RenderFlush(sdl_);
    }

private:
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
            corner[k] = SDL_Vertex{SDL_FPoint{x + dx, static_cast<float>(kHeight) - (y + dy)},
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
    Upright upright_;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_Texture* looseTexture_ = nullptr;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<SDL_Vertex> looseVertices_;
};

void directFrames(benchmark::State& state, int count, int side, DirectScene::Upright upright) {
    engine::Director::instance().reset();
    DirectScene scene(count, stage->pictures.at(side), upright);
    std::uint64_t frames = 0;
    for (auto _ : state) {
        scene.draw(++frames);
    }
    state.counters["sprites"] = count;
    state.counters["submissions"] = upright == DirectScene::Upright::Triangles ? 2 : 1 + count / 2;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// --- the summary ---

// Keeps the time per frame of every run besides printing the usual table: the median over
// repetitions when there are several, else the one run's.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[run.run_name.str()] = seconds;
            } else if (run.run_type == Run::RT_Iteration) {
                singles_[run.run_name.str()] = seconds;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Microseconds per frame, or a negative number when the run did not happen.
    double micros(const std::string& name) const {
        if (auto it = medians_.find(name); it != medians_.end()) {
            return it->second * 1e6;
        }
        auto it = singles_.find(name);
        return it == singles_.end() ? -1 : it->second * 1e6;
    }

private:
    std::map<std::string, double> medians_;
    std::map<std::string, double> singles_;
};

std::string runName(const char* way, int count, int side) {
    return std::string("SpriteScene/") + way + "/" + std::to_string(count) + "/px" +
           std::to_string(side);
}

struct PictureCheck {
    long coveredEngine = 0;
    long coveredDirect = 0;
    long differing = 0;
};

// Both sides draw frame kCheckFrames of the same scene; counts the pixels each covers (not
// background) and the pixels where they differ by more than a rounding step.
PictureCheck comparePictures(int count, const Pictures& pictures) {
    PictureCheck check;
    std::vector<unsigned char> engineRgba;
    std::vector<unsigned char> directRgba;
    int w = 0;
    int h = 0;
    startScene(count, pictures);
    for (int i = 0; i < kCheckFrames; ++i) {
        engine::Director::instance().mainLoop(kFrame);
    }
    stage->renderer->readPixels(engineRgba, w, h);
    engine::Director::instance().reset();
    DirectScene direct(count, pictures, DirectScene::Upright::Triangles);
    direct.draw(kCheckFrames);
    stage->renderer->readPixels(directRgba, w, h);
    if (engineRgba.size() != directRgba.size()) {
        return check;
    }
    for (std::size_t i = 0; i + 3 < engineRgba.size(); i += 4) {
        const auto lit = [](const std::vector<unsigned char>& p, std::size_t at) {
            return p[at] != 0 || p[at + 1] != 0 || p[at + 2] != 0;
        };
        check.coveredEngine += lit(engineRgba, i) ? 1 : 0;
        check.coveredDirect += lit(directRgba, i) ? 1 : 0;
        int most = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            most = std::max(most, std::abs(engineRgba[i + c] - directRgba[i + c]));
        }
        check.differing += most > 8 ? 1 : 0;
    }
    return check;
}

void printSummary(const SummaryReporter& reporter) {
    std::printf("\nsprite scene, %dx%d headless software renderer, half batched (moving), half "
                "loose (turning); microseconds per frame\n",
                kWidth, kHeight);
    std::printf("%8s %7s %10s %10s %8s %10s %8s %10s %10s %10s\n", "sprites", "picture", "engine",
                "direct", "ratio", "copies", "ratio", "px engine", "px direct", "px differ");
    for (int side : kPictureSizes) {
        for (int count : kSizes) {
            const double engineUs = reporter.micros(runName("engine", count, side));
            const double directUs = reporter.micros(runName("direct", count, side));
            const double copiesUs = reporter.micros(runName("direct-copies", count, side));
            if (engineUs < 0 || directUs < 0) {
                continue;
            }
            const PictureCheck check = comparePictures(count, stage->pictures.at(side));
            std::printf("%8d %5dpx %10.1f %10.1f %7.3fx %10.1f %7.3fx %10ld %10ld %10ld\n", count,
                        side, engineUs, directUs, engineUs / directUs, copiesUs,
                        copiesUs > 0 ? engineUs / copiesUs : 0.0, check.coveredEngine,
                        check.coveredDirect, check.differing);
        }
    }
    std::printf("direct: one SDL_RenderGeometry call per picture; copies: the upright half as "
                "SDL_RenderCopyF rectangles instead. Target: engine at most 1.15x direct\n");
}

} // namespace

int main(int argc, char** argv) {
    engine::setLogQuiet(true);
    Stage own;
    own.renderer = engine::Renderer::create(engine::Renderer::Backend::Headless,
                                            engine::Size(kWidth, kHeight), "");
    if (!own.renderer) {
        std::fprintf(stderr, "sprite_scene_bench: no headless renderer\n");
        return 1;
    }
    for (int side : kPictureSizes) {
        Pictures& pictures = own.pictures[side];
        pictures.side = side;
        pictures.batch = makePicture(*own.renderer, side, 250, 170, 190,
                                     "bench batch picture " + std::to_string(side));
        pictures.loose = makePicture(*own.renderer, side, 150, 200, 255,
                                     "bench loose picture " + std::to_string(side));
    }
    stage = &own;

    // The engine and direct runs of one scene follow each other, so that they see the same
    // machine.
    for (int side : kPictureSizes) {
        for (int count : kSizes) {
            benchmark::RegisterBenchmark(runName("engine", count, side).c_str(), engineFrames,
                                         count, side)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(runName("direct", count, side).c_str(), directFrames,
                                         count, side, DirectScene::Upright::Triangles)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(runName("direct-copies", count, side).c_str(),
                                         directFrames, count, side, DirectScene::Upright::Copies)
                ->Unit(benchmark::kMicrosecond);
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
    own.pictures.clear();
    engine::AutoreleasePool::drain();
    stage = nullptr;
    return 0;
}
