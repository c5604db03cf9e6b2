/*
 * Shows a band at the foot of the screen while the settings store reports that progress is not
 * being kept. Each draw asks the store for the text it calls for and compares it with the text on
 * show. Only a difference rebuilds the band and its labels, so the notice appears, changes and
 * goes away without being told.
 */
#include "OverlayNotice.h"
#include "StandInTexts.h"

#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/SettingsStore.h"

namespace desktop {

namespace {

constexpr float kWidth = 640;
constexpr const char* kFont = "PixelMplus12-Bold.ttf";
// The page's notice: white on a deep red band across the foot of the screen.
constexpr engine::Color4B kBand{187, 0, 0, 230};
constexpr engine::Color3B kText{255, 255, 255};
constexpr float kLineHeight = 30;
constexpr float kPadding = 10;

std::string reasonLine(engine::SettingsStore::CopyReason reason, const std::string& detail) {
    using Reason = engine::SettingsStore::CopyReason;
    std::string line;
    switch (reason) {
    case Reason::None:
        return {};
    case Reason::InUse:
        line = standInText(StandInText::SaveInUse);
        break;
    case Reason::CannotLock:
        line = standInText(StandInText::SaveCannotLock);
        break;
    case Reason::ReadOnly:
        line = standInText(StandInText::SaveReadOnly);
        break;
    case Reason::DiskFull:
        line = standInText(StandInText::SaveDiskFull);
        break;
    case Reason::NoPermission:
        line = standInText(StandInText::SaveNoPermission);
        break;
    case Reason::Other:
        line = standInText(StandInText::SaveCannotOpen);
        break;
    }
    // The detail follows in brackets when there is one, so the reason stays on a single line.
    return detail.empty() ? line : line + " (" + detail + ")";
}

} // namespace

OverlayNotice* OverlayNotice::create() {
    return engine::createAutoreleased<OverlayNotice>();
}

bool OverlayNotice::init() {
    return Node::init();
}

// Playing on a copy outranks failing commits: while a copy reason is set, savingFails() is not
// asked. An empty result means no notice.
std::string OverlayNotice::textNow() {
    const engine::SettingsStore& store = engine::SettingsStore::instance();
    if (store.copyReason() != engine::SettingsStore::CopyReason::None) {
        return std::string(standInText(StandInText::SaveNotKept)) + "\n" +
               reasonLine(store.copyReason(), store.copyDetail());
    }
    if (store.savingFails()) {
        return standInText(StandInText::CannotSave);
    }
    return {};
}

void OverlayNotice::visit(engine::Renderer& renderer, const engine::DrawState& state) {
    const std::string text = textNow();
    // Rebuilding before Node::visit() puts the new text on screen in this same frame.
    if (text != shown_) {
        build(text);
    }
    Node::visit(renderer, state);
}

void OverlayNotice::build(const std::string& text) {
    // Recorded even when the text is empty, so that an absent notice is not rebuilt on each draw.
    shown_ = text;
    removeAllChildren();
    if (text.empty()) {
        return;
    }
    std::vector<std::string> lines;
    // Splits at each line break: "A\nB" gives "A" from 0 to 1, then start becomes 2 and the rest,
    // "B", is the last line. Text without a break gives one line.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    // Two lines make a band 80 high, with the labels centred at y 55 and 25; one line makes it 50
    // high with its label at 25.
    const float height = kPadding * 2 + kLineHeight * static_cast<float>(lines.size());
    if (engine::LayerColor* band = engine::LayerColor::create(kBand, kWidth, height)) {
        band->setPosition(engine::Vec2(0, 0));
        addChild(band, 0);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The headline larger, the reason under it smaller, as the page's single line reads.
        engine::LabelTTF* label = engine::LabelTTF::create(lines[i], kFont, i == 0 ? 24 : 16);
        if (label == nullptr) {
            // A label that cannot be made leaves its line blank; the others keep their places.
            continue;
        }
        label->setColor(kText);
        label->setPosition(engine::Vec2(
            kWidth / 2, height - kPadding - kLineHeight * (static_cast<float>(i) + 0.5f)));
        addChild(label, 1);
    }
}

} // namespace desktop
