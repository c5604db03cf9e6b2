/*
 * Runs a factory in a small scene whose actors find one another by tag: a creator makes the
 * content, the add-data places its record, and the content takes that record over. The tests
 * register prepare or always data on the factory first and then call run(), which sets the prepare
 * state and starts the scene. A prepare factory builds during the load, an always factory on a
 * request flag in the store. The last test uses the built contents to check the manager's touch
 * search.
 */
#include "base/BaseFactory.h"
#include "base/BaseContent.h"
#include "base/BaseContentAddBridgeData.h"
#include "base/BaseContentBridgeData.h"
#include "base/BaseManager.h"
#include "base/TestActors.h"
#include "data/State.h"
#include "support/GameScreenFixture.h"

#include <string>
#include <vector>

using namespace hamcam::test;

namespace {

constexpr int kCreatorTag = 9000;
constexpr int kManagerTag = 9001;
constexpr int kAddDataTag = 9002;
constexpr int kFactoryTag = 9003;
constexpr int kContentTag = 9010;
const std::string kRequestKey = "TestFactoryRequest";

// A content 40 x 40 points large that records its taps.
class TestContent : public BaseContent {
public:
    static TestContent* create() { return engine::createAutoreleased<TestContent>(); }
    bool init() override {
        if (!BaseContent::init()) {
            return false;
        }
        initTag(kContentTag);
        auto* image = engine::Sprite::create();
        // The sprite is made without a picture, so its size is set by hand. The touch points in
        // the last test are worked out from these 40 points.
        image->setContentSize(engine::Size(40, 40));
        createContentImage(image);
        addEnableState(kTestFinish);
        return true;
    }
    // Keeps the record as a child of the content and moves to the position it carries. With null
    // or another record type the cast gives null, and the ASSERT leaves this method before
    // anything is attached or moved.
    void setInitData(BaseBridgeData* data) override {
        auto* record = dynamic_cast<BaseContentBridgeData*>(data);
        ASSERT_NE(record, nullptr);
        addChild(record);
        setPosition(record->getContentPosition());
    }
    void executeContent(engine::Vec2, const std::string& key) override { taps.push_back(key); }
    std::vector<std::string> taps;
};

class TestManager : public BaseManager {
public:
    static TestManager* create() { return engine::createAutoreleased<TestManager>(); }
    void touchBeginInfo(engine::Vec2, int) override {}
    void touchMoveInfo(engine::Vec2, int) override {}
    void touchEndInfo(engine::Vec2 p, int) override { searchTouchContent(p, "End"); }
};

// Content i goes to (100 + 30 i, 200): neighbours overlap by 10 points.
class TestAddData : public BaseContentAddBridgeData {
public:
    static TestAddData* create() { return engine::createAutoreleased<TestAddData>(); }
    BaseContentBridgeData* addContentBridgeData(BaseContentBridgeData* data, int index) override {
        data->setContentPosition(engine::Vec2(100.0f + 30.0f * index, 200));
        return data;
    }
};

class TestFactory : public BaseFactory {
public:
    static TestFactory* create(int contents) {
        auto* factory = engine::createAutoreleased<TestFactory>();
        if (factory != nullptr) {
            factory->contents_ = contents;
            factory->initTag(kFactoryTag);
        }
        return factory;
    }
    // Builds at most one content a call: false asks to be called again, true says nothing is left.
    // With contents_ = 3 the counts 0, 1 and 2 build and 3 returns true; with 0 the first call is
    // already done. addInitCount() has to follow each build, or the count would not move on and
    // the same index would be built again.
    bool prepareContentFactory(int count) override {
        if (count >= contents_) {
            return true;
        }
        build(count);
        addInitCount();
        return false;
    }
    // Counts with its own next_ and not the prepare count, so successive requests take the
    // positions x = 100, 130, 160.
    void alwaysContentFactory() override { build(next_++); }
    int built = 0;

private:
    // Looks its partners up by tag at each call, since they are siblings in the scene and not
    // members. `built` rises only after the content has been given its data; if the creator
    // returns null, the ASSERT ends the method and the count falls short in the test.
    void build(int index) {
        engine::Node* scene = getScene();
        auto* manager = dynamic_cast<BaseManager*>(scene->getChildByTag(kManagerTag));
        auto* creator = dynamic_cast<BaseCreator*>(scene->getChildByTag(kCreatorTag));
        auto* addData = dynamic_cast<BaseContentAddBridgeData*>(scene->getChildByTag(kAddDataTag));
        BaseContentBridgeData* record = BaseContentBridgeData::create();
        Actor* content = createContent(kContentTag, manager, creator);
        ASSERT_NE(content, nullptr);
        content->setInitData(calcContentData(record, addData, index));
        ++built;
    }
    int contents_ = 0;
    int next_ = 0;
};

class BaseFactoryTest : public GameScreenFixture {
protected:
    // A scene with a manager covering (0, 0)..(640, 400), its creator, add-data and `factory`.
    void run(TestFactory* factory) {
        factory_ = factory;
        setState(kTestPrepare);
        director().runWithScene(BaseScene::createScene(TestScene::create([this](TestScene* s) {
            // Answers kContentTag alone; another tag gives null, which build() reports as a
            // failure.
            s->addChild(FunctionCreator::create(kCreatorTag,
                                                [](int tag) -> Actor* {
                                                    return tag == kContentTag
                                                               ? TestContent::create()
                                                               : nullptr;
                                                }),
                        0, kCreatorTag);
            TestManager* manager = TestManager::create();
            manager->setTouchPos(engine::Vec2(320, 200), false);
            manager->setTouchSize(engine::Size(640, 400));
            s->addChild(manager, 0, kManagerTag);
            s->addChild(TestAddData::create(), 0, kAddDataTag);
            s->addChild(factory_, 0, kFactoryTag);
        })));
    }
    TestManager* manager() {
        return dynamic_cast<TestManager*>(runningLayer()->getChildByTag(kManagerTag));
    }
    TestFactory* factory_ = nullptr;
};

TEST_F(BaseFactoryTest, BuildsOneContentPerFrameWhileHoldingTheSceneInItsLoadState) {
    TestFactory* factory = TestFactory::create(3);
    factory->addPrepareFactoryData(kTestLoad);
    run(factory);
    int previous = 0;
    int frames = 0;
    // The bound of 20 frames ends the loop if the finish state never comes, and the check after it
    // then fails instead of the test hanging.
    while (state() != kTestFinish && frames < 20) {
        step();
        ++frames;
        // Until the scene has its manager the count is taken as 0, so the step from 0 to 1 is
        // checked as well.
        int built = manager() != nullptr ? manager()->getContentChildrenCount() : 0;
        EXPECT_LE(built - previous, 1) << "frame " << frames;
        if (state() != kTestFinish) {
            EXPECT_EQ(state(), kTestLoad);
        }
        previous = built;
    }
    EXPECT_EQ(state(), kTestFinish);
    EXPECT_TRUE(factory->isLoadEnd());
    EXPECT_EQ(manager()->getContentChildrenCount(), 3);
    EXPECT_EQ(factory->built, 3);
}

TEST_F(BaseFactoryTest, OutsideItsPrepareStateItReportsLoadedWithoutBuilding) {
    TestFactory* factory = TestFactory::create(3);
    // The scene does not pass through this state here, so nothing is built. The factory still has
    // to report itself loaded, or the scene would be held in its load state.
    factory->addPrepareFactoryData(data::State::FLOW_GAME_LOAD);
    run(factory);
    step(3);
    EXPECT_EQ(state(), kTestFinish);
    EXPECT_TRUE(factory->isLoadEnd());
    EXPECT_EQ(factory->built, 0);
}

TEST_F(BaseFactoryTest, AnAlwaysFactoryBuildsExactlyOneContentPerRequest) {
    // With no contents to prepare, whatever is built comes from a request.
    TestFactory* factory = TestFactory::create(0);
    factory->addAlwaysFactoryData(kTestFinish, kRequestKey);
    run(factory);
    step(3);
    EXPECT_EQ(state(), kTestFinish);
    EXPECT_EQ(factory->built, 0);
    store().setBool(kRequestKey, true);
    step(3);
    EXPECT_EQ(factory->built, 1);
    EXPECT_FALSE(store().getBool(kRequestKey));
    store().setBool(kRequestKey, true);
    step();
    // The request is a boolean, so two writes within one frame would count as one. The step
    // between them lets the first be used up: 1 built before plus 2 makes 3.
    store().setBool(kRequestKey, true);
    step();
    EXPECT_EQ(factory->built, 3);
}

TEST_F(BaseFactoryTest, TouchSearchHitsOnlyTheFirstActiveExistingContent) {
    TestFactory* factory = TestFactory::create(3);
    factory->addPrepareFactoryData(kTestLoad);
    run(factory);
    // Room for three builds at one a frame and the end of the load; the ASSERTs stop the test
    // before `contents` is indexed if that was not enough.
    step(6);
    ASSERT_EQ(state(), kTestFinish);
    std::vector<Actor*> contents = manager()->getContentChildren();
    ASSERT_EQ(contents.size(), 3u);
    auto taps = [&](int i) { return dynamic_cast<TestContent*>(contents[i])->taps.size(); };

    // Content 0 spans x 80..120 and content 1 110..150: x = 115 lies in both.
    manager()->searchTouchContent(engine::Vec2(115, 200), "End");
    EXPECT_EQ(taps(0), 1u);
    EXPECT_EQ(taps(1), 0u);
    EXPECT_EQ(manager()->searchTouchContentList(engine::Vec2(115, 200)).size(), 2u);

    // The destroyed content can still be read through `contents`, but the search passes over it
    // and the same point now reaches content 1.
    contents[0]->destory();
    manager()->searchTouchContent(engine::Vec2(115, 200), "End");
    EXPECT_EQ(taps(0), 1u);
    EXPECT_EQ(taps(1), 1u);

    setState(kTestLoad); // not a state the contents act in
    // x = 145 lies in content 1 (110..150) and content 2 (140..180), so it is the state and not
    // the position that keeps both counts unchanged.
    manager()->searchTouchContent(engine::Vec2(145, 200), "End");
    EXPECT_EQ(taps(1), 1u);
    EXPECT_EQ(taps(2), 0u);
}

} // namespace
