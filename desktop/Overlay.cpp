/*
 * Draws one card at a time over the game and decides which touches to keep from it. The show calls
 * only record the wanted card and mark it unbuilt. The node in the director's overlay slot calls
 * refresh() on each draw, which closes a card whose time is up, builds the children and keeps the
 * countdown current. Touches take a separate path through filterTouch(), which remembers the ids
 * it took, so the rest of such a touch is withheld even after its card has closed by itself or by
 * a tap.
 */
#include "Overlay.h"

#include "OutsideLauncher.h"
#include "StandInTexts.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

constexpr float kWidth = 640;
constexpr float kHeight = 960;
constexpr const char* kFont = "PixelMplus12-Bold.ttf";
constexpr engine::Color4B kMovieBack{16, 16, 24, 255};
constexpr engine::Color4B kAdvertBack{40, 44, 52, 240};
constexpr engine::Color4B kAdvertCard{255, 250, 236, 255};
constexpr engine::Color4B kAppsBack{255, 248, 235, 255};
constexpr engine::Color4B kRowBack{255, 214, 150, 255};
constexpr engine::Color3B kDarkText{90, 50, 20};
constexpr engine::Color3B kGreyText{120, 100, 80};
// The list's rows: from just under the title bar downwards.
constexpr float kRowHeight = 110;
constexpr float kRowGap = 20;
constexpr float kRowMargin = 30;
constexpr float kListPadding = 30;
// Lets refresh() find the countdown label among the node's children, so no pointer to it has to
// survive a rebuild.
constexpr int kTagCountdown = 1;

// Adds the text at z-order 1, above the blocks at 0. Returns null and adds nothing when the label
// cannot be made.
engine::LabelTTF* label(engine::Node& parent, const std::string& text, float size, engine::Vec2 at,
                        engine::Color3B color, int tag = 0) {
    engine::LabelTTF* made = engine::LabelTTF::create(text, kFont, size);
    if (made == nullptr) {
        return nullptr;
    }
    made->setPosition(at);
    made->setColor(color);
    parent.addChild(made, 1, tag);
    return made;
}

engine::LayerColor* block(engine::Node& parent, engine::Color4B color, engine::Rect rect) {
    engine::LayerColor* made = engine::LayerColor::create(color, rect.size.width, rect.size.height);
    if (made != nullptr) {
        made->setPosition(rect.origin);
        parent.addChild(made, 0);
    }
    return made;
}

std::string movieText(int seconds) {
    return std::string(standInText(StandInText::MoviePlaying)) + " " + std::to_string(seconds);
}

} // namespace

// The director's overlay node: brings the cards up to date each time it is drawn, since an
// overlay gets no updates of its own.
class OverlayNode : public engine::Node {
public:
    static OverlayNode* create(Overlay* owner) {
        return engine::createAutoreleased<OverlayNode>(owner);
    }
    bool init(Overlay* owner) {
        if (!Node::init()) {
            return false;
        }
        owner_ = owner;
        return true;
    }
    void forget() { owner_ = nullptr; }
    bool ownedBy(const Overlay* owner) const { return owner_ == owner; }
    // Refreshing comes before Node::visit() so that children built just now are drawn in the same
    // frame.
    void visit(engine::Renderer& renderer, const engine::DrawState& state) override {
        if (owner_ != nullptr) {
            owner_->refresh(*this);
        }
        Node::visit(renderer, state);
    }

protected:
    OverlayNode() = default;
    template <class T, class... Args> friend T* engine::createAutoreleased(Args&&... args);

private:
    Overlay* owner_ = nullptr;
};

namespace {

// Null when the slot is empty, holds another kind of node or holds another Overlay's node. The
// destructor then leaves the slot alone, and ensureNode() puts in a new node.
OverlayNode* ourNode(const Overlay* owner) {
    auto* node = dynamic_cast<OverlayNode*>(engine::Director::instance().getOverlay());
    return node != nullptr && node->ownedBy(owner) ? node : nullptr;
}

} // namespace

