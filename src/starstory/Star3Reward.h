#pragma once

namespace lib {
class WriteSaveData;
}

namespace starstory3 {

// What a finished star pays and unlocks, read from the stored progress: the star bonus by the
// number of open stars, and one more camera (with its bonus, and from the fourth camera on one
// more hamster kind) at the open-star thresholds.
class Star3Reward {
public:
    // What recordStar did.
    struct Outcome {
        // The star was one of 1..30 and is now marked open.
        bool recorded = false;
        // Open stars afterwards.
        int openStars = 0;
        // The thirtieth star with the ending not yet seen: the ending comes next.
        bool endingDue = false;
        // Open cameras before the star, and whether one more opened with it.
        int camerasBefore = 0;
        bool cameraOpened = false;
        // Whether the writes reached the file; when not, they are in play and wait, whole, for
        // a later commit.
        bool saved = false;
    };

    // Number of stars 1..MAX_STAR_NUM marked open.
    static int countOpenStars();
    // The star bonus when `openStars` stars were open before the new one.
    static int starBonus(int openStars);
    // What recordStar will pay for the star being grown now: its star bonus, or 0 when the
    // stored star is none of 1..MAX_STAR_NUM (nothing is recorded then).
    static int dueStarBonus();
    // The camera bonus when `openCameras` cameras were open before the new one; 0 for a count
    // that opens none.
    static int cameraBonus(int openCameras);
    // Whether one more camera opens with `openStars` open stars. A count of cameras outside
    // 2..MAX_CAMERA_NUM (a damaged store) opens none instead of reading past the thresholds.
    static bool isOpenCamera(int openStars, int openCameras);
    // After a review: the points it pays.
    static constexpr int REVIEW_BONUS = 500;

    // Pays `starBonus` for the star being grown, marks it open, resets the star state for the
    // next star and clears the story flag; if that star opens a camera, also pays the camera
    // bonus, opens the camera (and a hamster kind from the fourth camera on) and requests the
    // camera banner. All of it is one store commit, so a player who leaves at any moment either
    // meets the stories again with nothing paid or finds everything paid once.
    static Outcome recordStar(lib::WriteSaveData& writer, int starBonus);
    // Adds `points` to the balance, held to 0..MAX_TOTAL_POINT.
    static void addPoint(lib::WriteSaveData& writer, int points);
};

} // namespace starstory3
