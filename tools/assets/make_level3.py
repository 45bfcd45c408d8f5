#!/usr/bin/env python3
"""Writes assets/level3.json: level 3's timeline with its 38 frames, scene
objects, scene clips, puzzles, inventory bar and examine panels, with
placeholder art whose captions tell a player what each thing is and what the
locks want.

usage: python3 tools/assets/make_level3.py [OUT]   (OUT defaults to assets/level3.json)
"""
import chrome
from symbols import Library, child, pic, text

BG = "#2b2420"
LINK = "#2f5f8f"
SPOT = "#b8860b"
PICK = "#d2691e"
MINI = "#8a6a4a"
TARGET = "#6a3a8a"
OBJ = "#556b2f"
NOTE = "#1e1e1e"
TITLE = "#3a3030"

lib = Library()
CHROME = chrome.Chrome(
    "level3", bar="inventory", bar_at=(0, 300), bar_size=(1020, 120), bar_picture_x=130,
    slot_x=150, slot_step=200, slot_y=312, parked_x=3000,
    blocker="stop_panel", blocker_alpha=0.6,
    arrow_size=(100, 90), arrow_color=LINK, prev_at=(20, 612), next_at=(1160, 612),
    arrow_blockers=("prev_hit", "next_hit"), arrow_blocker_alpha=None, arrow_blocker_symbol="level3.arrow_blocker",
    panel="panel%d", panel_at=(537.2, 1289.9), panel_top=-255, panel_color="#5a4a3a",
    close="close%d", close_caption="close X", close_size=(90, 44), close_color="#8b1a1a", close_at=(300, -245))


# --- items ---------------------------------------------------------------------------
SEED_OF_ORDER = {1: 3, 2: 7, 3: 8, 4: 6, 5: 5, 6: 4}
ORDER_OF_SEED = {v: k for k, v in SEED_OF_ORDER.items()}
NAPKIN = {21: "A", 22: "B", 23: "C", 24: "D"}
ITEM_NAMES = {
    1: "recipe book", 2: "(unused)", 9: "drums", 10: "(unused)", 11: "(unused)", 12: "matchbox",
    13: "corn", 14: "golden key", 15: "feather 1", 16: "feather 2", 17: "feather 3", 18: "match",
    19: "pattern card", 20: "brass key",
}
for seed_item, order in ORDER_OF_SEED.items():
    ITEM_NAMES[seed_item] = "seed %d" % order
for n, letter in NAPKIN.items():
    ITEM_NAMES[n] = "napkin " + letter

IW, IH = 160, CHROME.item_height()
# A small stand-in of a pick-up in a view: its longest word ("matchbox") on a
# line, its name on at most two.
MINI_W, MINI_H = 76, 36
ITEM_COLOR = "#c8a060"
lib.add("level3.item.count", text=text(24, "#101010", "0"))
lib.add("level3.item.order", text=text(24, "#101010"))
for n in range(1, 25):
    name = ITEM_NAMES[n]
    children = None
    if n == 1:
        captions = ["recipe book", "recipe book (read)"]
    elif n == 12:
        captions = ["matchbox", "matchbox (ajar)", "matchbox", "matchbox", "matchbox (open, match inside)"]
    elif n in NAPKIN:
        captions = ["%s\n(tap: unfold)" % name] + ["%s\n(stage %d of 5)" % (name, s) for s in range(1, 6)]
        text_field = {21: "atxt1", 22: "atxt3", 23: "atxt2", 24: "atxt4"}[n]
        # its order, in the corner right of the caption's longer second line
        children = [child(text_field, "level3.item.order", 136, 4)]
    else:
        captions = [name]
    if n == 9:
        children = [child("txt1", "level3.item.count", 128, 4)]
    lib.staged("level3.item.obj%d" % n, captions, IW, IH, ITEM_COLOR, children)

# --- pick-ups and their pictures --------------------------------------------------------
for n in range(1, 25):
    if n in (2, 9, 10, 11):
        continue
    lib.picture("level3.stobj%d" % n, ITEM_NAMES[n] + " (take)", 150, 60, PICK)
    lib.picture("level3.mini.stobj%d" % n, ITEM_NAMES[n], MINI_W, MINI_H, MINI)
for k in range(1, 4):
    lib.picture("level3.dr%d" % k, "drum %d (take)" % k, 110, 40, PICK)


def hotspot(name, caption, w=240, h=56, color=SPOT):
    return lib.picture(name, caption, w, h, color)


