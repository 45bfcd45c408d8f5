#!/usr/bin/env python3
"""Writes assets/level4.json: level 4's timeline, scene clips, panels, inventory
and placeholder art.

usage: python3 tools/assets/make_level4.py [OUT]   (OUT defaults to assets/level4.json)
"""
import chrome
from symbols import Library, child, pic, staged, text

lib = Library()
CHROME = chrome.Chrome("level4", bar_at=(150, 300), bar_size=(980, 110), slot_x=10, slot_step=195,
                       blocker_alpha=0.35, arrow_size=(120, 90), prev_at=(15, 615), next_at=(1145, 615),
                       panel_size=(800, 560), panel_top=-300,
                       close_color="#803030", close_at=(290, -295))


LABELS = {}


def label(caption, w, h=40, color="#22262c"):
    """A plain caption strip, for texts a picture underneath would hide."""
    key = (caption, w, h, color)
    if key not in LABELS:
        LABELS[key] = lib.picture(f"level4.label.{len(LABELS) + 1}", caption, w, h, color)
    return LABELS[key]


ITEMS = {
    1: "greeting card", 2: "snow globe", 3: "marble maze", 4: "gift box", 5: "ornament tin",
    6: "toolbox", 7: "parcel", 8: "music box", 9: "folded letter", 10: "wooden box",
    11: "brass star", 12: "brass moon", 13: "pocket knife", 14: "scissors", 15: "small key",
    16: "door key", 17: "oil flask", 18: "matches", 19: "tin opener", 20: "candles", 21: "lamp oil",
}

PICKUP_COLOR = "#e0b030"
BUTTON_COLOR = "#2f5fb0"
TARGET_COLOR = "#b03a3a"
CLIP_COLOR = "#6b4a2b"
VIEW_COLOR = "#5a4a3a"


def pickup(n):
    return lib.add(f"level4.pickup.thing{n}", pictures=[pic("take: " + ITEMS[n], 150, 40, PICKUP_COLOR)])


for n in list(range(1, 20)) + [21]:
    pickup(n)
lib.add("level4.piece.candle", pictures=[pic("take: candle", 110, 40, PICKUP_COLOR)])


def button(name, caption, w=240):
    return lib.add(f"level4.button.{name}", pictures=[pic(caption, w, 44, BUTTON_COLOR)])


def target(n, caption="use an item here", w=180):
    return lib.add(f"level4.target.hitstobj{n}", pictures=[pic(caption, w, 40, TARGET_COLOR)])


# --- scene clips ---------------------------------------------------------------

def clip(name, captions, w, h, children, color=CLIP_COLOR):
    return lib.staged(name, captions, w, h, color, children)


# reveal clips on item targets
clip("Symbol20copy_682", ["sealed tin (it needs a tin opener)", "opening the tin...", "opening the tin...",
                          "tin open"], 260, 200,
     [child("hitstobj1", target(1, "use an item on the tin", 220), 20, 150, 1),
      child("thing18", "level4.pickup.thing18", 50, 80, 4)])
clip("trrecu_766", ["the sack, tied tight with string", "cutting the string...", "cutting the string...",
                    "the string gives...", "the sack is open"], 420, 300,
     [child("hitstobj2", target(2, "use an item on the string", 240), 90, 240, 1)])
clip("e6yt4dri_773", ["drawer 1's lock: a small keyhole", "turning the key...", "drawer 1 unlocked"], 360, 260,
     [child("hitstobj3", target(3, "use an item on the keyhole", 240), 60, 200, 1)])
clip("hghbgbhcopy_672", ["stocking, sewn shut", "cutting the seam...", "cutting the seam...", "cutting the seam...",
                         "the seam is cut", "stocking open", "stocking open"], 300, 320,
     [child("hitstobj4", target(4, "use an item on the seam", 240), 30, 260, 1),
      child("thing7", "level4.pickup.thing7", 70, 140, 7)])
clip("Symbol15copy_786", ["front door lock: an empty keyhole", "the key is in: turn the handle", "turning...",
                          "turning...", "turning...", "the lock is open"], 420, 300,
     [child("hitstobj5", target(5, "use an item on the keyhole", 240), 90, 240, 1),
      child("zs111", button("zs111", "turn the handle"), 90, 180, 2)])
