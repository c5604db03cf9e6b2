/*
 * Builds the lists of file and frame names from three constant word lists and a few naming
 * patterns, such as a prefix, a kind or food key and a suffix. Small helpers expand pairs and
 * number ranges, and the public functions return a fresh vector on each call, so callers may
 * change their copy. Food keys are sorted into sheets by the kind they start with, and the number
 * sheets feed the picture list from the same table that gives their cell sizes. The word lists are
 * filled during start-up, so these functions must not be called from another file's static
 * initialisers.
 */
#include "GameNames.h"

namespace hamcam::assets {

// Besides naming files, each word is the prefix that assigns a food key to its sheet. A changed
// spelling here would leave that kind's sheet without frames.
const std::vector<std::string> kKinds = {"golden", "djunga", "roboro", "canbel", "black"};

// A key is a kind, an underscore and the food. One that starts with no entry of kKinds would still
// get its effect_sound_ picture but would land in no sheet, with no error. The spelling must match
// the files exactly, odd or not.
const std::vector<std::string> kFoodKeys = {
    "golden_sweetpotate", "golden_radish",
    "golden_watermelon",  "golden_bread",
    "golden_apple",       "golden_karaagebento",
    "golden_icecream",    "golden_steamedbun",
    "djunga_mitarashi",   "djunga_okonomi",
    "djunga_takoyaki",    "djunga_chocodonuts",
    "djunga_donuts",      "djunga_sweetpotatofries",
    "djunga_pizza",       "roboro_corn",
    "roboro_candy",       "roboro_hakataramen",
    "roboro_frenchbread", "roboro_kintarocandy",
    "roboro_cherry",      "roboro_natto",
    "roboro_gyudon",      "roboro_sanukiudon",
    "roboro_breadcake",   "canbel_churro",
    "canbel_yatsuhashi",  "canbel_ikageso",
    "canbel_clubarm",     "canbel_acorn",
    "canbel_strawberry",  "black_ago",
    "black_gyutan",       "black_doteyaki",
};

// Each word goes into three picture names, so a fifth word would ask for three more files.
const std::vector<std::string> kRarityWords = {"normal", "rare", "sr", "ssr"};

namespace {

// For example, "review" gives button_review_off.png and button_review_on.png.
void buttonPair(std::vector<std::string>& out, const std::string& name) {
    out.push_back("button_" + name + "_off.png");
    out.push_back("button_" + name + "_on.png");
}

std::vector<std::string> numbered(const std::string& prefix, int first, int last,
                                  const std::string& suffix) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) {
        out.push_back(prefix + std::to_string(i) + suffix);
    }
    return out;
}

// The second list must not be the first one itself, because inserting a vector's own range into it
// is undefined.
void append(std::vector<std::string>& out, const std::vector<std::string>& more) {
    out.insert(out.end(), more.begin(), more.end());
}

} // namespace

// Holds loose pictures only. Names that live inside a sheet belong in gameSheets(), since they are
// looked up as frames and not as files.
std::vector<std::string> gamePictureFiles() {
    std::vector<std::string> out = {
        "logo@2x.png",
        // home screen, fever, reward movie
        "back_game.jpg",
        "back_info.png",
        "back_fevertime.png",
        "back_game_admovie.png",
        "eyecatch_fever_back.png",
        "logo_fever.png",
        "chara_fever_hamster0.png",
        "chara_fever_hamster1.png",
        "effect_back_fever.png",
        "effect_fever_illumination1.png",
        "effect_fever_illumination2.png",
        // harvest
        "back_harvest.jpg",
        "effect_shine.png",
        "effect_shine_fireline.png",
        // idle harvest
        "back_neglect.jpg",
        "back_neglect_content.png",
        "bar_neglect.png",
        "panel_neglect_close.png",
        // album
        "back_album.jpg",
        "back_album_panel.png",
        "board_album_question.png",
        "effect_album_back_shine.png",
        "label_credit.png",
        "button_slider.png",
        // grow and star
        "back_grow.jpg",
        "back_score.png",
        "timebar_level_back.png",
        "timebar_level_front.png",
        "effect_star_absorb.png",
        "eyecatch_levelup.png",
        "back_star.png",
        "effect_light_left.png",
        "effect_light_right.png",
        "back_starname.png",
        "timebar_level_star_back.png",
        "timebar_level_star_front.png",
        "eyecatch_camera.png",
        "page_star_off.png",
        "page_star_on.png",
        // star stories, ending, staff roll, option
        "back_starstory.jpg",
        "back_starstory2.jpg",
        "back_starstory3.jpg",
        "effect_star_fireline.png",
        "eyecatch_star3_success.png",
        "panel_star3_success.png",
        "back_review.png",
        "back_option.jpg",
        "norapiapps.png",
    };
    // These are the middle parts of the names; buttonPair adds the rest, so each word stands for
    // two files.
    for (const char* b :
         {"game_option", "game_tutorial", "game_admovie", "game_admovie_see", "album_close",
          "album_line", "album_tweet", "album", "levelup_star", "star_next", "star_prev",
          "neglect_receive", "norapiapps_close", "option_close", "option_norapi", "review",
          "option_sound", "option_observer"}) {
        buttonPair(out, b);
    }
    // Only the _close pictures of the cameras are loose files; their _off and _dis states are
    // frames of button_live_camera.plist.
    append(out, numbered("button_live_camera_", 0, 5, "_close.png"));
    append(out, numbered("hamster_hip", 1, 5, ".png"));
    for (const std::string& kind : kKinds) {
        out.push_back("chara_" + kind + ".png");
        out.push_back("chara_" + kind + "_none.png");
    }
    for (const std::string& key : kFoodKeys) {
        out.push_back("effect_sound_" + key + ".png");
    }
    for (const std::string& word : kRarityWords) {
        out.push_back("label_rank_" + word + ".png");
        out.push_back("board_album_" + word + ".png");
        out.push_back("label_album_" + word + ".png");
    }
    // the camera eyecatch names the camera that opens: the third to the sixth
    append(out, numbered("label_cameraopen_", 3, 6, ".png"));
    append(out, numbered("page_tutorial_", 1, 2, ".jpg"));
    append(out, numbered("ham_ending_", 1, 5, ".png"));
    append(out, numbered("label_ending_", 1, 7, ".png"));
    append(out, numbered("label_staffroll_", 1, 3, ".png"));
    append(out, numbered("anime_staffroll_", 1, 3, ".png"));
    // Taken from the table with the cell sizes, so a number sheet added there is also looked for
    // as a file.
    for (const NumberSheet& n : gameNumberSheets()) {
        out.push_back(n.file);
    }
    return out;
}

