"""The manifest: every file the game loads, with its size and how it is drawn.

Sizes are chosen for the scale at which the game draws each picture: pictures the game shows
at scale 1.875 are made at 1/1.875 of their size on the 640 x 960 screen, the others at their
size on screen. The generator writes the files and an expanded copy of this list
(assets/manifest.json) that the asset tests read."""

from dataclasses import dataclass, field
from typing import Callable, List

from . import backgrounds as bg
from . import catalogue, pictures as pic, stars, strings, ui
from .canvas import RARITY_WORDS


@dataclass
class Picture:
    file: str
    w: int
    h: int
    draw: Callable
    folder: str = "images"


@dataclass
class Frame:
    name: str
    w: int
    h: int
    draw: Callable


@dataclass
class Sheet:
    name: str  # without extension: name.plist and name.png
    frames: List[Frame]
    folder: str = "sheets"


@dataclass
class Sound:
    file: str
    kind: str  # "music" or "effect"


@dataclass
class Font:
    file: str
    source: str  # file of a Debian font package the name resolves to


@dataclass
class Data:
    file: str


@dataclass
class Manifest:
    pictures: List[Picture] = field(default_factory=list)
    sheets: List[Sheet] = field(default_factory=list)
    sounds: List[Sound] = field(default_factory=list)
    fonts: List[Font] = field(default_factory=list)
    data: List[Data] = field(default_factory=list)


BG_SCALED = (342, 512)  # 640 x 960 shown at 1.875
BG_FULL = (640, 960)


def _label(label):
    """A button's label: a key of the picture texts, drawn in the picture's language; None for
    none, and a text that reads the same in every language is given as ("LINE",)."""
    if label is None:
        return ""
    return label[0] if isinstance(label, tuple) else strings.pic(label)


def _buttons(m, name, w, h, label, colour, icon=None, text_size=None):
    for state in ("off", "on"):
        pressed = state == "on"
        m.pictures.append(Picture(
            "button_%s_%s.png" % (name, state), w, h,
            lambda w_, h_, p=pressed: ui.button(w_, h_, _label(label), colour, p, text_size=text_size, icon=icon)))


def _round_buttons(m, name, d, colour, icon, label=None, box=None):
    """box (x0, y0, x1, y1): the button drawn inside that part of its picture only (ui.inset)."""
    for state in ("off", "on"):
        pressed = state == "on"

        def draw(w_, h_, p=pressed):
            return ui.round_button(w_, colour, p, icon, _label(label) if label else None)
        m.pictures.append(Picture("button_%s_%s.png" % (name, state), d, d,
                                  draw if box is None else lambda w_, h_, dr=draw: ui.inset(dr, w_, h_, box)))


