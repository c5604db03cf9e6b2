#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

#include <string>

namespace engine {

// One picture inside a texture: usually a frame of a sprite sheet. The rectangle is in texture
// pixels from the texture's top left and has the picture's upright size; a rotated frame is
// stored turned 90 degrees clockwise, so it covers rect.height x rect.width pixels of the texture.
// Sheets trim transparent borders: the original size is the picture before trimming and the
// offset moves the trimmed part's centre from the original's centre (points, y up).
class SpriteFrame : public Ref {
public:
    // The whole rectangle, not rotated, not trimmed.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                               Size originalSize);
    // The whole picture of a file (through the texture cache; a missing file gives the
    // placeholder picture).
    static SpriteFrame* create(const std::string& file);
    static SpriteFrame* create(const std::string& file, const Rect& rect);

    bool init(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }

private:
    template <class T, class... Args> friend T* createAutoreleased(Args&&... args);
    SpriteFrame() = default;

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace engine
