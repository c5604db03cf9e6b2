#pragma once

#include "engine/Node.h"

#include <string>

namespace desktop {

// The runner's small notice over the screen, drawn above everything (the director's notice
// slot) and taking no touches: 「このセーブは保存されません」 with the reason in a line while the
// game plays on a copy that will not be kept, 「セーブできません。空き容量を確かめてね」 while the
// disk refuses the store's commits (gone once one is taken again), in English when the game
// speaks English. It reads the store as it is drawn, so it needs no updates of its own.
class OverlayNotice : public engine::Node {
public:
    static OverlayNotice* create();
    bool init() override;

    // The lines the store calls for now: none, one or two, "\n" between them.
    static std::string textNow();
    // What is shown (as textNow() gave it when last drawn).
    const std::string& shown() const { return shown_; }

    void visit(engine::Renderer& renderer, const engine::DrawState& state) override;

protected:
    OverlayNotice() = default;
    template <class T, class... Args> friend T* engine::createAutoreleased(Args&&... args);

private:
    void build(const std::string& text);

    std::string shown_;
};

} // namespace desktop
