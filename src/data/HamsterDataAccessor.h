#pragma once

#include "base/BaseDataAccessor.h"
#include "lib/WriteSaveData.h"

#include <string>

namespace engine {
class Node;
}

namespace data {

// Queries on the five hamster kinds (kind index 0 golden, 1 djunga, 2 roboro, 3 canbel,
// 4 black) and the loading step that sets up the per-food save keys of every food the first
// time a scene with hamster data loads: one kind per frame.
//
// The accessor shares its tag with the data creator, and a scene holds both; getChildByTag would
// give whichever was added first (the creator). Find it with searchFromScene instead.
class HamsterDataAccessor : public BaseDataAccessor, public lib::WriteSaveData {
public:
    // Which per-food key changeHamsterDataKey builds.
    enum CHANGE_KIND {
        CHANGE_KIND_APPEAR = 0,
        CHANGE_KIND_COUNT = 1,
        CHANGE_KIND_NEW = 2,
        CHANGE_KIND_UPDATE = 3,
    };

    static HamsterDataAccessor* create();
    bool init() override;

    // The accessor among the children of `scene` carrying its tag, or nullptr.
    static HamsterDataAccessor* searchFromScene(const engine::Node* scene);

    // Sets up the per-food keys of kind `step`; true once all five kinds are done.
    bool initData(int step) override;

    // The kind of a save key or picture name: the first prefix, in kind order, found anywhere in
    // it; -1 when none is.
    static int changeSaveKeyToIndex(const std::string& key);
    static int getHamsterLevel(int kind);
    static int getHamsterExp(int kind);
    // Kind tables; "" (or -999 for the tag) outside 0..4.
    static std::string getHamsterName(int kind);
    static std::string getHamsterImage(int kind);
    static int getHamsterDataTag(int kind);
    // Whether the kind shown on the grow screen is at the top level.
    static bool isHamsterMaxLevel();
    // key + "_" + "appear" / "count" / "new" / "update"; key + "_" for another value.
    static std::string changeHamsterDataKey(const std::string& key, int kind);
    // How many of the food with `saveKey` were caught: its count key, 0 when negative (counts
    // only grow from 0, so a negative one is damage).
    static int readFoodCount(const std::string& saveKey);
};

} // namespace data
