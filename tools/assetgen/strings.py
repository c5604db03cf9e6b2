"""The texts the game draws or hands on at run time, one table per language.

Every text a player reads that is not baked into a picture lives here, keyed by a name the game
asks for (src/lib/Texts.h). Japanese is the original; English is short and warm in the same
voice. The generator writes strings_<lang>.json, catalogue_en.json (English food names beside the
Japanese catalogue files) and glossary_en.md from these tables.

A share text is a template: {food}, {count} and {link} are filled in by the game; English has a
"one" and an "other" form, picked by the count.
"""

from . import catalogue, stars

LANGUAGES = ["ja", "en"]

STRINGS = {
    "ja": {
        # the home screen's hint line, one drawn at random, and its text before the first draw
        "game.hint.1": "ハムレベルを上げるといいことが...",
        "game.hint.2": "一日に何回かFEVERTIMEがあるぞ。",
        "game.hint.3": "星打ち上げで、カメラ解放があるかも。",
        "game.hint.4": "ハムちゃんは名産品を食べるぞ。",
        "game.hint.5": "カメラが解放でハムちゃんも増えるぞ。",
        "game.hint.placeholder": "テキスト",
        # the fever-time notification
        "alert.fever": "フィーバータイム中!!!",
        # the album's share text
        "share.tweet.one": "{food}を{count}個集めたよ。#ポルカノ ダウンロードURL【Android】{link}",
        "share.tweet.other": "{food}を{count}個集めたよ。#ポルカノ ダウンロードURL【Android】{link}",
        # the option screen's language switch: each language's name in its own words
        "option.language.name": "日本語",
        # the five kinds: the full name and the short form the food records carry
        "hamster.golden.name": "ゴールデンハムスター",
        "hamster.golden.short": "ゴールデンハムスター",
        "hamster.djunga.name": "ジャンガリアンハムスター",
        "hamster.djunga.short": "ジャンガリアン",
        "hamster.roboro.name": "ロボロフスキーハムスター",
        "hamster.roboro.short": "ロボロフスキー",
        "hamster.canbel.name": "キャンベルハムスター",
        "hamster.canbel.short": "キャンベルハムスター",
        "hamster.black.name": "クロハラハムスター",
        "hamster.black.short": "クロハラハムスター",
    },
    "en": {
        "game.hint.1": "Level up your hams for a treat...",
        "game.hint.2": "FEVER TIME comes twice a day!",
        "game.hint.3": "Launch stars to open new cameras!",
        "game.hint.4": "Hams love local treats from all over!",
        "game.hint.5": "More cameras, more hams to meet!",
        "game.hint.placeholder": "Text",
        "alert.fever": "It's FEVER TIME!!!",
        "share.tweet.one": "I collected {count} {food}! #ポルカノ Download: {link}",
        "share.tweet.other": "I collected {count} {food}! #ポルカノ Download: {link}",
        "option.language.name": "English",
        "hamster.golden.name": "Golden Hamster",
        "hamster.golden.short": "Golden Hamster",
        "hamster.djunga.name": "Djungarian Hamster",
        "hamster.djunga.short": "Djungarian",
        "hamster.roboro.name": "Roborovski Hamster",
        "hamster.roboro.short": "Roborovski",
        "hamster.canbel.name": "Campbell's Hamster",
        "hamster.canbel.short": "Campbell's Hamster",
        "hamster.black.name": "Black-bellied Hamster",
        "hamster.black.short": "Black-bellied Hamster",
    },
}

# English food names, keyed by the food's save key: (one, many).
FOODS_EN = {
    "golden_sweetpotate": ("sweet potato", "sweet potatoes"),
    "golden_radish": ("Sakurajima radish", "Sakurajima radishes"),
    "golden_watermelon": ("Obanazawa watermelon", "Obanazawa watermelons"),
    "golden_bread": ("slice of bread", "slices of bread"),
    "golden_apple": ("Aomori apple", "Aomori apples"),
    "golden_karaagebento": ("Nakatsu fried chicken box", "Nakatsu fried chicken boxes"),
    "golden_icecream": ("Hokkaido soft serve", "Hokkaido soft serves"),
    "golden_steamedbun": ("Yokohama pork bun", "Yokohama pork buns"),
    "djunga_mitarashi": ("mitarashi dango", "mitarashi dango"),
    "djunga_okonomi": ("Hiroshima okonomiyaki", "Hiroshima okonomiyaki"),
    "djunga_takoyaki": ("Osaka takoyaki", "Osaka takoyaki"),
    "djunga_chocodonuts": ("chocolate donut", "chocolate donuts"),
    "djunga_donuts": ("sata andagi", "sata andagi"),
    "djunga_sweetpotatofries": ("Kochi sweet potato stick", "Kochi sweet potato sticks"),
    "djunga_pizza": ("Naples pizza", "Naples pizzas"),
    "roboro_corn": ("Hokkaido corn cob", "Hokkaido corn cobs"),
    "roboro_candy": ("amber candy", "amber candies"),
    "roboro_hakataramen": ("bowl of Hakata ramen", "bowls of Hakata ramen"),
    "roboro_frenchbread": ("baguette", "baguettes"),
    "roboro_kintarocandy": ("Kintaro candy", "Kintaro candies"),
    "roboro_cherry": ("Yamagata cherry", "Yamagata cherries"),
    "roboro_natto": ("pack of Mito natto", "packs of Mito natto"),
    "roboro_gyudon": ("Matsusaka beef bowl", "Matsusaka beef bowls"),
    "roboro_sanukiudon": ("bowl of Sanuki udon", "bowls of Sanuki udon"),
    "roboro_breadcake": ("Nagasaki castella", "Nagasaki castellas"),
    "canbel_churro": ("churro", "churros"),
    "canbel_yatsuhashi": ("Kyoto yatsuhashi", "Kyoto yatsuhashi"),
    "canbel_ikageso": ("Hakodate squid leg", "Hakodate squid legs"),
    "canbel_clubarm": ("Hokkaido crab claw", "Hokkaido crab claws"),
    "canbel_acorn": ("forest acorn", "forest acorns"),
    "canbel_strawberry": ("Hakata Amaou strawberry", "Hakata Amaou strawberries"),
    "black_ago": ("Nagasaki grilled flying fish", "Nagasaki grilled flying fish"),
    "black_gyutan": ("Sendai beef tongue", "Sendai beef tongues"),
    "black_doteyaki": ("Nagoya doteyaki", "Nagoya doteyaki"),
}

