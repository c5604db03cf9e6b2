/*
 * Turns a scene id into a new engine scene and moves the flow state along with it. The three
 * public methods share findEntry, which checks the id and picks its row from one table of create
 * state and factory function. createScene changes the global flow state before it calls the
 * factory and puts the old state back if the factory fails, so state and scene stay in step.
 */
#include "data/ChangeSceneData.h"

#include "album/AlbumScene.h"
#include "data/CommonConstData.h"
#include "data/State.h"
#include "ending/EndingScene.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/GameScene.h"
#include "grow/GrowScene.h"
#include "harvest/HarvestScene.h"
#include "lib/SingletonGameState.h"
#include "logo/LogoScene.h"
#include "neglect/NeglectHarvestScene.h"
#include "option/OptionScene.h"
#include "staffroll/StaffRollScene.h"
#include "star/StarScene.h"
#include "starstory/StarStory2Scene.h"
#include "starstory/StarStory3Scene.h"
#include "starstory/StarStoryScene.h"
#include "tutorial/TutorialScene.h"

#include <array>

namespace data {

namespace {

// One row of the scene table; a row with no factory still has a create state, but hasScene reports
// false for it.
struct SceneEntry {
    int createState;
    // nullptr while the screen is not part of the build yet.
    engine::Scene* (*make)();
};

constexpr int kMinKind = ChangeSceneData::SCENE_LOGO;
// Also the size of the table, which works because ids start at 1 without gaps. A scene added after
// the last one needs this bound raised as well as a new row.
constexpr int kMaxKind = ChangeSceneData::SCENE_STAFFROLL;

const std::array<SceneEntry, kMaxKind>& sceneTable() {
    // Rows stand in id order, since the position alone ties a row to its id; swapping two rows
    // would open the wrong screens.
    static const std::array<SceneEntry, kMaxKind> table{{
        {State::FLOW_LOGO_CREATE_CLASS, &logo::LogoScene::createScene},
        {State::FLOW_GAME_CREATE_CLASS, &game::GameScene::createScene},
        {State::FLOW_HARVEST_CREATE_CLASS, &harvest::HarvestScene::createScene},
        {State::FLOW_GROW_CREATE_CLASS, &grow::GrowScene::createScene},
        {State::FLOW_STAR_CREATE_CLASS, &star::StarScene::createScene},
        {State::FLOW_ALBUM_CREATE_CLASS, &album::AlbumScene::createScene},
        {State::FLOW_STARSTORY_CREATE_CLASS, &starstory::StarStoryScene::createScene},
        {State::FLOW_STARSTORY2_CREATE_CLASS, &starstory2::StarStory2Scene::createScene},
        {State::FLOW_STARSTORY3_CREATE_CLASS, &starstory3::StarStory3Scene::createScene},
        {State::FLOW_NEGLECTHARVEST_CREATE_CLASS, &neglect::NeglectHarvestScene::createScene},
        {State::FLOW_OPTION_CREATE_CLASS, &option::OptionScene::createScene},
        {State::FLOW_TUTORIAL_CREATE_CLASS, &tutorial::TutorialScene::createScene},
        {State::FLOW_ENDING_CREATE_CLASS, &ending::EndingScene::createScene},
        {State::FLOW_STAFFROLL_CREATE_CLASS, &staffroll::StaffRollScene::createScene},
    }};
    return table;
}

const SceneEntry* findEntry(ChangeSceneData::SCENE_KIND kind) {
    if (kind < kMinKind || kind > kMaxKind) {
        return nullptr;
    }
    // Ids count from 1 and rows from 0, so id 5 picks row 4, the star screen.
    return &sceneTable()[static_cast<std::size_t>(kind - kMinKind)];
}

} // namespace

bool ChangeSceneData::hasScene(SCENE_KIND kind) const {
    const SceneEntry* entry = findEntry(kind);
    return entry != nullptr && entry->make != nullptr;
}

int ChangeSceneData::getCreateState(SCENE_KIND kind) const {
    const SceneEntry* entry = findEntry(kind);
    return entry != nullptr ? entry->createState : CommonConstData::INIT_VALUE_INT;
}

engine::Scene* ChangeSceneData::createScene(SCENE_KIND kind) {
    const SceneEntry* entry = findEntry(kind);
    // Tested before the state is touched, so a refused id leaves the running scene undisturbed.
    if (entry == nullptr || entry->make == nullptr) {
        engine::log("シーン %d はまだない", kind);
        return nullptr;
    }
    lib::SingletonGameState* state = lib::SingletonGameState::getInstance();
    // Kept for the failure path below, as the state is overwritten before the outcome of the
    // factory is known.
    int previous = state->state();
    // The state names the new scene before its layer is made: the old scene's actors stop at
    // once and the new layer builds itself in its first frame.
    state->changeState(entry->createState);
    engine::Scene* scene = entry->make();
    if (scene == nullptr) {
        engine::log("シーン %d を作れなかった", kind);
        // Without this the state would name a scene that does not exist, and the actors of the old
        // one would stay stopped.
        state->changeState(previous);
    }
    return scene;
}

} // namespace data