# --- panels and what they hold -----------------------------------------------------------
ORDER_PANELS = {1: (21, "bgvfcopy4_948", "shit1"), 6: (22, "bgvfcopy_961", "shit3"),
                5: (23, "mvjghfhn_959", "shit2"), 7: (24, "bgvfcopy_963", "shit4")}
for panel, (item, cls, spot) in ORDER_PANELS.items():
    letter = NAPKIN[item]
    hs = hotspot("level3.%s" % spot, "unfold a little more")
    lib.staged(cls, ["napkin %s (folded)" % letter] + ["napkin %s: stage %d of 5" % (letter, s) for s in range(1, 6)],
               600, 300, "#e0d0b0", [child(spot, hs, 180, 320, frames=[1, 5])])
hotspot("level3.book_hit1", "open the book")
lib.staged("dfyertgyu_951", ["recipe book (closed)",
                             "RECIPE: corn in the bowl, open this book, stir LEFT, then stir RIGHT"],
           600, 300, "#e0d0b0", [child("book_hit1", "level3.book_hit1", 180, 320)])
hotspot("level3.match_hit1", "slide the matchbox")
lib.staged("bghfdgdf_954", ["matchbox (closed)", "matchbox (ajar)", "matchbox (sliding...)",
                            "matchbox (sliding...)", "matchbox (open)"], 600, 300, "#e0d0b0",
           [child("match_hit1", "level3.match_hit1", 180, 320), child("stobj18", "level3.stobj18", 225, 190, frames=5)])
lib.picture("level3.panel4.card", "PATTERN, top row to bottom row:  X O X  /  O X O  /  X O X", 600, 300, "#f0e6c8")
PANEL_CONTENT = {
    1: ("stage", ORDER_PANELS[1][1]), 2: ("book", "dfyertgyu_951"), 3: ("matchbox", "bghfdgdf_954"),
    4: ("card", "level3.panel4.card"), 5: ("stage", ORDER_PANELS[5][1]), 6: ("stage", ORDER_PANELS[6][1]),
    7: ("stage", ORDER_PANELS[7][1]),
}
PANEL_TITLE = {1: "napkin A", 2: "recipe book", 3: "matchbox", 4: "pattern card", 5: "napkin C",
               6: "napkin B", 7: "napkin D"}
for p in range(1, 8):
    title = lib.picture("level3.panel%d.title" % p, PANEL_TITLE[p], 680, 44, TITLE)
    name, content = PANEL_CONTENT[p]
    chrome.panel(lib, CHROME, "level3.panel%d" % p, p,
                 [child("title", title, -390, -245), child(name, content, -300, -170)])

# --- shared scene objects ------------------------------------------------------------------
LETTERS = "THANKS"
for k in range(1, 7):
    lib.staged("level3.view.candle%d" % k, ["unlit"] + ["..."] * 4 + ["lit: %s" % LETTERS[k - 1]],
               40, 110, "#d8c8a0")
for k in range(1, 4):
    lib.staged("level3.doll%d" % k, ["doll %d (no drum)" % k, "doll %d (drum)" % k], 90, 130, "#9a6a8a")
lib.staged("level3.draw2", ["drawer 2 (stuck)", "drawer 2 (open)"], 100, 60, OBJ)
lib.staged("level3.draw3", ["drawer 3 (shut)", "drawer 3 (empty)"], 100, 60, OBJ)
lib.staged("level3.view.bowl", ["bowl (empty)", "bowl (corn in it)"], 160, 90, "#a0522d")
for j in range(1, 7):
    lib.staged("level3.view.flower%d" % j, ["bud", "half", "open"],
               44, 44, "#4a8a4a")
    hs = lib.picture("level3.flower.hit%d" % j, "tap flower %d" % j, 100, 40, SPOT)
    cls = ["vbxxzv_1016", "bhvjnvgcopy2_1018", "cvzfs_1020", "nmvghn_1021", "nvcxnbxcfb_1022", "nbncxfgb_1023"][j - 1]
    lib.staged(cls, ["flower %d (closed)" % j, "flower %d (half open)" % j, "flower %d IN BLOOM" % j], 100, 80,
               "#4a8a4a", [child("flo_hit%d" % j, hs, 0, 85, frames=[1, 2])])
