// Speed of the settings store: reads come from memory, a changed write is one durable commit, an
// unchanged write commits nothing.
#include "engine/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using engine::SettingsStore;

// A store file in a fresh folder, filled with about as many keys as the game keeps.
class BenchStore {
public:
    BenchStore() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern =
            std::string(tmp != nullptr ? tmp : "/tmp") + "/hamcam_store_bench_XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        dir_ = pattern;
        if (!store.open((dir_ / "settings.sqlite").string())) {
            std::abort();
        }
        for (int i = 0; i < 250; ++i) {
            store.setInt("HamsterLevel_" + std::to_string(i), i);
        }
    }
    ~BenchStore() {
        store.close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    SettingsStore store;

private:
    std::filesystem::path dir_;
};

void BM_CachedRead(benchmark::State& state) {
    BenchStore bench;
    const std::string key = "HamsterLevel_3";
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.store.getInt(key));
    }
}
BENCHMARK(BM_CachedRead);

void BM_ChangedWrite(benchmark::State& state) {
    BenchStore bench;
    const std::string key = "HamsterPoint";
    int value = 0;
    for (auto _ : state) {
        bench.store.setInt(key, ++value);
    }
    state.counters["commits/write"] =
        static_cast<double>(bench.store.commitCount() - 250) / static_cast<double>(value);
}
BENCHMARK(BM_ChangedWrite)->Unit(benchmark::kMicrosecond);

// The game flushes after each changed write.
void BM_ChangedWriteThenFlush(benchmark::State& state) {
    BenchStore bench;
    const std::string key = "CameraSec_0";
    float value = 0.0f;
    for (auto _ : state) {
        value += 1.0f / 60.0f;
        bench.store.setFloat(key, value);
        bench.store.flush();
    }
}
BENCHMARK(BM_ChangedWriteThenFlush)->Unit(benchmark::kMicrosecond);

void BM_UnchangedWrite(benchmark::State& state) {
    BenchStore bench;
    const std::string key = "HamsterLevel_3";
    const std::uint64_t before = bench.store.commitCount();
    for (auto _ : state) {
        bench.store.setInt(key, 3);
    }
    state.counters["commits"] = static_cast<double>(bench.store.commitCount() - before);
}
BENCHMARK(BM_UnchangedWrite);

} // namespace

BENCHMARK_MAIN();