# The six food sounds' flavour words, for the sound pictures of a later English set.
FLAVOURS_EN = {
    "sound_food_kajiru": "crunch!",
    "sound_food_pamu": "nom!",
    "sound_food_men": "slurp!",
    "sound_food_pero": "lick!",
    "sound_food_puyon": "boing!",
    "sound_food_shrink": "squish!",
}

# English names of the 30 stars, in star order (the Japanese ones are in stars.py).
STARS_EN = [
    "First Star", "Sunflower Star", "Cheek Star", "Fluff Star", "Tail Star",
    "Acorn Star", "Milk Star", "Strawberry Star", "Snow Star", "Blossom Star",
    "Rainbow Star", "Sleepy Star", "Sunny Star", "Moon-viewing Star", "Pinwheel Star",
    "Honey Star", "Clover Star", "Leaf-light Star", "Firefly Star", "Soda Star",
    "Maple Star", "Aurora Star", "Round Star", "Snoozy Star", "Cozy Star",
    "Twinkle Star", "Fluffy Star", "Shooting Star", "Stardust Star", "Hamster Star",
]

CATALOGUE_EN = "catalogue_en.json"
GLOSSARY_EN = "glossary_en.md"


def strings_file(lang: str) -> str:
    return "strings_%s.json" % lang


def check():
    """Both tables hold the same keys, and every food and star has its English name."""
    keys = {lang: set(t) for lang, t in STRINGS.items()}
    if keys["ja"] != keys["en"]:
        raise SystemExit("strings: the tables differ in %s" % sorted(keys["ja"] ^ keys["en"]))
    foods = {f.key for f in catalogue.FOODS}
    if set(FOODS_EN) != foods:
        raise SystemExit("strings: English food names differ in %s" % sorted(set(FOODS_EN) ^ foods))
    if set(FLAVOURS_EN) != set(catalogue.FOOD_SOUNDS):
        raise SystemExit("strings: flavour words do not match the food sounds")
    if len(STARS_EN) != len(stars.STARS):
        raise SystemExit("strings: %d English star names for %d stars" % (len(STARS_EN), len(stars.STARS)))


def catalogue_en_json() -> dict:
    """English names by save key, in catalogue order."""
    return {
        f.key: {"food": FOODS_EN[f.key][0], "food_plural": FOODS_EN[f.key][1],
                "flavour": FLAVOURS_EN[f.sound]}
        for f in catalogue.FOODS
    }


def glossary_en() -> str:
    kinds = STRINGS["en"]
    lines = ["# English glossary", "",
             "Generated from tools/assetgen/strings.py: the names the English game uses.", "",
             "## Hamsters", "", "| Kind | Japanese | English |", "|---|---|---|"]
    for kind in catalogue.KINDS:
        lines.append("| %s | %s | %s |" % (kind, STRINGS["ja"]["hamster.%s.name" % kind],
                                             kinds["hamster.%s.name" % kind]))
    lines += ["", "## Foods", "", "| Save key | Rarity | Japanese | English (one / many) |",
              "|---|---|---|---|"]
    for f in catalogue.FOODS:
        one, many = FOODS_EN[f.key]
        lines.append("| %s | %s | %s | %s / %s |" % (f.key, f.rarity, f.name, one, many))
    lines += ["", "## Stars", "", "| Star | Japanese | English |", "|---|---|---|"]
    for n, ((ja, _), en) in enumerate(zip(stars.STARS, STARS_EN), start=1):
        lines.append("| %d | %s | %s |" % (n, ja, en))
    lines += ["", "## Flavour words", "", "| Sound | English |", "|---|---|"]
    for sound in catalogue.FOOD_SOUNDS:
        lines.append("| %s | %s |" % (sound, FLAVOURS_EN[sound]))
    return "\n".join(lines) + "\n"


def drawn_texts(lang: str):
    """The texts of one language the game draws with a TrueType font (the home screen's hint
    line, the option screen's language switch), for the font check; the others go to the share sheet and the notification."""
    return [t for k, t in sorted(STRINGS[lang].items()) if k.startswith(("game.", "option."))]
