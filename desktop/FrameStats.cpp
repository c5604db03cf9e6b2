/*
 * Sorts frame times into histograms per screen, from which medians and percentiles are read
 * without keeping single frames. start() hangs an observer on the director; each call gathers the
 * last frame's times, names the running scene and passes both to record(), which finds or makes
 * that screen's entry. summary() and print() read the entries later. The observer holds a pointer
 * to this object, so it must be taken off before the object goes, which the destructor does
 * through stop().
 */
#include "FrameStats.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

namespace desktop {

namespace {

// In seconds: a frame of 4.375 ms falls in step 437.
constexpr double kStep = 10e-6;
constexpr std::size_t kSteps = 10000; // up to 100 ms; longer frames count in the last step

// Taken while the program's statics are set up, before main: the nearest this code gets to the
// moment the program was started.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

std::string demangled(const char* name) {
    int status = 0;
    char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && text != nullptr ? text : name;
    // The demangler hands back a malloc'ed buffer that the caller must free, hence the copy into a
    // string first. On failure the raw name is used, and freeing null does nothing.
    std::free(text);
    return out;
}

} // namespace

struct FrameStats::Screen {
    std::string name;
    std::uint64_t frames = 0;
    std::uint64_t worstWrites = 0;
    std::uint64_t worstSyncs = 0;
    double firstEndedAt = 0;
    struct Histogram {
        // One count per step, so a measure takes 40,000 bytes and the four of a screen about 160
        // kB, allocated when the screen is first seen.
        std::vector<std::uint32_t> steps = std::vector<std::uint32_t>(kSteps, 0);
        double max = 0;
    };
    std::array<Histogram, kMeasures> measures;
};

FrameStats::FrameStats() = default;

FrameStats::~FrameStats() {
    stop();
}

void FrameStats::start() {
    recording_ = true;
    engine::Director::instance().setFrameObserver([this] {
        engine::Director& director = engine::Director::instance();
        const engine::Director::FrameTimes& times = director.lastFrameTimes();
        Frame frame;
        frame.seconds[Update] = times.update;
        frame.seconds[Draw] = times.draw;
        frame.seconds[Present] = times.present;
        // A sum of the three parts, not a clock reading of its own, so time spent outside them is
        // not counted.
        frame.seconds[Work] = times.update + times.draw + times.present;
        frame.storeWrites = times.storeWrites;
        frame.storeSyncs = times.storeSyncs;
        frame.endedAt = secondsSinceStart();
        record(screenName(director.getRunningScene()), frame);
    });
}

void FrameStats::stop() {
    // Without this guard, stopping an object that never started would take off an observer set by
    // someone else.
    if (recording_) {
        engine::Director::instance().setFrameObserver(nullptr);
        recording_ = false;
    }
}

std::string FrameStats::screenName(engine::Scene* scene) {
    if (scene == nullptr) {
        return "(no scene)";
    }
    if (engine::TransitionScene* transition = scene->asTransition()) {
        return "fade to " + screenName(transition->getInScene());
    }
    // A game screen is a plain scene holding the screen's own layer: that layer names it.
    if (typeid(*scene) == typeid(engine::Scene) && !scene->getChildren().empty()) {
        engine::Node* first = scene->getChildren().front();
        return demangled(typeid(*first).name());
    }
    // A subclass of Scene, or a plain scene with no children yet, goes by its own class.
    return demangled(typeid(*scene).name());
}

FrameStats::Screen& FrameStats::screen(const std::string& name) {
    for (const auto& s : screens_) {
        if (s->name == name) {
            return *s;
        }
    }
    // Appending keeps the first-seen order that screens() and print() show. Each entry is held by
    // pointer, so references to earlier ones stay valid when the vector grows.
    screens_.push_back(std::make_unique<Screen>());
    screens_.back()->name = name;
    return *screens_.back();
}

// Unlike screen(), this never adds an entry, so asking about an unknown name leaves the table as
// it was.
const FrameStats::Screen* FrameStats::find(const std::string& name) const {
    for (const auto& s : screens_) {
        if (s->name == name) {
            return s.get();
        }
    }
    return nullptr;
}

void FrameStats::record(const std::string& name, const Frame& frame) {
    Screen& s = screen(name);
    if (s.frames == 0) {
        s.firstEndedAt = frame.endedAt;
    }
    ++s.frames;
    s.worstWrites = std::max(s.worstWrites, frame.storeWrites);
    s.worstSyncs = std::max(s.worstSyncs, frame.storeSyncs);
    for (int m = 0; m < kMeasures; ++m) {
        // Clamped because turning a negative double into an unsigned step is undefined.
        const double t = std::max(0.0, frame.seconds[m]);
        // A frame of 250 ms would be step 25000 and is counted in step 9999; the maximum below
        // still keeps 0.25 s.
        const auto step = std::min(kSteps - 1, static_cast<std::size_t>(t / kStep));
        ++s.measures[static_cast<std::size_t>(m)].steps[step];
        s.measures[static_cast<std::size_t>(m)].max =
            std::max(s.measures[static_cast<std::size_t>(m)].max, t);
    }
}

std::vector<std::string> FrameStats::screens() const {
    std::vector<std::string> names;
    for (const auto& s : screens_) {
        names.push_back(s->name);
    }
    return names;
}

std::uint64_t FrameStats::frames(const std::string& name) const {
    const Screen* s = find(name);
    return s != nullptr ? s->frames : 0;
}

FrameStats::Summary FrameStats::summary(const std::string& name, Measure measure) const {
    const Screen* s = find(name);
    if (s == nullptr || s->frames == 0) {
        return {};
    }
    const Screen::Histogram& h = s->measures[static_cast<std::size_t>(measure)];
    // Nearest rank: the smallest time with at least that share of the frames at or below it,
    // given as the middle of its step (never above the largest time seen).
    const auto at = [&](double share) {
        // With 10 frames the median has rank 5, and the 95th percentile has rank 10 (9.5 rounded
        // up), the slowest frame.
        const auto rank = static_cast<std::uint64_t>(
            std::max(1.0, std::ceil(share * static_cast<double>(s->frames))));
        std::uint64_t seen = 0;
        for (std::size_t i = 0; i < kSteps; ++i) {
            seen += h.steps[i];
            if (seen >= rank) {
                // Step 437 reads as 4.375 ms, or as the maximum if that is only 4.372 ms. Times
                // past the range read as 99.995 ms at most.
                return std::min(h.max, (static_cast<double>(i) + 0.5) * kStep);
            }
        }
        return h.max;
    };
    return {at(0.5), at(0.95), h.max};
}

std::uint64_t FrameStats::worstStoreWrites(const std::string& name) const {
    const Screen* s = find(name);
    return s != nullptr ? s->worstWrites : 0;
}

std::uint64_t FrameStats::worstStoreSyncs(const std::string& name) const {
    const Screen* s = find(name);
    return s != nullptr ? s->worstSyncs : 0;
}

double FrameStats::firstFrameEndedAt(const std::string& name) const {
    const Screen* s = find(name);
    return s != nullptr ? s->firstEndedAt : 0;
}

double FrameStats::secondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProgramStart).count();
}

