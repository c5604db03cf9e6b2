/*
 * Hands out one shared texture per picture name, and a placeholder when the picture cannot be had.
 * addImage loads at once, leaves the decoding to a worker, or returns a blank texture for a file
 * still on its way. In the last two cases the Texture2D is handed out with a size first and gets
 * its pixels later in the same object, so sprites that hold it need no change. Lists of unfinished
 * textures hold their own references, so a count of 1 means that textures_ is the sole holder and
 * the texture may be dropped.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include "engine/Renderer.h"

#include "PictureHeader.h"
#include "PictureWorkers.h"
#include "TextureData.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr int kPlaceholderSize = 64;
constexpr int kPlaceholderCell = 8;
// Limits the list of names only; placeholderCount_ goes on counting beyond it.
constexpr std::size_t kMaxPlaceholderNames = 64;

// The magenta and black checker of the placeholder, at any size.
SDL_Surface* makeChecker(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int y = 0; y < height; ++y) {
        // Rows are reached through the pitch, since a surface may have padding after its pixels.
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            // The parity of column plus row picks the colour: pixel (9,3) is in cell (1,0), the
            // sum is odd, so it is black.
            const bool even = ((x / kPlaceholderCell) + (y / kPlaceholderCell)) % 2 == 0;
            row[x] = even ? magenta : black;
        }
    }
    return surface;
}

// A failed checker passes through as null, since textureFromSurface accepts a null surface.
Texture2D* makePlaceholder() {
    return detail::textureFromSurface(makeChecker(kPlaceholderSize, kPlaceholderSize),
                                      "missing picture", true);
}

std::string unreadableLine(const std::string& name, const std::string& path,
                           const std::string& error) {
    return "cannot read picture " + name + " (" + path + "): " + error;
}

} // namespace

namespace detail {

// Brings a texture's decoding to an end, waiting for the worker if it has not finished. It runs
// from settleDecoded, settleAll or pixelsOf, whichever comes first. Taking the job out of data
// makes a later call return at once.
void settlePending(TextureData& data) {
    const std::shared_ptr<PictureJob> job = std::move(data.pending); // leaves it empty
    if (!job) {
        return;
    }
    PictureWorkers::instance().wait(job);
    if (!job->warning.empty()) {
        engine::log("picture %s %s", job->path.c_str(), job->warning.c_str());
    }
    // The surface now belongs to this function: it is freed here on a mismatch or passed to data,
    // whose destructor frees it.
    SDL_Surface* argb = job->takeSurface();
    if (argb != nullptr && (argb->w != job->width || argb->h != job->height)) {
        // Sprites were already sized by the header; pixels of another size cannot stand in.
        job->error = "its pixels are not the size its header claims";
        SDL_FreeSurface(argb);
        argb = nullptr;
    }
    if (argb != nullptr) {
        data.surface = argb;
        data.opaque = job->opaque;
        return;
    }
    // The texture is already in use at the size its header claimed: it shows the placeholder's
    // checker at that size, and has no file to read its pixels from again.
    TextureCache::instance().reportMissingOnce(job->name,
                                               unreadableLine(job->name, job->path, job->error));
    data.surface = makeChecker(std::max(job->width, 1), std::max(job->height, 1));
    data.opaque = true;
    data.sourcePath.clear();
}

} // namespace detail

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

// Made on first need and shared by all failed requests. If making it fails, the handle stays empty
// and the next call tries again.
Texture2D* TextureCache::placeholder() {
    if (!placeholder_) {
        Texture2D* texture = makePlaceholder();
        placeholder_ = RefPtr<Texture2D>(texture);
        if (texture != nullptr) {
            texture->release(); // the handle now holds the only reference
        }
    }
    return placeholder_.get();
}

// Counts each call but logs once per name: 100 requests for one missing picture add 100 to the
// count and give one log line. The list of names may hold the same name several times.
void TextureCache::reportMissingOnce(const std::string& name, const std::string& message) {
    ++placeholderCount_;
    // Bounded so that a screen asking for a missing picture every frame cannot grow it forever.
    if (placeholderNames_.size() < kMaxPlaceholderNames) {
        placeholderNames_.push_back(name);
    }
    if (reported_.insert(name).second) {
        engine::log("%s", message.c_str());
    }
}

// The set of reported names is kept, so a picture logged before the reset is counted again but not
// logged again.
void TextureCache::resetPlaceholderCount() {
    placeholderCount_ = 0;
    placeholderNames_.clear();
}

// The keys must be full paths as fullPathForFilename returns them, because addImage and waitFor
// look files up by that path. A new call replaces the sizes of the previous one.
void TextureCache::expectPictures(std::map<std::string, Size> sizesByPath) {
    std::set<std::string> paths;
    for (const auto& [path, size] : sizesByPath) {
        paths.insert(path);
    }
    // The paths were copied out above because the map itself is moved away on the next line.
    FileUtils::instance().expectFiles(std::move(paths));
    comingSizes_ = std::move(sizesByPath);
}

// Gives a blank texture at the expected size and enters it under its name, so later requests get
// the same object.
Texture2D* TextureCache::waitFor(const std::string& name, const std::string& path) {
    const auto known = comingSizes_.find(path);
    // A path without a known size gets 1x1 until the file arrives and loadArrived brings the real
    // size.
    const Size size = known != comingSizes_.end() ? known->second : Size(1, 1);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(1, static_cast<int>(size.width)), std::max(1, static_cast<int>(size.height)),
        32, SDL_PIXELFORMAT_ARGB8888);
    Texture2D* texture = detail::textureFromSurface(surface, name, false);
    if (texture == nullptr) {
        reportMissingOnce(name, "picture " + name + " cannot wait for its file: " + SDL_GetError());
        return placeholder();
    }
    // Once per picture: which pictures a screen waited for tells what its first download lacks.
    engine::log("picture %s waits for its file %s", name.c_str(), path.c_str());
    texture->setSourcePath(path);
    textures_[name] = RefPtr<Texture2D>(texture);
    waiting_.emplace_back(RefPtr<Texture2D>(texture), path);
    // textures_ and waiting_ each hold a reference now, so the one from creation is given up. The
    // count of 2 keeps the unused sweeps away until the file arrives.
    texture->release();
    return texture;
}

void TextureCache::picturesArrived() {
    FileUtils::instance().filesArrived();
    comingSizes_.clear();
    // The list is emptied before loading starts, so each entry is tried once; the clear() is there
    // because a moved-from vector has no promised content.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    loadArrived(waiting);
}

// For a part of the expected files: entries whose path is in the set are loaded, and the others go
// on waiting in their old order.
void TextureCache::picturesArrived(const std::set<std::string>& fullPaths) {
    FileUtils::instance().filesArrived(fullPaths);
    std::vector<std::pair<RefPtr<Texture2D>, std::string>> arrived;
    std::vector<std::pair<RefPtr<Texture2D>, std::string>> still;
    for (auto& entry : waiting_) {
        (fullPaths.count(entry.second) != 0 ? arrived : still).push_back(std::move(entry));
    }
    waiting_ = std::move(still);
    for (const std::string& path : fullPaths) {
        comingSizes_.erase(path);
    }
    loadArrived(arrived);
}

void TextureCache::loadArrived(
    const std::vector<std::pair<RefPtr<Texture2D>, std::string>>& arrived) {
    for (const auto& [texture, path] : arrived) {
        std::string error;
        Texture2D* loaded = detail::loadPictureFile(path, texture->getName(), error);
        if (loaded == nullptr) {
            // Stays blank: the screen goes on, and the count shows a picture was not served.
            reportMissingOnce(texture->getName(), "cannot read picture " + texture->getName() +
                                                      " (" + path + ") after it arrived: " + error);
            // The entry has already left waiting_, so there is no second try; textures_ keeps the
            // blank texture under its name.
            continue;
        }
        // Swaps pixels and size into the object that sprites already point to. The blank data
        // moves into loaded and is destroyed with it on the next line.
        texture->takePicture(*loaded);
        loaded->release();
    }
}

// The returned pointer is borrowed from the cache. Failures are not stored in textures_, so each
// request for a missing picture looks for the file again and is counted again.
Texture2D* TextureCache::addImage(const std::string& name) {
    if (auto found = textures_.find(name); found != textures_.end()) {
        return found->second.get();
    }
    if (name.empty()) {
        reportMissingOnce(name, "picture with an empty file name requested");
        return placeholder();
    }
    const std::string path = FileUtils::instance().fullPathForFilename(name);
    if (path.empty()) {
        reportMissingOnce(name, "picture " + name + " not found");
        return placeholder();
    }
    // Must come before the two loading branches, which would try to read a file that has not
    // arrived.
    if (FileUtils::instance().isComing(path)) {
        return waitFor(name, path);
    }
    if (decodeAhead_) {
        return addDecodedAhead(name, path);
    }
    std::string error;
    Texture2D* texture = detail::loadPictureFile(path, name, error);
    if (texture == nullptr) {
        reportMissingOnce(name, unreadableLine(name, path, error));
        return placeholder();
    }
    texture->setSourcePath(path);
    textures_[name] = RefPtr<Texture2D>(texture);
    // The map has taken its own reference; without this release the count would not fall back to 1
    // and the texture would never look unused.
    texture->release();
    return texture;
}

Texture2D* TextureCache::addDecodedAhead(const std::string& name, const std::string& path) {
    // Reading the file and checking its header stays here: a refused file gives the placeholder
    // at once, as without a worker, and the header gives the size sprites are made with.
    auto job = std::make_shared<detail::PictureJob>();
    job->name = name;
    job->path = path;
    detail::PictureSize size{};
    std::string error;
    if (!detail::readPictureFile(path, job->bytes, job->formatName, size, error)) {
        reportMissingOnce(name, unreadableLine(name, path, error));
        return placeholder();
    }
    // settlePending compares the decoded pixels with these two numbers and refuses them if they
    // differ.
    job->width = static_cast<int>(size.width);
    job->height = static_cast<int>(size.height);
    auto data = std::make_unique<detail::TextureData>();
    data->sourcePath = path;
    data->pending = job;
    Texture2D* texture = Texture2D::wrap(
        std::move(data), Size(static_cast<float>(job->width), static_cast<float>(job->height)),
        name, false);
    texture->setSourcePath(path);
    textures_[name] = RefPtr<Texture2D>(texture);
    texture->release();
    pending_.emplace_back(texture);
    // Submitted last, when the fields of the job are filled in, because a worker may start on it
    // at once.
    detail::PictureWorkers::instance().submit(job);
    return texture;
}

// Just queues the name; settleDecoded starts the work. Without decodeAhead_ the request is
// dropped.
void TextureCache::prefetch(const std::string& name) {
    if (decodeAhead_ && textures_.count(name) == 0) {
        prefetch_.push_back(name);
    }
}

// Moves finished pictures into their textures within a time budget, then starts a queued prefetch
// if nothing is left in progress. A budget of 0 does neither, though it still drops entries that
// were settled elsewhere.
void TextureCache::settleDecoded(Renderer* renderer, double budgetSeconds) {
    if (pending_.empty() && prefetch_.empty()) {
        return;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    detail::PictureWorkers& workers = detail::PictureWorkers::instance();
    for (auto it = pending_.begin(); it != pending_.end();) {
        detail::TextureData* data = (*it)->data();
        if (!data->pending) {
            it = pending_.erase(it); // settled already, where it was first drawn
            continue;
        }
        // Passed over without waiting, so one slow picture does not hold up those that finished
        // after it.
        if (!workers.done(*data->pending)) {
            ++it;
            continue;
        }
        // Checked before a picture, not during it: with a budget of 0.004 s, a picture that takes
        // 0.010 s is completed and the next one waits for another call.
        if (static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency >= budgetSeconds) {
            break;
        }
        detail::settlePending(*data);
        if (renderer != nullptr) {
            renderer->prepareTexture(it->get());
        }
        it = pending_.erase(it);
    }
    // A picture asked for ahead starts only when nothing else is on its way, one a frame, so it
    // never delays the pictures of the screen being entered.
    while (pending_.empty() && !prefetch_.empty() && budgetSeconds > 0) {
        const std::string name = std::move(prefetch_.front());
        prefetch_.pop_front();
        // Asked again because the picture may have been loaded while its name stood in the queue,
        // or the name may have been queued twice.
        if (decodeAhead_ && textures_.count(name) == 0) {
            const std::string path = FileUtils::instance().fullPathForFilename(name);
            // A file that is not found is passed over without a report, unlike in addImage.
            if (!path.empty()) {
                // A started job lands in pending_ and so ends the loop; a refused file leaves it
                // empty, and the next name gets its turn.
                addDecodedAhead(name, path);
            }
        }
    }
}

// Waits for the remaining jobs with no time limit. Queued prefetches are not started, and no
// renderer is involved.
void TextureCache::settleAll() {
    for (const RefPtr<Texture2D>& texture : pending_) {
        if (texture->data()->pending) {
            detail::settlePending(*texture->data());
        }
    }
    pending_.clear();
}

// A plain lookup that neither loads nor counts a miss. A name that got the placeholder gives null
// here.
Texture2D* TextureCache::textureForKey(const std::string& name) const {
    auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second.get();
}

// Compares pointers only, and goes through the whole map because the key is not known.
void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.get() == texture) {
            // Both maps must lose the name together, or a later texture of that name would inherit
            // an old age in trimUnusedTextures.
            unusedSince_.erase(it->first);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    textures_.erase(name);
    unusedSince_.erase(name);
}

// Textures held elsewhere live on, but the cache no longer knows them: a new request loads a
// second copy, and a blank one is no longer filled when its file arrives. The placeholder and the
// expected sizes stay.
void TextureCache::removeAllTextures() {
    pending_.clear();
    prefetch_.clear();
    textures_.clear();
    unusedSince_.clear();
    waiting_.clear();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->getReferenceCount() == 1) {
            unusedSince_.erase(it->first);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {
// Size at four bytes per pixel, whatever is in memory at the moment: 512x256 counts as 524288
// bytes.
std::size_t pixelBytes(const Texture2D& texture) {
    return static_cast<std::size_t>(texture.getPixelsWide()) *
           static_cast<std::size_t>(texture.getPixelsHigh()) * 4u;
}
} // namespace

std::size_t TextureCache::unusedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, texture] : textures_) {
        if (texture->getReferenceCount() == 1) {
            bytes += pixelBytes(*texture);
        }
    }
    return bytes;
}

// Drops the longest unused textures until the rest fit in unusedBudget_. Age is measured in calls
// of this function, with trims_ as the clock, so it depends on how often the function is called
// and not on time.
void TextureCache::trimUnusedTextures() {
    ++trims_;
    struct Unused {
        std::uint64_t since;
        std::size_t bytes;
        const std::string* name;
    };
    std::vector<Unused> unused;
    std::size_t total = 0;
    for (const auto& [name, texture] : textures_) {
        if (texture->getReferenceCount() > 1) {
            unusedSince_.erase(name); // shown again: its clock starts anew when it goes
            continue;
        }
        // try_emplace keeps an earlier entry: a texture first seen unused at call 3 still reads 3
        // at call 7.
        const std::uint64_t since = unusedSince_.try_emplace(name, trims_).first->second;
        unused.push_back(Unused{since, pixelBytes(*texture), &name});
        total += unused.back().bytes;
    }
    if (total <= unusedBudget_) {
        return;
    }
    // Oldest first; textures that fell unused at the same call keep the order of textures_.
    std::stable_sort(unused.begin(), unused.end(),
                     [](const Unused& a, const Unused& b) { return a.since < b.since; });
    for (const Unused& u : unused) {
        if (total <= unusedBudget_) {
            break;
        }
        // With sizes 40, 30 and 50, oldest first, and a budget of 70, the total goes 120, 80, 50:
        // the first two are dropped and the third stays.
        total -= u.bytes;
        const std::string name = *u.name; // the key goes with the entry
        unusedSince_.erase(name);
        textures_.erase(name);
    }
}

} // namespace engine
