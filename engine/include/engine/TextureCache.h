#pragma once

#include "engine/Ref.h"
#include "engine/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Renderer;

// Pictures by file name, loaded once and shared by every sprite that shows them. A picture that
// is missing or cannot be decoded is replaced by a magenta and black checker, and the problem is
// logged once per file name, so a broken asset shows up on screen without flooding the log.
class TextureCache {
public:
    static TextureCache& instance();

    // The texture of the picture `name` (found through FileUtils), loading it on first use.
    // Never null: a picture that cannot be loaded gives the placeholder.
    Texture2D* addImage(const std::string& name);
    // With decoding ahead on, addImage reads the file and its header and hands back a texture of
    // the right size at once, while a worker decodes the pixels; they are settled when first
    // drawn or read (waiting for the worker if it is not done yet), or earlier by settleDecoded.
    // Drawn pixels are the same either way. Off (the default, and headless runs), pictures are
    // decoded in addImage itself, so every frame of a fixed-step run is the same each time.
    void setDecodeAhead(bool on) { decodeAhead_ = on; }
    bool decodeAhead() const { return decodeAhead_; }
    // Takes the pixels of every picture whose decode has finished and uploads them to `renderer`
    // (when given), until `budgetSeconds` have gone: called once a frame, so a new screen's
    // pictures reach the renderer a few a frame while the old screen fades out.
    void settleDecoded(Renderer* renderer, double budgetSeconds);
    // Asks for a picture a later screen will show, to be read, decoded and uploaded in the
    // background once nothing else is being decoded; a screen entered without a fade then finds
    // it ready. Nothing happens with decoding ahead off, so headless runs are not changed; a
    // missing file is left for addImage to report.
    void prefetch(const std::string& name);
    // Pictures handed out whose pixels are not settled yet.
    std::size_t pendingDecodes() const { return pending_.size(); }
    // Waits for every decode still running and settles it (tests, and before a shutdown).
    void settleAll();

    // The cached texture of `name`, or nullptr when it was never loaded (or failed to load).
    Texture2D* textureForKey(const std::string& name) const;
    // Drops the cache's reference; sprites that still show the texture keep it alive.
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    // Drops textures nothing but the cache holds, the ones unused longest first, until those
    // left unused take no more than the budget's pixel bytes: a screen visited again soon finds
    // its pictures without reading their files, while memory stays bounded however many screens
    // were seen. "Longest" counts the calls of this function. Cost: one pass over the cache and
    // a sort of the unused ones.
    void trimUnusedTextures();
    void setUnusedBudget(std::size_t bytes) { unusedBudget_ = bytes; }
    std::size_t unusedBudget() const { return unusedBudget_; }
    // Pixel bytes of the textures nothing but the cache holds.
    std::size_t unusedBytes() const;
    std::size_t size() const { return textures_.size(); }

    // The shared stand-in for missing pictures (64 x 64 points).
    Texture2D* placeholder();
    // Logs `message` (which names the file) unless a line was already logged for `name`. Used
    // for every missing asset of the drawing code: pictures, sheets, frames. Every call counts
    // towards placeholderCount(), logged or not.
    void reportMissingOnce(const std::string& name, const std::string& message);

    // How many times a picture, sprite sheet or frame was asked for that could not be served, so
    // that the placeholder stands in for it, since the last reset. Unlike the log, which names a
    // file once per run, this counts every request, so a screen can be checked against 0.
    std::size_t placeholderCount() const { return placeholderCount_; }
    // The names behind placeholderCount() (as given to reportMissingOnce), in request order; the
    // first 64 are kept.
    const std::vector<std::string>& placeholderNames() const { return placeholderNames_; }
    void resetPlaceholderCount();

    // Pictures that arrive later (the page's second download), by full path, with their sizes in
    // pixels; FileUtils finds them meanwhile. addImage hands out a blank texture of the right
    // size for one of them, and while any such texture waits the Director shows its waiting
    // screen instead of the running scene and drops touches: a slow network never shows the
    // placeholder. picturesArrived() reads every waiting picture into its texture in place;
    // picturesArrived(paths) does so for the pictures of those files only (one download of
    // several), the others still coming.
    void expectPictures(std::map<std::string, Size> sizesByPath);
    void picturesArrived();
    void picturesArrived(const std::set<std::string>& fullPaths);
    // True while a texture handed out waits for its picture's file.
    bool waitingForPictures() const { return !waiting_.empty(); }

private:
    TextureCache() = default;
    // The blank stand-in for a picture whose file is still coming.
    Texture2D* waitFor(const std::string& name, const std::string& path);
    Texture2D* addDecodedAhead(const std::string& name, const std::string& path);
    // Reads each arrived file into the blank texture that waited for it.
    void loadArrived(const std::vector<std::pair<RefPtr<Texture2D>, std::string>>& arrived);

    // The home screen and a harvest of every kind, left and come back to without reading a file.
    static constexpr std::size_t kDefaultUnusedBudget = 24u << 20;

    std::map<std::string, RefPtr<Texture2D>> textures_;
    bool decodeAhead_ = false;
    // Textures whose pixels a worker is decoding, in the order asked for.
    std::vector<RefPtr<Texture2D>> pending_;
    std::deque<std::string> prefetch_;
    // When each texture was first found unused by trimUnusedTextures, in calls of it.
    std::map<std::string, std::uint64_t> unusedSince_;
    std::uint64_t trims_ = 0;
    std::size_t unusedBudget_ = kDefaultUnusedBudget;
    RefPtr<Texture2D> placeholder_;
    std::set<std::string> reported_;
    std::size_t placeholderCount_ = 0;
    std::vector<std::string> placeholderNames_;
    std::map<std::string, Size> comingSizes_;
    // The blank textures handed out for pictures still coming, with their files' full paths.
    std::vector<std::pair<RefPtr<Texture2D>, std::string>> waiting_;
};

} // namespace engine
