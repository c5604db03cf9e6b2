#pragma once

#include "engine/Node.h"

namespace engine {

// Clips itself and its children to a rectangle given in its own content space. The rectangle is
// mapped to design points through the node's transform (its bounds, when the node is rotated)
// and drawn with a scissor; a clip inside another clip shows only their intersection.
class ClippingRectNode : public Node {
public:
    static ClippingRectNode* create();
    static ClippingRectNode* create(const Rect& clippingRegion);
    bool init() override;
    bool init(const Rect& clippingRegion);

    void setClippingRegion(const Rect& region) { region_ = region; }
    const Rect& getClippingRegion() const { return region_; }
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    bool isClippingEnabled() const { return enabled_; }

    // The clipping rectangle in design points for a node whose parent maps by `parentToWorld`.
    Rect clipInDesign(const AffineTransform& parentToWorld) const;

    void visit(Renderer& renderer, const DrawState& state) override;

protected:
    ClippingRectNode() = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&... args);

private:
    Rect region_;
    bool enabled_ = true;
};

} // namespace engine
