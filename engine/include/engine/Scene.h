#pragma once

#include "engine/Node.h"

namespace engine {

class TransitionScene;

// The root of a screen: a node as large as the design screen, its bottom-left corner at its
// position.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    // Transition scenes answer themselves; plain scenes nullptr.
    virtual TransitionScene* asTransition() { return nullptr; }
};

} // namespace engine