for k in range(1, 7):
    captions = ["bottle %d (empty)" % k] + ["bottle %d: seed %d" % (k, j) for j in range(1, 7)]
    flower_classes = ["vbxxzv_1016", "bhvjnvgcopy2_1018", "cvzfs_1020", "nmvghn_1021", "nvcxnbxcfb_1022",
                      "nbncxfgb_1023"]
    lib.staged("level3.bottle%d" % k, captions, 160, 300, "#6a8aa0",
               [child("flo_bot", flower_classes[j - 1], 30, 170, frames=j + 1) for j in range(1, 7)])
    lib.staged("level3.view.bottle%d" % k, ["bottle %d" % k] + ["b%d: seed %d" % (k, j) for j in range(1, 7)],
               52, 130, "#6a8aa0",
               [child("flo_bot", "level3.view.flower%d" % j, 4, 84, frames=j + 1) for j in range(1, 7)])
# "z25" sets its bottles' frames but not their flowers': its bottles show a
# flower that claims no stage (a bud there would deny a bloom).
lib.picture("level3.view.flower", "plant", 44, 44, "#4a8a4a")
for k in range(1, 7):
    lib.staged("level3.view.bottle%d.plain" % k, ["bottle %d" % k] + ["b%d: seed %d" % (k, j) for j in range(1, 7)],
               52, 130, "#6a8aa0", [child("flo_bot", "level3.view.flower", 4, 84, frames=j + 1) for j in range(1, 7)])
for i in range(1, 7):
    lib.staged("level3.view.peg%d" % i, ["peg %d" % i, "peg %d" % i, "%d SET" % i], 50, 24, "#7a6a50")

# holders and their twins
lib.staged("xjkxzzaesdwstfg_965", ["drawer 1 (shut)", "drawer 1 (open)"], 360, 200, OBJ,
           [child("stobj1", "level3.stobj1", 105, 125, frames=2)])
lib.staged("fgvfg_1081", ["drawer 1 (shut)", "drawer 1 (open)"], 350, 200, OBJ,
           [child("stobj1", "level3.mini.stobj1", 150, 140, frames=2)])
lib.staged("xcvdfgvd_967", ["drawer 2 (letter lock)", "drawer 2 (open)"], 360, 200, OBJ,
           [child("stobj19", "level3.stobj19", 105, 125, frames=2)])
lib.staged("fgvfgcopy_1083", ["drawer 2 (letter lock)", "drawer 2 (open)"], 350, 200, OBJ,
           [child("stobj19", "level3.mini.stobj19", 150, 140, frames=2)])
# The bowl of "z25" and its twin in "z18": with the corn in it (frame 2) the feather lies on it as its
# own pick-up, which leaves when taken, so the caption names only the bowl.
lib.staged("vfg_1002", ["bowl (empty)", "bowl (corn in it)"], 170, 150, "#a0522d",
           [child("stobj16", "level3.stobj16", 10, 86, frames=2)])
lib.staged("vfg_873", ["bowl (empty)", "bowl (corn in it)"], 170, 120, "#a0522d",
           [child("stobj16", "level3.mini.stobj16", 60, 75, frames=2)])
lib.staged("vgt_990", ["drawer (shut)", "drawer (open)"], 150, 110, OBJ,
           [child("dr2", "level3.dr2", 20, 66, frames=2)])
lib.staged("retr_827", ["drawer (shut)", "drawer (open)"], 150, 110, OBJ,
           [child("dr2", "level3.mini.dr2", 50, 72, frames=2)])
lib.picture("level3.mini.dr2", "drum 2", MINI_W, MINI_H, MINI)
lib.picture("level3.mini.dr1", "drum 1", MINI_W, MINI_H, MINI)
lib.staged("fhjhj_988", ["drawer (shut)", "drawer (open)"], 300, 150, OBJ,
           [child("dr1", "level3.dr1", 95, 95, frames=2)])
# Open, a strip names the drawer above the drum in it.
lib.add("vbgt_825", 2, [pic("drawer (shut)", 200, 80, OBJ, frames=1), pic("drawer (open)", 200, 40, OBJ, frames=2)],
        [child("dr1", "level3.mini.dr1", 62, 42, frames=2)])

# the turkey
for i in range(1, 4):
    lib.picture("level3.view.h%d" % i, "feather %d" % i, 62, 36, "#c87a2a")
lib.staged("bgvfvb_851", ["turkey (3 feathers missing)", "turkey (all feathers)", "turkey: T U R K E Y"],
           200, 130, "#8b5a2b",
           # a feather shows once it is brought (the look rule makes it opaque)
           [child("h%d" % i, "level3.view.h%d" % i, 3 + (i - 1) * 66, 90, alpha=0) for i in range(1, 4)]
           + [child("stobj20", "level3.mini.stobj20", 120, 4, frames=3)])