void FrameStats::print(std::ostream& out) const {
    // The names must follow the order of the Measure enum, as the loop below uses one index for
    // both.
    static constexpr const char* kNames[kMeasures] = {"update", "draw", "present", "work"};
    out << "frame stats (ms: median / 95th percentile / max; store: most writes and syncs in one "
           "frame; first: the end of the screen's first frame, in seconds since the start)\n";
    for (const auto& s : screens_) {
        char line[160];
        // The casts make the counts match %llu on platforms where uint64_t is an unsigned long.
        std::snprintf(line, sizeof line,
                      "%s: %llu frames, store %llu writes %llu syncs, first %.3f s\n",
                      s->name.c_str(), static_cast<unsigned long long>(s->frames),
                      static_cast<unsigned long long>(s->worstWrites),
                      static_cast<unsigned long long>(s->worstSyncs), s->firstEndedAt);
        out << line;
        for (int m = 0; m < kMeasures; ++m) {
            const Summary sum = summary(s->name, static_cast<Measure>(m));
            std::snprintf(line, sizeof line, "  %-8s %8.3f %8.3f %8.3f\n", kNames[m],
                          sum.median * 1e3, sum.p95 * 1e3, sum.max * 1e3);
            out << line;
        }
    }
}

} // namespace desktop
