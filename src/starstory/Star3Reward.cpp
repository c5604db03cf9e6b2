/*
 * Turns the star just finished into stored rewards. The bonus and threshold rules work on plain
 * counts; recordStar applies them to the store inside one transaction. dueStarBonus has to be
 * asked first, while the finished star is still the stored one and not yet marked open, and its
 * result is handed to recordStar, which then resets the star and counts again for the ending and
 * the camera.
 */
#include "starstory/Star3Reward.h"

#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "game/GamePointLimit.h"
#include "lib/SaveDataTransaction.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/WriteSaveData.h"
#include "starstory/StarStoryStarSprite.h"

#include <algorithm>
#include <array>

namespace starstory3 {

namespace {

using data::DataKey;
using data::GameConstData;

lib::SingletonReadSaveData* reader() {
    return lib::SingletonReadSaveData::getInstance();
}

// The star bonus from this many open stars on.
struct StarBonusRow {
    int fromOpenStars;
    int points;
};
// Rows must stay in ascending order, because starBonus keeps the last row it reaches; the first
// row also serves as the default for a count below 0.
constexpr std::array<StarBonusRow, 6> kStarBonus{{
    {0, 51},
    {2, 239},
    {5, 912},
    {10, 3830},
    {18, 8964},
    {GameConstData::MAX_STAR_NUM, 0},
}};

// The camera bonus for 2, 3, 4, 5 open cameras before the new one.
constexpr int kFirstBonusCamera = 2;
constexpr std::array<int, 4> kCameraBonus{149, 524, 2627, 5971};

// Hamster kinds open with the fourth camera on.
constexpr int kKindFromCamerasBefore = 3;

} // namespace

int Star3Reward::countOpenStars() {
    int open = 0;
    for (int star = 1; star <= GameConstData::MAX_STAR_NUM; ++star) {
        open += reader()->readBoolData(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR, star) ? 1 : 0;
    }
    return open;
}

int Star3Reward::starBonus(int openStars) {
    int points = kStarBonus.front().points;
    for (const StarBonusRow& row : kStarBonus) {
        // No early exit: later matching rows overwrite earlier ones. With 7 open stars the rows
        // from 0, 2 and 5 match in turn, leaving 912.
        if (openStars >= row.fromOpenStars) {
            points = row.points;
        }
    }
    return points;
}

int Star3Reward::dueStarBonus() {
    if (starstory::readGrowStar() == data::CommonConstData::INIT_VALUE_INT) {
        return 0;
    }
    return starBonus(countOpenStars());
}

int Star3Reward::cameraBonus(int openCameras) {
    // Tested before the subtraction: a damaged count may stand at the int's bottom.
    if (openCameras < kFirstBonusCamera ||
        openCameras - kFirstBonusCamera >= static_cast<int>(kCameraBonus.size())) {
        return 0;
    }
    // The table starts at two open cameras, so 4 open cameras give row 2, which pays 2627.
    const int row = openCameras - kFirstBonusCamera;
    return kCameraBonus[static_cast<std::size_t>(row)];
}

bool Star3Reward::isOpenCamera(int openStars, int openCameras) {
    const auto& thresholds = GameConstData::CAMERA_LEVEL_OPEN;
    if (openCameras < kFirstBonusCamera ||
        openCameras - kFirstBonusCamera >= static_cast<int>(thresholds.size())) {
        return false;
    }
    const int row = openCameras - kFirstBonusCamera;
    const int threshold = thresholds[static_cast<std::size_t>(row)];
    // A threshold of -1 marks a camera count that opens nothing; without the first test, any star
    // count from 0 up would reach it.
    return threshold != -1 && openStars >= threshold;
}

void Star3Reward::addPoint(lib::WriteSaveData& writer, int points) {
    // Read afresh on each call, so the camera bonus in recordStar is added on top of the star
    // bonus just written.
    const int balance = reader()->readIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER);
    writer.writeIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER,
                            game::addPointLimited(balance, points));
}

Star3Reward::Outcome Star3Reward::recordStar(lib::WriteSaveData& writer, int starBonusPoints) {
    Outcome outcome;
    // Taken now because the reset below overwrites the stored star.
    const int star = starstory::readGrowStar();
    outcome.recorded = star != data::CommonConstData::INIT_VALUE_INT;
    outcome.camerasBefore = reader()->readIntegerData(DataKey::DATAKEY_INT_CAMERA_OPEN);

    lib::SaveDataTransaction transaction;
    writer.writeBoolData(DataKey::DATAKEY_BOOL_STAR_ANIMATION, false);
    if (outcome.recorded) {
        addPoint(writer, starBonusPoints);
        writer.writeBoolData(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR, true, star);
    }
    writer.writeIntegerData(DataKey::DATAKEY_INT_GROW_STAR, data::CommonConstData::INIT_VALUE_INT);
    writer.writeIntegerData(DataKey::DATAKEY_INT_LEVEL_STAR, 1);
    writer.writeIntegerData(DataKey::DATAKEY_INT_EXP_STAR, 0);
    writer.writeFloatData(DataKey::DATAKEY_FLOAT_SIZE_STAR, GameConstData::STAR_SCALE);

    // Counted after the new star is marked, so it is included; this needs reads to see writes the
    // transaction has not committed yet.
    outcome.openStars = countOpenStars();
    outcome.endingDue = outcome.openStars >= GameConstData::MAX_STAR_NUM &&
                        !reader()->readBoolData(DataKey::DATAKEY_BOOL_ENDING_END);
    // The ending takes precedence: when it is due, no camera is opened or paid with this star.
    if (outcome.recorded && !outcome.endingDue &&
        isOpenCamera(outcome.openStars, outcome.camerasBefore)) {
        outcome.cameraOpened = true;
        addPoint(writer, cameraBonus(outcome.camerasBefore));
        writer.writeIntegerData(DataKey::DATAKEY_INT_CAMERA_OPEN, outcome.camerasBefore + 1);
        if (outcome.camerasBefore >= kKindFromCamerasBefore) {
            // Held before the +1: a damaged count may stand at the int's top.
            const int kinds =
                std::clamp(reader()->readIntegerData(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM), 0,
                           GameConstData::HAMSTER_MAX_KIND);
            writer.writeIntegerData(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, kinds + 1);
        }
        writer.writeBoolData(DataKey::DATAKEY_BOOL_EYECATCH_CAMERA_OPEN, true);
    }
    outcome.saved = transaction.commit();
    return outcome;
}

} // namespace starstory3
