/*
 * Plays scripted stretches of the game on a small tmpfs, fills that file system between frames and
 * compares the rows left in the store with those of an undisturbed run. A flow says what is stored
 * beforehand and what the player does, and a fault says when the disk fills and frees. play()
 * joins the two: startRun() opens a new store file, a frame observer watches the commits and works
 * the disk, and the file is read back at the end. The clean run has to come first, because its
 * commit count decides the moments of the faults. The last test instead closes the store while the
 * disk is full.
 */
#include "data/GameConstData.h"
#include "game/HomeScreenFixture.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace hamcam::test {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<engine::SettingsStore::Entry>;

// A flow of play that keeps something in step across stores writes: its set-up (stored values
// on top of the launch set-up) and what the player does.
struct Flow {
    const char* name;
    // Runs before the one commit in startRun(), so its values are already in the file when the
    // flow's own commits start to count.
    std::function<void()> setUp;
    // Runs with the frame observer in place. An ASSERT inside it leaves only this function, so the
    // caller has to look at HasFatalFailure() afterwards.
    std::function<void()> play;
};

// When the disk fills and frees in a run: full once the flow's own commits have reached
// `fullAfter` (so commit fullAfter + 1 is refused), free again after `refusedFrames` frames of
// refused commits; with freeInBackground the app has gone to the background by then and its
// background commit is the one that carries everything.
struct Fault {
    // Compared with >=, so a frame that makes several commits at once cannot jump past the moment.
    // With 0 the disk fills in the first observed frame, whether or not anything was committed.
    int fullAfter = 0;
    // Counts frames in which the observer finds saving failing, not frames since the disk filled.
    // Unused with freeInBackground.
    int refusedFrames = 1;
    bool freeInBackground = false;
};

// What a run left: the file's rows read back by a fresh open, and what the fault saw.
struct Outcome {
    Entries stored;
    // Syncs since startRun()'s commit, refreshed each frame. The clean run's count sizes the list
    // of faults.
    int flowCommits = 0;
    // Proves that the fault took effect; a disk that filled but refused nothing would make the
    // comparison worthless.
    bool refused = false;
    int refusalLines = 0;
    int savedAgainLines = 0;
};

// The game on a small file system of its own that the test fills and frees between frames, the
// way a phone's disk or quota runs out and comes back. Each flow is played once with a disk that
// never fails and again with the disk full at several moments; after the disk frees, every
// stored value must equal the run that never failed. Needs root for the mount (skips without).
class SaveFullDiskTest : public HomeScreenTest {
protected:
    // The base set-up comes first because the mount point lies in its temporary directory. A skip
    // returns from here, but gtest still runs TearDown(), which is why mounted_ is set only after
    // the mount has succeeded.
    void SetUp() override {
        HomeScreenTest::SetUp();
        if (geteuid() != 0) {
            GTEST_SKIP() << "needs root to mount a small tmpfs that the test can fill";
        }
        mountPoint_ = fs::path(headless().tempDir()) / "fs";
        fs::create_directory(mountPoint_);
        if (mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, "size=4m") != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        mounted_ = true;
        // Copied before any run opens a file of its own, so each run can start from the same
        // launch rows.
        seed_ = store().entries();
        // One start time for all runs; with the real clock, a stored time would differ between the
        // clean run and a failed one.
        start_ = engine::clock::now();
    }
    void TearDown() override {
        director().setFrameObserver({});
        director().reset();
        if (mounted_) {
            // The store's file has to be closed before the unmount, which fails with EBUSY while a
            // file on the mount is open.
            store().close();
            freeDisk();
            umount(mountPoint_.c_str());
        }
        HomeScreenTest::TearDown();
    }

