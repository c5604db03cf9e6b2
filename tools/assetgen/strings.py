"""Every text a player reads, one table per language.

STRINGS holds the texts the game draws or hands on at run time, keyed by a name the game asks for
(src/lib/Texts.h); PICTURES the texts baked into pictures, keyed by what they label, which the
drawing code asks for through pic(). Japanese is the original; English is short and warm in the
same voice. The generator writes strings_<lang>.json, catalogue_en.json (English food names beside
the Japanese catalogue files) and glossary_en.md from these tables, and draws every picture that
holds text once per language.

A share text is a template: {food}, {count} and {link} are filled in by the game; English has a
"one" and an "other" form, picked by the count.
"""

from . import catalogue, stars

LANGUAGES = ["ja", "en"]
# The languages other than the original: each has its own copy of every picture that holds text,
# in <lang>/images and <lang>/sheets, listed in TEXT_PICTURES.
TRANSLATIONS = ["en"]
TEXT_PICTURES = "text_pictures.json"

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
    pics = {lang: set(t) for lang, t in PICTURES.items()}
    if pics["ja"] != pics["en"]:
        raise SystemExit("strings: the picture tables differ in %s" % sorted(pics["ja"] ^ pics["en"]))
    for key, ja in PICTURES["ja"].items():
        if type(ja) is not type(PICTURES["en"][key]):
            raise SystemExit("strings: %s is a text in one table and lines in the other" % key)
    if len(STAR_PROFILES_EN) != len(stars.STARS):
        raise SystemExit("strings: %d English star profiles for %d stars" % (len(STAR_PROFILES_EN), len(stars.STARS)))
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
    lines += ["", "## Stars", "", "| Star | Japanese | English | Profile, Japanese | Profile, English |",
              "|---|---|---|---|---|"]
    for n, ((ja, profile), en) in enumerate(zip(stars.STARS, STARS_EN), start=1):
        lines.append("| %d | %s | %s | %s | %s |" % (n, ja, en, profile, STAR_PROFILES_EN[n - 1]))
    lines += ["", "## Flavour words", "", "| Sound | English |", "|---|---|"]
    for sound in catalogue.FOOD_SOUNDS:
        lines.append("| %s | %s |" % (sound, FLAVOURS_EN[sound]))
    return "\n".join(lines) + "\n"


def drawn_texts(lang: str):
    """The texts of one language the game draws with a TrueType font (the home screen's hint
    line, the option screen's language switch), for the font check; the others go to the share sheet and the notification."""
    return [t for k, t in sorted(STRINGS[lang].items()) if k.startswith(("game.", "option."))]