hotspot("level3.word_hit1", "tap the turkey")
hotspot("level3.word_hit", "look behind the turkey >")
for i in range(1, 4):
    lib.picture("level3.turkey.h%d" % i, "feather %d" % i, 120, 50, "#c87a2a")
lib.staged("Symbol42_1059", ["turkey (3 feathers missing)", "turkey (all feathers on)", "its tail reads: T U R K E Y"],
           440, 330, "#8b5a2b",
           [child("h%d" % i, "level3.turkey.h%d" % i, 20 + (i - 1) * 140, 260, frames=[2, 3]) for i in range(1, 4)]
           + [child("stobj20", "level3.mini.stobj20", 360, 8, frames=3),
              child("word_hit1", "level3.word_hit1", 100, 40, frames=2),
              child("word_hit", "level3.word_hit", 100, 40, frames=3)])

# the key door and its twin
lib.picture("level3.feathr", "feather ornament", 136, 30, "#c87a2a")
lib.picture("level3.view.key_hit1", "letter lock", 80, 30, MINI)
hotspot("level3.key_hit1", "the letter lock >")
lib.staged("fvf_991", ["key door (locked)", "key door (turning...)", "key door: a letter lock", "key door (open)"],
           500, 360, "#5a3a2a",
           [child("feathr", "level3.feathr", 20, 20), child("key_hit1", "level3.key_hit1", 130, 260, frames=3),
            child("stobj14", "level3.stobj14", 175, 205, frames=4)])
lib.staged("gfjnghfk_801", ["key door (locked)", "key door (turning)", "key door: letter lock", "key door (open)"],
           160, 130, "#5a3a2a",
           [child("feathr", "level3.mini.feathr", 5, 5), child("key_hit1", "level3.view.key_hit1", 40, 90, frames=3),
            child("stobj14", "level3.mini.stobj14", 55, 80, frames=4)])
lib.picture("level3.mini.feathr", "ornament", MINI_W, 20, "#c87a2a")

# the showcase and its twin
hotspot("level3.showcase_hit", "lift the glass")
hotspot("level3.showcase_hit1", "open the case")
lib.staged("gfdhgfh_1031", ["showcase (closed)", "showcase (glass lifted)", "showcase (open)"], 500, 380, "#4a5a6a",
           [child("showcase_hit", "level3.showcase_hit", 130, 300, frames=1),
            child("showcase_hit1", "level3.showcase_hit1", 130, 300, frames=[2, 3]),
            child("stobj12", "level3.stobj12", 175, 215, frames=3)])
lib.staged("gfgt_799", ["showcase (closed)", "showcase (glass lifted)", "showcase (open)"], 150, 130, "#4a5a6a",
           [child("stobj12", "level3.mini.stobj12", 50, 80, frames=3)])

# the class door and the view of its pegs
hotspot("level3.drawhit4", "to the pegs >")
lib.staged("gffhd_993", ["class door (shut)", "class door (open)"], 500, 380, "#6a4a3a",
           [child("drawhit4", "level3.drawhit4", 130, 300, frames=2)]
           + [child("p%d" % i, "level3.view.peg%d" % i, 20 + (i - 1) * 78, 40, frames=2) for i in range(1, 7)])
