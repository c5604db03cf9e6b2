#pragma once

namespace engine {
class Scene;
}

namespace data {

// The table from scene id to scene.
class ChangeSceneData {
public:
    // 1 logo, 2 game, 3 harvest, 4 grow, 5 star, 6 album, 7-9 star stories 1-3, 10 idle harvest,
    // 11 option, 12 tutorial, 13 ending, 14 staff roll.
    using SCENE_KIND = int;

    // Every switch names its scene by one of these, never by a bare number.
    static constexpr SCENE_KIND SCENE_LOGO = 1;
    static constexpr SCENE_KIND SCENE_GAME = 2;
    static constexpr SCENE_KIND SCENE_HARVEST = 3;
    static constexpr SCENE_KIND SCENE_GROW = 4;
    static constexpr SCENE_KIND SCENE_STAR = 5;
    static constexpr SCENE_KIND SCENE_ALBUM = 6;
    static constexpr SCENE_KIND SCENE_STARSTORY = 7;
    static constexpr SCENE_KIND SCENE_STARSTORY2 = 8;
    static constexpr SCENE_KIND SCENE_STARSTORY3 = 9;
    static constexpr SCENE_KIND SCENE_NEGLECT_HARVEST = 10;
    static constexpr SCENE_KIND SCENE_OPTION = 11;
    static constexpr SCENE_KIND SCENE_TUTORIAL = 12;
    static constexpr SCENE_KIND SCENE_ENDING = 13;
    static constexpr SCENE_KIND SCENE_STAFFROLL = 14;

    // Whether `kind` names a scene this build can make.
    bool hasScene(SCENE_KIND kind) const;
    // The flow state a new scene of `kind` starts in; -999 for an id without a scene.
    int getCreateState(SCENE_KIND kind) const;
    // Sets the flow state to the scene's create state, then makes the scene layer and wraps it
    // in a new engine scene. nullptr, with the flow state untouched, for any other id.
    engine::Scene* createScene(SCENE_KIND kind);
};

} // namespace data
