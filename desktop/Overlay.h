#pragma once

#include "engine/Geometry.h"
#include "engine/Host.h"

#include <string>
#include <vector>

namespace desktop {

class OverlayNode;

// What an Android phone shows above the game while the activity has its own views up, drawn by
// the runner above the running scene: the reward movie, the full-screen advert and the more-apps
// list. The activity asks for them (JavaVm routes its requests here); the game knows nothing of
// them.
//
// One card at a time, a new one replacing the old:
// - Movie: the whole screen with a countdown, from the request until the movie's end time on the
//   engine clock, the very clock the activity answers isEndMovieReward() by. It takes every
//   touch, as a full-screen movie does.
// - Advert: the whole screen; closes on a tap (the whole touch is kept from the game) or after
//   kAdvertSeconds.
// - Apps: the list of the pages that ship with the game under the native frame's title bar (whose
// close
//   button stays the game's); a tap on a row opens its page through OutsideLauncher.
//
// The cards are nodes handed to the director's overlay and built when first drawn. Main thread
// only.
class Overlay {
public:
    enum class Card { None, Movie, Advert, Apps };

    static constexpr double kAdvertSeconds = 5.0;
    // The more-apps list fills the screen below the native frame's 80-point title bar.
    static constexpr float kAppsTop = 880.0f;

    struct Page {
        std::string title;
        std::string address; // opened on a tap, never shown
        std::string note;    // the row's second line
    };

    // pages: the rows of the more-apps list.
    explicit Overlay(std::vector<Page> pages);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // movieEndsAt: engine clock seconds.
    void showMovie(double movieEndsAt);
    void showAdvert();
    void showApps();
    // Closes the list if it is the card shown.
    void hideApps();
    void clear();

    // The card on screen now (a movie or advert whose time is up is closed first).
    Card card();
    // The whole seconds of the movie left, rounded up (0 with no movie).
    int movieSecondsLeft();
    const std::vector<Page>& pages() const { return pages_; }

    // For Host::setTouchFilter: true when the touch belongs to the card.
    bool filterTouch(engine::Host::Phase phase, int id, engine::Vec2 point);

    // Called by the node as it is drawn: closes cards whose time is up, builds and updates the
    // card's nodes.
    void refresh(OverlayNode& node);

private:
    void show(Card card);
    void settle();
    bool covers(engine::Vec2 point) const;
    int rowAt(engine::Vec2 point) const;
    void build(OverlayNode& node);
    void ensureNode();

    std::vector<Page> pages_;
    Card card_ = Card::None;
    double movieEndsAt_ = 0;
    double advertEndsAt_ = 0;
    bool built_ = false;
    int shownSeconds_ = -1;
    std::vector<int> keptTouches_;                // ids whose touch began on a card
    std::vector<std::pair<int, int>> rowTouches_; // id, row under its start
};

} // namespace desktop
