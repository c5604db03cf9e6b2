// With pictures decoded ahead (a window), the home screen readies what a camera tap's harvest
// shows, since the harvest comes without a fade to decode behind: the pictures of every harvest
// and the sheets of the kinds the cameras can show, and no others.
#include "game/HomeScreenFixture.h"

#include "engine/TextureCache.h"

#include <string>

using hamcam::test::HomeScreenTest;

namespace {

class HarvestPrefetchTest : public HomeScreenTest {
protected:
    void TearDown() override {
        engine::TextureCache::instance().settleAll();
        engine::TextureCache::instance().setDecodeAhead(false);
        HomeScreenTest::TearDown();
    }
};

TEST_F(HarvestPrefetchTest, HomeReadiesTheHarvestPicturesOfTheOpenKindsOnly) {
    struct Case {
        int openKinds;
        const char* shown;    // a sheet a camera may need
        const char* notShown; // one it cannot, or "" when every kind is open
    };
    const Case cases[] = {
        {1, "chara_hamster_food_djunga.png", "chara_hamster_food_roboro.png"},
        {3, "chara_hamster_food_roboro.png", "chara_hamster_food_canbel.png"},
        {5, "chara_hamster_food_black.png", ""},
    };
    engine::TextureCache& cache = engine::TextureCache::instance();
    for (const bool ahead : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(ahead ? "ahead, " : "in place, ") +
                         std::to_string(c.openKinds) + " kinds open");
            cache.removeAllTextures();
            cache.setDecodeAhead(ahead);
            store().setInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, c.openKinds);
            enterHome();
            // Headless frames take no time: each waits for the decodes, as a player's would
            // have finished, so that the next picture asked for ahead starts.
            for (int frame = 0; frame < 30; ++frame) {
                step();
                cache.settleAll();
            }
            for (const char* name : {"name_hamster_food.png", "back_harvest.jpg", c.shown}) {
                EXPECT_EQ(cache.textureForKey(name) != nullptr, ahead) << name;
            }
            if (*c.notShown != '\0') {
                EXPECT_EQ(cache.textureForKey(c.notShown), nullptr);
            }
            EXPECT_TRUE(noPlaceholders());
            cache.setDecodeAhead(false);
        }
    }
}

} // namespace
