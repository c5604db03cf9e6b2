#pragma once

#include "engine/Texture2D.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::detail {

struct RendererImpl;
struct PictureJob;
struct PictureSize;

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
    // Set while the picture's pixels are still being decoded on a worker: the size is known from
    // the file's header, the pixels are settled (waited for, if need be) before anything reads
    // them.
    std::shared_ptr<PictureJob> pending;
};

// Waits for a pending decode and takes its pixels; a picture that turns out broken gets the
// placeholder's checker at its size, and a log line. Main thread only.
void settlePending(TextureData& data);

// Converts to ARGB8888 (freeing `surface`) and tells whether every pixel is opaque. Null when the
// conversion fails. Safe on any thread.
SDL_Surface* toArgb(SDL_Surface* surface, bool& opaque);
// Wraps an ARGB8888 surface it takes over; one reference owned by the caller.
Texture2D* textureFromArgb(SDL_Surface* argb, bool opaque, const std::string& name,
                           bool placeholder);

// Reads a picture file and checks its format and claimed size; false and `error` set when it is
// refused. `formatName` is for decodePictureBytes.
bool readPictureFile(const std::string& fullPath, std::vector<unsigned char>& bytes,
                     const char*& formatName, PictureSize& size, std::string& error);
// Decodes bytes readPictureFile accepted, in their own format; null and `error` set when they
// cannot be. `warning` is set for a picture that decoded but deserves a log line. Safe on any
// thread: it logs nothing.
SDL_Surface* decodePictureBytes(const std::vector<unsigned char>& bytes, const char* formatName,
                                std::string& error, std::string& warning);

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
