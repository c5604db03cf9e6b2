#include "engine/Texture2D.h"

#include "engine/Log.h"

#include "PictureHeader.h"
#include "PictureWorkers.h"
#include "RendererImpl.h"
#include "TextureData.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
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

namespace {

// Whether every pixel of an ARGB8888 surface has full alpha; one pass over the pixels.
bool everyPixelOpaque(const SDL_Surface* argb) {
    const auto* row = static_cast<const unsigned char*>(argb->pixels);
    for (int y = 0; y < argb->h; ++y, row += argb->pitch) {
        const auto* pixel = reinterpret_cast<const Uint32*>(row);
        for (int x = 0; x < argb->w; ++x) {
            if ((pixel[x] & 0xff000000u) != 0xff000000u) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

SDL_Surface* toArgb(SDL_Surface* surface, bool& opaque) {
    opaque = false;
    if (surface == nullptr) {
        return nullptr;
    }
    // A format without alpha (JPEG pictures) is opaque without looking at its pixels.
    const bool withoutAlpha = !SDL_ISPIXELFORMAT_ALPHA(surface->format->format) &&
                              surface->format->palette == nullptr && !SDL_HasColorKey(surface);
    SDL_Surface* argb = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (argb == nullptr) {
            return nullptr;
        }
    }
    opaque = withoutAlpha || everyPixelOpaque(argb);
    return argb;
}

Texture2D* textureFromArgb(SDL_Surface* argb, bool opaque, const std::string& name,
                           bool placeholder) {
    auto data = std::make_unique<TextureData>();
    data->surface = argb;
    data->opaque = opaque;
    const Size size(static_cast<float>(argb->w), static_cast<float>(argb->h));
    return Texture2D::wrap(std::move(data), size, name, placeholder);
}

Texture2D* textureFromSurface(SDL_Surface* surface, const std::string& name, bool placeholder) {
    bool opaque = false;
    SDL_Surface* argb = toArgb(surface, opaque);
    if (argb == nullptr) {
        return nullptr;
    }
    return textureFromArgb(argb, opaque, name, placeholder);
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

bool readPictureFile(const std::string& fullPath, std::vector<unsigned char>& bytes,
                     const char*& formatName, PictureSize& size, std::string& error) {
    // The file is read once and its header checked before the decoder sees it: a header that
    // claims a huge size would otherwise make the decoder allocate for it.
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Only the formats the game ships are decoded, told by their content, not by the name: the
    // other decoders have no size check of ours in front of them.
    const std::optional<PictureFormat> format = pictureFormatOf(bytes.data(), bytes.size());
    if (!format) {
        error = describeUnknownPicture(bytes.data(), bytes.size());
        return false;
    }
    const auto claimed = pictureSizeFromHeader(bytes.data(), bytes.size());
    if (!claimed) {
        error = std::string("its ") + pictureFormatName(*format) + " header gives no size";
        return false;
    }
    if (!pictureSizeAllowed(*claimed, error)) {
        return false;
    }
    formatName = pictureFormatName(*format);
    size = *claimed;
    return true;
}

SDL_Surface* decodePictureBytes(const std::vector<unsigned char>& bytes, const char* formatName,
                                std::string& error, std::string& warning) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = source != nullptr ? IMG_LoadTyped_RW(source, 1, formatName) : nullptr;
    if (surface == nullptr) {
        error = IMG_GetError();
    } else if (jpegCutShort(bytes)) {
        // Shown as far as it goes; the line tells which asset to replace.
        warning = "is cut short (no end-of-image marker)";
    }
    return surface;
}

namespace {

// Decodes a picture file into a surface of its own format; null and `error` set when it cannot.
SDL_Surface* decodeFile(const std::string& fullPath, std::string& error) {
    std::vector<unsigned char> bytes;
    const char* formatName = "";
    PictureSize size{};
    if (!readPictureFile(fullPath, bytes, formatName, size, error)) {
        return nullptr;
    }
    std::string warning;
    SDL_Surface* surface = decodePictureBytes(bytes, formatName, error, warning);
    if (!warning.empty()) {
        log("picture %s %s", fullPath.c_str(), warning.c_str());
    }
    return surface;
}

} // namespace

Texture2D* loadPictureFile(const std::string& fullPath, const std::string& name,
                           std::string& error) {
    SDL_Surface* surface = decodeFile(fullPath, error);
    if (surface == nullptr) {
        return nullptr;
    }
    Texture2D* texture = textureFromSurface(surface, name, false);
    if (texture == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    texture->data()->sourcePath = fullPath;
    return texture;
}

SDL_Surface* pixelsOf(TextureData& data, SDL_Surface*& scratch) {
    scratch = nullptr;
    if (data.pending) {
        settlePending(data);
    }
    if (data.surface != nullptr) {
        return data.surface;
    }
    if (data.sourcePath.empty()) {
        return nullptr;
    }
    std::string error;
    SDL_Surface* decoded = decodeFile(data.sourcePath, error);
    if (decoded != nullptr && decoded->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(decoded);
        decoded = argb;
        error = SDL_GetError();
    }
    if (decoded == nullptr) {
        engine::log("cannot read picture %s again: %s", data.sourcePath.c_str(), error.c_str());
        return nullptr;
    }
    scratch = decoded;
    return decoded;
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

void Texture2D::takePicture(Texture2D& other) {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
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

bool Texture2D::holdsPixels() const {
    // Pixels still being decoded are on their way to this copy.
    return data_ != nullptr && (data_->surface != nullptr || data_->pending != nullptr);
}

bool Texture2D::copyPixels(std::vector<unsigned char>& rgba) const {
    rgba.clear();
    if (data_ == nullptr) {
        return false;
    }
    SDL_Surface* scratch = nullptr;
    SDL_Surface* s = detail::pixelsOf(*data_, scratch);
    if (s == nullptr) {
        return false;
    }
    rgba.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4);
    const bool ok = SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch,
                                      SDL_PIXELFORMAT_RGBA32, rgba.data(), s->w * 4) == 0;
    if (scratch != nullptr) {
        SDL_FreeSurface(scratch);
    }
    if (!ok) {
        rgba.clear();
    }
    return ok;
}

} // namespace engine