clip("Symbol15copy_677", ["front door (locked)", "front door", "front door", "front door", "front door",
                          "front door unlocked: open it!", "the door opens..."], 360, 460,
     [child("zs112", button("zs112", "open the door (handle)"), 60, 300, 6)], color="#7a3b2a")

# views sent to a frame by the entry scripts
clip("Symbol1copy14_670", ["sack on the armchair, tied with string", "sack", "sack", "sack", "sack",
                           "sack (cut open)"], 300, 220,
     [child("thing12", "level4.pickup.thing12", 70, 120, 6)])
clip("Symbol5copy3_769", ["drawer 1 (locked)", "drawer 1 (locked)", "drawer 1 (locked)", "drawer 1 (open)"],
     180, 200, [child("thing2", "level4.pickup.thing2", 15, 110, 4)])

# clips opened by their own button
clip("Symbol9_650", ["side-table drawer (closed)", "side-table drawer (open)", "side-table drawer (empty)"],
     300, 200,
     [child("zs1", button("zs1", "open the drawer"), 30, 140, 1),
      child("thing10", "level4.pickup.thing10", 70, 80, 2)])
clip("bnbvncopy2_643", ["candle box (closed)", "candle box (open): five candles"], 640, 220,
     [child("zs2", button("zs2", "open the candle box"), 200, 150, 1)]
     + [child(f"thing{20 + i}", "level4.piece.candle", 15 + 125 * i, 150, 2) for i in range(5)])
clip("Symbol6copy6_614", ["drawer 2 (closed)", "drawer 2 (open)"], 180, 200,
     [child("zs3", button("zs3", "open", 150), 15, 140, 1),
      child("thing6", "level4.pickup.thing6", 15, 90, 2)])

# puzzle boxes (Symbol8copy3_771, the cupboard, is shared with level 1's assets)
clip("Symbol2copy9_596", ["bell box (locked)", "bell box (open)"], 180, 200,
     [child("thing5", "level4.pickup.thing5", 15, 110, 2)])
clip("Symbol17copy_577", ["drawer 3 (colour lock)", "drawer 3 (open)"], 180, 200,
     [child("thing14", "level4.pickup.thing14", 15, 110, 2)])
clip("Symbol11copy3_560", ["number box (locked)", "number box (open)"], 180, 200,
     [child("thing16", "level4.pickup.thing16", 15, 110, 2)])

# containers that hold the drawers and compartments. A scene's entry script
# sets the frame of only some of them; the others are shown through a plain
# picture of their own whose caption claims no state (a real box would stay
# on its "(locked)" frame after it was opened).
DRESSER = [("cu1", "Symbol5copy3_769", "drawer 1", 15), ("cu2", "Symbol6copy6_614", "drawer 2", 210),
           ("cu3", "Symbol17copy_577", "drawer 3", 405)]
CHEST = [("cu1", "Symbol2copy9_596", "bell box", 15), ("cu2", "Symbol11copy3_560", "number box", 205)]
for _, _, caption, _ in DRESSER + CHEST:
    lib.add(f"level4.view.{caption.replace(' ', '')}", pictures=[pic(caption, 180, 200, CLIP_COLOR)])


def container(name, caption, w, boxes, shown):
    """A container whose boxes in `shown` are the real clips, the rest views."""
    kids = [child("label", label(caption, w, 40, "#4a3520"), 0, 2)]
    for inst, cls, box_caption, x in boxes:
        kids.append(child(inst, cls if inst in shown else f"level4.view.{box_caption.replace(' ', '')}", x, 45))
    return lib.add(name, pictures=[pic("", w, 260, "#4a3520")], children=kids)


def dresser(*shown):
    name = "level4.cup" + "".join("." + s for s in shown if len(shown) < 3)
    if name not in lib:
        container(name, "dresser: three drawers", 600, DRESSER, shown)
    return name


def chest(*shown):
    name = "level4.cup3" + "".join("." + s for s in shown if len(shown) < 2)
    if name not in lib:
        container(name, "chest: bell box and number box", 400, CHEST, shown)
    return name


