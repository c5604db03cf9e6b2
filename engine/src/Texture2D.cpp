#include "engine/Texture2D.h"

#include "engine/Log.h"

#include "PictureHeader.h"
#include "RendererImpl.h"
#include "TextureData.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace detail {

TextureData::~TextureData() {
    dropUpload();
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
}

void TextureData::dropUpload() {
    if (texture != nullptr && owner != nullptr) {
        SDL_DestroyTexture(texture);
        owner->forget(this);
    }
    texture = nullptr;
    owner = nullptr;
}

Texture2D* textureFromSurface(SDL_Surface* surface, const std::string& name, bool placeholder) {
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Surface* argb = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (argb == nullptr) {
            return nullptr;
        }
    }
    auto data = std::make_unique<TextureData>();
    data->surface = argb;
    const Size size(static_cast<float>(argb->w), static_cast<float>(argb->h));
    return Texture2D::wrap(std::move(data), size, name, placeholder);
}

namespace {

// A JPEG cut short still decodes (the decoder greys out the rest and only warns), so it is
// noticed here: its end-of-image marker must be among its last bytes (writers may pad after it;
// scan data never holds the marker, so a cut inside it is always caught).
bool jpegCutShort(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) {
        return false;
    }
    constexpr std::size_t kTail = 4096;
    const std::size_t from = bytes.size() > kTail ? bytes.size() - kTail : 0;
    for (std::size_t i = bytes.size() - 1; i > from; --i) {
        if (bytes[i - 1] == 0xFF && bytes[i] == 0xD9) {
            return false;
        }
    }
    return true;
}

} // namespace

Texture2D* loadPictureFile(const std::string& fullPath, const std::string& name,
                           std::string& error) {
    // The file is read once and its header checked before the decoder sees it: a header that
    // claims a huge size would otherwise make the decoder allocate for it.
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return nullptr;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    if (const auto claimed = pictureSizeFromHeader(bytes.data(), bytes.size())) {
        if (!pictureSizeAllowed(*claimed, error)) {
            return nullptr;
        }
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = source != nullptr ? IMG_Load_RW(source, 1) : nullptr;
    if (surface == nullptr) {
        error = IMG_GetError();
        return nullptr;
    }
    if (jpegCutShort(bytes)) {
        // Shown as far as it goes; the line tells which asset to replace.
        log("picture %s is cut short (no end-of-image marker)", fullPath.c_str());
    }
    Texture2D* texture = textureFromSurface(surface, name, false);
    if (texture == nullptr) {
        error = SDL_GetError();
    }
    return texture;
}

} // namespace detail

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() = default;

Texture2D* Texture2D::wrap(std::unique_ptr<detail::TextureData> data, Size size, std::string name,
                           bool placeholder) {
    auto* texture = new Texture2D();
    texture->data_ = std::move(data);
    texture->size_ = size;
    texture->name_ = std::move(name);
    texture->placeholder_ = placeholder;
    return texture;
}

bool Texture2D::isRenderTarget() const {
    return data_ != nullptr && data_->target;
}

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
    std::string error;
    Texture2D* texture = detail::loadPictureFile(fullPath, fullPath, error);
    if (texture == nullptr) {
        engine::log("cannot read picture %s: %s", fullPath.c_str(), error.c_str());
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

bool Texture2D::copyPixels(std::vector<unsigned char>& rgba) const {
    rgba.clear();
    if (data_ == nullptr || data_->surface == nullptr) {
        return false;
    }
    SDL_Surface* s = data_->surface;
    rgba.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4);
    if (SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch,
                          SDL_PIXELFORMAT_RGBA32, rgba.data(), s->w * 4) != 0) {
        rgba.clear();
        return false;
    }
    return true;
}

} // namespace engine