# The texts baked into pictures, one table per language, keyed by what they label. A list is a
# text of several lines, drawn one under the other; "{n}" is filled in by the drawing. Each
# English text keeps to the picture's size: the drawing shrinks it to its frame, or wraps it where
# the drawing allows, and the generator refuses an English text that runs out of its picture.
PICTURES = {
    "ja": {
        "button.game_admovie": "ボーナス",
        "button.game_admovie_see": "どうがを みる",
        "button.neglect_receive": "うけとる",
        "button.album_close": "とじる",
        "button.album_tweet": "ツイート",
        "button.levelup_star": "おしてね",
        "button.album": "ずかん",
        "button.review": "レビューする",
        "button.option_norapi": "ほかのアプリ",
        "icon.book": "図",
        "icon.fries": "芋",
        "icon.crown": "王",
        "camera.wait": "まってね",
        "commonbar.game": "ホーム",
        "commonbar.grow": "そだてる",
        "commonbar.star": "ほし",
        "commonbar.moreapps": "アプリ",
        "timebar.level": "けいけんち",
        "timebar.star": "せいちょう",
        "profile.unknown.name": "？？？",
        "profile.unknown.text": "まだ であっていない",
        "profile.golden": "おおきくて のんびりや",
        "profile.djunga": "せなかの しまが じまん",
        "profile.roboro": "ちいさくて すばしっこい",
        "profile.canbel": "ちょっぴり きが つよい",
        "profile.black": "おなかが まっくろ",
        "score.next": "あと",
        "score.balance": "もってるポイント",
        "rarity.N": "ノーマル",
        "rarity.R": "レア",
        "rarity.SR": "スーパーレア",
        "rarity.SSR": "ウルトラレア",
        "fever.banner": "カメラが すぐ もどるよ!",
        "fever.logo": "フィーバータイム",
        "fever.band": "FEVER のこり",
        "levelup.title": "レベルアップ!",
        "levelup.cheer": "おめでとう!",
        "camera.open.title": "カメラかいほう!",
        "camera.open.place": "が ひらいた!",
        "camera.open.bonus": "ボーナス",
        "camera.open.points": "ポイント",
        "camera.open.plate": "{n}ばんめの カメラ",
        "star3.title": "うちあげ せいこう!",
        "star3.bonus": "ほしボーナス",
        "star3.points": "ポイント",
        "star3.panel.title": "ほしが かがやいたよ!",
        "star3.panel.tap": "タップしてね",
        "neglect.panel.title": "うけとったよ!",
        "neglect.panel.text": ["ポイントは ホームで", "たされるよ。"],
        "admovie.title": "ボーナスチャンス!",
        "admovie.text": ["どうがを みると", "ポイントが もらえるよ!"],
        "review.title": "レビューの おねがい",
        "review.text": ["ハムスターたちを", "おうえんしてね!"],
        "review.gift": "レビューで 500ポイント プレゼント",
        "album.panel.count": "かず",
        "album.panel.pieces": "こ",
        "album.credit": "#ポルカノ ハムスターの ほしで あつめたよ!",
        "norapiapps.title": "ほかの アプリも あそんでね",
        "ending.1": ["30の ほしが", "ぜんぶ そらに かがやいた。"],
        "ending.2": ["ゴールデンは", "さいしょの ほしを みあげて", "にっこり わらった。"],
        "ending.3": ["ジャンガリアンは", "めいぶつを ほおばりながら", "ながれぼしに ねがいごと。"],
        "ending.4": ["ロボロフスキーは", "いちばん ちいさな ほしを", "みつけて おおよろこび。"],
        "ending.5": ["クロハラは", "おなかを みせて", "ほしの ひかりで ひなたぼっこ。"],
        "ending.6": ["キャンベルは", "ちょっぴり てれながら", "みんなに ありがとう。"],
        "ending.7": ["そして ハムスターたちの", "ほしは きょうも", "きらきら かがやいている。"],
        "ending.end": "おしまい",
        "staff.1.title": "スタッフ",
        "staff.1": ["ゲームデザイン  ハムカム チーム", "プログラム  ハムカム チーム", "グラフィック  ハムカム チーム",
                    "サウンド  ハムカム チーム"],
        "staff.2.title": "オープンソース",
        "staff.2": ["SDL2 (image・ttf・mixer)  zlib License", "SQLite  Public Domain",
                    "RapidJSON・pugixml  MIT License", "M+ FONTS  SIL Open Font License 1.1"],
        "staff.3.title": "おしまい",
        "staff.3": ["あそんでくれて", "ありがとう!", "これからも ハムスターを よろしくね"],
        "logo.title": "ハムカム",
        "list.pieces": "こ",
        "harvest.each": "ひとつ",
        "harvest.pieces": "こ",
        "album.title": "たべものずかん",
        "neglect.title": ["おるすばんの あいだに", "ハムスターが あつめたよ!"],
        "option.title": "オプション",
        "option.sound": "サウンド",
        "option.observer": "フィーバー通知",
        "option.review": "ゲームが たのしかったら レビューしてね",
        "starstory.launch": "ほしを うちあげるよ!",
        "tutorial.title": "あそびかた {n}/2",
        "tutorial.more": "したに スクロールしてね ▼",
        "tutorial.start": "さあ、はじめよう!",
        "tutorial.camera": "ライブカメラを タップ!",
        "tutorial.camera.text": ["ハムスターが うつっている", "カメラを タップすると", "めいぶつを とってきてくれるよ。"],
        "tutorial.points": "めいぶつで ポイント",
        "tutorial.points.text": ["とれた たべものの ポイントが", "たまるよ。レアほど たかい!", "N < R < SR < SSR"],
        "tutorial.return": "カメラは 30びょうで もどる",
        "tutorial.return.text": ["タップした カメラは", "30びょう まつと また", "ハムスターが あらわれるよ。"],
        "tutorial.album": "ずかんを うめよう",
        "tutorial.album.text": ["とれた たべものは ずかんに", "のこるよ。ぜんぶ あつめよう!"],
        "tutorial.grow": "ハムスターを そだてる",
        "tutorial.grow.text": ["「そだてる」で ボタンを", "おしつづけると ポイントで", "レベルが あがるよ。",
                               "レベルが あがると たくさん とれる!"],
        "tutorial.star": "ほしを そだてる",
        "tutorial.star.text": ["「ほし」で ポイントを そそいで", "ほしを レベル10に すると",
                               "うちあげ! カメラや なかまが ふえるよ。"],
        "tutorial.fever": "フィーバータイム",
        "tutorial.fever.text": ["まいにち 12じと 20じに", "1ぷんかん カメラが すぐ もどる!"],
        "tutorial.idle": "おるすばん しゅうかく",
        "tutorial.idle.text": ["ゲームを とじていても", "ハムスターは たべものを あつめるよ。", "ホームの バッジから うけとろう。"],
    },
    "en": {
        "button.game_admovie": "Bonus",
        "button.game_admovie_see": "Watch video",
        "button.neglect_receive": "Collect",
        "button.album_close": "Close",
        "button.album_tweet": "Tweet",
        "button.levelup_star": "Hold me",
        "button.album": "Album",
        "button.review": "Review",
        "button.option_norapi": "More apps",
        "icon.book": "Aa",
        "icon.fries": "YUM",
        "icon.crown": "No.1",
        "camera.wait": "Wait...",
        "commonbar.game": "Home",
        "commonbar.grow": "Grow",
        "commonbar.star": "Stars",
        "commonbar.moreapps": "Apps",
        "timebar.level": "EXP",
        "timebar.star": "Growth",
        "profile.unknown.name": "???",
        "profile.unknown.text": "Not met yet",
        "profile.golden": "Big and easygoing",
        "profile.djunga": "Proud of its back stripe",
        "profile.roboro": "Tiny and quick",
        "profile.canbel": "A little bit feisty",
        "profile.black": "Jet-black tummy",
        "score.next": "Next",
        "score.balance": "Your points",
        "rarity.N": "Normal",
        "rarity.R": "Rare",
        "rarity.SR": "Super Rare",
        "rarity.SSR": "Ultra Rare",
        "fever.banner": "Cameras come right back!",
        "fever.logo": "Tap, tap, tap!",
        "fever.band": "FEVER left",
        "levelup.title": "Level up!",
        "levelup.cheer": "Well done!",
        "camera.open.title": "New camera!",
        "camera.open.place": "is open!",
        "camera.open.bonus": "Bonus",
        "camera.open.points": "points",
        "camera.open.plate": "Camera {n}",
        "star3.title": "Launch success!",
        "star3.bonus": "Star bonus",
        "star3.points": "points",
        "star3.panel.title": "Your star is shining!",
        "star3.panel.tap": "Tap to go on",
        "neglect.panel.title": "Collected!",
        "neglect.panel.text": ["Your points are added", "on the home screen."],
        "admovie.title": "Bonus chance!",
        "admovie.text": ["Watch a video", "and get bonus points!"],
        "review.title": "Please review us",
        "review.text": ["Cheer on", "the hamsters!"],
        "review.gift": "Write a review for a 500-point gift",
        "album.panel.count": "×",
        "album.panel.pieces": "",
        "album.credit": "Gathered on the hamsters' planet!",
        "norapiapps.title": "Try our other apps too!",
        "ending.1": ["All 30 stars", "shine in the sky."],
        "ending.2": ["Golden looked up", "at the very first star", "and smiled."],
        "ending.3": ["Djungarian made a wish", "on a shooting star,", "cheeks full of treats."],
        "ending.4": ["Roborovski found", "the tiniest star", "and was overjoyed."],
        "ending.5": ["Black-bellied lay", "tummy up, basking", "in the starlight."],
        "ending.6": ["Campbell's, a little shy,", "said thank you", "to everyone."],
        "ending.7": ["And the hamsters'", "stars still twinkle", "brightly today."],
        "ending.end": "The End",
        "staff.1.title": "Staff",
        "staff.1": ["Game design  hamcam team", "Programming  hamcam team", "Graphics  hamcam team",
                    "Sound  hamcam team"],
        "staff.2.title": "Open source",
        "staff.2": ["SDL2 (image, ttf, mixer)  zlib License", "SQLite  Public Domain",
                    "RapidJSON, pugixml  MIT License", "M+ FONTS  SIL Open Font License 1.1"],
        "staff.3.title": "The End",
        "staff.3": ["Thank you", "for playing!", "Please keep loving the hamsters!"],
        "logo.title": "HamCam",
        "list.pieces": "",
        "harvest.each": "Each",
        "harvest.pieces": "",
        "album.title": "Food Album",
        "neglect.title": ["While you were away,", "the hamsters gathered!"],
        "option.title": "Options",
        "option.sound": "Sound",
        "option.observer": "Fever alerts",
        "option.review": "Enjoying the game? Please leave a review!",
        "starstory.launch": "Launching the star!",
        "tutorial.title": "How to play {n}/2",
        "tutorial.more": "Scroll down ▼",
        "tutorial.start": "Let's get started!",
        "tutorial.camera": "Tap a live camera!",
        "tutorial.camera.text": ["Tap a camera that", "shows a hamster, and it", "fetches a local treat."],
        "tutorial.points": "Treats mean points",
        "tutorial.points.text": ["Every treat you get", "earns points. Rarer is more!", "N < R < SR < SSR"],
        "tutorial.return": "Cameras return in 30 s",
        "tutorial.return.text": ["A camera you tapped", "comes back after 30 seconds", "with a hamster again."],
        "tutorial.album": "Fill your album",
        "tutorial.album.text": ["Every treat you get goes", "in the album. Collect them all!"],
        "tutorial.grow": "Grow your hamsters",
        "tutorial.grow.text": ["On Grow, hold the button", "to spend points and", "raise the level.",
                               "Higher levels bring more treats!"],
        "tutorial.star": "Grow the stars",
        "tutorial.star.text": ["On Stars, pour in points;", "at level 10 a star launches", "and brings cameras and friends!"],
        "tutorial.fever": "Fever time",
        "tutorial.fever.text": ["Every day at 12:00 and 20:00,", "cameras come right back for 1 minute!"],
        "tutorial.idle": "Harvest while away",
        "tutorial.idle.text": ["Even when the game is closed,", "the hamsters gather treats.",
                               "Collect them from the home badge."],
    },
}