    // Appends 4096-byte blocks until one no longer fits. The flush after each block makes the
    // stream meet the full disk inside the loop instead of holding the data in its buffer.
    void fillDisk() {
        std::ofstream filler(mountPoint_ / "filler", std::ios::binary | std::ios::app);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
               filler.flush()) {
        }
    }
    // Takes the error_code overload, so it does not throw and may be called again when the filler
    // is already gone, as TearDown() does after a run that freed the disk.
    void freeDisk() {
        std::error_code ec;
        fs::remove(mountPoint_ / "filler", ec);
    }

    // Entries carry their value as text, so the type picks both the parser and the setter that
    // gives the row the same type again. A bool is true only for the exact text "true".
    static void put(const engine::SettingsStore::Entry& entry) {
        using Type = engine::SettingsStore::Type;
        switch (entry.type) {
        case Type::Int:
            store().setInt64(entry.key, std::stoll(entry.value));
            break;
        case Type::Float:
            store().setFloat(entry.key, std::stof(entry.value));
            break;
        case Type::Bool:
            store().setBool(entry.key, entry.value == "true");
            break;
        case Type::String:
            store().setString(entry.key, entry.value);
            break;
        }
    }

    // A fresh game on a fresh store file: the launch set-up, the flow's own, one commit.
    void startRun(const Flow& flow, const std::string& file) {
        // The observer set by play() captures that function's locals by reference, so it must be
        // gone before the director runs anything for another run.
        director().setFrameObserver({});
        director().reset();
        director().startAnimation();
        // A return state other than INIT_VALUE_INT is taken as a scene still pushed, as
        // idleFlow()'s may be, and is popped before the state goes back to 0.
        if (changer()->getReturnState() != data::CommonConstData::INIT_VALUE_INT) {
            changer()->popScene();
        }
        setState(0);
        engine::clock::setFakeNow(start_);
        const std::string path = (mountPoint_ / file).string();
        // SQLite's write-ahead log and shared-memory files go together with the database, so
        // nothing of an earlier file of this name is left beside the new one.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::error_code ec;
            fs::remove(path + suffix, ec);
        }
        ASSERT_TRUE(store().open(path));
        // The launch rows go in before the flow's set-up, so that where both store a key the
        // flow's value wins.
        for (const auto& entry : seed_) {
            put(entry);
        }
        flow.setUp();
        ASSERT_TRUE(store().commit());
        // Reseeded as the last step, so the drand48 family gives each run the same sequence from
        // the flow's first frame, whatever the set-up drew.
        srand48(kSeed);
    }

    // The store file's rows, read back as the next start would.
    static Entries storedNow() {
        const std::string path = store().path();
        // Closing and opening again makes the rows come from the file; entries() on the open store
        // could also show values that were never saved.
        store().close();
        EXPECT_TRUE(store().open(path));
        EXPECT_TRUE(store().integrityOk());
        return store().entries();
    }

    // Runs the flow once and returns what it left. A null fault means a disk that never fills. The
    // log position and the sync count are taken after startRun(), so the set-up's lines and commit
    // are not counted.
    Outcome play(const Flow& flow, const Fault* fault, const std::string& file) {
        Outcome outcome;
        startRun(flow, file);
        const std::size_t logStart = log().lines().size();
        const std::uint64_t base = store().syncCount();
        bool full = false;
        bool freed = false;
        int refusedFrames = 0;
        director().setFrameObserver([&] {
            outcome.flowCommits = static_cast<int>(store().syncCount() - base);
            if (fault == nullptr || freed) {
                return;
            }
            // Returns right after filling, so refusals are looked for from the next frame on.
            if (!full && outcome.flowCommits >= fault->fullAfter) {
                fillDisk();
                full = true;
                return;
            }
            if (full && store().savingFails()) {
                outcome.refused = true;
                // The background test comes first and short-circuits, so such a fault counts no
                // frames and the disk stays full to the end of the flow. With refusedFrames 60,
                // the disk is freed in the 60th frame that finds saving failing.
                if (!fault->freeInBackground && ++refusedFrames >= fault->refusedFrames) {
                    freeDisk();
                    freed = true;
                }
            }
        });
        flow.play();
        if (fault != nullptr && fault->freeInBackground) {
            // To the background: nothing runs, but the stopped director's commit carries every
            // value held since the disk filled.
            director().stopAnimation();
            // This frame runs with the disk still full, the one after freeDisk() with room again;
            // saving must have recovered by the end of that second frame.
            director().mainLoop(kFrame);
            // If the flow committed nothing after the disk filled, the refusal shows up only in
            // this background commit.
            outcome.refused = outcome.refused || store().savingFails();
            freeDisk();
            freed = true;
            director().mainLoop(kFrame);
            EXPECT_FALSE(store().savingFails());
            director().startAnimation();
        } else if (full && !freed) {
            // The flow can end before enough refused frames have passed, for instance when the
            // last commit is refused for 60 frames. The disk is freed here so that the held values
            // can still be saved.
            freeDisk();
        }
        // Gives the store a few frames to save what it held back, before the director is reset and
        // saving is expected to work.
        step(5);
        director().setFrameObserver({});
        director().reset();
        EXPECT_FALSE(store().savingFails());
        // Starts at the position noted above, so lines of earlier runs do not count, and ends
        // before storedNow() closes and reopens the store.
        for (std::size_t i = logStart; i < log().lines().size(); ++i) {
            const std::string& line = log().lines()[i];
            outcome.refusalLines += line.find("could not save") != std::string::npos ? 1 : 0;
            outcome.savedAgainLines += line.find("saved again") != std::string::npos ? 1 : 0;
        }
        outcome.stored = storedNow();
        return outcome;
    }

    // Lists only the given keys for messages, with "(absent)" for a key without a row. The check
    // itself compares all rows.
    static std::string describe(const Entries& entries, const std::vector<std::string>& keys) {
        std::string text;
        for (const std::string& key : keys) {
            std::string value = "(absent)";
            for (const auto& entry : entries) {
                if (entry.key == key) {
                    value = entry.value;
                }
            }
            text += " " + key + "=" + value;
        }
        return text;
    }

    // Plays the flow on a disk that never fails, then once per moment spread over its commits
    // (the first, the last and between), the disk refusing for one frame, for a second and
    // through a trip to the background, and checks that each run stores what the first stored.
    void expectEveryMomentStoresTheSame(const Flow& flow, const std::vector<std::string>& shown) {
        const Outcome clean = play(flow, nullptr, "clean.sqlite");
        // An ASSERT in startRun() or in a flow returns from that function only, so without this
        // check the faults would be sized from a broken clean run.
        ASSERT_FALSE(HasFatalFailure());
        std::printf("[ flow     ] %s: %d commits; stored after a clean run:%s\n", flow.name,
                    clean.flowCommits, describe(clean.stored, shown).c_str());
        // Moments spread over the flow's commits, each refused for one frame or a second, and
        // one that lasts into the background.
        const int n = clean.flowCommits;
        std::vector<Fault> faults;
        // With 20 commits the moments are 0, 1, 5, 10, 15 and 19, refused for 1, 60, 1, 60, 1 and
        // 60 frames in turn. Neighbours that fall together are dropped: 5 commits give 0, 1, 1, 2,
        // 3, 4 and so five faults.
        for (int moment : {0, 1, n / 4, n / 2, (3 * n) / 4, n - 1}) {
            if (faults.empty() || faults.back().fullAfter != moment) {
                faults.push_back({moment, faults.size() % 2 == 0 ? 1 : 60, false});
            }
        }
        // Stops a flow that has become too short: with 4 commits only the moments 0, 1, 2 and 3
        // remain.
        ASSERT_GE(faults.size(), 5u) << flow.name << ": too few moments to fill the disk at";
        // Refused from a third of the way in, after commit 6 of 20, until the background. The 0 is
        // not read for this kind of fault.
        faults.push_back({n / 3, 0, true});
        for (std::size_t i = 0; i < faults.size(); ++i) {
            const Fault& fault = faults[i];
            SCOPED_TRACE(std::string(flow.name) + ": full after commit " +
                         std::to_string(fault.fullAfter) + ", refused for " +
                         (fault.freeInBackground
                              ? std::string("the rest of the flow")
                              : std::to_string(fault.refusedFrames) + " frames"));
            const Outcome failed = play(flow, &fault, "failed-" + std::to_string(i) + ".sqlite");
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_TRUE(failed.refused) << "the disk never refused a commit";
            // Holds for the 60-frame faults too: a refusal that goes on must not log again each
            // frame.
            EXPECT_EQ(failed.refusalLines, 1) << "one line per run of refusals";
            EXPECT_EQ(failed.savedAgainLines, 1);
            // Compares every stored row, not just the shown keys, so a value that fell out of step
            // anywhere fails the run.
            EXPECT_EQ(failed.stored, clean.stored)
                << "clean:" << describe(clean.stored, shown)
                << "\nafter the fault:" << describe(failed.stored, shown);
            std::printf(
                "[ flow     ] %s: full after commit %d, %s: stored%s\n", flow.name, fault.fullAfter,
                fault.freeInBackground
                    ? "freed in the background"
                    : ("freed after " + std::to_string(fault.refusedFrames) + " refused frames")
                          .c_str(),
                describe(failed.stored, shown).c_str());
        }
    }

    // --- the flows ---

    static constexpr engine::Vec2 kGrowPour{550, 330};
    static constexpr engine::Vec2 kStarPour{550, 330};
    static constexpr engine::Vec2 kCentre{320, 480};
    static constexpr engine::Vec2 kReviewCancel{470, 300};
    static constexpr engine::Vec2 kReceive{320, 200};
    static constexpr engine::Vec2 kPanelClose{320, 400};

    static void setInt(const std::string& key, int value) { store().setInt(key, value); }
    // Builds the key of one numbered row: index 0 appends "_0", the form of "HamsterLevel_0" in
    // the tests below.
    static std::string indexed(const std::string& key, int index) {
        return key + "_" + std::to_string(index);
    }

    // Pours of different lengths over 303 frames after the opening step (103 held, 200 between),
    // long enough for a 60-frame refusal to begin and end while play goes on.
    Flow growFlow() {
        return {"grow: five pours on golden from level 2",
                [] {
                    setInt(DataKey::DATAKEY_INT_GROW_PAGE, 0);
                    setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, 199290);
                    setInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, 2);
                    setInt(indexed(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, 0), 2);
                    setInt(indexed(DataKey::DATAKEY_INT_MULTI_EXP_HAMSTER, 0), 355);
                },
                [this] {
                    enter(SceneId::SCENE_GROW, State::FLOW_GROW_START);
                    step();
                    // Three pours of 870 and two short ones.
                    for (int frames : {30, 30, 30, 5, 8}) {
                        press(kGrowPour);
                        step(frames);
                        release(kGrowPour);
                        // The frames after each release let the pour finish before the next press.
                        step(40);
                    }
                }};
    }

    Flow starFlow() {
        return {"star: the pour to level 10",
                [] {
                    setInt(DataKey::DATAKEY_INT_GROW_STAR, 8);
                    setInt(DataKey::DATAKEY_INT_LEVEL_STAR, 9);
                    setInt(DataKey::DATAKEY_INT_EXP_STAR, 190);
                    store().setFloat(DataKey::DATAKEY_FLOAT_SIZE_STAR, 0.9f);
                    setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, 1000);
                },
                [this] {
                    enter(SceneId::SCENE_STAR, State::FLOW_STAR_START);
                    step(2);
                    // Four short pours, then one held until the star is complete.
                    for (int pour = 0; pour < 4; ++pour) {
                        press(kStarPour);
                        step(8);
                        release(kStarPour);
                        step(10);
                    }
                    press(kStarPour);
                    // The last pour has no fixed length: it is held until the story scene comes
                    // up, for at most 400 steps.
                    stepUntil([] { return changer()->getSceneKind() == SceneId::SCENE_STARSTORY; },
                              400);
                    release(kStarPour);
                    step(60);
                }};
    }

    // Needs no values of its own and starts from the launch rows. Each tap waits for what it is
    // aimed at: first the hamster on show, then the harvest state.
    Flow catchFlow() {
        return {"catch: a camera tap, the harvest and the points home", [] {},
                [this] {
                    enterHome();
                    ASSERT_TRUE(stepUntil([] { return showsHamster(0); }, 120));
                    tap(cameraPoint(0));
                    ASSERT_TRUE(stepUntilState(State::FLOW_HARVEST_START, 300));
                    step();
                    tap(kCentre);
                    step(90);
                }};
    }

    Flow storyFlow() {
        return {"story 3: the reward of star 4, which opens a camera",
                [] {
                    // Writes a flag for each star, true for star 1 alone, so star 4 starts closed
                    // and can only be opened by the flow.
                    for (int i = 1; i <= data::GameConstData::MAX_STAR_NUM; ++i) {
                        store().setBool(indexed(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR, i), i == 1);
                    }
                    setInt(DataKey::DATAKEY_INT_GROW_STAR, 4);
                    setInt(DataKey::DATAKEY_INT_LEVEL_STAR, 10);
                    setInt(DataKey::DATAKEY_INT_EXP_STAR, 241);
                    store().setFloat(DataKey::DATAKEY_FLOAT_SIZE_STAR, 1.0f);
                    store().setBool(DataKey::DATAKEY_BOOL_STAR_ANIMATION, true);
                    setInt(DataKey::DATAKEY_INT_CAMERA_OPEN, 2);
                    setInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, 2);
                    setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, 100);
                },
                [this] {
                    enter(SceneId::SCENE_STARSTORY3, State::FLOW_STARSTORY3_START);
                    ASSERT_TRUE(stepUntilState(State::FLOW_STARSTORY3_PANEL, 60 * 8));
                    stepSeconds(0.5);
                    tap(kCentre);
                    ASSERT_TRUE(stepUntilState(State::FLOW_STARSTORY3_REVIEW, 60 * 10));
                    step();
                    // Taps cancel once the review state is reached; the frames after it let the
                    // flow's last writes happen.
                    tap(kReviewCancel);
                    step(60);
                }};
    }

    Flow idleFlow() {
        return {"idle payout: the idle harvest received and paid home",
                [] {
                    setInt(indexed(DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER, 0), 20);
                    setInt(indexed(DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER, 1), 7);
                    setInt(indexed(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, 0), 3);
                    setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, 500);
                },
                [this] {
                    enterHome();
                    // Pushed on top of the home scene instead of entered in its place, so that
                    // closing the panel leads back home, where the points are paid.
                    changer()->pushScene(SceneId::SCENE_NEGLECT_HARVEST, 0, State::FLOW_GAME_START);
                    ASSERT_TRUE(stepUntilState(State::FLOW_NEGLECTHARVEST_START, 120));
                    step();
                    tap(kReceive);
                    ASSERT_TRUE(stepUntilState(State::FLOW_NEGLECTHARVEST_PANEL, 120));
                    step(30);
                    tap(kPanelClose);
                    step(90);
                }};
    }

    fs::path mountPoint_;
    // Set only once the mount has succeeded; it tells TearDown() whether there is anything to free
    // and unmount.
    bool mounted_ = false;
    Entries seed_;
    std::time_t start_ = 0;
};