# glasses and stands
GLASSES = [("kjl_669", 6, 5), ("nmh_668", 9, 4), ("ghjcopy_667", 12, 1), ("qwd_663", 15, 2), ("Symbol89_666", 18, 3)]
ROMAN = ["I", "II", "III", "IV", "V"]
for i, (cls, t, clue) in enumerate(GLASSES):
    r = ROMAN[i]
    clip(cls, [f"lantern {r} (empty)"] + [f"lantern {r}: filling with oil..."] * 5
         + [f"lantern {r} filled", f"lantern {r} LIT: it shows {clue}"], 190, 150,
         [child(f"hitstobj{t}", target(t, "use an item here", 170), 10, 105, 1)], color="#6a7a8a")
STANDS = [("Symbol12copy2_655", 7, 8), ("_5ewted_779", 10, 11), ("d6ryrvtu_780", 13, 14), ("e6yrci_781", 16, 17),
          ("ytrtvik_782", 19, 20)]
for i, (cls, a, b) in enumerate(STANDS):
    r = ROMAN[i]
    clip(cls, [f"stand {r} (no candle)", f"stand {r} with a candle", "lighting...", "lighting...", "lighting...",
               f"stand {r}: candle lit"], 190, 120,
         [child(f"hitstobj{a}", target(a, "use an item here", 170), 10, 75, 1),
          child(f"hitstobj{b}", target(b, "use an item here", 170), 10, 75, 2)], color="#7a6a4a")

# --- panel contents --------------------------------------------------------------
PC = "#8a7a5a"


def content(cls, captions, children):
    return clip(cls, captions, 720, 330, children, color=PC)


content("Symbol2copy10_618",
        ["snow globe: the snow sits at the top",
         "snow globe: the snow drifts down...", "snow globe: more snow falls...", "snow globe: the base creaks...",
         "snow globe: the base has opened"],
        [child("zs4", button("zs4", "shake it"), 240, 270, 1),
         child("thing8", "level4.pickup.thing8", 280, 200, 5)])
content("Symbol1copy21_625",
        ["marble maze: the marble is at the start",
         "marble maze: the marble rolls...", "marble maze: halfway...", "marble maze: nearly there...",
         "marble maze solved: a little drawer popped out"],
        [child("zs5", button("zs5", "push the marble"), 240, 270, 1),
         child("thing15", "level4.pickup.thing15", 280, 200, 5)])
content("awrexy_742",
        ["gift box, tied with a ribbon", "gift box: the ribbon is off", "gift box", "gift box",
         "gift box: the lid is off"],
        [child("zs6", button("zs6", "untie the ribbon"), 240, 270, 1),
         child("zs7", button("zs7", "lift the lid"), 240, 270, 2),
         child("thing1", "level4.pickup.thing1", 280, 200, 5)])
content("vfcgfdcopy_607",
        ["ornament tin, lid shut",
         "ornament tin open: something is stuck inside",
         "ornament tin: it slides out a little...", "ornament tin: further...", "ornament tin: nearly out...",
         "ornament tin: a folded letter fell out"],
        [child("zs8", button("zs8", "open the lid"), 240, 270, 1),
         child("zs9", button("zs9", "pull it out"), 240, 270, 2),
         child("thing9", "level4.pickup.thing9", 280, 200, 6)])
content("Symbol1copy23_747",
        ["toolbox: four latches shut", "toolbox: one latch open", "toolbox: two latches open",
         "toolbox: three latches open", "toolbox: open"],
        [child(f"zs{11 + i}", button(f"zs{11 + i}", f"open latch {i + 1}"), 240, 270, i + 1) for i in range(4)]
        + [child("thing19", "level4.pickup.thing19", 280, 200, 5)])
content("Symbol1copy16_674",
        ["parcel in wrapping paper", "parcel: paper torn off, a box", "parcel: the box is open, tissue inside",
         "parcel: under the tissue"],
        [child("zs15", button("zs15", "tear the paper"), 240, 270, 1),
         child("zs16", button("zs16", "open the box"), 240, 270, 2),
         child("zs17", button("zs17", "lift the tissue"), 240, 270, 3),
         child("thing17", "level4.pickup.thing17", 280, 200, 4)])