Overlay::Overlay(std::vector<Page> pages) : pages_(std::move(pages)) {}

Overlay::~Overlay() {
    if (OverlayNode* node = ourNode(this)) {
        // Cuts the node's pointer back to this object first, so a visit() by anyone still holding
        // the node cannot call into a destroyed Overlay.
        node->forget();
        engine::Director::instance().setOverlay(nullptr);
    }
}

void Overlay::ensureNode() {
    if (ourNode(this) == nullptr) {
        engine::Director::instance().setOverlay(OverlayNode::create(this));
        built_ = false;
    }
}

// Changes state only; the next draw rebuilds the children, and for None leaves the node in place
// but empty. Row presses are dropped so that a press on an old list cannot open a page later.
// keptTouches_ is left as it is, because a finger still down when the card changes must stay
// hidden from the game until it lifts.
void Overlay::show(Card card) {
    card_ = card;
    built_ = false;
    shownSeconds_ = -1;
    rowTouches_.clear();
    if (card != Card::None) {
        ensureNode();
    }
}

void Overlay::showMovie(double movieEndsAt) {
    movieEndsAt_ = movieEndsAt;
    show(Card::Movie);
}

void Overlay::showAdvert() {
    // Showing the advert again while it is up starts its time afresh.
    advertEndsAt_ = engine::clock::nowPrecise() + kAdvertSeconds;
    show(Card::Advert);
}

void Overlay::showApps() {
    show(Card::Apps);
}

// The check keeps a late request to close the list from taking down a movie or advert that has
// replaced it.
void Overlay::hideApps() {
    if (card_ == Card::Apps) {
        show(Card::None);
    }
}

void Overlay::clear() {
    show(Card::None);
    keptTouches_.clear();
}

// No timer closes the cards, so card(), filterTouch() and refresh() each call this before they
// rely on card_.
void Overlay::settle() {
    const double now = engine::clock::nowPrecise();
    if ((card_ == Card::Movie && now >= movieEndsAt_) ||
        (card_ == Card::Advert && now >= advertEndsAt_)) {
        show(Card::None);
    }
}

Overlay::Card Overlay::card() {
    settle();
    return card_;
}

int Overlay::movieSecondsLeft() {
    if (card() != Card::Movie) {
        return 0;
    }
    // Rounding up keeps the countdown at 1 during the last second: 2.1 seconds left gives 3, and
    // 0.4 gives 1.
    return static_cast<int>(std::ceil(movieEndsAt_ - engine::clock::nowPrecise()));
}

bool Overlay::covers(engine::Vec2 point) const {
    switch (card_) {
    case Card::None:
        return false;
    case Card::Movie:
    case Card::Advert:
        return true;
    case Card::Apps:
        // Points at or above the title bar's lower edge go to the game, which owns the close
        // button there.
        return point.y < kAppsTop;
    }
    return false;
}