// The keys listed here and in the tests below only choose what is printed.
TEST_F(SaveFullDiskTest, GrowPoursStoreWhatACleanRunStores) {
    expectEveryMomentStoresTheSame(
        growFlow(), {DataKey::DATAKEY_INT_POINT_HAMSTER, "HamsterLevel_0", "HamsterExp_0"});
}

TEST_F(SaveFullDiskTest, StarPoursStoreWhatACleanRunStores) {
    expectEveryMomentStoresTheSame(starFlow(), {DataKey::DATAKEY_INT_POINT_HAMSTER, "StartLevel",
                                                "StartExp", "StarSize", "StarAnimation"});
}

TEST_F(SaveFullDiskTest, ACatchStoresWhatACleanRunStores) {
    expectEveryMomentStoresTheSame(catchFlow(), {DataKey::DATAKEY_INT_POINT_HAMSTER,
                                                 DataKey::DATAKEY_INT_POINT_HAMSTER_ADD,
                                                 "HamsterCatchNum", "CameraIsPopScene"});
}

TEST_F(SaveFullDiskTest, TheStory3RewardStoresWhatACleanRunStores) {
    expectEveryMomentStoresTheSame(storyFlow(), {DataKey::DATAKEY_INT_POINT_HAMSTER, "StarOpen_4",
                                                 "OpenCameraNum", "StarAnimation", "StarGrowNow"});
}