content("Symbol1copy22_620",
        ["music box, not wound up", "music box", "it plays: ding-ding-ding, ding-ding-ding, ding-ding"],
        [child("zs18", button("zs18", "wind the crank"), 240, 270, 1)])
content("bgvfcopy2_611",
        ["folded letter", "letter, half unfolded", "letter, nearly unfolded",
         "letter: 'star and moon, then GREEN - BLUE - GREEN'"],
        [child("zs19", button("zs19", "unfold"), 240, 270, 1),
         child("zs20", button("zs20", "unfold again"), 240, 270, 2),
         child("zs21", button("zs21", "unfold the last fold"), 240, 270, 3)])
content("Symbol1copy17_652",
        ["wooden box, latched", "wooden box: latch open", "wooden box", "wooden box: lid up"],
        [child("zs22", button("zs22", "open the latch"), 240, 270, 1),
         child("zs23", button("zs23", "lift the lid"), 240, 270, 2),
         child("thing13", "level4.pickup.thing13", 280, 200, 4)])
content("Symbol21copy2_760",
        ["oil flask, the cap screwed on", "unscrewing the cap...", "oil flask: the cap is off"],
        [child("zs233", button("zs233", "unscrew the cap"), 240, 270, 1),
         child("thing21", "level4.pickup.thing21", 280, 200, 3)])

# --- examine panels ---------------------------------------------------------------
PANELS = [
    (1, 1, "greeting card: 'Have a HAPPY holiday!'", None, None),
    (2, 2, "examining: snow globe", "pumb", "Symbol2copy10_618"),
    (3, 3, "examining: marble maze", "cap", "Symbol1copy21_625"),
    (4, 4, "examining: gift box", "gift", "awrexy_742"),
    (5, 5, "examining: ornament tin", "sh", "vfcgfdcopy_607"),
    (6, 6, "examining: toolbox", "tools", "Symbol1copy23_747"),
    (7, 7, "examining: parcel", "wrap", "Symbol1copy16_674"),
    (8, 8, "examining: music box", "tune", "Symbol1copy22_620"),
    (9, 9, "examining: folded letter", "note", "bgvfcopy2_611"),
    (10, 10, "examining: wooden box", "chest", "Symbol1copy17_652"),
    (11, 17, "examining: oil flask", "flask", "Symbol21copy2_760"),
]
TILT_HINTS = {
    2: "tilt the device (left/right arrow keys) to shake the snow down, or press the button",
    3: "tilt the device (left/right arrow keys) to roll the marble, or press the button",
    5: "open the lid, then tilt the device (left/right arrow keys), or press the button",
}
for panel, item, caption, inst, cls in PANELS:
    kids = []
    if inst:
        kids.append(child(inst, cls, -360, -230))
    if panel in TILT_HINTS:
        kids.append(child("hint", label(TILT_HINTS[panel], 720, 44, "#5a4a3a"), -360, 120))
    chrome.panel(lib, CHROME, f"level4.panel{panel}", panel, kids, caption)

# --- inventory ------------------------------------------------------------------------
OBJ = {
    2: {1: "snow globe", 5: "snow globe (base open)"},
    3: {1: "marble maze", 5: "marble maze (solved)"},
    4: {1: "gift box", 2: "gift box (no ribbon)", 5: "gift box (empty)"},
    5: {1: "ornament tin", 2: "ornament tin (open)", 6: "ornament tin (empty)"},
    6: {1: "toolbox", 2: "toolbox (1 latch open)", 3: "toolbox (2 latches open)", 4: "toolbox (3 latches open)",
        7: "toolbox (empty)"},
    7: {1: "parcel", 2: "parcel (unwrapped)", 3: "parcel (box open)", 4: "parcel (empty)"},
    8: {1: "music box", 3: "music box: 3, 3, 2 dings"},
    9: {1: "folded letter", 2: "letter (half open)", 3: "letter (nearly open)", 4: "letter: green blue green"},
    10: {1: "wooden box", 2: "wooden box (latch open)", 4: "wooden box (empty)"},
    17: {1: "oil flask", 2: "oil flask (open)"},
}
ITEM_W, ITEM_H, ITEM_COLOR = 180, CHROME.item_height(), "#c8a040"
for n in range(1, 22):
    name = f"level4.item.{n}"
    if n in OBJ:
        steps = OBJ[n]
        last = max(steps)
        caps, cur = [], None
        for f in range(1, last + 1):
            cur = steps.get(f, cur)
            caps.append(cur)
        obj = lib.add(f"level4.item.{n}.obj", frames=last, pictures=staged(caps, ITEM_W, ITEM_H, ITEM_COLOR))
        lib.add(name, children=[child(f"obj{n}", obj, 0, 0)])
    elif n == 20:
        count = lib.add("level4.item.20.count", text=text(24, "#101010", "0"))
        lib.add(name, pictures=[pic("candles", ITEM_W, ITEM_H, ITEM_COLOR)], children=[child("txt1", count, 140, 5)])
    else:
        lib.add(name, pictures=[pic(ITEMS[n], ITEM_W, ITEM_H, ITEM_COLOR)])

