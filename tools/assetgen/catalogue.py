"""The food catalogue: one row per food, in the order the game walks the lists.

The save keys and rarities are fixed by the game code; the names, points, motions and
sounds below are ours. The JSON catalogue files, the food pictures on the sheets and the
name plates are all built from this one table, so they cannot drift apart.
"""

from dataclasses import dataclass

# Kind order of the save keys: 0 golden, 1 djunga, 2 roboro, 3 canbel, 4 black.
KINDS = ["golden", "djunga", "roboro", "canbel", "black"]

KIND_NAMES = {
    "golden": "ゴールデンハムスター",
    "djunga": "ジャンガリアンハムスター",
    "roboro": "ロボロフスキーハムスター",
    "canbel": "キャンベルハムスター",
    "black": "クロハラハムスター",
}

JSON_FILES = {kind: kind + "hamster_json.json" for kind in KINDS}


@dataclass(frozen=True)
class Food:
    key: str  # save key, also the image name
    rarity: str  # "N", "R", "SR", "SSR"
    name: str  # Japanese display name
    point: int  # points per piece
    motion: str  # "effect_kind": comma-separated motion words
    sound: str  # one of the six food sounds
    icon: str  # drawing recipe in assetgen.food_icons
    colour: tuple  # main colour of the icon (r, g, b)

    @property
    def kind(self) -> str:
        return self.key.split("_", 1)[0]


ROW = "move_row"
COL = "move_col"
BOTH = "move_row,move_col"

FOODS = [
    # golden (8)
    Food("golden_sweetpotate", "N", "さつまいも", 22, ROW, "sound_food_kajiru", "sweetpotato", (170, 70, 140)),
    Food("golden_radish", "R", "桜島大根", 55, COL, "sound_food_kajiru", "radish", (245, 245, 235)),
    Food("golden_watermelon", "N", "尾花沢すいか", 26, ROW, "sound_food_kajiru", "watermelon", (60, 160, 70)),
    Food("golden_bread", "N", "食パン", 18, COL, "sound_food_pamu", "bread", (235, 190, 120)),
    Food("golden_apple", "R", "青森りんご", 48, ROW, "sound_food_kajiru", "apple", (220, 40, 50)),
    Food("golden_karaagebento", "SR", "中津からあげ弁当", 160, BOTH, "sound_food_pamu", "bento", (200, 120, 40)),
    Food("golden_icecream", "R", "北海道ソフト", 52, COL, "sound_food_pero", "icecream", (250, 245, 225)),
    Food("golden_steamedbun", "SR", "横浜肉まん", 140, BOTH, "sound_food_pamu", "steamedbun", (250, 240, 225)),
    # djunga (7)
    Food("djunga_mitarashi", "N", "みたらし団子", 20, COL, "sound_food_pero", "dango", (210, 150, 70)),
    Food("djunga_okonomi", "R", "広島お好み焼き", 58, ROW, "sound_food_pamu", "okonomiyaki", (160, 90, 40)),
    Food("djunga_takoyaki", "N", "大阪たこ焼き", 24, ROW, "sound_food_puyon", "takoyaki", (200, 130, 60)),
    Food("djunga_chocodonuts", "N", "チョコドーナツ", 22, COL, "sound_food_pamu", "chocodonut", (100, 60, 40)),
    Food("djunga_donuts", "R", "サーターアンダギー", 50, ROW, "sound_food_pamu", "andagi", (200, 130, 50)),
    Food("djunga_sweetpotatofries", "R", "高知芋けんぴ", 45, COL, "sound_food_kajiru", "fries", (230, 170, 60)),
    Food("djunga_pizza", "SR", "ナポリピザ", 170, BOTH, "sound_food_men", "pizza", (240, 200, 90)),
    # roboro (10)
    Food("roboro_corn", "N", "北海道コーン", 30, COL, "sound_food_kajiru", "corn", (250, 210, 60)),
    Food("roboro_candy", "R", "べっこう飴", 65, ROW, "sound_food_pero", "candy", (240, 170, 40)),
    Food("roboro_hakataramen", "SR", "博多ラーメン", 190, BOTH, "sound_food_men", "ramen", (245, 235, 210)),
    Food("roboro_frenchbread", "N", "フランスパン", 28, ROW, "sound_food_kajiru", "baguette", (215, 150, 70)),
    Food("roboro_kintarocandy", "R", "金太郎飴", 60, COL, "sound_food_pero", "kintaro", (250, 250, 250)),
    Food("roboro_cherry", "R", "山形さくらんぼ", 70, COL, "sound_food_puyon", "cherry", (220, 20, 60)),
    Food("roboro_natto", "SR", "水戸納豆", 180, ROW, "sound_food_shrink", "natto", (170, 120, 50)),
    Food("roboro_gyudon", "SSR", "松阪牛丼", 520, BOTH, "sound_food_men", "gyudon", (150, 70, 40)),
    Food("roboro_sanukiudon", "SSR", "讃岐うどん", 480, BOTH, "sound_food_men", "udon", (250, 248, 235)),
    Food("roboro_breadcake", "SSR", "長崎カステラ", 560, BOTH, "sound_food_pamu", "castella", (250, 200, 70)),
    # canbel (6)
    Food("canbel_churro", "N", "チュロス", 32, COL, "sound_food_kajiru", "churro", (210, 140, 60)),
    Food("canbel_yatsuhashi", "N", "京都八ツ橋", 35, ROW, "sound_food_pamu", "yatsuhashi", (240, 225, 190)),
    Food("canbel_ikageso", "SR", "函館いかげそ", 200, ROW, "sound_food_shrink", "ikageso", (240, 150, 130)),
    Food("canbel_clubarm", "SR", "北海道かにづめ", 220, COL, "sound_food_shrink", "crabclaw", (230, 70, 40)),
    Food("canbel_acorn", "SR", "森のどんぐり", 185, ROW, "sound_food_kajiru", "acorn", (160, 100, 50)),
    Food("canbel_strawberry", "SSR", "博多あまおう", 600, BOTH, "sound_food_puyon", "strawberry", (230, 30, 50)),
    # black (3)
    Food("black_ago", "SSR", "長崎あご焼き", 620, BOTH, "sound_food_shrink", "flyingfish", (90, 130, 190)),
    Food("black_gyutan", "SR", "仙台牛たん", 240, ROW, "sound_food_kajiru", "gyutan", (170, 80, 70)),
    Food("black_doteyaki", "SSR", "名古屋どて焼き", 680, BOTH, "sound_food_puyon", "doteyaki", (120, 60, 40)),
]

FOOD_SOUNDS = [
    "sound_food_kajiru",
    "sound_food_pamu",
    "sound_food_men",
    "sound_food_pero",
    "sound_food_puyon",
    "sound_food_shrink",
]


def foods_of(kind: str):
    return [f for f in FOODS if f.kind == kind]


def catalogue_json(kind: str) -> dict:
    """The JSON object of one kind's catalogue file, members in catalogue order."""
    return {
        f.key: {
            "food": f.name,
            "point": f.point,
            "image_name": f.key,
            "effect_kind": f.motion,
            "sound": f.sound,
        }
        for f in foods_of(kind)
    }
