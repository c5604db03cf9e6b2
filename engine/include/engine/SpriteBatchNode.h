#pragma once

#include "engine/Node.h"
#include "engine/Texture2D.h"

#include <string>

namespace engine {

// Draws all its children, sprites of one texture, as a single submission to the renderer. Digit
// sheets use it so that a number of any length costs one draw call.
class SpriteBatchNode : public Node {
public:
    static constexpr unsigned kDefaultCapacity = 29;

    // The texture of `file` (the placeholder when it is missing). The capacity is a size hint.
    static SpriteBatchNode* create(const std::string& file, unsigned capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture,
                                              unsigned capacity = kDefaultCapacity);
    bool init(Texture2D* texture, unsigned capacity);

    Texture2D* getTexture() const { return texture_.get(); }
    unsigned getCapacity() const { return capacity_; }

    // Children are expected to be sprites of the batch's texture; anything else is still drawn
    // (at the cost of extra submissions) and logged once per batch node. The shorter overloads
    // of Node pass through this one.
    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

    void visit(Renderer& renderer, const DrawState& state) override;

protected:
    SpriteBatchNode() = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&... args);

private:
    void checkChild(Node* child);

    RefPtr<Texture2D> texture_;
    unsigned capacity_ = kDefaultCapacity;
    bool warned_ = false;
};

} // namespace engine