# --- hub ------------------------------------------------------------------------------
def view(name, captions, w, h, children=None):
    return lib.staged(name, captions, w, h, VIEW_COLOR, children)


HUB_LINKS = {
    1: "toy shelf", 2: "letter-lock cupboard", 3: "side table", 4: "armchair", 5: "fireplace",
    6: "colour-lock dresser", 7: "dresser", 8: "bell-lock chest", 9: "window seat", 10: "lantern table",
    11: "dresser top", 12: "number-lock cabinet", 13: "front door", 14: "shelf by the door",
}
for n, c in HUB_LINKS.items():
    lib.add(f"level4.bg1.hit{n}", pictures=[pic("> " + c, 290, 32, BUTTON_COLOR)])

view("level4.view.cup2", ["cupboard (locked)", "cupboard (open)"], 140, 60)
view("level4.view.box", ["drawer (closed)", "drawer (open)", "drawer (empty)"], 140, 60)
view("level4.view.can", ["sealed tin", "tin", "tin", "tin (open)"], 140, 60)
view("level4.view.bag", ["sack (tied)", "sack", "sack", "sack", "sack", "sack (open)"], 140, 60)
view("level4.view.cu1", ["drawer 1 (locked)", "drawer 1", "drawer 1", "drawer 1 (open)"], 90, 60)
view("level4.view.cu2", ["drawer 2 (closed)", "drawer 2 (open)"], 90, 60)
view("level4.view.cu3", ["drawer 3 (locked)", "drawer 3 (open)"], 90, 60)
view("level4.view.cup", [""], 290, 80,
     [child("cu1", "level4.view.cu1", 5, 15), child("cu2", "level4.view.cu2", 100, 15),
      child("cu3", "level4.view.cu3", 195, 15)])
view("level4.view.c3u1", ["bell box (locked)", "bell box (open)"], 135, 60)
view("level4.view.c3u2", ["number box (locked)", "number box (open)"], 135, 60)
view("level4.view.cup3", [""], 290, 80,
     [child("cu1", "level4.view.c3u1", 5, 15), child("cu2", "level4.view.c3u2", 150, 15)])
view("level4.view.bag2", ["stocking (sewn shut)", "stocking", "stocking", "stocking", "stocking", "stocking",
                          "stocking (open)"], 140, 60)
view("level4.view.box1", ["candle box (closed)", "candle box (open)"], 140, 60)
view("level4.view.fdoor", ["front door (locked)", "front door", "front door", "front door", "front door",
                           "front door (unlocked)"], 140, 60)
for i in range(5):
    r = ROMAN[i]
    view(f"level4.view.glass{i + 1}", [f"lantern {r}"] + [f"lantern {r}"] * 5
         + [f"lantern {r} (filled)", f"lantern {r} LIT: {GLASSES[i][2]}"], 110, 40)
    view(f"level4.view.stand{i + 1}", [f"stand {r}", f"stand {r} (candle)"] + [f"stand {r}"] * 3
         + [f"stand {r} (lit)"], 110, 40)

# hub cells: (link, x, y)
CELLS = {1: (10, 80), 2: (325, 80), 3: (640, 80), 4: (955, 80),
         5: (10, 205), 6: (325, 205), 7: (640, 205), 8: (955, 205),
         9: (10, 330), 11: (325, 330), 12: (640, 330),
         10: (10, 455), 13: (640, 455), 14: (955, 455)}
