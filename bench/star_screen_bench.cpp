// What one frame of the star screen costs on the headless renderer while the level-up button is
// held: the pouring, the bar, the labels and the bursts of sparks (update), and the drawing with
// the blinking lights over the backdrop (draw). The balance is large and 29 stars are open, so
// each level takes about a hundred frames of pouring and then the 2.1 s level-up banner.
#include "BenchRuns.h"
#include "ScreenBenchStage.h"
#include "base/ChildByTag.h"
#include "data/CommonDataKey.h"
#include "data/DataKey.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "engine/SettingsStore.h"
#include "lib/SingletonChangeScene.h"
#include "star/StarLevelUpButton.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

class StarStage : public bench::ScreenBenchStage {
public:
    StarStage() : ScreenBenchStage("star") {
        engine::SettingsStore& store = engine::SettingsStore::instance();
        store.setInt(data::CommonDataKey::DATAKEY_INT_VERSION, 100);
        store.setBool(data::CommonDataKey::DATAKEY_BOOL_SOUND, true);
        for (int star = 1; star <= 29; ++star) {
            store.setBool(data::DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR + "_" + std::to_string(star),
                          true);
        }
        store.setInt(data::DataKey::DATAKEY_INT_GROW_STAR, 30);
        store.setInt(data::DataKey::DATAKEY_INT_LEVEL_STAR, 1);
        store.setInt(data::DataKey::DATAKEY_INT_EXP_STAR, 0);
        store.setFloat(data::DataKey::DATAKEY_FLOAT_SIZE_STAR, 0.1f);
        store.setInt(data::DataKey::DATAKEY_INT_POINT_HAMSTER, 900000000);
        srand48(20240401);
        lib::SingletonChangeScene::getInstance()->changeScene(5, 0);
        for (int i = 0; i < 120 && state() != data::State::FLOW_STAR_START; ++i) {
            frame();
        }
        frame();
    }

    bool ready() const { return renderer() != nullptr && state() == data::State::FLOW_STAR_START; }
    // The finger on the button, as a touch that began on it leaves it.
    static void hold() {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        engine::Node* layer = scene != nullptr && scene->getChildrenCount() > 0
                                  ? scene->getChildren().front()
                                  : nullptr;
        if (auto* button = childByTag<star::StarLevelUpButton>(
                layer, data::StarTag::STAR_CLASS_BUTTON_LEVELUP)) {
            button->executeRollOnButton(true);
        }
    }
};

void starFrame(benchmark::State& state, bool draw) {
    StarStage stage;
    if (!stage.ready()) {
        state.SkipWithError("the star screen did not open");
        return;
    }
    StarStage::hold();
    stage.measureFrames(state, draw);
}

void BM_StarPouringUpdate(benchmark::State& state) {
    starFrame(state, false);
}
void BM_StarPouringFrame(benchmark::State& state) {
    starFrame(state, true);
}

} // namespace

// Fewer frames than the nine levels take (about 2000), so every measured frame pours or shows a
// level-up banner.
BENCHMARK(BM_StarPouringUpdate)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(hamcam::bench::runs(1500))
    ->Repetitions(hamcam::bench::runs(5));
BENCHMARK(BM_StarPouringFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(hamcam::bench::runs(600))
    ->Repetitions(hamcam::bench::runs(3));
BENCHMARK_MAIN();
