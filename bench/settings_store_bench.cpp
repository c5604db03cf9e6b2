// Speed of the settings store: reads come from memory, a changed write followed by the frame's
// commit is one durable transaction, an unchanged write commits nothing. The disk syncs printed
// are the ones the process asked the system for.
#include "DiskSyncCounter.h"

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
        // On disk before the measured writes, so that they carry only their own sets.
        if (!store.commit()) {
            std::abort();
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

// A frame that changes one key: the write, then the commit the director makes at the frame's end.
void BM_ChangedWriteThenCommit(benchmark::State& state) {
    BenchStore bench;
    const std::string key = "HamsterPoint";
    int value = 0;
    const std::uint64_t syncsBefore = bench::diskSyncs();
    for (auto _ : state) {
        bench.store.setInt(key, ++value);
        if (!bench.store.commit()) {
            state.SkipWithError("commit refused");
            return;
        }
    }
    state.counters["syncs/commit"] =
        static_cast<double>(bench::diskSyncs() - syncsBefore) / static_cast<double>(value);
}
BENCHMARK(BM_ChangedWriteThenCommit)->Unit(benchmark::kMicrosecond);

// A write only queues: what the game pays inside a frame, before its commit.
void BM_ChangedWriteQueued(benchmark::State& state) {
    BenchStore bench;
    const std::string key = "HamsterPoint";
    int value = 0;
    const std::uint64_t syncsBefore = bench::diskSyncs();
    for (auto _ : state) {
        bench.store.setInt(key, ++value);
    }
    state.counters["syncs/write"] =
        static_cast<double>(bench::diskSyncs() - syncsBefore) / static_cast<double>(value);
}
BENCHMARK(BM_ChangedWriteQueued);

void BM_UnchangedWrite(benchmark::State& state) {
    BenchStore bench;
    const std::string key = "HamsterLevel_3";
    const std::uint64_t syncsBefore = bench::diskSyncs();
    for (auto _ : state) {
        bench.store.setInt(key, 3);
        bench.store.commit();
    }
    state.counters["syncs"] = static_cast<double>(bench::diskSyncs() - syncsBefore);
}
BENCHMARK(BM_UnchangedWrite);

} // namespace

BENCHMARK_MAIN();