# The Japanese sound word of each food (its sound picture); the English ones are the flavour
# words of the food's sound.
SOUND_WORDS_JA = {
    "golden_sweetpotate": "ホクホク", "golden_radish": "シャキッ", "golden_watermelon": "シャクッ",
    "golden_bread": "パクッ", "golden_apple": "カリッ", "golden_karaagebento": "モグモグ",
    "golden_icecream": "ペロッ", "golden_steamedbun": "ハフハフ",
    "djunga_mitarashi": "モチッ", "djunga_okonomi": "ジュー", "djunga_takoyaki": "ハフッ",
    "djunga_chocodonuts": "パクッ", "djunga_donuts": "サクッ", "djunga_sweetpotatofries": "カリカリ",
    "djunga_pizza": "のび〜る",
    "roboro_corn": "シャクシャク", "roboro_candy": "コロコロ", "roboro_hakataramen": "ズズッ",
    "roboro_frenchbread": "ガリッ", "roboro_kintarocandy": "ペロペロ", "roboro_cherry": "プチッ",
    "roboro_natto": "ネバ〜", "roboro_gyudon": "ガツガツ", "roboro_sanukiudon": "ツルツル",
    "roboro_breadcake": "ふわっ",
    "canbel_churro": "サクサク", "canbel_yatsuhashi": "モチモチ", "canbel_ikageso": "クニクニ",
    "canbel_clubarm": "プリッ", "canbel_acorn": "カリコリ", "canbel_strawberry": "あま〜い",
    "black_ago": "こんがり", "black_gyutan": "コリコリ", "black_doteyaki": "とろ〜り",
}

