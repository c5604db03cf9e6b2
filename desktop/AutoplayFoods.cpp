/*
 * Builds the bot's food list by reading the five catalogue files in turn and giving each top-level
 * member a rarity told from its points alone.
 */
#include "AutoplayFoods.h"

#include "engine/FileUtils.h"
#include "engine/Json.h"

namespace desktop {

// Each limit lies in the gap between two bands, so 35 gives N and 45 gives R. The tests must run
// upward, since 20 is also below 400.
std::string rarityForPoints(int points) {
    // The bands of the catalogue: N 18-35, R 45-70, SR 140-240, SSR 480-680.
    if (points < 40) {
        return "N";
    }
    if (points < 100) {
        return "R";
    }
    if (points < 400) {
        return "SR";
    }
    return "SSR";
}

std::vector<AutoplayFood> loadAutoplayFoods() {
    static const char* const kFiles[] = {
        "goldenhamster_json.json", "djungahamster_json.json", "roborohamster_json.json",
        "canbelhamster_json.json", "blackhamster_json.json",
    };
    std::vector<AutoplayFood> foods;
    for (const char* file : kFiles) {
        const std::string text = engine::FileUtils::instance().getStringFromFile(file);
        if (text.empty()) {
            continue;
        }
        std::unique_ptr<engine::JsonDocument> doc = engine::JsonDocument::parse(text, file);
        if (!doc) {
            continue;
        }
        const engine::JsonValue root = doc->root();
        for (std::size_t i = 0; i < root.memberCount(); ++i) {
            const engine::JsonMember food = root.member(i);
            const int points = static_cast<int>(food.value.find("point").asNumber());
            // The name is copied into a string of its own, so the entry outlives the document,
            // which is freed each turn.
            foods.push_back({std::string(food.name), rarityForPoints(points)});
        }
    }
    return foods;
}

} // namespace desktop
