#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct TextureData;
}

// A picture uploaded to the renderer. Sizes are in pixels, which are design points for every
// picture of the game (pictures are drawn at scale 1 unless a node scales them).
class Texture2D : public Ref {
public:
    ~Texture2D() override;
    Size getContentSize() const { return size_; }
    int getPixelsWide() const { return static_cast<int>(size_.width); }
    int getPixelsHigh() const { return static_cast<int>(size_.height); }
    // The file it was loaded from, or a description for made-up textures.
    const std::string& getName() const { return name_; }
    // The file the texture cache read it from (which language's copy, for a picture that has one
    // per language); "" for textures made otherwise.
    const std::string& getSourcePath() const { return sourcePath_; }
    void setSourcePath(std::string path) { sourcePath_ = std::move(path); }
    // True for the stand-in drawn where a picture could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    // True for a texture a renderer draws into (render textures); its pixels live in the renderer.
    bool isRenderTarget() const;

    // Loads a picture file (PNG, JPEG, WebP) without caching it; autoreleased, nullptr (logged)
    // when the file cannot be read. Game code goes through TextureCache instead.
    static Texture2D* createWithFile(const std::string& fullPath);
    // The picture's pixels as RGBA, top row first. False for render targets (ask the renderer).
    // A picture from a file whose pixels were dropped after upload is read from the file again.
    bool copyPixels(std::vector<unsigned char>& rgba) const;
    // Whether the pixels are also kept on the CPU side. A picture read from a file drops them
    // once a renderer has its copy; labels and pictures made from memory keep theirs.
    bool holdsPixels() const;

    detail::TextureData* data() const { return data_.get(); }

    // Engine-internal construction; game code gets textures from TextureCache or sprites. The new
    // texture carries one reference, owned by the caller (it is not autoreleased).
    static Texture2D* wrap(std::unique_ptr<detail::TextureData> data, Size size, std::string name,
                           bool placeholder);
    // Engine-internal: takes the other texture's pixels and size, giving it this one's (a picture
    // whose file arrived after this texture was handed out).
    void takePicture(Texture2D& other);

private:
    Texture2D();
    std::unique_ptr<detail::TextureData> data_;
    Size size_;
    std::string name_;
    std::string sourcePath_;
    bool placeholder_ = false;
};

} // namespace engine
