#include "album/AlbumTestFixture.h"

#include "album/AlbumBoardBridgeData.h"
#include "base/BaseCreator.h"

namespace hamcam::test {
namespace {

class AlbumGridTest : public AlbumTestFixture {};

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(AlbumGridTest, TenFoodsGetAFourthRowThatScrollingBringsIntoReach) {
    catchFood("roboro_corn", 2);
    catchFood("roboro_breadcake", 1);
    enterAlbum(kRoboro);
    std::vector<album::AlbumBoard*> grid = boards();
    ASSERT_EQ(grid.size(), 10u);
    ASSERT_EQ(foodsOf(kRoboro).back(), "roboro_breadcake");

    // Three a row, the first row on top; the tenth alone in a fourth row.
    const struct {
        int index;
        engine::Vec2 place;
    } kPlaces[] = {
        {0, {-160, 160}}, {2, {160, 160}}, {4, {0, 0}}, {8, {160, -160}}, {9, {-160, -320}}};
    for (const auto& row : kPlaces) {
        EXPECT_EQ(grid[static_cast<std::size_t>(row.index)]->getPosition(), row.place) << row.index;
    }

    // Below the list's window the tenth board cannot be tapped.
    album::AlbumBoard* tenth = boardOf("roboro_breadcake");
    const float windowBottom = 480.0f + 40.0f - 240.0f;
    ASSERT_LT(onScreen(tenth).y, windowBottom);
    tap(onScreen(tenth));
    step();
    EXPECT_EQ(state(), State::FLOW_ALBUM_START);

    // Pushed up, the list stops with the fourth row in the window, and the board opens.
    drag({320, 350}, {320, 700}, 0.5);
    stepSeconds(1.0);
    EXPECT_GT(onScreen(tenth).y, windowBottom + 60.0f);
    tapFood("roboro_breadcake");
    EXPECT_EQ(state(), State::FLOW_ALBUM_VIEW);
}

TEST_F(AlbumGridTest, CaughtFoodsShowTheirRarityBoardAndTheOthersAQuestionMarkThatDoesNotOpen) {
    catchFood("golden_apple", 4);
    enterAlbum(kGolden);
    ASSERT_EQ(boards().size(), 8u);
    for (album::AlbumBoard* board : boards()) {
        const data::HamsterBridgeData* food = board->getHamsterData();
        ASSERT_NE(food, nullptr);
        const bool caught = food->getSaveKey() == "golden_apple";
        EXPECT_EQ(board->isOpen(), caught) << food->getSaveKey();
        EXPECT_TRUE(endsWith(boardPicture(board),
                             caught ? board->createBackBoard() : "board_album_question.png"))
            << food->getSaveKey() << " shows " << boardPicture(board);
        // A caught board carries the food's picture over its board.
        EXPECT_EQ(board->getChildrenCount() > 2, caught) << food->getSaveKey();
    }
    EXPECT_NE(boardOf("golden_apple")->createBackBoard(), "board_album_.png");

    tapFood("golden_radish");
    step();
    EXPECT_EQ(state(), State::FLOW_ALBUM_START);
    EXPECT_FALSE(panel()->isVisible());

    tapFood("golden_apple");
    step();
    EXPECT_EQ(state(), State::FLOW_ALBUM_VIEW);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(placeholders(runningLayer()), 0);
}

// A food whose catalogue entry is gone has no image name, so nothing names its picture sheet.
// Caught or not, it shows the question board, draws no missing picture and does not open.
TEST_F(AlbumGridTest, ACaughtFoodWithoutItsCatalogueEntryShowsTheQuestionBoard) {
    catchFood("golden_apple", 4);
    enterAlbum(kGolden);
    auto* keeper = actor<data::BaseHamsterDataKeeper>(Accessor::getHamsterDataTag(kGolden));
    ASSERT_NE(keeper, nullptr);
    data::HamsterBridgeData* lost = data::HamsterBridgeData::create();
    lost->setSaveKey("golden_apple");
    lost->setRarity("SR");
    keeper->addChild(lost);

    auto* creator = actor<BaseCreator>(AlbumTag::ALBUM_CLASS_CREATOR_BOARD);
    ASSERT_NE(creator, nullptr);
    auto* board =
        dynamic_cast<album::AlbumBoard*>(creator->createActor(AlbumTag::ALBUM_CLASS_BOARD));
    ASSERT_NE(board, nullptr);
    grid()->addChild(board);
    album::AlbumBoardBridgeData* record = album::AlbumBoardBridgeData::create();
    record->setContentPosition({160, -160}); // the free ninth place
    record->setHamsterData(lost);
    board->setInitData(record);
    step();

    EXPECT_FALSE(board->isOpen());
    EXPECT_TRUE(endsWith(boardPicture(board), "board_album_question.png")) << boardPicture(board);
    EXPECT_EQ(placeholders(runningLayer()), 0);
    EXPECT_FALSE(log().contains("not found"));
    tap(onScreen(board));
    step(2);
    EXPECT_EQ(state(), State::FLOW_ALBUM_START);
}

TEST_F(AlbumGridTest, AStoredKindOutsideTheFiveShowsAnEmptyAlbumWithoutMissingPictures) {
    enterAlbum(7);
    EXPECT_TRUE(boards().empty());
    step(2);
    EXPECT_EQ(placeholders(runningLayer()), 0);
}

} // namespace
} // namespace hamcam::test