lib.staged("fgbt_818", ["class door (shut)", "class door (open)"], 160, 130, "#6a4a3a",
           [child("p%d" % i, "level3.view.peg%d" % i, 5 + ((i - 1) % 3) * 52, 78 + ((i - 1) // 3) * 26, frames=2)
            for i in range(1, 7)])

# the bowl, the mixing bowl, the final door and the dresser drawer
hotspot("level3.spoonhit2", "take the spoon: mix >")
lib.staged("ffet_979", ["bowl (empty)", "bowl (corn in it)"], 400, 220, "#a0522d",
           [child("stobj13", "level3.mini.stobj13", 175, 40, frames=2),
            child("spoonhit2", "level3.spoonhit2", 80, 150, frames=2)])
mixing = ["mixing bowl", "stirring (left)...", "stirring (left)...", "stirred left"] + ["stirred left"] * 6 + [
          "stirring (right)...", "stirring (right)...", "stirred right", "mixed! a drum pops out"]
lib.staged("ghhfjbvhgf_984", mixing, 400, 260, "#a0522d", [child("dr3", "level3.dr3", 145, 180, frames=14)])
hotspot("level3.feathr_hit", "pull the handle")
lib.staged("dsfsadg_1068", ["final door (locked)", "final door: key turned", "final door (opening...)",
                            "final door (open)"], 500, 380, "#3a2a1a",
           [child("feathr_hit", "level3.feathr_hit", 130, 300, frames=[2, 4])])
lib.staged("level3.view.finaldoor", ["final door (locked)", "final door", "final door: key in", "final door (open)"],
           130, 130, "#3a2a1a", [child("stobj15", "level3.mini.stobj15", -88, 10)])  # shown under the rug's link
hotspot("level3.frhit1", "pull the drawer")
lib.staged("gvgbf_1043", ["dresser drawer (grid lock)", "dresser drawer (open)", "dresser drawer (pushed in)"],
           500, 250, OBJ,
           [child("stobj17", "level3.stobj17", 175, 160, frames=2), child("frhit1", "level3.frhit1", 130, 180, frames=3)])
hotspot("level3.frhit", "pull the drawer", 200, 50)
lib.staged("gvgbf_1072", ["dresser drawer (grid lock)", "dresser drawer (open)", "dresser drawer (pushed in)"],
           350, 200, OBJ,
           [child("stobj17", "level3.mini.stobj17", 150, 140, frames=2), child("frhit", "level3.frhit", 75, 140, frames=3)])

# candles of "z20"
CANDLE_CLASSES = ["fdgfds_1034", "tytutyu_1035", "djhgkhj_1039", "djhgkhjcopy_1036", "shgjyju_1037",
                  "srefghgjh_1038"]
for k, cls in enumerate(CANDLE_CLASSES, 1):
    lib.staged(cls, ["candle %d (unlit)" % k] + ["candle %d (lighting...)" % k] * 4
               + ["candle %d lit: %s" % (k, LETTERS[k - 1])], 150, 250, "#d8c8a0")

# --- mini-puzzles --------------------------------------------------------------------------
PEG_CLASSES = ["fgt_819", "fgtcopy_820", "fgtcopy2_821", "fgtcopy3_822", "fgtcopy4_823", "fgtcopy5_824"]
for i, cls in enumerate(PEG_CLASSES, 1):
    lib.staged(cls, ["peg %d: loose (tap)" % i, "peg %d: turning (tap)" % i, "peg %d: SET" % i], 140, 140, "#7a6a50")
lib.add("puzzle3", pictures=[pic("", 920, 180, "#3a3228", x=-10, y=-20)],
        children=[child("p%d" % i, PEG_CLASSES[i - 1], (i - 1) * 150, 0) for i in range(1, 7)])
lib.staged("level3.dial", ["- (tap)"] + [chr(ord("A") + f) for f in range(26)], 130, 150, "#d0c090")
lib.add("puzzle4", pictures=[pic("", 960, 190, "#3a3228", x=-15, y=-20)],
        children=[child("l%d" % i, "level3.dial", (i - 1) * 155, 0) for i in range(1, 7)])
lib.add("puzzle6", pictures=[pic("", 960, 190, "#3a3228", x=-15, y=-20)],
        children=[child("ll%d" % i, "level3.dial", (i - 1) * 155, 0) for i in range(1, 7)])
lib.staged("level3.cell", ["(tap)", "X", "O"], 120, 120, "#d0c090")
lib.add("puzzle5", pictures=[pic("", 400, 400, "#3a3228", x=-15, y=-15)],
        children=[child("f%d" % i, "level3.cell", ((i - 1) % 3) * 125, ((i - 1) // 3) * 125) for i in range(1, 10)])

# --- the level's timeline ------------------------------------------------------------------
LABELS = {"bg1": 1}
for n in range(2, 37):
    LABELS["z%d" % (n - 1)] = n
LABELS["z37"] = 38

TITLES = {
    1: "Harvest hall - find the way out",
    2: "Drawer cabinet", 3: "The bowl", 4: "Mixing", 5: "Side table", 6: "Chest",
    7: "Class door", 8: "The six pegs", 9: "Shelf", 10: "Cupboard", 11: "Window",
    12: "Basket", 13: "Crate", 14: "Vase", 15: "Doll shelf", 16: "The six bottles",
    17: "The dolls", 18: "Side view", 19: "Corner", 20: "Showcase", 21: "Candles",
    22: "Drawer 2's letter lock", 23: "Wall", 24: "Dresser's grid lock", 25: "Dresser",
    26: "Turkey corner", 27: "Rug", 28: "Behind the turkey", 29: "Key door", 30: "Wall",
    31: "You escaped the harvest hall!", 32: "Final door", 33: "Behind drawer 2: only dust",
    34: "Key door's letter lock", 35: "Drawers", 36: "Wall", 37: "Wall", 38: "Wall",
}
NOTES = {
    4: "Recipe: open the recipe book, stir LEFT, then stir RIGHT.",
    6: "This drawer opens once all six flowers are in bloom.",
    8: "Set every peg: tap each one until it reads SET.",
    16: "Plant the six seeds. Once the pegs are set, make the flowers bloom in seed order 1 to 6 (two taps each).",
    17: "Each doll wants a drum. Bring all three drums first.",
    21: "Light all six candles with a match; the lit candles spell a word.",
    22: "Tap a dial to turn it (A to Z). The word of the six lit candles opens drawer 2.",
    24: "Tap a square to turn it: X, then O. Set the grid as the pattern card shows.",
    26: "Put the three feathers on the turkey's spots.",
    34: "Tap a dial to turn it (A to Z). The word on the turkey's tail opens the key door.",
}

level_children = []


def on(frame, name, symbol, x, y, **kw):
    level_children.append(child(name, symbol, x, y, frames=frame, **kw))


for f, t in TITLES.items():
    on(f, "title", lib.picture("level3.title.f%d" % f, t, 1030, 44, TITLE), 140, 8)
for f, t in NOTES.items():
    on(f, "note", lib.picture("level3.note.f%d" % f, t, 1260, 40, NOTE), 10, 554)

# hub (frame 1)
HUB_LINKS = {
    1: ("Drawers", 10, 62, 160), 2: ("Bowl", 180, 62, 170), 3: ("Side table", 360, 62, 210),
    4: ("Chest", 580, 62, 210), 5: ("Class door", 800, 62, 170), 6: ("Shelf", 980, 62, 90),
    7: ("Cupboard", 1080, 62, 90),
    8: ("Window", 10, 240, 120), 9: ("Basket", 140, 240, 90), 10: ("Crate", 240, 240, 90),
    11: ("Vase", 340, 240, 90), 12: ("Doll shelf", 440, 240, 390), 13: ("Bottles", 840, 240, 330),
    14: ("Corner", 10, 418, 100), 15: ("Showcase", 120, 418, 160), 16: ("Candles", 290, 418, 260),
    17: ("Dresser", 560, 418, 100), 18: ("Turkey", 670, 418, 200), 19: ("Rug", 880, 418, 76),
    20: ("Final door", 966, 418, 134), 21: ("Key door", 1110, 418, 165),
}
for n, (caption, x, y, w) in HUB_LINKS.items():
    on(1, "hit%d" % n, lib.picture("level3.hub.hit%d" % n, caption + " >", w, 32, LINK), x, y)
on(1, "drw", "vgt_990", 15, 100)
on(1, "bowl_mc", "level3.view.bowl", 185, 100)
for i, n in enumerate(range(21, 25)):
    on(1, "stobj%d" % n, "level3.mini.stobj%d" % n, 365 + i % 2 * (MINI_W + 4), 100 + i // 2 * (MINI_H + 4))
on(1, "draw1", "vbgt_825", 585, 100)
on(1, "class_door", "fgbt_818", 805, 98)
on(1, "stobj3", "level3.mini.stobj3", 987, 100)
on(1, "stobj6", "level3.mini.stobj6", 1087, 100)
on(1, "stobj5", "level3.mini.stobj5", 15, 280)
on(1, "stobj13", "level3.mini.stobj13", 15, 330)
on(1, "stobj4", "level3.mini.stobj4", 145, 280)
on(1, "stobj8", "level3.mini.stobj8", 245, 280)
on(1, "stobj7", "level3.mini.stobj7", 345, 280)
for k in range(1, 4):
    on(1, "doll%d_mc" % k, "level3.doll%d" % k, 445 + (k - 1) * 93, 276)
on(1, "draw2", "level3.draw2", 725, 276)
on(1, "draw3", "level3.draw3", 725, 342)
for k in range(1, 7):
    on(1, "bot%d_mc%d" % (k, k), "level3.view.bottle%d" % k, 845 + (k - 1) * 54, 276)
on(1, "showcase_MC", "gfgt_799", 125, 456)
for k in range(1, 7):
    on(1, "candle%d" % k, "level3.view.candle%d" % k, 295 + (k - 1) * 43, 456)
on(1, "turkey", "bgvfvb_851", 675, 456)
on(1, "finaldoor", "level3.view.finaldoor", 968, 456)
on(1, "keydoor", "gfjnghfk_801", 1112, 456)


def spot(frame, name, caption, x, y, w=300, h=56, color=SPOT):
    on(frame, name, lib.picture("level3.f%d.%s" % (frame, name), caption, w, h, color), x, y)


def view_bottles(frame, x, y, step=58, flowers_shown=True):
    """flowers_shown: the scene's entry script sets the flowers' stage."""
    view = "level3.view.bottle%d" if flowers_shown else "level3.view.bottle%d.plain"
    for k in range(1, 7):
        on(frame, "bot%d_mc%d" % (k, k), view % k, x + (k - 1) * step, y)


def take(frame, n, x, y):
    on(frame, "stobj%d" % n, "level3.stobj%d" % n, x, y)


def mini(frame, n, x, y):
    on(frame, "stobj%d" % n, "level3.mini.stobj%d" % n, x, y)


# z1
on(2, "draw1_MC", "xjkxzzaesdwstfg_965", 200, 120)
spot(2, "drawhit1", "open drawer 1", 200, 330, 360)
on(2, "draw2_MC", "xcvdfgvd_967", 720, 120)
spot(2, "pzdrawhit1", "drawer 2's letter lock >", 720, 330, 360, color=LINK)
# z2
on(3, "bow_mc", "ffet_979", 440, 120)
spot(3, "bowl_hit", "use an item on the bowl", 440, 360, 400, 60, TARGET)
mini(3, 13, 150, 200)
mini(3, 5, 1050, 200)
# z3
on(4, "bowl_mc", "ghhfjbvhgf_984", 440, 110)
spot(4, "sphit1", "stir LEFT", 300, 400)
spot(4, "sphit2", "stir RIGHT", 680, 400)
# z4
for i, n in enumerate(range(21, 25)):
    take(5, n, 80 + i * 190, 150)
on(5, "bow_mc", "level3.view.bowl", 950, 300)
spot(5, "bowll", "to the bowl >", 900, 420, 260, color=LINK)
# z5
on(6, "draw1", "fhjhj_988", 60, 100)
on(6, "draw2", "level3.draw2", 60, 300)
spot(6, "drawhit2", "look behind drawer 2 >", 60, 370, 300, 50, LINK)
on(6, "keydoor", "gfjnghfk_801", 400, 100)
on(6, "class_door", "fgbt_818", 600, 100)
view_bottles(6, 800, 100)
# z6
on(7, "class_door", "gffhd_993", 390, 90)
spot(7, "drawhit3", "open the class door", 390, 480, 500, 56)
# z7
on(8, "object", "puzzle3", 190, 180)
# z8 .. z13: one seed each
for frame, n in ((9, 3), (10, 6), (12, 4), (13, 8), (14, 7)):
    take(frame, n, 565, 260)
# z10
take(11, 5, 100, 150)
take(11, 13, 100, 300)
on(11, "bow_mc", "level3.view.bowl", 450, 300)
spot(11, "bowll", "to the bowl >", 420, 420, 260, color=LINK)
for i, n in enumerate(range(21, 25)):
    mini(11, n, 780 + i * (MINI_W + 4), 120)
on(11, "obj_MC", "bgvfvb_851", 800, 300)
# z14
on(15, "draw1", "vbgt_825", 60, 100)
on(15, "draw2", "level3.draw2", 60, 200)
on(15, "draw3", "level3.draw3", 170, 200)
for k in range(1, 4):
    on(15, "doll%d_mc" % k, "level3.doll%d" % k, 350 + (k - 1) * 130, 100)
spot(15, "doll_hit", "to the dolls >", 350, 260, 350, 50, LINK)
view_bottles(15, 850, 100)
# z15
for k in range(1, 7):
    on(16, "bot%d_mc%d" % (k, k), "level3.bottle%d" % k, 75 + (k - 1) * 190, 90)
    spot(16, "bothit%d" % k, "plant in bottle %d" % k, 75 + (k - 1) * 190, 410, 160, 56, TARGET)
# z16
for k in range(1, 4):
    on(17, "doll%d_mc" % k, "level3.doll%d" % k, 250 + (k - 1) * 300, 140)
    spot(17, "doll%d" % k, "give doll %d a drum" % k, 200 + (k - 1) * 300, 330, 200, 60, TARGET)
# z17 (nothing leads here)
on(18, "draw1", "vbgt_825", 60, 100)
view_bottles(18, 300, 100)
on(18, "draw2", "level3.draw2", 60, 200)
for k in range(1, 4):
    on(18, "doll%d_mc" % k, "level3.doll%d" % k, 700 + (k - 1) * 100, 100)
# z18
take(19, 5, 40, 90)
take(19, 13, 40, 190)
mini(19, 7, 40, 290)
on(19, "keydoor", "gfjnghfk_801", 230, 90)
for i, n in enumerate(range(22, 25)):
    mini(19, n, 230 + i % 2 * (MINI_W + 4), 230 + i // 2 * (MINI_H + 4))
on(19, "bow_mc", "vfg_873", 420, 90)
view_bottles(19, 620, 90)
on(19, "draw1", "vbgt_825", 420, 240)
on(19, "draw2", "level3.draw2", 420, 320)
on(19, "draw3", "level3.draw3", 530, 320)
on(19, "obj_MC", "bgvfvb_851", 980, 90)
# z19
on(20, "showcase_MC", "gfdhgfh_1031", 390, 90)
# z20
for k in range(1, 7):
    on(21, "candle%d" % k, CANDLE_CLASSES[k - 1], 75 + (k - 1) * 190, 90)
    spot(21, "chit%d" % k, "light candle %d" % k, 75 + (k - 1) * 190, 360, 150, 56, TARGET)
# z21, z23, z33: the locks (unnamed)
on(22, "", "puzzle4", 175, 200)
on(24, "", "puzzle5", 450, 90)
on(34, "", "puzzle6", 175, 200)
# z24
on(25, "clrdraw", "gvgbf_1043", 390, 90)
spot(25, "pzdrawhit2", "the drawer's grid lock >", 390, 370, 500, 56, LINK)
# z25
take(26, 5, 30, 80)
take(26, 13, 30, 170)
for i, n in enumerate((7, 22, 23, 24)):
    mini(26, n, 30 + i * (MINI_W + 4), 250)
view_bottles(26, 30, 330, flowers_shown=False)
on(26, "obj_MC", "Symbol42_1059", 400, 70)
# The spots are translucent until their feather is placed (the look rule makes
# them opaque), in a purple dark enough for their captions to read so.
for i in range(1, 4):
    spot(26, "h%d" % i, "feather %d spot" % i, 420 + (i - 1) * 140, 420, 120, 56, "#4a2a6a")
    level_children[-1]["alpha"] = 0.8
on(26, "keydoor", "gfjnghfk_801", 870, 70)
on(26, "bow_mc", "vfg_1002", 870, 210)
on(26, "draw1", "vbgt_825", 1060, 210)
on(26, "draw2", "level3.draw2", 1060, 290)
on(26, "draw3", "level3.draw3", 1165, 290)
# z26, z27
take(27, 15, 565, 260)
take(28, 20, 565, 260)
mini(28, 5, 150, 150)
# z28
on(29, "keydoor", "fvf_991", 390, 70)
spot(29, "key_hit", "use an item on the keyhole", 390, 440, 500, 56, TARGET)
# z30: the end
on(31, "levelCompleted3", lib.picture("level3.levelCompleted3", "LEVEL COMPLETE", 500, 120, "#2e8b57"), 390, 240)
# z31
on(32, "finaldoor", "dsfsadg_1068", 390, 70)
spot(32, "final_key", "use an item on the keyhole", 390, 460, 500, 56, TARGET)
# z34
on(35, "draw1_MC", "fgvfg_1081", 60, 120)
on(35, "draw2_MC", "fgvfgcopy_1083", 465, 120)
on(35, "clrdraw", "gvgbf_1072", 870, 120)
spot(35, "dhit1", "to drawers 1 and 2 >", 60, 340, 755, 56, LINK)
spot(35, "dhit2", "to the dresser >", 870, 340, 350, 56, LINK)

level_children += chrome.engine_children(lib, CHROME, [("obj%d" % n, "level3.item.obj%d" % n) for n in range(1, 25)],
                                         ["level3.panel%d" % p for p in range(1, 8)])

SCENE_COLORS = {1: "#2a3440", 31: "#264653"}
lib.add("level3", frames=38, labels=LABELS,
        pictures=[pic("", 1280, 600, SCENE_COLORS.get(f, BG), frames=f) for f in range(1, 39)],
        children=level_children)

lib.write("level3.json")
