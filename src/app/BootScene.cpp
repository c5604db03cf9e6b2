/*
 * Does the start-up work in the first update and then hands over to the logo scene. createScene
 * wraps the layer in an engine scene, init only arms touches and the frame update, and update runs
 * boot under the booted_ flag. Within boot the saved data is brought up to date before the scene
 * change is requested.
 */
#include "app/BootScene.h"

#include "data/ChangeSceneData.h"
#include "data/CommonDataKey.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "lib/InitBaseSaveData.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/Sound.h"

#include <cstdlib>

BootScene* BootScene::create() {
    return engine::createAutoreleased<BootScene>();
}

engine::Scene* BootScene::createScene() {
    BootScene* layer = create();
    // A failed layer or scene gives null, which AppDelegate reports as a failed launch.
    engine::Scene* scene = layer != nullptr ? engine::Scene::create() : nullptr;
    if (scene != nullptr) {
        scene->addChild(layer);
    }
    return scene;
}

bool BootScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Touches are taken (and ignored) so that none falls through while booting.
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void BootScene::update(float dt) {
    // Once per process, however many frames the scene still gets before the logo replaces it.
    unscheduleUpdate();
    if (!booted_) {
        booted_ = true;
        boot();
    }
}

void BootScene::boot() {
    lib::Sound::loadSound();
    lib::Sound::loadBGM();
    int version = getRead()->readIntegerData(data::CommonDataKey::DATAKEY_INT_VERSION);
    lib::InitBaseSaveData* initData = lib::InitBaseSaveData::create();
    if (initData != nullptr) {
        // The updater is a child only while it works; removeAllChildren below takes it off again,
        // so its pointer must not be used after that.
        addChild(initData);
        initData->updateData(version);
        initData->initData();
    }
    removeAllChildren();
    // Seeds the generator behind lrand48, which BaseAbsorbEffectFactory draws its angles from.
    // Unseeded, it would give the same sequence in each process.
    srand48(engine::random::bootSeed(engine::clock::now()));
    getChangeScene()->changeScene(data::ChangeSceneData::SCENE_LOGO, 0.5f);
}
