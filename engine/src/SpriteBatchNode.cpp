/*
 * Groups the drawing of its children by flushing the renderer before and after visiting them.
 * Children are meant to be sprites of the batch's texture, which addChild checks but does not
 * enforce.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    return createAutoreleased<SpriteBatchNode>(TextureCache::instance().addImage(file), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    return createAutoreleased<SpriteBatchNode>(texture, capacity);
}

bool SpriteBatchNode::init(Texture2D* texture, unsigned capacity) {
    if (!Node::init()) {
        return false;
    }
    // With no texture given, the placeholder becomes the batch's texture, and children are
    // compared against that.
    if (texture == nullptr) {
        texture = TextureCache::instance().placeholder();
    }
    texture_ = RefPtr<Texture2D>(texture);
    capacity_ = capacity;
    return true;
}

void SpriteBatchNode::checkChild(Node* child) {
    // One warning per batch is enough, so after the first mismatch further children are not
    // examined.
    if (warned_ || child == nullptr) {
        return;
    }
    auto* sprite = dynamic_cast<Sprite*>(child);
    // This only logs; addChild passes the child on to Node either way, and it is visited like the
    // others.
    if (sprite == nullptr || sprite->getTexture() != texture_.get()) {
        warned_ = true;
        engine::log("sprite batch of %s: a child that is not a sprite of its texture was added",
                    texture_ ? texture_->getName().c_str() : "(none)");
    }
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    checkChild(child);
    Node::addChild(child, zOrder, tag);
}

void SpriteBatchNode::visit(Renderer& renderer, const DrawState& state) {
    if (!isVisible()) {
        return;
    }
    // Everything batched before belongs to other nodes; the children then share one texture, so
    // the renderer gathers them into one submission, sent here.
    renderer.flush();
    Node::visit(renderer, state);
    renderer.flush();
}

} // namespace engine