# English one-line profiles of the 30 stars, in star order.
STAR_PROFILES_EN = [
    "The very first star born.", "Shaped like a sunflower seed.", "Round as a full cheek pouch.",
    "Drifts softly across the sky.", "Proud of its tiny tail.", "Shines brightest in autumn.",
    "Smells faintly sweet.", "Red and full of seeds.", "Cold and sparkly.",
    "A flower star of spring.", "Changes colour in the light.", "Makes you sleepy to look at.",
    "Toasty and warm.", "Seen on full-moon nights.", "Spins round as it shines.",
    "Glows the colour of honey.", "Brings luck when found.", "Twinkles deep in the woods.",
    "A lamp of summer nights.", "Fizzes and pops.", "A star dyed red.",
    "Sways in the northern sky.", "Round from every side.", "Glows with hamster snores.",
    "Loves basking in the sun.", "Always singing a song.", "Naps on top of the clouds.",
    "Grants a single wish.", "A gathering of tiny stars.", "The last star, grown by all.",
]


def _named_pictures(lang: str) -> dict:
    """The names drawn on plates and in sound bubbles, by the same kind of key as PICTURES."""
    out = {}
    for f in catalogue.FOODS:
        if lang == "ja":
            out["food." + f.key] = f.name
            out["sound." + f.key] = SOUND_WORDS_JA[f.key]
        else:
            one = FOODS_EN[f.key][0]
            out["food." + f.key] = one[0].upper() + one[1:]
            out["sound." + f.key] = FLAVOURS_EN[f.sound]
    for kind in catalogue.KINDS:
        out["kind." + kind] = catalogue.KIND_NAMES[kind] if lang == "ja" else STRINGS["en"]["hamster.%s.name" % kind]
    for n, (name, profile) in enumerate(stars.STARS, start=1):
        out["star.%d.name" % n] = name if lang == "ja" else STARS_EN[n - 1]
        out["star.%d.profile" % n] = profile if lang == "ja" else STAR_PROFILES_EN[n - 1]
    return out


def picture_table(lang: str) -> dict:
    table = dict(PICTURES[lang])
    table.update(_named_pictures(lang))
    return table


# The language the pictures being drawn speak, and the keys the drawing asked for: a picture that
# asked for none holds no text and is the same in every language.
_picture_language = "ja"
_picture_tables = {}
_used_keys = set()


def start_picture(lang: str):
    global _picture_language
    _picture_language = lang
    _used_keys.clear()


def picture_language() -> str:
    return _picture_language


def picture_holds_text() -> bool:
    return bool(_used_keys)


def pic(key: str, **fill):
    """The text `key` in the language being drawn (a str, or a list of lines); fill formats it."""
    if _picture_language not in _picture_tables:
        _picture_tables[_picture_language] = picture_table(_picture_language)
    _used_keys.add(key)
    text = _picture_tables[_picture_language][key]
    return text.format(**fill) if fill else text


def picture_texts(lang: str):
    """Every line of picture text of one language, for the font check."""
    out = []
    for value in picture_table(lang).values():
        out += value if isinstance(value, list) else [value]
    return out