hub = []
for n, (x, y) in CELLS.items():
    hub.append(child(f"hit{n}", f"level4.bg1.hit{n}", x, y, 1))


def at(cell, dx, dy):
    x, y = CELLS[cell]
    return x + dx, y + dy


hub += [
    child("thing4", view("level4.view.thing4", ["gift box (on the shelf)"], 200, 40), *at(1, 0, 45), 1),
    child("cup2", "level4.view.cup2", *at(2, 0, 40), 1),
    child("box", "level4.view.box", *at(3, 0, 40), 1),
    child("can", "level4.view.can", *at(3, 150, 40), 1),
    child("bag", "level4.view.bag", *at(4, 0, 40), 1),
    child("thing11", view("level4.view.thing11", ["brass star (on the mantel)"], 220, 40), *at(5, 0, 45), 1),
    child("cup", "level4.view.cup", *at(7, 0, 38), 1),
    child("cup3", "level4.view.cup3", *at(8, 0, 38), 1),
    child("bag2", "level4.view.bag2", *at(9, 0, 40), 1),
    child("fdoor", "level4.view.fdoor", *at(13, 0, 40), 1),
    child("box1", "level4.view.box1", *at(14, 0, 40), 1),
]
for i in range(5):
    hub.append(child(f"glass{i + 1}", f"level4.view.glass{i + 1}", *at(10, 120 * i, 38), 1))
    hub.append(child(f"stand{i + 1}", f"level4.view.stand{i + 1}", *at(10, 120 * i, 82), 1))

# --- close-ups -----------------------------------------------------------------------
ZSS = {1: "look at the letter lock", 2: "look closer at the sack", 3: "look at the colour lock",
       4: "look at drawer 1's lock", 5: "look at the bell lock", 6: "look at the number lock",
       7: "look at the door lock"}
for n, c in ZSS.items():
    lib.add(f"level4.zss{n}", pictures=[pic(c, 300, 44, BUTTON_COLOR)])


def zss(n, frame, x=490, y=530):
    return child(f"zss{n}", f"level4.zss{n}", x, y, frame)


# the mini-puzzles
LETTERS = [chr(ord("A") + i) for i in range(26)]
lib.add("level4.solu1.wheel", frames=26, pictures=staged(LETTERS, 120, 120, "#304060"))
lib.add("solu1", pictures=[pic("", 780, 240, "#203040")],
        children=[child("label", label("letter lock: press a wheel to turn it", 780, 40, "#203040"), 0, 20)] + [child(f"s{i + 1}", "level4.solu1.wheel", 30 + 150 * i, 90) for i in range(5)])
lib.add("level4.solu2.wheel", frames=3,
        pictures=[pic(c, 150, 120, color, frames=i + 1)
                  for i, (c, color) in enumerate([("red", "#b03030"), ("green", "#2f8a3a"), ("blue", "#2f55c0")])])
lib.add("solu2", pictures=[pic("", 560, 240, "#203040")],
        children=[child("label", label("colour lock: press a wheel to turn it", 560, 40, "#203040"), 0, 20)] + [child(f"s{i + 1}", "level4.solu2.wheel", 20 + 180 * i, 90) for i in range(3)])
lib.add("level4.solu3.wheel", frames=3, pictures=staged(["1 bell", "2 bells", "3 bells"], 150, 120, "#304060"))
lib.add("solu3", pictures=[pic("", 560, 240, "#203040")],
        children=[child("label", label("bell lock: press a wheel to turn it", 560, 40, "#203040"), 0, 20)] + [child(f"s{i + 1}", "level4.solu3.wheel", 20 + 180 * i, 90) for i in range(3)])
lib.add("level4.solu4.lever", frames=5, pictures=staged(["1", "2", "3", "4", "5"], 120, 120, "#304060"))
lib.add("solu4", pictures=[pic("", 780, 240, "#203040")],
        children=[child("label", label("number lock: levers I to V, left to right; press one to move it", 780, 40,
                                       "#203040"), 0, 20)] + [child(f"l{i + 1}", "level4.solu4.lever", 30 + 150 * i, 90) for i in range(5)])

