/*
 * Plays the game without a person at the controls, to see whether its goal can be reached and how
 * long each step on the way takes. Each turn of the loop in run lets the host play one frame,
 * reads the settings store in observe, tests the rules and the time limits, and then lets act
 * choose at most one touch. Decisions rest on the stored values, the flow state and the nodes on
 * screen, and time is the engine's fake clock, so waits can be jumped over. A touch spans several
 * turns: act first finishes a tap, a hold, the settling after it or a cooldown before a screen's
 * own handler may start something new. runAutoplay turns the outcome into an exit code and writes
 * the pacing report.
 */
#include "Autoplay.h"

#include "Options.h"
#include "Runner.h"

#include "base/BaseButton.h"
#include "base/ChildByTag.h"
#include "base/TouchArea.h"
#include "data/AlbumTag.h"
#include "data/CommonGameTag.h"
#include "data/DataKey.h"
#include "data/GameTag.h"
#include "data/GrowTag.h"
#include "data/NeglectTag.h"
#include "data/OptionTag.h"
#include "data/StarStoryTag.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "data/TutorialTag.h"
#include "game/LiveCameraButton.h"
#include "game/LiveCameraHamster.h"
#include "game/LiveCameraManager.h"
#include "lib/SingletonGameState.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Host.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Transition.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <typeinfo>

