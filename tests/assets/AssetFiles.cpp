/*
 * Takes sizes, frames, lengths and lists out of asset files so that tests can compare them. The
 * picture and sound readers load the whole file with readBytes and pick numbers at the offsets
 * their formats fix, while the sheet reader looks up plist keys through entry and forEachEntry,
 * and the manifest reader walks a JSON document. The readers share no state: each fills the
 * caller's object and, on failure, returns false with a message that starts with the path. The
 * object may be partly filled by then, so its contents count only after true.
 */
#include "AssetFiles.h"

#include <pugixml.hpp>
#include <rapidjson/document.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace hamcam::assets {

namespace {

// An empty file still gives true with an empty vector, so callers check the size before they
// index.
bool readBytes(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Big-endian, as PNG and JPEG store numbers: bytes 02 80 give 2 x 256 + 128 = 640.
unsigned be16(const unsigned char* p) {
    return (unsigned(p[0]) << 8) | p[1];
}
unsigned long be32(const unsigned char* p) {
    return (static_cast<unsigned long>(p[0]) << 24) | (static_cast<unsigned long>(p[1]) << 16) |
           (static_cast<unsigned long>(p[2]) << 8) | p[3];
}
// Little-endian, as Ogg and Vorbis store numbers: bytes 44 AC 00 00 give 0xAC44 = 44100.
unsigned long le32(const unsigned char* p) {
    return (static_cast<unsigned long>(p[3]) << 24) | (static_cast<unsigned long>(p[2]) << 16) |
           (static_cast<unsigned long>(p[1]) << 8) | p[0];
}

// Walks the marker segments that follow the two-byte start marker until a frame header gives the
// size. A segment that does not begin with 0xFF, or data that ends first, gives false.
bool jpegSize(const std::vector<unsigned char>& b, PixelSize& size) {
    std::size_t i = 2;
    while (i + 9 < b.size()) {
        if (b[i] != 0xFF) {
            return false;
        }
        const unsigned marker = b[i + 1];
        const unsigned length = be16(&b[i + 2]);
        // C0 to CF start a frame, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditioning), which hold no picture size.
        const bool frameHeader =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            size.height = static_cast<int>(be16(&b[i + 5]));
            size.width = static_cast<int>(be16(&b[i + 7]));
            return true;
        }
        // The length counts its own two bytes but not the two of the marker: from i = 2, a length
        // of 16 leads to 2 + 2 + 16 = 20.
        i += 2 + length;
    }
    return false;
}

// Children of a plist <dict> come as <key> then value.
template <class F> void forEachEntry(const pugi::xml_node& dict, F&& f) {
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        f(std::string(key.text().get()), key.next_sibling());
    }
}

// A missing key gives a null node, on which pugixml still answers: its text is empty and its name
// too. Callers can therefore chain on the result, and the parse that follows fails.
pugi::xml_node entry(const pugi::xml_node& dict, const char* name) {
    pugi::xml_node found;
    forEachEntry(dict, [&](const std::string& key, const pugi::xml_node& value) {
        if (key == name) {
            found = value;
        }
    });
    return found;
}

// "{{2,4},{136,90}}" gives x 2, y 4, width 136, height 90; fewer than four numbers is a failure.
bool parseRect(const char* text, SheetFrame& frame) {
    return std::sscanf(text, "{{%d,%d},{%d,%d}}", &frame.x, &frame.y, &frame.width,
                       &frame.height) == 4;
}

bool parseSize(const char* text, PixelSize& size) {
    return std::sscanf(text, "{%d,%d}", &size.width, &size.height) == 2;
}

} // namespace

std::string assetRoot() {
    return HAMCAM_SOURCE_DIR "/assets";
}

bool readPictureSize(const std::string& path, PixelSize& size, std::string& error) {
    std::vector<unsigned char> b;
    if (!readBytes(path, b)) {
        error = path + ": cannot be read";
        return false;
    }
    static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // IHDR must be the first chunk, so its type stands at byte 12, the width at 16 and the height
    // at 20, which takes 24 bytes in all.
    if (b.size() >= 24 && std::memcmp(b.data(), kPng, sizeof kPng) == 0 &&
        std::memcmp(&b[12], "IHDR", 4) == 0) {
        size.width = static_cast<int>(be32(&b[16]));
        size.height = static_cast<int>(be32(&b[20]));
        return true;
    }
    if (b.size() > 4 && b[0] == 0xFF && b[1] == 0xD8 && jpegSize(b, size)) {
        return true;
    }
    error = path + ": neither a PNG nor a JPEG picture";
    return false;
}