// Rows run downwards from y 850: row 0 covers 850 down to just above 740, and row 1 starts at 720.
// A point at y 730 lies in the gap and gives -1, as does one outside x 30 to 610.
int Overlay::rowAt(engine::Vec2 point) const {
    if (card_ != Card::Apps || point.x < kRowMargin || point.x > kWidth - kRowMargin) {
        return -1;
    }
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const float top = kAppsTop - kListPadding - static_cast<float>(i) * (kRowHeight + kRowGap);
        if (point.y <= top && point.y > top - kRowHeight) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Overlay::filterTouch(engine::Host::Phase phase, int id, engine::Vec2 point) {
    using Phase = engine::Host::Phase;
    settle();
    auto kept = std::find(keptTouches_.begin(), keptTouches_.end(), id);
    if (phase == Phase::Began) {
        if (!covers(point)) {
            return false;
        }
        if (kept == keptTouches_.end()) {
            keptTouches_.push_back(id);
        }
        if (card_ == Card::Apps) {
            rowTouches_.emplace_back(id, rowAt(point));
        }
        return true;
    }
    // The list is the exception: a touch the game already holds stays with the game even when it
    // moves over the rows.
    if (kept == keptTouches_.end()) {
        // A touch the game holds: the card takes it away once it is over it.
        return covers(point) && card_ != Card::Apps;
    }
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        keptTouches_.erase(kept);
        auto row = std::find_if(rowTouches_.begin(), rowTouches_.end(),
                                [id](const auto& entry) { return entry.first == id; });
        // Stays -1 when the touch began off the rows or the card has changed since, so lifting the
        // finger opens nothing.
        const int startRow = row == rowTouches_.end() ? -1 : row->second;
        if (row != rowTouches_.end()) {
            rowTouches_.erase(row);
        }
        if (phase == Phase::Ended) {
            // A cancelled touch is forgotten without closing the advert or opening a page. A row
            // counts as tapped only if the finger lifts on the row where it went down.
            if (card_ == Card::Advert) {
                show(Card::None);
            } else if (startRow >= 0 && rowAt(point) == startRow) {
                OutsideLauncher::openPage(pages_[static_cast<std::size_t>(startRow)].address);
            }
        }
    }
    return true;
}

void Overlay::build(OverlayNode& node) {
    node.removeAllChildren();
    // Set before the layout because movieSecondsLeft() below may find the movie just over and call
    // show(), which clears the flag again; the next draw then rebuilds.
    built_ = true;
    switch (card_) {
    case Card::None:
        return;
    case Card::Movie:
        block(node, kMovieBack, engine::Rect(0, 0, kWidth, kHeight));
        label(node, standInText(StandInText::Advert), 24, engine::Vec2(kWidth / 2, 700),
              engine::Color3B{160, 160, 170});
        label(node, movieText(movieSecondsLeft()), 40, engine::Vec2(kWidth / 2, kHeight / 2),
              engine::Color3B{255, 255, 255}, kTagCountdown);
        return;
    case Card::Advert:
        block(node, kAdvertBack, engine::Rect(0, 0, kWidth, kHeight));
        block(node, kAdvertCard, engine::Rect(60, 240, kWidth - 120, 480));
        label(node, standInText(StandInText::Advert), 48, engine::Vec2(kWidth / 2, 560), kDarkText);
        label(node, standInText(StandInText::TapToClose), 28, engine::Vec2(kWidth / 2, 320),
              kGreyText);
        return;
    case Card::Apps:
        block(node, kAppsBack, engine::Rect(0, 0, kWidth, kAppsTop));
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            // The same formula as in rowAt(); the two must change together, or taps would no
            // longer match the rows drawn.
            const float top =
                kAppsTop - kListPadding - static_cast<float>(i) * (kRowHeight + kRowGap);
            block(node, kRowBack,
                  engine::Rect(kRowMargin, top - kRowHeight, kWidth - 2 * kRowMargin, kRowHeight));
            label(node, pages_[i].title, 36, engine::Vec2(kWidth / 2, top - 40), kDarkText);
            label(node, pages_[i].note, 22, engine::Vec2(kWidth / 2, top - 82), kGreyText);
        }
        return;
    }
}

void Overlay::refresh(OverlayNode& node) {
    settle();
    if (!built_) {
        build(node);
    }
    if (card_ == Card::Movie) {
        const int left = movieSecondsLeft();
        // The label's text is set only when the whole second changes, not on each frame. The -1
        // left by show() makes the first draw of a movie set it once.
        if (left != shownSeconds_) {
            shownSeconds_ = left;
            if (auto* countdown =
                    dynamic_cast<engine::LabelTTF*>(node.getChildByTag(kTagCountdown))) {
                countdown->setString(movieText(left));
            }
        }
    }
}

} // namespace desktop
