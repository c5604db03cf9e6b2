#pragma once

#include <string>
#include <vector>

// The asset names the game code asks for, written out here from the game's own naming rules
// rather than taken from the generator, so that a picture the generator forgets is caught.
namespace hamcam::assets {

extern const std::vector<std::string> kKinds;       // accessor order: golden, djunga, ...
extern const std::vector<std::string> kFoodKeys;    // the 34 save keys
extern const std::vector<std::string> kRarityWords; // normal, rare, sr, ssr

struct SheetNames {
    std::string plist;
    std::vector<std::string> frames;
};

std::vector<std::string> gamePictureFiles();
std::vector<SheetNames> gameSheets();
std::vector<std::string> gameSoundFiles();
std::vector<std::string> gameFontFiles();
std::vector<std::string> gameDataFiles();

struct NumberSheet {
    std::string file;
    int cellWidth;
    int cellHeight;
};
std::vector<NumberSheet> gameNumberSheets();

} // namespace hamcam::assets
