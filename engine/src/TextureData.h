#pragma once

#include "engine/Texture2D.h"

#include <SDL.h>

#include <string>

namespace engine::detail {

struct RendererImpl;

// What a Texture2D holds. Pictures and label texts keep their pixels on the CPU side and are
// uploaded lazily to whichever renderer draws them, so textures can be made before any renderer
// exists (game logic tests never open one) and outlive the renderer that first drew them. Render
// targets exist only inside the renderer that made them.
struct TextureData {
    TextureData() = default;
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;
    ~TextureData();

    // Forgets the uploaded copy (destroying it while its renderer is alive).
    void dropUpload();

    // ARGB8888. Null for render targets, and for pictures read from a file once they are
    // uploaded: the renderer's copy is the one kept, and the file is read again when the pixels
    // are wanted back (another renderer, copyPixels).
    SDL_Surface* surface = nullptr;
    // The file the pixels came from, or "" when they exist only here (labels, made-up pictures).
    std::string sourcePath;
    SDL_Texture* texture = nullptr; // belongs to `owner`
    RendererImpl* owner = nullptr;
    bool target = false;
    // Every pixel has full alpha (a JPEG, a PNG without see-through parts): drawn at full
    // opacity it hides what is below, and it needs no blending.
    bool opaque = false;
};

// Takes ownership of `surface` (converted to ARGB8888) and wraps it in a texture with one
// reference owned by the caller. Null (surface freed) when the conversion fails.
Texture2D* textureFromSurface(SDL_Surface* surface, const std::string& name, bool placeholder);

// The picture's pixels: its own surface, or else decoded again from its file into `scratch`
// (freed by the caller). Null, with a log line, when neither is there.
SDL_Surface* pixelsOf(TextureData& data, SDL_Surface*& scratch);

// Reads a picture file; null and `error` set when it cannot be read.
Texture2D* loadPictureFile(const std::string& fullPath, const std::string& name,
                           std::string& error);

} // namespace engine::detail