namespace desktop {

namespace {

using data::DataKey;
using data::State;
using Phase = engine::Host::Phase;

// One finger is enough: press and both ways of letting go use this id, so a touch must have ended
// before the next one begins.
constexpr int kTouchId = 0;
constexpr int kKinds = 5;
constexpr int kStars = 30;
constexpr int kMaxLevel = 10;
const char* const kKindNames[kKinds] = {"golden", "djunga", "roboro", "canbel", "black"};
const char* const kRarities[] = {"N", "R", "SR", "SSR"};
const engine::Vec2 kCentre{320, 480};
// Time away, taken in turn every third spending visit: a short break, an afternoon, a night.
const double kAwaySpans[] = {45 * 60.0, 3 * 3600.0, 8 * 3600.0};
// A hold lets go at the latest after this many frames, so that spending is checked often.
constexpr int kMaxHoldFrames = 300;
// Frames after letting go until the balance has been saved (0.5 s after its last change).
constexpr int kSettleFrames = 45;
// Game seconds without any change before the bot counts as stuck: on screens that take touches,
// and on the ones that play by themselves (stories, ending, staff roll).
constexpr double kStuckInteractive = 60;
constexpr double kStuckPlaying = 600;
// Headless, one frame in this many is drawn.
constexpr std::uint64_t kDrawEvery = 60;

engine::SettingsStore& store() {
    return engine::SettingsStore::instance();
}
int storeInt(const std::string& key) {
    return store().getInt(key);
}
// Builds the key of one entry in a numbered family, so index 2 reads the key ending in "_2".
// Hamster kinds count from 0 here, while the star keys read in openStars count from 1.
int indexedInt(const std::string& key, int i) {
    return storeInt(key + "_" + std::to_string(i));
}

// The layer of the scene on top; during a transition, of the scene coming in.
engine::Node* runningLayer() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    if (engine::TransitionScene* fade = scene->asTransition()) {
        scene = fade->getInScene();
    }
    return scene != nullptr && scene->getChildrenCount() > 0 ? scene->getChildren().front()
                                                             : nullptr;
}

// Where a finger goes to touch `node`: a touch actor's area is centred on its touch point,
// counted from its parents' positions; anything else is aimed at its position on the screen.
engine::Vec2 worldPoint(const engine::Node* node) {
    if (const auto* area = dynamic_cast<const TouchArea*>(node)) {
        // The parents' positions are simply added up, without their scale or rotation, and the
        // node's own position is not added. A touch point of (10, 20) under a parent at (100, 200)
        // gives (110, 220) if everything above sits at the origin.
        engine::Vec2 at = area->getTouchPos();
        for (const engine::Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
            at += up->getPosition();
        }
        return at;
    }
    const engine::Node* parent = node->getParent();
    return parent != nullptr ? parent->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

// Whether the node and every parent up to the scene are shown.
bool shown(const engine::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

// Decides which stuck limit applies in run: false for the story states up to the story 3 camera
// eyecatch and for everything from the ending on, true for all other states.
bool interactive(int state) {
    return !((state >= State::FLOW_STARSTORY_CREATE_CLASS &&
              state <= State::FLOW_STARSTORY3_EYECATCH_CAMERA) ||
             state >= State::FLOW_ENDING_CREATE_CLASS);
}

} // namespace

Autoplay::Autoplay(engine::Host& host, AutoplaySettings settings, std::ostream& report)
    : host_(host), settings_(settings), report_(report), invariants_(loadAutoplayFoods()) {
    const char* trace = std::getenv("HAMCAM_AUTOPLAY_TRACE");
    // Tracing stays off when the variable is unset, empty or starts with 0, so "01" turns it off
    // as well.
    traceOn_ = trace != nullptr && *trace != '\0' && *trace != '0';
}

// Includes the jumps made by goAway and skipCameraWait, so it can run far ahead of playSeconds,
// which counts only the frames played.
double Autoplay::gameSeconds() const {
    return engine::clock::nowPrecise() - startClock_;
}
double Autoplay::playSeconds() const {
    return static_cast<double>(frames_) * engine::Host::kFrameStep;
}

int Autoplay::openStars() const {
    int n = 0;
    for (int i = 1; i <= kStars; ++i) {
        n += store().getBool(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR + "_" + std::to_string(i));
    }
    return n;
}

// Returns Closed, with error left as it was, when the host stops running frames. Returns Failed
// once fail has filled error, and Finished after observe has set finished_. The pacing table is
// printed here only for Finished; runAutoplay prints it after a failure.
Autoplay::Outcome Autoplay::run(std::string& error) {
    // goAway and skipCameraWait move time with advanceFake, so the clock has to be a fake one
    // before the first frame. One that is already fake keeps its present time.
    if (!engine::clock::isFake()) {
        engine::clock::setFakeNow(engine::clock::now());
    }
    startClock_ = engine::clock::nowPrecise();
    // The balance and levels found at the start are the baseline. Without them the first observe
    // would book an existing balance as points earned and report old levels as newly reached.
    lastBalance_ = storeInt(DataKey::DATAKEY_INT_POINT_HAMSTER);
    for (int k = 0; k < kKinds; ++k) {
        lastLevels_[k] = indexedInt(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, k);
    }
    progressAt_ = 0;
    // Headless, nobody watches: one frame a second is drawn, which keeps the drawing of every
    // screen exercised, and the others run their logic only (drawing is nearly all of a frame's
    // cost). Pictures are looked up, and placeholders counted, as sprites are made either way.
    const bool headless = host_.mode() == engine::Host::Mode::Headless;
    struct DrawingBack {
        engine::Host& host;
        // The loop can leave the director without a renderer and has several ways out, so the
        // destructor puts the host's renderer back on each of them.
        ~DrawingBack() { engine::Director::instance().setRenderer(&host.renderer()); }
    } drawingBack{host_};
    while (!finished_) {
        if (headless) {
            // frames_ is raised only after the frame has run, so the very first frame is drawn,
            // then those at 60, 120 and so on.
            engine::Director::instance().setRenderer(frames_ % kDrawEvery == 0 ? &host_.renderer()
                                                                               : nullptr);
        }
        if (!host_.runFrame()) {
            return Outcome::Closed;
        }
        ++frames_;
        const int state = lib::SingletonGameState::getInstance()->state();
        if (state != lastState_) {
            lastState_ = state;
            framesInState_ = 0;
        }
        // Counts the current frame too: it is 1 on the first frame that ends in a new state, so a
        // handler that returns below 10 first acts on the tenth.
        ++framesInState_;
        ++framesByState_[state];
        // Has to come before the stuck test below, because observe moves progressAt_ forward when
        // something has changed, and before act, which may end the run's patience only with fresh
        // values.
        observe(state);
        // The rules hold from the moment the boot scene has brought the store up.
        if (state >= State::FLOW_GAME_CREATE_CLASS || frames_ > 120) {
            if (std::optional<std::string> broken = invariants_.check()) {
                fail(*broken, state, error);
                return Outcome::Failed;
            }
        }
        const double limit = interactive(state) ? kStuckInteractive : kStuckPlaying;
        if (gameSeconds() - progressAt_ > limit) {
            fail("stuck: nothing moved the game on for " + formatSpan(limit), state, error);
            return Outcome::Failed;
        }
        if (gameSeconds() > settings_.maxGameSeconds) {
            fail("the goal was not reached within " + formatSpan(settings_.maxGameSeconds) +
                     " of game time",
                 state, error);
            return Outcome::Failed;
        }
        act(state);
        if (!error.empty()) {
            return Outcome::Failed;
        }
        // act has no way to return an error, so a rule broken by a finished pour is left in
        // pending_ and becomes a failure in the same turn.
        if (!pending_.empty()) {
            fail(pending_, state, error);
            return Outcome::Failed;
        }
    }
    // finished_ is set in observe, but act still runs in that turn, so a finger may be down when
    // the loop ends.
    releaseHold();
    pacing_.printTable(report_);
    if (pendingLost_ > 0) {
        report_ << "autoplay: " << pendingLost_
                << " caught points were lost: a new catch replaced them while they were still "
                   "pending\n";
    }
    if (traceOn_) {
        for (const auto& [state, frames] : framesByState_) {
            report_ << "autoplay: state " << state << ": " << frames << " frames\n";
        }
    }
    return Outcome::Finished;
}

// Only composes the message, with the frame, time, state, screen and store contents. It does not
// stop anything: the caller must still return Outcome::Failed.
bool Autoplay::fail(const std::string& why, int state, std::string& error) {
    engine::Node* layer = runningLayer();
    std::ostringstream s;
    s << "autoplay: " << why << "\n  at frame " << frames_ << ", game time "
      << formatSpan(gameSeconds()) << ", flow state " << state << ", screen "
      << (layer != nullptr ? typeid(*layer).name() : "none") << "\n  store:\n"
      << storeSnapshot();
    error = s.str();
    return true;
}

void Autoplay::reach(const std::string& name) {
    // The second time leaves out the spans spent in goAway but keeps the jumps over camera waits.
    // lastBalance_ is already this frame's balance, as observe updates it before its first call
    // here. The line below is printed only when pacing_ answers true, which matters because
    // observe repeats the camera and star names on every frame.
    if (pacing_.reach(name, gameSeconds(), gameSeconds() - awaySeconds_, playSeconds(),
                      storeInt(DataKey::DATAKEY_INT_HAMSTER_CATCH_NUM), lastBalance_,
                      pointsEarned_)) {
        report_ << "autoplay: " << name << " at game time " << formatSpan(gameSeconds())
                << ", play time " << formatSpan(playSeconds()) << "\n";
    }
}

void Autoplay::observe(int state) {
    const int balance = storeInt(DataKey::DATAKEY_INT_POINT_HAMSTER);
    const int pendingNow = storeInt(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD);
    // Pending points replaced by the next catch before the home screen paid them are gone.
    if (lastPending_ > 0 && pendingNow != lastPending_ && pendingNow > 0 &&
        balance - lastBalance_ < lastPending_) {
        pendingLost_ += lastPending_;
    }
    lastPending_ = pendingNow;
    // Only rises count as earnings, so spending takes nothing away: going from 100 to 140 adds 40,
    // and going on to 90 adds nothing.
    if (balance > lastBalance_) {
        pointsEarned_ += balance - lastBalance_;
    }
    lastBalance_ = balance;
    if (frames_ == 1) {
        reach("start");
    }

    for (const char* rarity : kRarities) {
        const std::string name = std::string("first ") + rarity + " catch";
        // Once a rarity is known, the search through all foods is skipped on later frames.
        if (pacing_.reached(name)) {
            continue;
        }
        for (const AutoplayFood& food : invariants_.foods()) {
            if (food.rarity == rarity && storeInt(food.key + "_count") > 0) {
                reach(name);
                break;
            }
        }
    }
    for (int k = 0; k < kKinds; ++k) {
        const int level = indexedInt(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, k);
        for (int mark : {2, 5, 10}) {
            // A jump over several marks reports each of them: going from level 1 to 5 gives both 2
            // and 5. Because the highest level seen is kept below, a level that falls and rises
            // again is not reported twice.
            if (level >= mark && lastLevels_[k] < mark) {
                reach(std::string(kKindNames[k]) + " level " + std::to_string(mark));
            }
        }
        lastLevels_[k] = std::max(lastLevels_[k], level);
    }
    const int cameras = storeInt(DataKey::DATAKEY_INT_CAMERA_OPEN);
    for (int c = 3; c <= cameras; ++c) {
        reach("camera " + std::to_string(c) + " open");
    }
    const int stars = openStars();
    for (int s = 1; s <= stars; ++s) {
        // The number is how many stars are open, not which one: with stars 1 and 12 open, the
        // second is still reported as star 2.
        reach("star " + std::to_string(s) + " open");
    }
    if (state == State::FLOW_ENDING_START) {
        reach("ending");
    }
    if (state == State::FLOW_STAFFROLL_START) {
        reach("staff roll");
        sawStaffRoll_ = true;
    }
    if (sawStaffRoll_ && state == State::FLOW_GAME_START) {
        reach("home after the staff roll");
        // The way home after the staff roll ends the run only if no star goal is set; with a goal,
        // the test below decides.
        finished_ = settings_.stopAtOpenStars == 0;
    }
    // Even with enough stars open, the run goes on until the home or star screen is up, so it does
    // not end in the middle of a story.
    if (settings_.stopAtOpenStars > 0 && stars >= settings_.stopAtOpenStars &&
        (state == State::FLOW_GAME_START || state == State::FLOW_STAR_START)) {
        finished_ = true;
    }

    // All these values joined into one text stand for the progress of the game. A change in any of
    // them restarts the stuck timer, and the poured total is among them so that a long hold counts
    // as progress.
    std::ostringstream progress;
    progress << state << " " << storeInt(DataKey::DATAKEY_INT_HAMSTER_CATCH_NUM) << " " << balance
             << " " << storeInt(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD) << " "
             << AutoplayInvariants::pouredTotal() << " "
             << storeInt(DataKey::DATAKEY_INT_LEVEL_STAR) << " " << stars << " " << cameras;
    if (progress.str() != lastProgress_) {
        lastProgress_ = progress.str();
        progressAt_ = gameSeconds();
    }
}

// --- touches ---

void Autoplay::trace(const char* what, engine::Vec2 at) const {
    if (traceOn_) {
        report_ << "autoplay: frame " << frames_ << " state "
                << lib::SingletonGameState::getInstance()->state() << " " << what << " " << at.x
                << "," << at.y << "\n";
    }
}

void Autoplay::press(engine::Vec2 at) {
    // Remembered because the finger must later be lifted at the same place, in act or in
    // releaseHold.
    touchAt_ = at;
    host_.injectTouch(Phase::Began, kTouchId, at);
}

void Autoplay::tap(engine::Vec2 at) {
    trace("tap", at);
    press(at);
    // The finger is lifted by the next act, so the host runs one frame with it down.
    releasePending_ = true;
}

bool Autoplay::pouredOut() const {
    // The level-up button takes no touches once the balance shown is spent.
    engine::Node* layer = runningLayer();
    const int tag = hold_ == Hold::Star ? data::StarTag::STAR_CLASS_BUTTON_LEVELUP
                                        : data::GrowTag::GROW_CLASS_BUTTON_LEVELUP;
    auto* button = layer != nullptr ? childByTag<BaseButton>(layer, tag) : nullptr;
    // The first two frames of a hold do not count as poured out, whatever the button says. After
    // that a missing button ends the hold just like a disabled one.
    return holdFrames_ > 2 && (button == nullptr || button->isDisableButton());
}

// May be called with no finger down and no hold running, and then does nothing. Only the end of a
// hold starts the settling frames, after which act closes the pour.
void Autoplay::releaseHold() {
    if (host_.isTouchDown(kTouchId)) {
        host_.injectTouch(Phase::Ended, kTouchId, touchAt_);
    }
    if (hold_ != Hold::None) {
        hold_ = Hold::None;
        settleFrames_ = kSettleFrames;
    }
}

// Looks under the running layer when no parent is given. Returns true only if a touch was really
// sent; a missing, hidden or disabled button gives false, so callers can try something else or
// come back later.
bool Autoplay::tapTag(int tag, const engine::Node* parent) {
    const engine::Node* where = parent != nullptr ? parent : runningLayer();
    engine::Node* node = where != nullptr ? where->getChildByTag(tag) : nullptr;
    if (node == nullptr || !shown(node)) {
        return false;
    }
    if (auto* button = dynamic_cast<BaseButton*>(node);
        button != nullptr && button->isDisableButton()) {
        return false;
    }
    tap(worldPoint(node));
    return true;
}

// --- playing ---

void Autoplay::act(int state) {
    // Comes first so that a tap lasts just one frame. A cooldown set along with the tap starts
    // counting only after this turn.
    if (releasePending_) {
        releasePending_ = false;
        host_.injectTouch(Phase::Ended, kTouchId, touchAt_);
        return;
    }
    if (hold_ != Hold::None) {
        ++holdFrames_;
        const int level = hold_ == Hold::Star
                              ? storeInt(DataKey::DATAKEY_INT_LEVEL_STAR)
                              : indexedInt(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER,
                                           storeInt(DataKey::DATAKEY_INT_GROW_PAGE));
        const bool onScreen = state == State::FLOW_GROW_START || state == State::FLOW_STAR_START;
        // A hold covers one level at most: begun at level 3, it ends as soon as the store says 4.
        // For hamsters the level is that of the page shown, so holdLevel_ has to be taken from
        // that same page.
        if (level != holdLevel_ || holdFrames_ >= kMaxHoldFrames || !onScreen || pouredOut()) {
            releaseHold();
        }
        return;
    }
    if (settleFrames_ > 0) {
        // endPour waits for the last of these turns, when the balance has been saved; comparing
        // earlier could set poured points against an old balance.
        if (--settleFrames_ == 0) {
            if (std::optional<std::string> broken = invariants_.endPour()) {
                pending_ = *broken;
            }
        }
        return;
    }
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    switch (state) {
    case State::FLOW_GAME_START:
        actHome();
        break;
    case State::FLOW_HARVEST_START:
        actHarvest();
        break;
    case State::FLOW_GROW_START:
        actGrow();
        break;
    case State::FLOW_STAR_START:
        actStar();
        break;
    default:
        actPanelScreens(state);
        break;
    }
}

// Goes through the things to do in order of priority, and returns after the first touch it sends.
// Offers and time-away rewards come before spending, and the cameras come last.
void Autoplay::actHome() {
    engine::Node* layer = runningLayer();
    if (layer == nullptr || framesInState_ < 10) {
        return;
    }
    const int catches = storeInt(DataKey::DATAKEY_INT_HAMSTER_CATCH_NUM);
    const int cameras = storeInt(DataKey::DATAKEY_INT_CAMERA_OPEN);
    engine::Node* offer = layer->getChildByTag(data::GameTag::GAME_CLASS_BUTTON_ADMOVIE);
    const bool offerShown = offer != nullptr && shown(offer);
    // offerHandled_ keeps the bot from opening the same offer again when it comes back to a home
    // screen that still shows it. It is cleared once the offer is gone.
    if (offerShown && !offerHandled_ && tapTag(data::GameTag::GAME_CLASS_BUTTON_ADMOVIE)) {
        offerHandled_ = true;
        wait(30);
        return;
    }
    if (!offerShown) {
        offerHandled_ = false;
    }
    // The badge is only the sign to look for; the touch goes to the game button on the bar.
    if (engine::Node* badge = layer->getChildByTag(data::CommonGameTag::COMMON_CLASS_LABEL_NEGLECT);
        badge != nullptr && shown(badge) &&
        tapTag(data::CommonGameTag::COMMON_CLASS_BAR_GAME_BUTTON)) {
        wait(60);
        return;
    }
    // Now and then a player looks at the settings and the help.
    if (catches >= nextOptionAt_ && tapTag(data::GameTag::GAME_CLASS_BUTTON_OPTION)) {
        nextOptionAt_ = catches + 150;
        wait(60);
        return;
    }
    if (catches >= nextTutorialAt_ && tapTag(data::GameTag::GAME_CLASS_BUTTON_TUTORIAL)) {
        nextTutorialAt_ = catches + 400;
        wait(60);
        return;
    }
    // Every few rounds of the cameras the points are spent: in turn on the hamsters (then the
    // rest on the star) and on the star alone.
    const int balance = storeInt(DataKey::DATAKEY_INT_POINT_HAMSTER);
    // With two cameras, spending is due after six catches since the last visit. Pending points
    // must have been paid into the balance first.
    if (catches - catchesAtLastSpend_ >= 3 * cameras && balance > 0 &&
        storeInt(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD) <= 0) {
        const bool grow = spendVisits_ % 2 == 0;
        if (tapTag(grow ? data::CommonGameTag::COMMON_CLASS_BAR_GROW_BUTTON
                        : data::CommonGameTag::COMMON_CLASS_BAR_STAR_BUTTON)) {
            // Changed only when the tap was sent, so a button that cannot be pressed yet leaves
            // the visit due. Clearing growEntered_ allows the once-a-visit steps of actGrow again.
            catchesAtLastSpend_ = catches;
            ++spendVisits_;
            growEntered_ = false;
            wait(40);
            return;
        }
    }
    auto* manager =
        childByTag<game::LiveCameraManager>(layer, data::GameTag::GAME_CLASS_LIVECAMERA_MANAGER);
    if (manager == nullptr) {
        return;
    }
    for (Actor* content : manager->getContentChildren()) {
        auto* camera = dynamic_cast<game::LiveCameraButton*>(content);
        if (camera == nullptr || !camera->isCameraEnabled() || camera->getHamster() == nullptr ||
            !camera->getHamster()->isShown() || !shown(camera->getHamster())) {
            continue;
        }
        const int c = camera->getCameraIndex();
        // Camera 0 does not take touches under the offer button.
        if (c == 0 && offerShown) {
            continue;
        }
        tap(worldPoint(camera));
        const bool fever = store().getBool(DataKey::DATAKEY_BOOL_FEVER);
        if (c >= 0 && c < static_cast<int>(cameraReadyAt_.size())) {
            // An estimate of when this camera is worth touching again, kept by the bot itself.
            // Only skipCameraWait reads it; the choice of camera above goes by what is shown.
            cameraReadyAt_[c] = engine::clock::nowPrecise() + (fever ? 2.0 : 30.0);
        }
        wait(4);
        return;
    }
}

void Autoplay::skipCameraWait() {
    const int cameras =
        std::min<int>(storeInt(DataKey::DATAKEY_INT_CAMERA_OPEN), cameraReadyAt_.size());
    const double now = engine::clock::nowPrecise();
    // Stays at this huge value when no camera is open, and the test below then leaves the clock
    // alone. A camera that is already due also prevents a jump. If the soonest is 12 s away, the
    // clock moves 13 s.
    double soonest = 1e300;
    for (int c = 0; c < cameras; ++c) {
        soonest = std::min(soonest, cameraReadyAt_[c]);
    }
    // The game counts time away in whole seconds: one more covers the rounding.
    if (soonest > now && soonest < 1e299) {
        engine::clock::advanceFake(soonest - now + 1.0);
        progressAt_ = gameSeconds();
    }
}

void Autoplay::actHarvest() {
    // A player watches the catch for a moment before tapping it away.
    if (framesInState_ < 40) {
        return;
    }
    // Only frames 40 and 41 may jump the clock, so further taps on the same catch do not skip time
    // again.
    if (framesInState_ < 42) {
        skipCameraWait();
    }
    tap(kCentre);
    wait(20);
}

void Autoplay::goAway() {
    // The whole number of visits divided by three picks the span: visit 3 gives index 1, three
    // hours, and visit 9 gives 3 % 3 = 0, 45 minutes.
    const double span = kAwaySpans[(spendVisits_ / 3) % std::size(kAwaySpans)];
    trace("away for seconds", {static_cast<float>(span), 0});
    // The clock is moved between going to the background and coming back, so that the game meets
    // the span as time spent away and not as one very long frame.
    host_.enterBackground();
    engine::clock::advanceFake(span);
    awaySeconds_ += span;
    host_.enterForeground();
    // Without this the shortest span, 2700 s, would look like standing still for longer than the
    // 60 s limit.
    progressAt_ = gameSeconds();
}

void Autoplay::actGrow() {
    engine::Node* layer = runningLayer();
    if (layer == nullptr || framesInState_ < 20) {
        return;
    }
    // Done once per spending visit. Coming back from the album finds growEntered_ set and goes
    // straight on to the pouring.
    if (!growEntered_) {
        growEntered_ = true;
        if (spendVisits_ % 3 == 0) {
            goAway();
        }
        if (spendVisits_ % 5 == 0 && tapTag(data::GrowTag::GROW_CLASS_BUTTON_ALBUM)) {
            wait(60);
            return;
        }
    }
    // The kind that most needs a level: the lowest of the unlocked ones.
    const int kinds = std::clamp(storeInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM), 0, kKinds);
    int target = -1;
    for (int k = 0; k < kinds; ++k) {
        const int level = indexedInt(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, k);
        // Kinds at level 10 are passed over, and the strict comparison lets the first of equals
        // win: levels 4, 2 and 2 choose index 1.
        if (level < kMaxLevel &&
            (target < 0 || level < indexedInt(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, target))) {
            target = k;
        }
    }
    const int balance = storeInt(DataKey::DATAKEY_INT_POINT_HAMSTER);
    if (target < 0 || balance < 1) {
        tapTag(data::CommonGameTag::COMMON_CLASS_BAR_STAR_BUTTON);
        wait(40);
        return;
    }
    // Turns one page per call and compares again after the wait, until the page shown is the
    // target's.
    if (storeInt(DataKey::DATAKEY_INT_GROW_PAGE) != target) {
        tapTag(data::GrowTag::GROW_CLASS_BUTTON_NEXT);
        wait(20);
        return;
    }
    engine::Node* button = layer->getChildByTag(data::GrowTag::GROW_CLASS_BUTTON_LEVELUP);
    if (button == nullptr || !shown(button)) {
        return;
    }
    // Must come before the press, so that the pour is measured from values no point has left yet.
    // act closes it with endPour once the hold has settled.
    invariants_.beginPour();
    trace("hold", worldPoint(button));
    press(worldPoint(button));
    hold_ = Hold::Grow;
    holdFrames_ = 0;
    holdLevel_ = indexedInt(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, target);
}

void Autoplay::actStar() {
    engine::Node* layer = runningLayer();
    if (layer == nullptr || framesInState_ < 20) {
        return;
    }
    const int level = storeInt(DataKey::DATAKEY_INT_LEVEL_STAR);
    if (level >= kMaxLevel) {
        return; // the star leaves for its stories by itself
    }
    // With nothing left to pour, the bot goes back home to catch more.
    if (storeInt(DataKey::DATAKEY_INT_POINT_HAMSTER) < 1) {
        tapTag(data::CommonGameTag::COMMON_CLASS_BAR_GAME_BUTTON);
        wait(40);
        return;
    }
    engine::Node* button = layer->getChildByTag(data::StarTag::STAR_CLASS_BUTTON_LEVELUP);
    if (button == nullptr || !shown(button)) {
        return;
    }
    invariants_.beginPour();
    trace("hold", worldPoint(button));
    press(worldPoint(button));
    hold_ = Hold::Star;
    holdFrames_ = 0;
    holdLevel_ = level;
}

// Most taps here ignore whether a button was found: the wait follows anyway, and the same case
// tries again for as long as the state lasts.
void Autoplay::actPanelScreens(int state) {
    engine::Node* layer = runningLayer();
    if (layer == nullptr || framesInState_ < 30) {
        return;
    }
    switch (state) {
    case State::FLOW_GAME_ADMOVIE: {
        engine::Node* back = layer->getChildByTag(data::GameTag::GAME_CLASS_ADMOVIE);
        // An accepting bot presses the see button only before frame 120 of this state; from then
        // on it presses close, so an offer that does not move on cannot hold it there.
        const bool see = settings_.acceptOffers && framesInState_ < 120;
        if (back != nullptr && tapTag(see ? data::GameTag::GAME_CLASS_ADMOVIE_BUTTON_SEE
                                          : data::GameTag::GAME_CLASS_ADMOVIE_BUTTON_CLOSE,
                                      back)) {
            wait(see ? 90 : 30);
        }
        break;
    }
    case State::FLOW_NEGLECTHARVEST_START:
        tapTag(data::NeglectTag::NEGLECT_CLASS_BUTTON_RECEIVE);
        wait(60);
        break;
    case State::FLOW_NEGLECTHARVEST_PANEL:
        if (engine::Node* panel =
                layer->getChildByTag(data::NeglectTag::NEGLECT_CLASS_PANEL_CLOSE)) {
            tapTag(data::NeglectTag::NEGLECT_CLASS_BUTTON_CLOSE, panel);
        }
        wait(60);
        break;
    case State::FLOW_OPTION_START:
        tapTag(data::OptionTag::OPTION_CLASS_BUTTON_CLOSE);
        wait(60);
        break;
    case State::FLOW_TUTORIAL_START:
        // A player reads the help for a few seconds before closing it.
        if (framesInState_ >= 180) {
            tapTag(data::TutorialTag::TUTORIAL_CLASS_BUTTON_CLOSE);
            wait(60);
        }
        break;
    case State::FLOW_ALBUM_START:
        if (framesInState_ >= 120) {
            tapTag(data::AlbumTag::ALBUM_CLASS_BUTTON_BACK);
            wait(60);
        }
        break;
    case State::FLOW_ALBUM_VIEW:
        tap(kCentre);
        wait(30);
        break;
    case State::FLOW_STARSTORY3_PANEL:
        tap(kCentre);
        wait(40);
        break;
    case State::FLOW_STARSTORY3_REVIEW:
        if (engine::Node* panel =
                layer->getChildByTag(data::StarStoryTag::STARSTORY3_CLASS_REVIEW_PANEL)) {
            tapTag(settings_.acceptOffers
                       ? data::StarStoryTag::STARSTORY3_CLASS_BUTTON_REVIEW
                       : data::StarStoryTag::STARSTORY3_CLASS_BUTTON_REVIEW_CANCEL,
                   panel);
        }
        wait(60);
        break;
    default:
        break;
    }
}

// A run closed by the host counts as success. The CSV report is written after every outcome,
// failures included, and a report that cannot be written turns even a finished run into a failed
// exit code.
int runAutoplay(const Options& options, engine::Host& host, std::ostream& err) {
    AutoplaySettings settings;
    settings.acceptOffers = options.autoplayAcceptOffers;
    settings.stopAtOpenStars = options.autoplayStopAtStars;
    Autoplay bot(host, settings, err);
    std::string error;
    const Autoplay::Outcome outcome = bot.run(error);
    int code = kExitOk;
    if (outcome == Autoplay::Outcome::Failed) {
        err << error << "\n";
        bot.pacing().printTable(err);
        code = kExitFailed;
    }
    err << "autoplay: " << bot.framesPlayed() << " frames played\n";
    if (options.autoplayReport && !bot.pacing().writeCsvFile(*options.autoplayReport)) {
        err << "hamcam: --autoplay-report: cannot write " << *options.autoplayReport << "\n";
        code = kExitFailed;
    }
    return code;
}

} // namespace desktop
