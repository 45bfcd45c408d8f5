#!/usr/bin/env python3
"""Writes assets/level2.json: level 2's timeline, its scene clips, puzzles,
inventory bar and examine panels, with placeholder art whose captions tell a
player what each thing is and what the locks want.

usage: python3 tools/assets/make_level2.py [OUT]   (OUT defaults to assets/level2.json)
"""
import chrome
from symbols import Library, child, pic, text

W, H = 1280, 720
OBJ_W, PIC_H, CTRL_H = 118, 72, 36  # a control holds two lines of caption
SLOT_A, SLOT_B = PIC_H + 4, PIC_H + 6 + CTRL_H  # y of the control rows under an object's picture

lib = Library()
VIEW = "#b0a890"  # stand-ins of pick-ups where they cannot be taken: shown, never armed
CHROME = chrome.Chrome("level2", item_x=7000, blocker_alpha=0.5, close_color=chrome.BUTTON)


# --- controls inside scene clips ----------------------------------------------
# One symbol per control; the variants of a clip that share a control share its symbol.

def control(name, caption, color, w, h):
    return lib.picture(name, caption, w, h, color)


def target_sym(n, caption):
    return control(f"level2.target.hitstobj{n}", caption, "#b03a3a", OBJ_W, CTRL_H)


def pickup_sym(n, caption):
    return control(f"level2.pickup.thing{n}", caption, "#e0b030", OBJ_W, CTRL_H)


def button_sym(owner, n, caption, w=OBJ_W, h=CTRL_H):
    return control(f"level2.{owner}.{n}", caption, "#2f5fb0", w, h)


def frame_pictures(captions, color, w=OBJ_W, h=PIC_H):
    """captions: list of (frames, caption)."""
    return [pic(c, w, h, color, frames=f) for f, c in captions]


# --- scene clip classes ----------------------------------------------------------

def snow_pile(cls, armed):
    hint = "snow pile (sweep?)" if armed else "snow pile"
    lib.add(cls, frames=7,
            pictures=frame_pictures([(1, hint), ([2, 6], "sweeping..."), (7, "snow swept away")], "#d8e4ee"),
            children=[child("hitstobj2", target_sym(2, "use item: snow"), 0, SLOT_A, 1),
                      child("thing16", pickup_sym(16, "take: small key"), 0, SLOT_A, 7)])


def bin_clip(cls, with_button):
    kids = [child("hitstobj3", target_sym(3, "use item: lock"), 0, SLOT_A, 1),
            child("thing11", pickup_sym(11, "take: gear"), 0, SLOT_A, 8)]
    if with_button:
        kids.append(child("zss181", button_sym("dusbin", "zss181", "look inside >"), 0, SLOT_B, 8))
    lib.add(cls, frames=8,
            pictures=frame_pictures([(1, "locked bin"), ([2, 7], "unlocking..."), (8, "bin open")], "#607060"),
            children=kids)