def build() -> Manifest:
    m = Manifest()
    P = m.pictures.append

    # logo and home screen
    P(Picture("logo@2x.png", 480, 240, pic.logo))
    P(Picture("back_game.jpg", *BG_SCALED, bg.back_game))
    P(Picture("back_info.png", 640, 120, pic.back_info))
    P(Picture("back_fevertime.png", 420, 56, pic.fever_band))
    _round_buttons(m, "game_option", 40, ui.GREY, ui.icon_gear)
    _round_buttons(m, "game_tutorial", 40, ui.BLUE, ui.icon_question)
    _round_buttons(m, "game_admovie", 110, ui.PINK, ui.icon_movie, "button.game_admovie")
    P(Picture("back_game_admovie.png", 560, 620, pic.back_game_admovie))
    _buttons(m, "game_admovie_see", 220, 90, "button.game_admovie_see", ui.PINK)
    P(Picture("eyecatch_fever_back.png", 640, 760, pic.eyecatch_fever_back))
    P(Picture("logo_fever.png", 512, 160, pic.logo_fever))
    for pose in (0, 1):
        P(Picture("chara_fever_hamster%d.png" % pose, 160, 160, pic.chara_fever(pose)))
    P(Picture("effect_back_fever.png", 320, 320, pic.shine_rays((255, 240, 150), 16)))
    for v in (1, 2):
        P(Picture("effect_fever_illumination%d.png" % v, *BG_SCALED, pic.illumination(v - 1)))

    # live cameras (camera kind order: hip 1 = djunga ... 5 = black)
    frames = []
    for stem in range(6):
        for state in ("off", "dis"):
            frames.append(Frame("button_live_camera_%d_%s.png" % (stem, state), 180, 180,
                                lambda w, h, s=stem, st=state: pic.camera_window(w, s, st)))
        P(Picture("button_live_camera_%d_close.png" % stem, 180, 180,
                  lambda w, h, s=stem: pic.camera_window(w, s, "close")))
    m.sheets.append(Sheet("button_live_camera", frames))
    for i, kind in enumerate(pic.hamster.CAMERA_ORDER):
        P(Picture("hamster_hip%d.png" % (i + 1), 96, 96, pic.hamster_hip(kind)))

    # common bar
    frames = []
    for word in ("game", "grow", "star", "moreapps"):
        for state in ("off", "on"):
            frames.append(Frame("button_commonbar_%s_%s.png" % (word, state), 136, 136,
                                pic.commonbar_button(word, state == "on")))
    frames.append(Frame("back_common_game_neglect.png", 72, 44, pic.neglect_badge))
    m.sheets.append(Sheet("button_common", frames))

    # number sheets: one row of 14 cells, "0" to "9", "+", "-", blank, ","
    # The level digits are drawn smaller than their cells: "10" stays inside the level card.
    for file, cw, ch, fill, stroke, ink in [
        ("number_game_point.png", 28, 36, (255, 255, 255), (120, 80, 50), 1.0),
        ("number_fever.png", 28, 36, (255, 235, 80), (220, 50, 80), 1.0),
        ("number_harvest_point.png", 28, 36, (255, 150, 60), (255, 255, 255), 1.0),
        ("number_level.png", 30, 40, (255, 255, 255), (70, 130, 220), 0.88),
        ("number_all_score.png", 20, 28, (120, 80, 50), (255, 255, 255), 1.0),
        ("number_next_score.png", 28, 44, (240, 100, 130), (255, 255, 255), 1.0),
        ("number_neglect_score.png", 14, 24, (120, 80, 50), (255, 255, 255), 1.0),
    ]:
        P(Picture(file, cw * len(ui.NUMBER_GLYPHS), ch, lambda w, h, a=(cw, ch, fill, stroke), i=ink: ui.number_sheet(*a, ink=i)))

    # harvest
    P(Picture("back_harvest.jpg", *BG_SCALED, bg.back_harvest))
    for kind in catalogue.KINDS:
        m.sheets.append(Sheet("chara_hamster_food_" + kind, [
            Frame("chara_" + f.key, 288, 288, pic.food_with_hamster(f)) for f in catalogue.foods_of(kind)]))
    m.sheets.append(Sheet("name_hamster_food", [
        Frame("name_" + f.key, 240, 40, pic.food_name_plate(f)) for f in catalogue.FOODS]))
    m.sheets.append(Sheet("label_hamster_name", [
        Frame("label_%s_name.png" % k, 240, 40, pic.kind_name_plate(k)) for k in catalogue.KINDS]))
    for rarity, word in RARITY_WORDS.items():
        P(Picture("label_rank_%s.png" % word, 160, 160, lambda w, h, r=rarity: ui.rarity_badge(w, r)))
    P(Picture("effect_shine.png", 140, 140, pic.effect_shine))
    P(Picture("effect_shine_fireline.png", 32, 32, pic.sparkle((255, 230, 120))))
    for f in catalogue.FOODS:
        P(Picture("effect_sound_%s.png" % f.key, 180, 110, pic.effect_sound(f)))

    # idle harvest
    P(Picture("back_neglect.jpg", *BG_FULL, bg.back_neglect))
    P(Picture("back_neglect_content.png", 540, 150, pic.back_neglect_content))
    P(Picture("bar_neglect.png", 28, 64, pic.scroll_knob((255, 180, 110))))
    _buttons(m, "neglect_receive", 300, 100, "button.neglect_receive", ui.ORANGE)
    P(Picture("panel_neglect_close.png", 520, 360, pic.panel_neglect_close))

    # album
    P(Picture("back_album.jpg", *BG_FULL, bg.back_album))
    P(Picture("back_album_panel.png", 600, 920, pic.back_album_panel))
    for rarity, word in RARITY_WORDS.items():
        P(Picture("board_album_%s.png" % word, 150, 150, lambda w, h, r=rarity: ui.album_board(w, r)))
        P(Picture("label_album_%s.png" % word, 120, 56, lambda w, h, r=rarity: ui.rarity_label(w, h, r)))
    P(Picture("board_album_question.png", 150, 150, lambda w, h: ui.album_board(w, None)))
    P(Picture("effect_album_back_shine.png", 256, 256, pic.shine_rays((255, 220, 160), 12)))
    P(Picture("label_credit.png", 420, 60, pic.label_credit))
    P(Picture("button_slider.png", 24, 56, pic.scroll_knob((255, 150, 170))))
    _buttons(m, "album_close", 112, 48, "button.album_close", ui.GREY)
    _buttons(m, "album_line", 72, 56, ("LINE",), ui.LINE_GREEN)
    _buttons(m, "album_tweet", 72, 56, "button.album_tweet", ui.TWEET_BLUE)

    # tutorial
    for n in (1, 2):
        P(Picture("page_tutorial_%d.jpg" % n, *BG_FULL, bg.tutorial_page(n)))
    _round_buttons(m, "option_close", 64, ui.GREY, ui.icon_cross)

    # grow
    P(Picture("back_grow.jpg", *BG_FULL, bg.back_grow))
    P(Picture("back_score.png", *pic.BACK_SCORE_SIZE, pic.back_score))
    for kind in catalogue.KINDS:
        P(Picture("chara_%s.png" % kind, 280, 280, pic.chara_grow(kind)))
        P(Picture("chara_%s_none.png" % kind, 280, 280, pic.chara_grow(kind, none=True)))
    m.sheets.append(Sheet("prof_hamster", [Frame("prof_%s.png" % k, 240, 64, pic.profile_plate(k)) for k in catalogue.KINDS]
                          + [Frame("prof_none.png", 240, 64, pic.profile_plate(None))]))
    P(Picture("timebar_level_back.png", 300, 110, pic.timebar_back((120, 200, 110), "timebar.level")))
    P(Picture("timebar_level_front.png", 216, 20, pic.timebar_front((120, 210, 100))))
    P(Picture("effect_star_absorb.png", 40, 40, pic.sparkle((255, 220, 120), 4)))
    # Drawn in the lower part of its picture: the button (at 1.71875, centred 100 points below the
    # balance) stays under the balance's frame.
    _round_buttons(m, "levelup_star", 96, ui.ORANGE, ui.icon_star, "button.levelup_star", box=(9, 17, 87, 95))
    _buttons(m, "star_next", 48, 64, None, ui.BLUE, icon=ui.icon_arrow("right"))
    _buttons(m, "star_prev", 48, 64, None, ui.BLUE, icon=ui.icon_arrow("left"))
    _round_buttons(m, "album", 110, ui.PINK, ui.icon_book, "button.album")
    P(Picture("eyecatch_levelup.png", 560, 340, pic.eyecatch_levelup))

    # star and star box
    P(Picture("back_star.png", *BG_SCALED, bg.back_star))
    P(Picture("effect_light_left.png", *BG_SCALED, pic.light_beam("left")))
    P(Picture("effect_light_right.png", *BG_SCALED, pic.light_beam("right")))
    P(Picture("back_starname.png", 300, 60, pic.back_starname))
    P(Picture("timebar_level_star_back.png", 300, 110, pic.timebar_back((200, 160, 240), "timebar.star")))
    P(Picture("timebar_level_star_front.png", 216, 20, pic.timebar_front((250, 200, 70))))
    P(Picture("eyecatch_camera.png", 560, 300, pic.eyecatch_camera))
    numbers = range(1, len(stars.STARS) + 1)
    m.sheets.append(Sheet("star_content", [Frame("star_%d.png" % n, 128, 128, pic.star_picture(n)) for n in numbers]))
    m.sheets.append(Sheet("star_name", [Frame("star_name_%d.png" % n, 280, 44, pic.star_name(n)) for n in numbers]))
    m.sheets.append(Sheet("star_profile", [Frame("star_profile_%d.png" % n, 260, 100, pic.star_profile(n))
                                           for n in numbers]))
    P(Picture("page_star_off.png", 20, 20, pic.page_dot(False)))
    P(Picture("page_star_on.png", 20, 20, pic.page_dot(True)))

    # star stories
    P(Picture("back_starstory.jpg", *BG_FULL, bg.back_starstory))
    P(Picture("back_starstory2.jpg", *BG_FULL, bg.back_starstory2))
    P(Picture("back_starstory3.jpg", *BG_FULL, bg.back_starstory3))
    P(Picture("effect_star_fireline.png", 480, 64, pic.fireline))
    P(Picture("eyecatch_star3_success.png", 560, 300, pic.eyecatch_star3_success))
    P(Picture("panel_star3_success.png", 560, 400, pic.panel_star3_success))
    for k in range(1, 7):
        P(Picture("label_cameraopen_%d.png" % k, 220, 56, pic.label_cameraopen(k)))
    # Wide and tall enough for the review button (240 x 100, at (-150, -180) from its centre) to
    # sit inside its border.
    P(Picture("back_review.png", 600, 520, pic.back_review))
    _buttons(m, "review", 240, 100, "button.review", ui.GREEN)

    # ending and staff roll
    for i in range(5):
        P(Picture("ham_ending_%d.png" % (i + 1), 128, 128, pic.ham_ending(i)))
    for i in range(7):
        P(Picture("label_ending_%d.png" % (i + 1), 440, 260, pic.label_ending(i)))
    for i in range(3):
        P(Picture("label_staffroll_%d.png" % (i + 1), 480, 300, pic.label_staffroll(i)))
        P(Picture("anime_staffroll_%d.png" % (i + 1), 240, 240, pic.anime_staffroll(i + 1)))

    # option and the more-apps frame
    P(Picture("back_option.jpg", *BG_FULL, bg.back_option))
    _buttons(m, "option_norapi", 128, 64, "button.option_norapi", ui.BLUE)
    for name, icon in (("option_sound", ui.icon_speaker), ("option_observer", ui.icon_bell)):
        for state in ("off", "on"):
            P(Picture("button_%s_%s.png" % (name, state), 160, 80,
                      lambda w, h, on=(state == "on"), i=icon: ui.toggle(w, h, on, i)))
    P(Picture("norapiapps.png", 640, 80, pic.norapiapps))
    _round_buttons(m, "norapiapps_close", 64, ui.GREY, ui.icon_cross)

    # sounds
    for name in ("bgm_game", "bgm_star", "bgm_starstory"):
        m.sounds.append(Sound(name + ".ogg", "music"))
    for name in ("sound_button", "sound_charge", "sound_eyecatch_levelup", "sound_starfire_ok", "sound_starfire_yeah",
                 "sound_fire_ready", "sound_fire", "sound_starfire3_end") + tuple(catalogue.FOOD_SOUNDS):
        m.sounds.append(Sound(name + ".ogg", "effect"))

    # fonts: the two names the game asks for, resolved to M+ FONTS of the fonts-mplus package
    m.fonts.append(Font("PixelMplus12-Bold.ttf", "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf"))
    m.fonts.append(Font("07LightNovelPOP.ttf", "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf"))

    for kind in catalogue.KINDS:
        m.data.append(Data(catalogue.JSON_FILES[kind]))
    for lang in strings.LANGUAGES:
        m.data.append(Data(strings.strings_file(lang)))
    m.data.append(Data(strings.CATALOGUE_EN))
    m.data.append(Data(strings.GLOSSARY_EN))
    m.data.append(Data(strings.TEXT_PICTURES))
    return m