std::vector<SheetNames> gameSheets() {
    std::vector<SheetNames> out;
    // Six stems with two states each make twelve frames.
    SheetNames cameras{"button_live_camera.plist", {}};
    for (int stem = 0; stem <= 5; ++stem) {
        cameras.frames.push_back("button_live_camera_" + std::to_string(stem) + "_off.png");
        cameras.frames.push_back("button_live_camera_" + std::to_string(stem) + "_dis.png");
    }
    out.push_back(cameras);

    // Starts with the one frame that does not follow the button pattern; the loop adds eight more,
    // two for each word.
    SheetNames common{"button_common.plist", {"back_common_game_neglect.png"}};
    for (const char* word : {"game", "grow", "star", "moreapps"}) {
        common.frames.push_back(std::string("button_commonbar_") + word + "_off.png");
        common.frames.push_back(std::string("button_commonbar_") + word + "_on.png");
    }
    out.push_back(common);

    // Food frames are "chara_" / "name_" + the food's image name, which is its save key.
    SheetNames names{"name_hamster_food.plist", {}};
    // One pass fills two kinds of sheet: a new food sheet for each hamster kind, and the single
    // name sheet that gathers the foods of all kinds.
    for (const std::string& kind : kKinds) {
        SheetNames foods{"chara_hamster_food_" + kind + ".plist", {}};
        for (const std::string& key : kFoodKeys) {
            // Finding the text at position 0 means the key starts with it. With the underscore,
            // "golden_apple" matches "golden_", while a kind that merely began with the same
            // letters would not.
            if (key.rfind(kind + "_", 0) == 0) {
                // Unlike the other frames here, the food frames carry no .png ending.
                foods.frames.push_back("chara_" + key);
                names.frames.push_back("name_" + key);
            }
        }
        out.push_back(foods);
    }
    // Added only after the loop, because push_back stores a copy and later names would not reach
    // it.
    out.push_back(names);

    SheetNames kindNames{"label_hamster_name.plist", {}};
    // prof_none.png belongs to no kind, so it is put in before the loop adds one profile for each.
    SheetNames profiles{"prof_hamster.plist", {"prof_none.png"}};
    for (const std::string& kind : kKinds) {
        kindNames.frames.push_back("label_" + kind + "_name.png");
        profiles.frames.push_back("prof_" + kind + ".png");
    }
    out.push_back(kindNames);
    out.push_back(profiles);

    out.push_back({"star_content.plist", numbered("star_", 1, 30, ".png")});
    out.push_back({"star_name.plist", numbered("star_name_", 1, 30, ".png")});
    out.push_back({"star_profile.plist", numbered("star_profile_", 1, 30, ".png")});
    return out;
}

std::vector<std::string> gameSoundFiles() {
    return {"bgm_game.ogg",
            "bgm_star.ogg",
            "bgm_starstory.ogg",
            "sound_button.ogg",
            "sound_charge.ogg",
            "sound_eyecatch_levelup.ogg",
            "sound_starfire_ok.ogg",
            "sound_starfire_yeah.ogg",
            "sound_fire_ready.ogg",
            "sound_fire.ogg",
            "sound_starfire3_end.ogg",
            "sound_food_kajiru.ogg",
            "sound_food_pamu.ogg",
            "sound_food_men.ogg",
            "sound_food_pero.ogg",
            "sound_food_puyon.ogg",
            "sound_food_shrink.ogg"};
}

std::vector<std::string> gameFontFiles() {
    return {"PixelMplus12-Bold.ttf", "07LightNovelPOP.ttf"};
}

// The kind is joined without an underscore: "golden" gives goldenhamster_json.json.
std::vector<std::string> gameDataFiles() {
    std::vector<std::string> out;
    for (const std::string& kind : kKinds) {
        out.push_back(kind + "hamster_json.json");
    }
    return out;
}

// The two numbers are the width and height of one cell in pixels. A sheet is a single row of
// thirteen cells, so number_game_point.png must measure 13 * 28 = 364 by 36.
std::vector<NumberSheet> gameNumberSheets() {
    return {{"number_game_point.png", 28, 36},    {"number_fever.png", 28, 36},
            {"number_harvest_point.png", 28, 36}, {"number_level.png", 30, 40},
            {"number_all_score.png", 20, 28},     {"number_next_score.png", 28, 44},
            {"number_neglect_score.png", 14, 24}};
}

} // namespace hamcam::assets