P = {}  # frame -> placements
P[1] = hub
P[2] = [child("thing4", "level4.pickup.thing4", 180, 420, 2),
        child("cup2", "Symbol8copy3_771", 120, 110, 2),
        child("cup3", chest("cu1", "cu2"), 700, 110, 2)]
P[3] = [child("solu1", "solu1", 250, 180, 3)]
P[4] = [child("cup2", "Symbol8copy3_771", 460, 120, 4), zss(1, 4)]
P[7] = [child("box", "Symbol9_650", 200, 160, 7), child("can", "Symbol20copy_682", 760, 160, 7)]
P[9] = [child("bag", "Symbol1copy14_670", 490, 160, 9), zss(2, 9)]
P[10] = [child("bag", "trrecu_766", 430, 120, 10)]
P[11] = [child("thing11", "level4.pickup.thing11", 565, 300, 11)]
P[12] = [child("solu2", "solu2", 360, 180, 12)]
P[13] = [child("cup", dresser("cu2", "cu3"), 340, 130, 13), zss(3, 13)]
P[15] = [child("cu1", "e6yt4dri_773", 460, 140, 15)]
P[16] = [child("cup", dresser("cu1", "cu2"), 340, 130, 16), zss(4, 16)]
P[19] = [child("solu3", "solu3", 360, 180, 19)]
P[20] = [child("cup3", chest("cu1"), 440, 130, 20), zss(5, 20)]
P[21] = [child("cup", dresser("cu2", "cu3"), 100, 130, 21), child("bag2", "hghbgbhcopy_672", 820, 120, 21)]
P[25] = [child("box1", "bnbvncopy2_643", 320, 160, 25)]
P[26] = []
for i in range(5):
    P[26].append(child(f"glass{i + 1}", GLASSES[i][0], 70 + 235 * i, 90, 26))
    P[26].append(child(f"stand{i + 1}", STANDS[i][0], 70 + 235 * i, 290, 26))
P[27] = [child("cup", dresser("cu1", "cu2"), 340, 130, 27)]
P[31] = [child("solu4", "solu4", 250, 180, 31)]
P[32] = [child("cup3", chest("cu2"), 440, 130, 32), zss(6, 32)]
P[33] = [child("fdoor", "Symbol15copy_786", 430, 120, 33)]
P[34] = [child("cup", dresser("cu1", "cu2", "cu3"), 40, 80, 34), child("cup3", chest("cu1", "cu2"), 40, 340, 34),
         child("fdoor", "Symbol15copy_677", 800, 70, 34), zss(7, 34, 440, 530)]

SCENES = {
    1: "Living room - the way out is the front door",
    2: "Toy shelf", 3: "Letter lock (keep the greeting card in hand)", 4: "Letter-lock cupboard",
    7: "Side table", 9: "Armchair", 10: "The sack on the armchair", 11: "Fireplace",
    12: "Colour lock (it needs the brass star and the brass moon in hand)", 13: "Colour-lock dresser",
    15: "Drawer 1's lock", 16: "Dresser", 19: "Bell lock (listen to the music box first)", 20: "Bell-lock chest",
    21: "Window seat", 25: "Shelf by the door",
    26: "Lantern table: fill each glass lantern with oil, put a candle on each stand and light it",
    27: "Dresser top", 29: "Storeroom (nothing here)",
    31: "Number lock (light all five lanterns first)", 32: "Number-lock cabinet", 33: "Front door lock",
    34: "Front door",
}
backdrops = []
titles = []
for f in range(1, 35):
    color = "#2a3440" if f == 1 else "#33302a"
    backdrops.append(pic("", 1280, 600, color, frames=f))
    titles.append(child("title", label(SCENES.get(f, "(an empty corner)"), 1000, 50, color), 140, 12, f))

labels = {"bg1": 1}
for f in range(2, 35):
    labels[f"zoom{f - 1}"] = f

engine = chrome.engine_children(lib, CHROME, [(f"stobj{n}", f"level4.item.{n}") for n in range(1, 22)],
                                [f"level4.panel{panel}" for panel, *_ in PANELS])

children = list(titles)
for f in sorted(P):
    children += P[f]
children += engine
lib.add("level4", frames=34, labels=labels, pictures=backdrops, children=children)

lib.write("level4.json")
