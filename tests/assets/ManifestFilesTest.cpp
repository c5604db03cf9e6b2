// The committed asset files match the generator's manifest: every picture with its size, every
// sheet with its frames and their sizes, every sound as Ogg Vorbis of its length, every font name
// resolving to a font file.
#include "AssetFiles.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using namespace hamcam::assets;

namespace {

// Googletest builds a new fixture for each test, so each one loads the manifest into empty lists.
class ManifestFilesTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a manifest that
    // did not load.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(loadManifest(manifest_, error)) << error;
    }

    // The folder may itself be nested: the translation test passes the language's folder joined
    // with the picture's.
    static std::string path(const std::string& folder, const std::string& file) {
        return assetRoot() + "/" + folder + "/" + file;
    }

    Manifest manifest_;
};

// The comparisons are strict, so frames that only share an edge do not overlap: with x 0 and width
// 10 beside x 10, 10 < 10 is false.
bool overlaps(const SheetFrame& a, const SheetFrame& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

} // namespace

TEST_F(ManifestFilesTest, EveryPictureExistsWithTheSizeTheManifestGives) {
    ASSERT_FALSE(manifest_.pictures.empty());
    for (const ManifestPicture& p : manifest_.pictures) {
        PixelSize size;
        std::string error;
        // Reports and goes on, so that one run names every picture that cannot be read.
        if (!readPictureSize(path(p.folder, p.file), size, error)) {
            ADD_FAILURE() << error;
            continue;
        }
        EXPECT_EQ(size, p.size) << p.file << " is " << size.width << "x" << size.height
                                << ", the manifest says " << p.size.width << "x" << p.size.height;
    }
}

TEST_F(ManifestFilesTest, EverySheetHoldsItsFramesWithTheirSizesInsideItsTexture) {
    ASSERT_FALSE(manifest_.sheets.empty());
    for (const ManifestSheet& s : manifest_.sheets) {
        SCOPED_TRACE(s.plist);
        SheetFile sheet;
        std::string error;
        if (!readSheet(path(s.folder, s.plist), sheet, error)) {
            ADD_FAILURE() << error;
            continue;
        }
        EXPECT_EQ(sheet.format, 2);
        EXPECT_EQ(sheet.textureFileName, s.texture);
        PixelSize texture;
        // Unlike an unreadable sheet, an unreadable texture ends the test: the size checks and the
        // bounds of the frames below depend on it.
        ASSERT_TRUE(readPictureSize(path(s.folder, s.texture), texture, error)) << error;
        EXPECT_EQ(texture, sheet.size) << "metadata size differs from the texture";
        EXPECT_EQ(texture, s.size);
        // The loop below only looks for the manifest's names in the sheet; a frame the sheet has
        // in excess shows up in this count.
        EXPECT_EQ(sheet.frames.size(), s.frames.size()) << "frames beyond the manifest";

        for (const ManifestFrame& f : s.frames) {
            const auto found = sheet.frames.find(f.name);
            if (found == sheet.frames.end()) {
                ADD_FAILURE() << "frame " << f.name << " missing";
                continue;
            }
            const SheetFrame& frame = found->second;
            EXPECT_EQ((PixelSize{frame.width, frame.height}), f.size) << f.name;
            // Equal to the frame's own size, so no frame may have had transparent borders trimmed
            // off.
            EXPECT_EQ(frame.sourceSize, f.size) << f.name;
            EXPECT_FALSE(frame.rotated) << f.name;
            EXPECT_TRUE(frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= texture.width &&
                        frame.y + frame.height <= texture.height)
                << f.name << " lies outside the texture";
        }
        // Starting b after a compares each pair once and no frame with itself: 4 frames make 6
        // comparisons.
        for (auto a = sheet.frames.begin(); a != sheet.frames.end(); ++a) {
            for (auto b = std::next(a); b != sheet.frames.end(); ++b) {
                EXPECT_FALSE(overlaps(a->second, b->second))
                    << a->first << " overlaps " << b->first;
            }
        }
    }
}

TEST_F(ManifestFilesTest, EverySoundIsOggVorbisOfItsLengthMusicLongEffectsShort) {
    // Adding or removing a sound means changing this count as well.
    ASSERT_EQ(manifest_.sounds.size(), 17u);
    for (const ManifestSound& s : manifest_.sounds) {
        OggInfo info;
        std::string error;
        if (!readOgg(path("sounds", s.file), info, error)) {
            ADD_FAILURE() << error;
            continue;
        }
        EXPECT_GT(info.sampleRate, 0) << s.file;
        // The length comes from the sample count, so a millisecond is a fair margin: at 44100 Hz
        // it is about 44 samples.
        EXPECT_NEAR(info.seconds(), s.seconds, 0.001) << s.file;
        if (s.kind == "music") {
            EXPECT_GE(info.seconds(), 8.0)
                << s.file << ": a music loop this short repeats too often";
        } else {
            EXPECT_LE(info.seconds(), 2.0) << s.file << ": an effect must be short";
            EXPECT_GE(info.seconds(), 0.05) << s.file;
        }
    }
}

