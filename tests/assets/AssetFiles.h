#pragma once

#include <map>
#include <string>
#include <vector>

// Readers for the committed asset files, independent of the engine: picture headers, sprite
// sheet property lists, Ogg Vorbis headers and the generator's expanded manifest.
namespace hamcam::assets {

// The source tree's asset folder.
std::string assetRoot();

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// Size from a PNG or JPEG header; false when the file is missing or neither format.
bool readPictureSize(const std::string& path, PixelSize& size, std::string& error);

struct SheetFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool rotated = false;
    PixelSize sourceSize;
};

struct SheetFile {
    int format = 0;
    std::string textureFileName;
    PixelSize size; // metadata "size"
    std::map<std::string, SheetFrame> frames;
};

// Parses a sprite-sheet property list; false with a message naming what is wrong.
bool readSheet(const std::string& path, SheetFile& sheet, std::string& error);

struct OggInfo {
    int channels = 0;
    long sampleRate = 0;
    long long samples = 0; // granule position of the last page
    double seconds() const { return sampleRate > 0 ? double(samples) / double(sampleRate) : 0.0; }
};

// Reads the Vorbis identification header and the stream length; false when not Ogg Vorbis.
bool readOgg(const std::string& path, OggInfo& info, std::string& error);

struct ManifestPicture {
    std::string file;
    std::string folder;
    PixelSize size;
    // Holds text: each translation has its own copy, in <language>/<folder>.
    bool text = false;
};

struct ManifestFrame {
    std::string name;
    PixelSize size;
};

struct ManifestSheet {
    std::string plist;
    std::string texture;
    std::string folder;
    PixelSize size;
    std::vector<ManifestFrame> frames;
    bool text = false;
};

struct ManifestSound {
    std::string file;
    std::string kind; // "music" or "effect"
    double seconds = 0;
};

struct Manifest {
    std::vector<ManifestPicture> pictures;
    std::vector<ManifestSheet> sheets;
    std::vector<ManifestSound> sounds;
    std::vector<std::string> fonts;
    std::vector<std::string> data;
    // The translations' folders, by language.
    std::map<std::string, std::string> translations;
};

// Loads assets/manifest.json; false with a message when it is missing or malformed.
bool loadManifest(Manifest& manifest, std::string& error);

} // namespace hamcam::assets
