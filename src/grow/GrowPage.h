#pragma once

namespace grow {

// The hamster kind the grow screen shows (accessor order: 0 golden ... 4 black) and the stored
// facts every actor of the screen asks about it. Each call reads the store.
class GrowPage {
public:
    // The stored page, held to 0..HAMSTER_MAX_KIND - 1 so that a damaged value still names a
    // kind with pictures.
    static int current();
    // Whether the kind is among the opened ones.
    static bool isOpen(int kind);
    // The stored level of the kind, held to 1..MAX_HAMSTER_LEVEL.
    static int level(int kind);
    static bool isMaxLevel(int kind);
    // The stored total experience of the kind (0 when negative).
    static int totalExp(int kind);
};

} // namespace grow