TEST_F(SaveFullDiskTest, TheIdlePayoutStoresWhatACleanRunStores) {
    expectEveryMomentStoresTheSame(idleFlow(), {DataKey::DATAKEY_INT_POINT_HAMSTER,
                                                DataKey::DATAKEY_INT_POINT_HAMSTER_ADD,
                                                "HamsterNeglectNum_0", "HamsterNeglectNum_1"});
}

// Quitting while the disk is still full: the file keeps its last saved commit, whole, and the
// log says what was not saved.
TEST_F(SaveFullDiskTest, QuittingWhileTheDiskIsFullKeepsTheLastSavedFileWhole) {
    // Uses the grow flow because its repeated pours go on storing values after the second commit,
    // which leaves something unsaved at the end.
    const Flow flow = growFlow();
    startRun(flow, "quit.sqlite");
    const std::uint64_t base = store().syncCount();
    Entries lastSaved;
    bool full = false;
    director().setFrameObserver([&] {
        // Waits for a frame with nothing uncommitted, because only then do the store's entries
        // equal the file's rows. The copy is taken before the disk fills.
        if (!full && store().syncCount() - base >= 2 && !store().hasUncommitted()) {
            lastSaved = store().entries();
            fillDisk();
            full = true;
        }
    });
    flow.play();
    director().setFrameObserver({});
    ASSERT_TRUE(full);
    ASSERT_TRUE(store().savingFails());
    // Read before the store closes, as the list against which the log line is checked.
    const std::vector<std::string> unsaved = store().uncommittedKeys();
    ASSERT_FALSE(unsaved.empty());
    director().reset();
    const std::string path = store().path();
    // Taken after the director's reset, so only lines logged from the close onwards are searched.
    const std::size_t logStart = log().lines().size();
    store().close();
    bool said = false;
    for (std::size_t i = logStart; i < log().lines().size(); ++i) {
        const std::string& line = log().lines()[i];
        if (line.find("not saved") != std::string::npos) {
            said = true;
            // The line must name every unsaved key, in quotes, so that a key that is part of a
            // longer one does not pass for it.
            for (const std::string& key : unsaved) {
                EXPECT_NE(line.find("\"" + key + "\""), std::string::npos) << key << ": " << line;
            }
        }
    }
    EXPECT_TRUE(said) << "quitting says what was not saved";
    // Freed only after the close, so that closing really meets a full disk; the reopen then has
    // room.
    freeDisk();
    ASSERT_TRUE(store().open(path));
    EXPECT_TRUE(store().integrityOk());
    EXPECT_EQ(store().entries(), lastSaved) << "the file is its last saved commit";
}

} // namespace
} // namespace hamcam::test