def scene_clips():
    snow_pile("Symbol10_260", True)
    snow_pile("edwast_145", False)
    bin_clip("Symbol11_247", True)
    bin_clip("Symbol11copy2_284", False)

    lib.add("Symbol1copy10_139", frames=7, pictures=frame_pictures(
        [(1, "snowman: hat frozen"), ([2, 5], "hat coming off..."),
         (6, "hat off: a broom"), (7, "snowman, no hat")], "#e8eef4"),
        children=[child("hitstobj1", target_sym(1, "use item: hat"), 0, SLOT_A, 1),
                  child("thing15", pickup_sym(15, "take: broom"), 0, SLOT_A, 6)])

    lib.add("Symbol13_156", frames=5, pictures=frame_pictures(
        [(1, "bed blocks the exit"), ([2, 4], "moving the bed..."), (5, "bed moved aside")],
        "#8a6a8a"),
        children=[child("hitstobj11", target_sym(11, "use item: bed"), 0, SLOT_A, 1),
                  child("zss18", button_sym("bed", "zss18", "look under the bed >"), 0, SLOT_A, 5)])

    lib.add("BNBVNN_136", frames=5, pictures=frame_pictures(
        [(1, "clock: gear missing"), ([2, 3], "the clock ticks..."), (4, "cuckoo!"),
         (5, "clock open: a note")], "#a07040"),
        children=[child("hitstobj4", target_sym(4, "use item: clock"), 0, SLOT_A, 1),
                  child("thing13", pickup_sym(13, "take: note"), 0, SLOT_A, 5)])

    lib.add("Symbol24_282", frames=4, pictures=frame_pictures(
        [(1, "EXIT door (locked)"), ([2, 3], "the door opens..."), (4, "the door is open!")], "#704020"),
        children=[child("hitstobj13", target_sym(13, "use the door key"), 0, SLOT_A, 1)])

    lib.add("_35wt34ed7_276", frames=4, pictures=frame_pictures(
        [(1, "lamp without a bulb"), ([2, 3], "the lamp lights up..."), (4, "the lamp is lit")], "#c0b070"),
        children=[child("hitstobj10", target_sym(10, "use item: lamp"), 0, SLOT_A, 1)])

    # The tile-board socket; with the board in, its frame 2 holds the tile puzzle.
    lib.add("fssdyh_269", frames=2, pictures=[
        pic("tile board socket", OBJ_W, PIC_H, "#505860", frames=1),
        pic("", 300, 300, "#505860", frames=2)],
        children=[child("hitstobj5", target_sym(5, "use item: socket"), 0, SLOT_A, 1),
                  child("soll2", "soll2", 10, 10, 2)])

    # Only the shelf's present opens; the one seen from the side table shows no control.
    for cls, opens in (("Symbol1copy11_109", True), ("stegr_253", False)):
        kids = [child("thing9", pickup_sym(9, "take: tile board"), 0, SLOT_A, 2)]
        if opens:
            kids.insert(0, child("zs12", button_sym("box", "zs12", "open the box"), 0, SLOT_A, 1))
        lib.add(cls, frames=3, pictures=frame_pictures(
            [(1, "present (closed)"), (2, "present (open)"), (3, "present (empty)")], "#c04050"),
            children=kids)

    lib.add("Symbol3copy4_78", frames=2, pictures=frame_pictures(
        [(1, "drawer (shut)"), (2, "drawer (open)")], "#8a5a30"),
        children=[child("zs1", button_sym("cr", "zs1", "pull the drawer"), 0, SLOT_A, 1),
                  child("thing5", pickup_sym(5, "take: gold ornament"), 0, SLOT_A, 2)])

    lib.add("Symbol1copy8_107", frames=7, pictures=frame_pictures(
        [(1, "calendar: JAN"), ([2, 3], "turning pages..."), (4, "calendar: JUN"), ([5, 6], "turning pages..."),
         (7, "NOV 26 circled")], "#f0f0e0"),
        children=[child("zs13", button_sym("cal", "zs13", "turn the pages"), 0, SLOT_A, 1),
                  child("zs14", button_sym("cal", "zs14", "turn more pages"), 0, SLOT_A, 4)])

    apples = ["fruit bowl: 5 apples", "fruit bowl: 4 apples", "fruit bowl: 3 apples", "fruit bowl: 2 apples",
              "fruit bowl: 1 apple", "empty bowl: matches!"]
    kids = [child(f"zs{n + 2}", button_sym("friut", f"zs{n + 2}", "lift an apple"), 0, SLOT_A, n)
            for n in range(1, 6)]
    kids.append(child("thing8", pickup_sym(8, "take: matches"), 0, SLOT_A, 6))
    lib.add("Symbol9_142", frames=6, pictures=frame_pictures([(i + 1, c) for i, c in enumerate(apples)], "#c06030"),
            children=kids)

    wood_frames = [(1, "advent box (shut)"), (2, "holder: no candle"),
                   (3, "candle 1 (unlit)"), (4, "lighting 1..."),
                   (5, "1 lit; a 2nd door"), (6, "2nd holder empty"),
                   (7, "candle 2 (unlit)"), (8, "lighting 2..."),
                   (9, "carved: HAPPY"), (10, "open: HAPPY")]
    for cls, with_link in (("Symbol12_148", True), ("awr4edu_287", False)):
        kids = [child("zs15", button_sym("wood", "zs15", "open the lid"), 0, SLOT_A, 1),
                child("hitstobj6", target_sym(6, "place both candles"), 0, SLOT_A, 2),
                child("hitstobj7", target_sym(7, "light candle 1"), 0, SLOT_A, 3),
                child("zs16", button_sym("wood", "zs16", "open 2nd door"), 0, SLOT_A, 5),
                child("hitstobj8", target_sym(8, "place a candle"), 0, SLOT_A, 6),
                child("hitstobj9", target_sym(9, "light candle 2"), 0, SLOT_A, 7),
                child("zs151", button_sym("wood", "zs151", "open the drawer"), 0, SLOT_A, 9),
                child("thing12", pickup_sym(12, "take: light bulb"), 0, SLOT_A, 10)]
        if with_link:
            kids.append(child("zs161", button_sym("wood", "zs161", "look inside >"), 0, SLOT_B, 10))
        lib.add(cls, frames=10, pictures=frame_pictures(wood_frames, "#7a5230"), children=kids)

    lib.add("Symbol7_252", frames=2, pictures=frame_pictures([(1, "tin can"), (2, "tin can (empty)")], "#9aa0a8"),
            children=[child("thing3", pickup_sym(3, "take: red ornament"), 0, SLOT_A, 1)])
    # The can as the hub shows it: the cell's hotspot takes the taps there, so its ornament is only
    # shown, muted like the side table's; the look rule empties it as it empties the can.
    lib.add("level2.view.can", frames=2, pictures=frame_pictures([(1, "tin can"), (2, "tin can (empty)")], "#9aa0a8"),
            children=[child("thing3", control("level2.view.thing3", "red ornament", VIEW, OBJ_W, CTRL_H),
                            0, SLOT_A, 1)])

    lib.add("DFGDFG_113", frames=5, pictures=frame_pictures(
        [(1, "jar (dark, locked)"), ([2, 3], "glass jar"), (4, "jar lit by lamp"),
         (5, "jar open: a letter")], "#90c0d0"),
        children=[child("thing1", pickup_sym(1, "take: letter"), 0, SLOT_A, 5)])

    lib.add("level2.wd.puzz", frames=2, pictures=frame_pictures(
        [(1, "board socket: empty"), (2, "tile board in")], "#505860", OBJ_W, CTRL_H))
    lib.add("Symbol2copy5_208", frames=2, pictures=frame_pictures(
        [(1, "cabinet door (shut)"), (2, "cabinet door open")], "#6a4a2a"),
        children=[child("puzz", "level2.wd.puzz", 0, SLOT_A, 1),
                  child("thing14", pickup_sym(14, "take: note"), 0, SLOT_A, 2)])

    lib.add("Symbol5_92", frames=2, pictures=frame_pictures(
        [(1, "left (locked)"), (2, "left (open)")], "#5a3a20"),
        children=[child("thing10", pickup_sym(10, "take: hammer"), 0, SLOT_A, 2)])
    lib.add("Symbol6_83", frames=2, pictures=frame_pictures(
        [(1, "right (locked)"), (2, "right (open)")], "#5a3a20"),
        children=[child("thing2", pickup_sym(2, "take: gift box"), 0, SLOT_A, 2)])

    lib.add("level2.board.digit", frames=6, pictures=[pic(str(n), 36, CTRL_H, "#fff8e0", frames=n)
                                                     for n in range(1, 7)])
    lib.add("Symbol4_81", frames=2, pictures=frame_pictures(
        [(1, "clue board (locked)"), (2, "open; code was:")], "#405040"),
        children=[child("thing17", pickup_sym(17, "take: door key"), 0, SLOT_A, 2)] +
                 [child(f"n{i}", "level2.board.digit", (i - 1) * 41, SLOT_B, 2) for i in (1, 2, 3)])