bool readSheet(const std::string& path, SheetFile& sheet, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) {
        error = path + ": " + parsed.description();
        return false;
    }
    const pugi::xml_node root = doc.child("plist").child("dict");
    const pugi::xml_node frames = entry(root, "frames");
    const pugi::xml_node metadata = entry(root, "metadata");
    if (!frames || !metadata) {
        error = path + ": no frames or metadata dictionary";
        return false;
    }
    sheet.format = entry(metadata, "format").text().as_int();
    sheet.textureFileName = entry(metadata, "textureFileName").text().get();
    if (!parseSize(entry(metadata, "size").text().get(), sheet.size)) {
        error = path + ": metadata size unreadable";
        return false;
    }
    bool ok = true;
    // A bad frame does not stop the walk; error then holds the message of the last bad one.
    forEachEntry(frames, [&](const std::string& name, const pugi::xml_node& value) {
        SheetFrame frame;
        const bool rect = parseRect(entry(value, "frame").text().get(), frame);
        const bool source = parseSize(entry(value, "sourceSize").text().get(), frame.sourceSize);
        // A plist boolean is an empty <true/> or <false/> element, so the value is in the
        // element's name, not its text.
        frame.rotated = std::strcmp(entry(value, "rotated").name(), "true") == 0;
        if (!rect || !source) {
            error = path + ": frame " + name + " unreadable";
            ok = false;
        }
        // emplace keeps the first frame of a name and reports the second as a duplicate.
        if (!sheet.frames.emplace(name, frame).second) {
            error = path + ": frame " + name + " twice";
            ok = false;
        }
    });
    return ok;
}

bool readOgg(const std::string& path, OggInfo& info, std::string& error) {
    std::vector<unsigned char> b;
    if (!readBytes(path, b)) {
        error = path + ": cannot be read";
        return false;
    }
    if (b.size() < 58 || std::memcmp(b.data(), "OggS", 4) != 0) {
        error = path + ": not an Ogg stream";
        return false;
    }
    // First page: one segment, the Vorbis identification packet.
    const std::size_t segments = b[26];
    // The page header is 27 bytes, with the segment count in the last, then one size byte per
    // segment: with one segment the packet starts at 28.
    const std::size_t packet = 27 + segments;
    if (b.size() < packet + 16 || b[packet] != 1 || std::memcmp(&b[packet + 1], "vorbis", 6) != 0) {
        error = path + ": not Ogg Vorbis";
        return false;
    }
    info.channels = b[packet + 11];
    info.sampleRate = static_cast<long>(le32(&b[packet + 12]));
    // Searches backwards, so the first match is the last page, whose granule position is the
    // stream's sample count. Starting 27 bytes before the end leaves room for a full page header.
    for (std::size_t i = b.size() - 27; i > 0; --i) {
        if (std::memcmp(&b[i], "OggS", 4) == 0) {
            long long granule = 0;
            for (int k = 7; k >= 0; --k) {
                granule = (granule << 8) | b[i + 6 + static_cast<std::size_t>(k)];
            }
            info.samples = granule;
            break;
        }
    }
    return true;
}

bool loadManifest(Manifest& manifest, std::string& error) {
    std::vector<unsigned char> bytes;
    const std::string path = assetRoot() + "/manifest.json";
    if (!readBytes(path, bytes)) {
        error = path + " is missing: run tools/generate_assets.sh";
        return false;
    }
    rapidjson::Document doc;
    doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        error = path + " is not a JSON object";
        return false;
    }
    auto size = [](const rapidjson::Value& v) {
        return PixelSize{v["width"].GetInt(), v["height"].GetInt()};
    };
    // Entries are appended, so the caller passes an empty manifest. Each field is read by name and
    // type, so the generator has to write them all for each entry.
    for (const auto& p : doc["pictures"].GetArray()) {
        manifest.pictures.push_back(
            {p["file"].GetString(), p["folder"].GetString(), size(p), p["text"].GetBool()});
    }
    for (const auto& s : doc["sheets"].GetArray()) {
        ManifestSheet sheet{
            s["plist"].GetString(), s["texture"].GetString(), s["folder"].GetString(), size(s), {},
            s["text"].GetBool()};
        for (const auto& f : s["frames"].GetArray()) {
            sheet.frames.push_back({f["name"].GetString(), size(f)});
        }
        manifest.sheets.push_back(std::move(sheet));
    }
    for (const auto& s : doc["sounds"].GetArray()) {
        manifest.sounds.push_back(
            {s["file"].GetString(), s["kind"].GetString(), s["seconds"].GetDouble()});
    }
    for (const auto& f : doc["fonts"].GetArray()) {
        manifest.fonts.emplace_back(f["file"].GetString());
    }
    for (const auto& d : doc["data"].GetArray()) {
        manifest.data.emplace_back(d["file"].GetString());
    }
    for (const auto& t : doc["translations"].GetObject()) {
        manifest.translations[t.name.GetString()] = t.value.GetString();
    }
    return true;
}

} // namespace hamcam::assets