TEST_F(ManifestFilesTest, BothFontNamesResolveToOpenTypeOrTrueTypeFiles) {
    ASSERT_EQ(manifest_.fonts.size(), 2u);
    for (const std::string& name : manifest_.fonts) {
        const std::string p = path("fonts", name);
        // exists follows symbolic links, so a link whose target is not installed fails here too.
        ASSERT_TRUE(std::filesystem::exists(p))
            << p << " does not resolve (is fonts-mplus installed?)";
        std::ifstream in(p, std::ios::binary);
        // Zeroed first, so a file shorter than four bytes is compared with zeros in the rest and
        // matches neither signature.
        char magic[4] = {};
        in.read(magic, 4);
        const bool openType = std::memcmp(magic, "OTTO", 4) == 0;
        // The TrueType signature contains zero bytes, so it is compared by length; a string
        // comparison would stop at the first one.
        const bool trueType = std::memcmp(magic, "\0\1\0\0", 4) == 0;
        EXPECT_TRUE(openType || trueType) << name << " is not a font file";
    }
}

// The reverse of the tests above: it starts from what is on disk, so a file left behind after its
// manifest entry is gone is found. The translations' folders are checked by the next test.
TEST_F(ManifestFilesTest, NothingOutsideTheManifestLiesInTheGeneratedFolders) {
    std::set<std::string> listed;
    for (const auto& p : manifest_.pictures) {
        listed.insert(p.folder + "/" + p.file);
    }
    for (const auto& s : manifest_.sheets) {
        listed.insert(s.folder + "/" + s.plist);
        listed.insert(s.folder + "/" + s.texture);
    }
    for (const auto& s : manifest_.sounds) {
        listed.insert("sounds/" + s.file);
    }
    for (const auto& f : manifest_.fonts) {
        listed.insert("fonts/" + f);
    }
    for (const char* folder : {"images", "sheets", "sounds", "fonts"}) {
        // Does not descend, so a subfolder counts as an unlisted entry itself.
        for (const auto& e : std::filesystem::directory_iterator(assetRoot() + "/" + folder)) {
            const std::string rel = std::string(folder) + "/" + e.path().filename().string();
            EXPECT_TRUE(listed.count(rel)) << rel << " is not in the manifest";
        }
    }
}

// Every picture and sheet that holds text has a copy in each translation's folder, of the same
// size and, for a sheet, with the same frames in the same places (the game finds a frame by name
// whatever the language); nothing else lies there, and the game's list of translated files is
// exactly the manifest's.
TEST_F(ManifestFilesTest, EveryTextPictureHasATranslationOfTheSameSizeAndLayout) {
    ASSERT_EQ(manifest_.translations.count("en"), 1u);
    // Bare file names gathered over all languages, for the comparison with the game's list at the
    // end; expected, in contrast, holds folder and name and starts empty for each language.
    std::set<std::string> translated;
    for (const auto& [language, folder] : manifest_.translations) {
        std::set<std::string> expected;
        for (const auto& p : manifest_.pictures) {
            if (!p.text) {
                continue;
            }
            expected.insert(p.folder + "/" + p.file);
            translated.insert(p.file);
            PixelSize size;
            std::string error;
            ASSERT_TRUE(readPictureSize(path(folder + "/" + p.folder, p.file), size, error))
                << error;
            EXPECT_EQ(size, p.size) << language << " " << p.file;
        }
        for (const auto& s : manifest_.sheets) {
            if (!s.text) {
                continue;
            }
            expected.insert(s.folder + "/" + s.plist);
            expected.insert(s.folder + "/" + s.texture);
            translated.insert(s.plist);
            translated.insert(s.texture);
            SheetFile original;
            SheetFile copy;
            std::string error;
            ASSERT_TRUE(readSheet(path(s.folder, s.plist), original, error)) << error;
            ASSERT_TRUE(readSheet(path(folder + "/" + s.folder, s.plist), copy, error)) << error;
            EXPECT_EQ(copy.size, original.size) << language << " " << s.plist;
            // With equal counts, finding each original name in the copy proves that both sheets
            // hold the same names. It also has to come before the lookups with at below.
            ASSERT_EQ(copy.frames.size(), original.frames.size()) << language << " " << s.plist;
            for (const auto& [name, frame] : original.frames) {
                ASSERT_EQ(copy.frames.count(name), 1u) << language << " " << s.plist << " " << name;
                const SheetFrame& other = copy.frames.at(name);
                EXPECT_TRUE(other.x == frame.x && other.y == frame.y &&
                            other.width == frame.width && other.height == frame.height)
                    << language << " " << name << " moved";
            }
        }
        // Looks for files in excess, such as a translated copy of a picture whose text flag has
        // been taken away.
        for (const char* sub : {"images", "sheets"}) {
            for (const auto& e :
                 std::filesystem::directory_iterator(assetRoot() + "/" + folder + "/" + sub)) {
                const std::string rel = std::string(sub) + "/" + e.path().filename().string();
                EXPECT_TRUE(expected.count(rel)) << folder << "/" << rel << " holds no text";
            }
        }
    }
    // Without this, a manifest with no text pictures would match an empty list and the test would
    // pass having compared nothing.
    EXPECT_GT(translated.size(), 0u);

    std::ifstream in(path("data", "text_pictures.json"));
    ASSERT_TRUE(in) << "data/text_pictures.json is missing";
    // The extra parentheses keep this from being read as the declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document list;
    list.Parse(text.c_str(), text.size());
    // Text that does not parse leaves the document null, so IsObject comes first: RapidJSON allows
    // a member lookup only on an object.
    ASSERT_TRUE(list.IsObject() && list["files"].IsArray());
    std::set<std::string> listed;
    for (const auto& f : list["files"].GetArray()) {
        listed.insert(f.GetString());
    }
    // Compared as sets, so a name missing on either side fails, while the order of the list and
    // repeated names do not matter.
    EXPECT_EQ(listed, translated);
}