# --- mini-puzzles ---------------------------------------------------------------

def wheel(name, captions, w=90, h=90):
    lib.add(name, frames=len(captions),
            pictures=[pic(c, w, h, "#f4ecd8", frames=i + 1) for i, c in enumerate(captions)])


def puzzles():
    letters = [chr(ord("A") + i) for i in range(26)]
    wheel("level2.wheel.letter", letters)
    wheel("level2.wheel.digit10", [str(d) for d in range(10)])
    wheel("level2.wheel.digit6", [str(d) for d in range(1, 7)])
    wheel("level2.soll1.switch", [f"switch: {n}" for n in range(1, 5)], 100, 100)
    wheel("level2.soll2.tile", [str(n) for n in range(1, 17)], 64, 64)

    def lock(cls, parts, step=110, w=None):
        w = w or step * len(parts) + 20
        lib.add(cls, pictures=[pic("", w, 130, "#303840")],
                children=[child(n, s, 20 + i * step, 20) for i, (n, s) in enumerate(parts)])

    lock("soll1", [(f"s{n}", "level2.soll1.switch") for n in range(1, 5)], 120)
    lock("soll3", [(f"l{n}", "level2.wheel.letter") for n in range(1, 4)] +
         [(f"l{n}", "level2.wheel.digit10") for n in (4, 5)])
    lock("soll4", [(f"l{n}", "level2.wheel.letter") for n in range(1, 6)])
    lock("soll5", [(f"l{n}", "level2.wheel.digit6") for n in range(1, 4)])
    lib.add("soll2", pictures=[pic("", 280, 280, "#202830")],
            children=[child(f"r{k}", "level2.soll2.tile", 8 + ((k - 1) % 4) * 68, 8 + ((k - 1) // 4) * 68)
                      for k in range(1, 17)])


# --- inventory bar, panels ---------------------------------------------------------

ITEMS = {1: "letter", 2: "gift box", 3: "red ornament", 4: "blue ornament", 5: "gold ornament",
         6: "green ornament", 7: "candles", 8: "matches", 9: "tile board", 10: "hammer", 11: "gear",
         12: "light bulb", 13: "note", 14: "note", 15: "broom", 16: "small key", 17: "door key"}
ITEM_W, ITEM_H = 160, CHROME.item_height()
# A clue's wheel number follows its caption's second line, "on wheel no."
CLUE_AT = (128, 17)


def inventory():
    lib.add("level2.item.count", text=text(22, "#101010"))
    lib.add("level2.item.order", text=text(26, "#b00000"))
    for n, caption in ITEMS.items():
        if n == 13 or n == 14:
            continue
        pic_sym = f"level2.item.obj{n}"
        if n == 1:
            pic_sym = "waetgcru_171"
            lib.add(pic_sym, frames=2, pictures=[
                pic("letter", ITEM_W, ITEM_H, "#f0e8d0", frames=1),
                pic("letter: digit 6\non wheel no.", ITEM_W, ITEM_H, "#f0e8d0", frames=2)],
                children=[child("txt4", "level2.item.order", *CLUE_AT, 2)])
        else:
            lib.add(pic_sym, pictures=[pic(caption, ITEM_W, ITEM_H, "#e8d8b0")])
        kids = [child(f"obj{n}", pic_sym, 0, 0)]
        if n == 7:
            kids.append(child("txt1", "level2.item.count", 132, 4))
        lib.add(f"level2.item.stobj{n}", children=kids)
    # The two notes carry clues 2 and 3 once taken; their number is their wheel.
    for cls, value, field in (("afvdch_186", 2, "txt2"), ("awtfedh_188", 3, "txt3")):
        lib.add(cls, frames=2, pictures=[
            pic("note", ITEM_W, ITEM_H, "#f8f0c0", frames=1),
            pic(f"note: digit {value}\non wheel no.", ITEM_W, ITEM_H, "#f8f0c0", frames=2)],
            children=[child(field, "level2.item.order", *CLUE_AT, 2)])

    lib.add("level2.panel1.title", pictures=[pic("The letter", 600, 40, "#d0c4a8")])
    lib.add("w5td4u_199", frames=2, pictures=[
        pic("a folded letter", 560, 200, "#fffaf0", frames=1),
        pic("the letter says: digit 6 goes on wheel no.", 560, 200, "#fffaf0", frames=2)],
        children=[child("zs2", button_sym("clue1", "zs2", "unfold the letter", w=220, h=50), 170, 215, 1),
                  text_child("txt1", 500, 150, 2)])
    chrome.panel(lib, CHROME, "level2.panel1", 1, [child("title", "level2.panel1.title", -380, -300),
                                                 child("clue1", "w5td4u_199", -280, -200)])
    lib.add("level2.panel2.title", pictures=[pic("The gift box: two candles inside", 600, 40, "#d0c4a8")])
    lib.add("level2.piece.candle7", pictures=[pic("take: candle", 160, 70, "#fff0a0")])
    lib.add("level2.piece.candle8", pictures=[pic("take: candle", 160, 70, "#fff0a0")])
    chrome.panel(lib, CHROME, "awrfexy_202", 2, [child("title", "level2.panel2.title", -380, -300),
                                               child("thing7", "level2.piece.candle7", -250, -120),
                                               child("thing8", "level2.piece.candle8", 90, -120)])


def text_child(name, x, y, frames):
    return child(name, lib.once("level2.clue.order", text=text(40, "#b00000")), x, y, frames)


# --- the level's timeline ----------------------------------------------------------

SCENES = [  # frame, label, title (a hint where it helps)
    (1, "bg1", ""),
    (2, "zoom1", "Cupboard corner: the cupboard, a wooden cabinet and a bin"),
    (3, "zoom2", "Window sill"),
    (4, "zoom3", "Side table"),
    (5, "zoom4", "The cupboard drawer"),
    (6, "zoom5", "Switch lock: it turns only with the four ornaments in hand"),
    (7, "zoom6", "Cupboard compartments. Scratched on the left door: 3 - 4 - 2 - 2"),
    (8, "zoom7", "Fruit bowl, snowman and clock"),
    (9, "zoom8", "Close to the snowman"),
    (10, "zoom9", "By the bed"),
    (11, "zoom10", "Beside the cabinet"),
    (12, "zoom11", "Inside the clock case"),
    (13, "zoom12", "The cuckoo clock"),
    (14, "zoom13", "The shelf"),
    (15, "zoom14", "Behind the cabinet. Tap two tiles to swap them; "
                   "put tiles 2 to 12, 14 and 15 in place, in rows from the top left"),
    (16, "zoom15", "The wooden cabinet"),
    (17, "zoom16", "Under the side table"),
    (18, "zoom17", "Lock of the right compartment: three letters and two digits (a date?)"),
    (19, "zoom18", "Right compartment of the cupboard"),
    (20, "zoom19", "The advent box"),
    (21, "zoom20", "Word lock of the glass jar: five letters"),
    (22, "zoom21", "The glass jar"),
    (23, "zoom22", "Clue board lock: on each wheel, the digit of the clue that names that wheel"),
    (24, "zoom23", "The clue board"),
    (25, "zoom24", "The exit"),
    (26, "zoom25", "Under the bed. Scribbled: 'found a clue? its number is its wheel'"),
    (27, "zoom26", "Inside the bin"),
    (28, "zoom27", "Inside the advent box"),
]

CUP = {  # cup variants: the compartments and drawers each scene shows
    "all": ["cu1", "cu2", "cr", "cn"],
    "drawer": ["cr"],
    "doors": ["cu1", "cu2"],
    "zoom7": ["cu1", "cu2", "cr"],
    "board": ["cn"],
}
CUP_CLASS = {"cu1": "Symbol5_92", "cu2": "Symbol6_83", "cr": "Symbol3copy4_78", "cn": "Symbol4_81"}
OBJ_H = SLOT_B + CTRL_H  # an object with both control rows


def containers():
    for variant, parts in CUP.items():
        kids = [child(p, CUP_CLASS[p], (i % 2) * (OBJ_W + 4), (i // 2) * (OBJ_H + 4)) for i, p in enumerate(parts)]
        lib.add(f"level2.cup.{variant}", children=kids)
    lib.add("level2.glass", children=[child("num", "DFGDFG_113", 0, 0)])
    lib.add("level2.woodcup", children=[child("wd", "Symbol2copy5_208", 0, 0)])


ZOOM_CAPTIONS = {
    "zss1": "look at the wooden cabinet >", "zss2": "look beside the cabinet >", "zss3": "look under the table >",
    "zss4": "look at the switch lock >", "zss5": "go closer to the snowman >", "zss41": "look at the exit >",
    "zss411": "look at the glass jar >", "zss51": "look inside the clock >", "zss6": "look behind the cabinet >",
    "zss7": "look at the letter lock >", "zss8": "look at the word lock >", "zss9": "look at the clue board lock >",
}

# Scene objects per close-up (instance, symbol); the hub is laid out apart.
CLOSE_UPS = {
    "zoom1": [("cup", "level2.cup.all"), ("woodcup", "level2.woodcup"), ("dusbin", "Symbol11copy2_284")],
    "zoom2": [("can", "Symbol7_252")],
    "zoom3": [("box", "stegr_253"), ("cal", "Symbol1copy8_107")],
    "zoom4": [("cup", "level2.cup.drawer")],
    "zoom5": [("soll1", "soll1")],
    "zoom6": [("cup", "level2.cup.doors")],
    "zoom7": [("cup", "level2.cup.zoom7"), ("friut", "Symbol9_142"), ("man", "Symbol1copy10_139"),
              ("place", "BNBVNN_136")],
    "zoom8": [("friut", "Symbol9_142"), ("man", "Symbol1copy10_139")],
    "zoom9": [("can", "Symbol7_252"), ("glass", "level2.glass"), ("dust", "Symbol10_260"),
              ("bed", "Symbol13_156")],
    "zoom10": [("woodcup", "level2.woodcup"), ("dusbin", "Symbol11_247")],
    "zoom11": [("place", "BNBVNN_136")],
    "zoom12": [("place", "BNBVNN_136")],
    "zoom13": [("box", "Symbol1copy11_109"), ("cal", "Symbol1copy8_107")],
    "zoom14": [("puzz", "fssdyh_269")],
    "zoom15": [("woodcup", "level2.woodcup")],
    "zoom16": [("box", "stegr_253"), ("cal", "Symbol1copy8_107")],
    "zoom17": [("soll3", "soll3")],
    "zoom18": [("cup", "level2.cup.doors")],
    "zoom19": [("wood", "Symbol12_148")],
    "zoom20": [("numm", "_35wt34ed7_276"), ("soll4", "soll4")],
    "zoom21": [("can", "Symbol7_252"), ("glass", "level2.glass")],
    "zoom22": [("soll5", "soll5")],
    "zoom23": [("cup", "level2.cup.board")],
    "zoom24": [("can", "Symbol7_252"), ("glass", "level2.glass"), ("bed", "Symbol13_156"),
               ("fdoor", "Symbol24_282")],
    "zoom25": [],
    "zoom26": [("dusbin", "Symbol11copy2_284")],
    "zoom27": [("wood", "awr4edu_287")],
}
ZOOM_BUTTONS = {
    "zoom1": ["zss1", "zss2"], "zoom3": ["zss3"], "zoom6": ["zss4"], "zoom7": ["zss5"],
    "zoom9": ["zss41", "zss411"], "zoom12": ["zss51"], "zoom15": ["zss6"], "zoom18": ["zss7"],
    "zoom21": ["zss8"], "zoom23": ["zss9"],
}
WIDTH = {"level2.cup.all": 2 * OBJ_W + 4, "level2.cup.doors": 2 * OBJ_W + 4, "level2.cup.zoom7": 2 * OBJ_W + 4,
         "soll1": 500, "soll3": 570, "soll4": 570, "soll5": 350, "fssdyh_269": 300}

HUB_CELLS = [  # hotspot, column, row, rows spanned, title, scene objects (instance, symbol, x, y in the cell)
    (1, 0, 0, 2, "Cupboard", [("cup", "level2.cup.all", 4, 0)]),
    (4, 0, 2, 1, "Cupboard drawer", []),
    (2, 1, 0, 1, "Window sill", [("can", "level2.view.can", 65, 0)]),
    (3, 1, 1, 1, "Side table", [("thing4", "level2.view.thing4", 4, 30), ("thing6", "level2.view.thing6", 126, 30)]),
    (5, 1, 2, 1, "Cupboard compartments", []),
    (6, 2, 0, 1, "Fruit bowl and snowman", [("friut", "Symbol9_142", 4, 0), ("man", "Symbol1copy10_139", 126, 0)]),
    (7, 2, 1, 1, "By the bed", [("dust", "edwast_145", 4, 0), ("bed", "Symbol13_156", 126, 0)]),
    (8, 2, 2, 1, "Cuckoo clock", [("place", "BNBVNN_136", 65, 0)]),
    (9, 3, 0, 1, "Shelf", [("box", "stegr_253", 4, 0), ("cal", "Symbol1copy8_107", 126, 0)]),
    (10, 3, 1, 1, "Advent box", [("wood", "awr4edu_287", 65, 0)]),
    (11, 3, 2, 1, "Glass jar", [("glass", "level2.glass", 65, 0)]),
    (12, 4, 0, 1, "Clue board", []),
    (13, 4, 1, 1, "Exit door", [("fdoor", "Symbol24_282", 65, 0)]),
    (14, 4, 2, 1, "Right compartment", []),
]
CELL_W, CELL_H, CELL_X0, CELL_Y0, CELL_DX, CELL_DY = 248, 170, 10, 75, 254, 175


def level_timeline():
    kids = []
    labels = {label: frame for frame, label, _ in SCENES}

    # The ornaments are taken at the side table; elsewhere a muted stand-in shows them.
    for n, caption in ((4, "blue ornament"), (6, "green ornament")):
        lib.add(f"level2.pickup.thing{n}", pictures=[pic(caption, OBJ_W, CTRL_H, "#e0b030")])
        lib.add(f"level2.view.thing{n}", pictures=[pic(caption, OBJ_W, CTRL_H, VIEW)])

    # Hub: a titled cell per hotspot with the objects it leads to; the
    # hotspot lies over the whole cell, invisible, and takes the taps.
    lib.add("level2.title.bg1", pictures=[pic("Living room: find the way out. Tap a place to look closer.", 1000, 50, "#203040")])
    kids.append(child("title", "level2.title.bg1", 140, 12, 1))
    hotspots = []
    for hit, col, row, rows, title, objects in HUB_CELLS:
        x, y = CELL_X0 + col * CELL_DX, CELL_Y0 + row * CELL_DY
        h = CELL_H * rows + (rows - 1) * (CELL_DY - CELL_H)
        lib.add(f"level2.bg1.cell{hit}", pictures=[pic("", CELL_W, h, "#2a3a4a")])
        lib.add(f"level2.bg1.title{hit}", pictures=[pic(title + " >", CELL_W, 22, "#405a70")])
        kids.append(child(f"cell{hit}", f"level2.bg1.cell{hit}", x, y, 1))
        kids.append(child(f"celltitle{hit}", f"level2.bg1.title{hit}", x, y, 1))
        for name, sym, ox, oy in objects:
            kids.append(child(name, sym, x + ox, y + 26 + oy, 1))
        lib.add(f"level2.bg1.hit{hit}", pictures=[pic(title, CELL_W, h, "#ffffff")])
        hotspots.append(child(f"hit{hit}", f"level2.bg1.hit{hit}", x, y, 1, alpha=0))
    kids.extend(hotspots)

    for frame, label, title in SCENES[1:]:
        lib.add(f"level2.title.{label}", pictures=[pic(title, 1000, 50, "#203040")])
        kids.append(child("title", f"level2.title.{label}", 140, 12, frame))
        x = 150
        for name, sym in CLOSE_UPS[label]:
            kids.append(child(name, sym, x, 110, frame))
            x += WIDTH.get(sym, OBJ_W) + 60
        if label == "zoom3":
            kids.append(child("thing4", "level2.pickup.thing4", 150, 330, frame))
            kids.append(child("thing6", "level2.pickup.thing6", 330, 330, frame))
        if label == "zoom16":
            kids.append(child("thing6", "level2.view.thing6", 150, 330, frame))
        bx = 150
        for z in ZOOM_BUTTONS.get(label, []):
            sym = lib.picture(f"level2.zoom.{z}", ZOOM_CAPTIONS[z], 260, 50, "#2f5fb0")
            kids.append(child(z, sym, bx, 480, frame))
            bx += 300

    bar_items = [(f"stobj{n}", {13: "afvdch_186", 14: "awtfedh_188"}.get(n, f"level2.item.stobj{n}")) for n in ITEMS]
    kids += chrome.engine_children(lib, CHROME, bar_items, ["level2.panel1", "awrfexy_202"])
    lib.add("level2", frames=len(SCENES), labels=labels,
            pictures=[pic("", W, H, "#1c2630" if f == 1 else "#2a2620", frames=f) for f, _, _ in SCENES],
            children=kids)


def main():
    scene_clips()
    puzzles()
    containers()
    inventory()
    level_timeline()
    lib.write("level2.json")


if __name__ == "__main__":
    main()
