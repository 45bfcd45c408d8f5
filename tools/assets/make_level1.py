#!/usr/bin/env python3
"""Writes assets/level1.json: level 1's timeline and symbols (placeholder art).

usage: python3 tools/assets/make_level1.py [OUT]   (OUT defaults to assets/level1.json)
"""
import chrome
from symbols import Library, child, pic, staged, text

lib = Library()


# --- colours ---------------------------------------------------------------
BTN = "#2f5fb0"      # buttons and links
TARGET = "#b03a3a"   # item targets
PICKUP = "#e0b030"   # pick-ups
PIECE = "#f2e35c"    # corn cob pieces
TOKEN = "#b0a890"    # stand-ins of pick-ups and pieces in views: shown, never taken
OBJ = "#8b5a2b"      # scene objects
CLUE = "#f4f0dc"     # notes carrying clues
PART = "#506070"     # puzzle parts

# --- items -------------------------------------------------------------------
ITEM = {
    1: "cookbook", 2: "sewing tin", 3: "purse", 4: "tool case", 5: "water jug", 6: "plant food",
    7: "watering can", 8: "screwdriver", 9: "small key", 10: "knife", 11: "bunch of flowers",
    12: "drumstick", 13: "brass key", 14: "funnel", 15: "red gear", 16: "green gear", 17: "blue gear",
    18: "corn cobs", 19: "ladle", 20: "letter",
}

PW, PH = 124, 36  # pick-up size


def pickup(n):
    return lib.picture("level1.pickup.thing%d" % n, ITEM[n], PW, PH, PICKUP)


def piece(n):
    return lib.picture("level1.piece.thing%d" % n, "corn cob", 104, 32, PIECE)


TOKEN_W, TOKEN_H = 100, 22
TOKEN_NAME = {11: "flowers"}  # where the item's name is too long for a token's one line


def token(n, is_piece=False, w=TOKEN_W):
    """A small stand-in for a pick-up or piece inside a wide view (shown, never armed)."""
    return lib.picture("level1.view.%s%d" % ("piece" if is_piece else "thing", n),
                       "corn cob" if is_piece else TOKEN_NAME.get(n, ITEM[n]), w, TOKEN_H, TOKEN)


def in_view(w, h=90):
    """Where a token stands in a view w by h: centred, below the view's caption."""
    return (w - TOKEN_W) // 2, h - TOKEN_H - 4


def button(name, caption, w=200, h=44, color=BTN):
    return lib.add(name, pictures=[pic(caption, w, h, color)])


def target(n, caption, w=220, h=48):
    return lib.add("level1.target.hitstobj%d" % n, pictures=[pic(caption, w, h, TARGET)])


CHROME = chrome.Chrome("level1", arrow_blocker_captions=("(no prev)", "(no next)"))

# Item pictures in the bar: "objN" inside "stobjN", one caption per state.
OBJ_FRAMES = {
    1: {1: "cookbook", 2: "cookbook (open)", 9: "cookbook (pie cut)", 10: "cookbook (box unlocked)",
        13: "cookbook (stew stirred)", 14: "cookbook (read)"},
    2: {k + 1: "sewing tin (%d of 6 clasps open)" % k for k in range(1, 7)},
    4: {5: "tool case (unscrewed)", 11: "tool case (emptied)"},
    20: {2: "letter (opened)"},
}
OBJ_COUNT = {1: 14, 2: 7, 4: 11, 20: 2}
ITEM_W, ITEM_H = 160, CHROME.item_height()

for n in range(1, 21):
    frames = OBJ_COUNT.get(n, 1)
    caps = [OBJ_FRAMES.get(n, {}).get(f, ITEM[n]) for f in range(1, frames + 1)]
    obj = lib.staged("level1.item.obj%d" % n, caps, ITEM_W, ITEM_H, "#c8904a", merge=True)
    kids = [child("obj%d" % n, obj, 0, 0)]
    if n == 18:
        txt = lib.add("level1.item.txt1", text=text(22, "#101010", "0"))
        kids.append(child("txt1", txt, 126, 4))
    lib.add("level1.item.stobj%d" % n, children=kids)

# --- the engine's chrome ---------------------------------------------------------
BAR_ITEMS = [("stobj%d" % n, "level1.item.stobj%d" % n) for n in range(1, 21)]

CONTENT_X, CONTENT_Y = -360, -250
CW, CH = 720, 300
BX, BY = 260, 320          # where a content clip's buttons and targets stand

# Panel 1: the cookbook (Symbol18_485, "pum").
pum_caps = {
    1: "cookbook (closed)", 2: "page 1: cut the pie", 3: "cutting the pie...", 4: "cutting the pie...",
    5: "cutting the pie...", 6: "cutting the pie...", 7: "cutting the pie...", 8: "cutting the pie...",
    9: "page 2: a locked recipe box", 10: "page 3: the stew needs stirring", 11: "stirring...",
    12: "stirring...", 13: "page 4: the stew is done", 14: "the last page",
    15: "last page: the door code is 3 6 5 3 2 1",
}
lib.staged("Symbol18_485", [pum_caps[f] for f in range(1, 16)], CW, CH, "#d8c8a0", [
    child("zs16", button("level1.pum.zs16", "open the book"), BX, BY, 1),
    child("hitstobj4", target(4, "the pie (cut it)"), BX, BY, 2),
    child("hitstobj5", target(5, "recipe box keyhole"), BX, BY, 9),
    child("hitstobj6", target(6, "the stew pot (stir it)"), BX, BY, 10),
    child("zs17", button("level1.pum.zs17", "turn the page"), BX, BY, 13),
    child("zs171", button("level1.pum.zs171", "read the last page"), BX, BY, 14),
], merge=True)
chrome.panel(lib, CHROME, "level1.panel1", 1, [child("pum", "Symbol18_485", CONTENT_X, CONTENT_Y)])

# Panel 2: the sewing tin (Symbol1copy_490), six clasps then the funnel.
tin_caps = ["sewing tin: %d of 6 clasps open" % k for k in range(0, 6)] + ["sewing tin (open)"]
tin_kids = [child("zs%d" % (9 + k), button("level1.tin.zs%d" % (9 + k), "open clasp %d" % k), BX, BY, k)
            for k in range(1, 7)]
tin_kids.append(child("thing14", pickup(14), BX + 40, BY, 7))
lib.staged("Symbol1copy_490", tin_caps, CW, CH, "#b8c8d8", tin_kids, merge=True)
chrome.panel(lib, CHROME, "level1.panel2", 2, [child("tin", "Symbol1copy_490", CONTENT_X, CONTENT_Y)])

# Panel 3: the purse (weq5t_492), holding the green gear and a clue.
chrome.panel(lib, CHROME, "weq5t_492", 3, [
    child("note", lib.add("level1.purse.note", pictures=[pic("a note in the purse: pumpkin gears 3 3 4", 560, 60, CLUE)]), -280, -200),
    child("thing16", pickup(16), -60, 0),
])

# Panel 4: the tool case (aree6_495) with its screws and the lid (Symbol2_497, "battle").
battle_caps = {1: "tool case lid (screwed shut)", 2: "unscrewing...", 3: "unscrewing...", 4: "unscrewing...",
               5: "lid loose: sawdust inside (scoop it out)", 6: "scooping...", 7: "scooping...", 8: "scooping...",
               9: "scooping...", 10: "scooping...", 11: "tool case (empty but for a gear)"}
lib.staged("Symbol2_497", [battle_caps[f] for f in range(1, 12)], CW, CH - 60, "#a0a890", [
    child("hitstobj8", target(8, "the sawdust (scoop)"), BX, BY - 60, 5),
    child("thing17", pickup(17), BX + 40, BY - 60, 11),
], merge=True)
chrome.panel(lib, CHROME, "aree6_495", 4, [
    child("battle", "Symbol2_497", CONTENT_X, CONTENT_Y),
    child("hitstobj7", target(7, "the screws (undo them)"), -340, 150),
])

# Panel 5: the letter (bvcghdzb_436): the switch clue for the chest.
lib.add("bvcghdzb_436", 3, [
    pic("an envelope", CW, CH, "#f0e8d0", 1),
    pic("a folded letter", CW, CH, "#f0e8d0", 2),
    pic("letter: chest levers 1 and 6 at position 3, switches 2 to 5 up", CW, CH, "#f0e8d0", 3),
], [
    child("zs101", button("level1.letter.zs101", "open the envelope"), BX, BY, 1),
    child("zs1011", button("level1.letter.zs1011", "unfold the letter"), BX, BY, 2),
])
chrome.panel(lib, CHROME, "level1.panel5", 5, [child("letter", "bvcghdzb_436", CONTENT_X, CONTENT_Y)])

# --- scene objects: live classes and their wide views --------------------------------------
SMALL = "#9a6a3a"


def two_state(name, w, h, caps, kids, color=OBJ):
    return lib.staged(name, caps, w, h, color, kids, merge=True)


# cup1: the cupboard that sol1 opens (item 3, the purse).
cup1_caps = ["cupboard (locked)", "cupboard (open)"]
# the purse lies below the caption so "cupboard (open)" stays readable
two_state("Symbol8copy3_771", 360, 240, cup1_caps, [child("thing3", pickup(3), 118, 170, 2)])
two_state("bhj_376", 140, 90, cup1_caps, [child("thing3", token(3), *in_view(140), 2)], SMALL)

# cu: the chest that sol2 opens (items 4 to 7).
cu_caps = ["chest (locked by levers)", "chest (open)"]
two_state("DFQWAQW_392", 560, 260, cu_caps,
          [child("thing%d" % n, pickup(n), 10 + (n - 4) * 136, 150, 2) for n in range(4, 8)])
# The hub's view: open, a strip names the chest above the four things in it.
lib.add("level1.view.cu", 2, [pic(cu_caps[0], 200, 90, SMALL, 1), pic(cu_caps[1], 200, 40, SMALL, 2)],
        [child("thing%d" % n, token(n), 2 + (n - 4) % 2 * (TOKEN_W - 2), 42 + (n - 4) // 2 * (TOKEN_H + 2), 2)
         for n in range(4, 8)])

# The lock box: holder "lock" with the box "lo" (DFGDFG_291) that sol5 opens (item 9).
lo_caps = ["lock box (padlocked)", "lock box", "lock box (padlock off, letter lock shut)", "lock box (open)"]
two_state("DFGDFG_291", 360, 220, lo_caps, [child("thing9", pickup(9), 118, 120, 4)])
two_state("level1.view.lockbox", 150, 90, lo_caps, [child("thing9", token(9), *in_view(150), 4)], SMALL)
lib.add("level1.lock", children=[child("lo", "DFGDFG_291", 0, 0)])
lib.add("level1.view.lock", children=[child("lo", "level1.view.lockbox", 0, 0)])

# The pumpkin that sol3 opens: the piece holder cbvbcvb_345 (piece 18) stands in the level;
# dgfgd_354 (piece 21) is the other holder of the library, placed nowhere.
pk_caps = ["pumpkin (needs 3 gears)", "pumpkin (open)"]
two_state("cbvbcvb_345", 320, 240, pk_caps, [child("thing18", piece(18), 108, 130, 2)], "#d07020")
two_state("dgfgd_354", 320, 240, pk_caps, [child("thing21", piece(21), 108, 130, 2)], "#d07020")
two_state("level1.view.pumpkin", 130, 90, pk_caps, [child("thing18", token(18, True), *in_view(130), 2)], "#d07020")

# cup4: the sugar bowl opened by its own button (item 2).
c4_caps = ["sugar bowl (lid on)", "sugar bowl (open)"]
two_state("ghgh_311", 340, 220, c4_caps, [
    child("zs9", button("level1.cup4.zs9", "lift the lid"), 70, 150, 1),
    child("thing2", pickup(2), 108, 150, 2),
], "#a0a0c0")
two_state("awrfey_509", 140, 90, c4_caps, [child("thing2", token(2), *in_view(140), 2)], "#a0a0c0")

# cup2: the glass dome over the cup game sol4.
dome_caps = ["glass dome (closed)", "dome lifted: tap the cups"]
cup_caps = ["cup (upside down)", "cup (empty)", "cup: a corn cob!", "cup (nothing left)"]
lib.staged("dd_51", cup_caps, 150, 100, "#6080a0", [child("thing22", piece(22), 23, 60, 3)], merge=True)
lib.add("sol4", children=[child("m%d" % k, "dd_51", (k - 1) * 170, 0) for k in range(1, 4)])
lib.add("level1.cup2.glass", pictures=[pic("glass dome (lifted)", 500, 30, "#c0e0f0")])
two_state("DFFDG_535", 540, 260, dome_caps, [
    child("zs8", button("level1.cup2.zs8", "lift the dome"), 170, 190, 1),
    child("toypuz", "sol4", 20, 150, 2),
    child("glass", "level1.cup2.glass", 20, 50, 2),
], "#7090b0")
lib.staged("level1.view.cup", ["cup", "empty", "corn", "taken"], 52, 36, "#6080a0", merge=True)
two_state("DFFDG_421", 160, 90, ["glass dome (closed)", "dome lifted"],
          [child("m%d" % k, "level1.view.cup", (k - 1) * 54, 54, 2) for k in range(1, 4)], "#7090b0")

# box: opened in six latch steps (item 12).
box_caps = ["box: %d of 6 latches open" % k for k in range(0, 6)] + ["box (open)"]
box_kids = [child("zs%d" % k, button("level1.box.zs%d" % k, "open latch %d" % k), 80, 170, k) for k in range(1, 7)]
box_kids.append(child("thing12", pickup(12), 118, 170, 7))
two_state("bnbvn_347", 360, 240, box_caps, box_kids)
two_state("level1.view.box", 140, 90, box_caps, [child("thing12", token(12), *in_view(140), 7)], SMALL)

# The six cans in "zoom22" and their wide views.
CAN_VIEW_W = 64  # the hub's small views of the cans
CAN_CLASS = {1: "QWE_363", 2: "Symbol6_367", 3: "FGH_370", 5: "Symbol7_323", 6: "Symbol8_325"}
CAN_TARGET = {1: 15, 2: 16, 3: 17, 5: 19, 6: 20}
for c, cls in CAN_CLASS.items():
    caps = ["can %d (empty)" % c, "can %d (filling)" % c, "can %d (filled)" % c, "can %d (moved aside)" % c]
    lib.staged(cls, caps, 150, 150, "#909090",
               [child("hitstobj%d" % CAN_TARGET[c], target(CAN_TARGET[c], "fill can %d" % c, 150, 40), 0, 110, 1)],
               merge=True)
    lib.staged("level1.view.can%d" % c, ["can %d\n%s" % (c, state) for state in ("empty", "filling", "filled", "moved")],
               CAN_VIEW_W, 44, "#909090", merge=True)
can4_caps = ["can 4 (lid stuck)", "can 4 (lid coming off)", "can 4 (lid coming off)", "can 4 (open)",
             "can 4 (filling)", "can 4 (filled)"]
lib.staged("vbvbn_316", can4_caps, 150, 150, "#909090", [
    child("hitstobj9", target(9, "pour into can 4", 150, 40), 0, 110, 1),
    child("thing19", pickup(19), 13, 8, 4),
    child("hitstobj18", target(18, "fill can 4", 150, 40), 0, 110, 4),
], merge=True)
# Open, its upper half names the can above the ladle in it.
can4_view = staged(["can 4\n%s" % state for state in ("stuck", "opening", "opening", "open", "filling", "filled")],
                   CAN_VIEW_W, 44, "#909090", merge=True)
can4_view[2] = pic("can 4", CAN_VIEW_W, 22, "#909090", frames=4)
lib.add("level1.view.can4", 6, can4_view, [child("thing19", token(19, w=CAN_VIEW_W), 0, 22, 4)])

# The fruit basket, opened by the taps on cans 1 and 2 (item 13).
fr_caps = ["fruit basket (tied shut)", "basket opening...", "basket opening...", "basket opening...",
           "basket opening...", "fruit basket (open)"]
lib.staged("fds_372", fr_caps, 300, 200, "#7a9a40", [
    child("thing13", pickup(13), 10, 150, 6),
    child("zss61", button("level1.fruits.zss61", "look into the basket", 150, 44), 146, 150, 6),
], merge=True)
lib.staged("fds_543", fr_caps, 420, 260, "#7a9a40", [child("thing13", pickup(13), 148, 150, 6)], merge=True)
lib.staged("level1.view.fruits", fr_caps, 140, 90, "#7a9a40", [child("thing13", token(13), *in_view(140), 6)], merge=True)

# The padlock of "zoom27" (target 3), with the letter lock clue.
lock_caps = ["padlock (needs a brass key)", "unlocking...", "unlocking...",
             "padlock open: the letter lock spells THANKS"]
lib.staged("DFGDFGcopy_541", lock_caps, 520, 120, "#707070",
           [child("hitstobj3", target(3, "padlock keyhole"), 150, 70, 1)], merge=True)

# The drum (target 2, piece 20).
dr_caps = ["drum (beat it)"] + ["drumming..."] * 6 + ["drum (a corn cob fell out)"]
lib.staged("Symbol16copy_350", dr_caps, 320, 240, "#7a5a90", [
    child("hitstobj2", target(2, "the drum skin"), 50, 180, 1),
    child("thing20", piece(20), 108, 180, 8),
], merge=True)
lib.staged("level1.view.drumps", dr_caps, 130, 90, "#7a5a90", [child("thing20", token(20, True), *in_view(130), 8)], merge=True)

# The cake (target 1, piece 19).
cake_caps = ["cake (cut it)"] + ["cutting the cake..."] * 7 + ["cake (cut: a corn cob inside)"]
lib.staged("bnbvn_519", cake_caps, 340, 240, "#e0a0b0", [
    child("hitstobj1", target(1, "the cake"), 60, 180, 1),
    child("thing19", piece(19), 118, 180, 9),
], merge=True)
lib.staged("bnbvncopy_428", cake_caps, 130, 90, "#e0a0b0", [child("thing19", token(19, True), *in_view(130), 9)], merge=True)

# The flower (pick-up 11 on frame 1, target 11, piece 24). Frame 2 stands for the pot before,
# between and after its first two items alike: its caption names what the soil takes, and the
# text field soil_txt, which the frame's script fills, how many of the three it has taken.
fl_caps = {1: "flower pot with a bunch of flowers", 2: "pot of soil: jug, plant food, watering can",
           3: "the soil takes it in...", 4: "the soil takes it in...", 5: "the soil takes it in...",
           11: "blooming...", 12: "blooming...", 13: "the flower blooms"}
fl_caps = [fl_caps.get(f, "flower pot") for f in range(1, 14)]
lib.staged("bnmbncopy2_431", fl_caps, 320, 240, "#50a050", [
    child("thing11", pickup(11), 98, 180, 1),
    child("hitstobj11", target(11, "the soil"), 50, 180, 2),
    child("soil_txt", lib.add("level1.flower.soil_txt", text=text(20, "#102010", "")), 90, 40, 2),
    child("thing24", piece(24), 108, 180, 13),
], merge=True)
# the hub's small view: short captions that stay legible at its size
fl_view = {1: "pot with flowers", 2: "pot of soil", 3: "soaking...", 4: "soaking...", 5: "soaking...",
           11: "blooming...", 12: "blooming...", 13: "in bloom"}
lib.staged("level1.view.flower", [fl_view.get(f, "flower pot") for f in range(1, 14)], 130, 90, "#50a050", [
    child("thing11", token(11), *in_view(130), 1),
    child("thing24", token(24, True), *in_view(130), 13),
], merge=True)

# The pump switches and the pump.
SWITCH_CLASS = {1: "bnbnmnmbmcopy_505", 2: "nmbnmcopy_506", 3: "nmbmbmcopy_507"}
for k, cls in SWITCH_CLASS.items():
    lib.add(cls, 2, [pic("pump switch %d (off)" % k, 120, 70, PART, 1),
                     pic("pump switch %d (on)" % k, 120, 70, "#40a040", 2)])
lib.add("level1.pump", pictures=[pic("water pump", 420, 200, "#607080")], children=
    [child("s%d" % k, SWITCH_CLASS[k], 10 + (k - 1) * 135, 20) for k in range(1, 4)] +
    [child("thing15", pickup(15), 148, 140)])
lib.add("level1.pump.switches", pictures=[pic("pump switch panel", 420, 30, "#607080", y=96)], children=
    [child("s%d" % k, SWITCH_CLASS[k], 10 + (k - 1) * 135, 20) for k in range(1, 4)])

# The exit door: the holder "fdoor" with the end clip "fd".
lib.add("ghg_336", 2, [pic("exit door (locked)", 260, 380, "#503020", 1),
                       pic("exit door (open!)", 260, 380, "#f0f0a0", 2)])
lib.add("level1.fdoor", children=[child("fd", "ghg_336", 0, 0)])

# The flower pots: flowers f1..f9 in a 3 by 3 grid, a control and the piece.
FW, FH = 40, 28
FLOWER_COLOR = ["#e04040", "#e08040", "#e0d040", "#80d040", "#40c0a0", "#40a0e0", "#6060e0", "#a060e0", "#e060b0"]
for n in range(1, 10):
    lib.add("level1.flower%d" % n, pictures=[pic("F%d" % n, FW, FH, FLOWER_COLOR[n - 1])])
ROMAN = {1: "I", 2: "II", 3: "III"}


def pot_children(control, small=False):
    step_x, step_y, top = (44, 28, 0) if small else (58, 32, 20)
    # the third row skips the middle band where the pot's caption stands
    kids = [child("f%d" % n, "level1.flower%d" % n, 8 + (n - 1) % 3 * step_x,
                  top + (n - 1) // 3 * step_y + (20 if small and n > 6 else 0))
            for n in range(1, 10)]
    if control:
        kids.append(child("ff%d" % control, button("level1.pot.ff%d" % control, "put in pot " + ROMAN[control], 176, 40), 4, 160))
    if small:
        kids.append(child("thing23", token(23, True), (144 - TOKEN_W) // 2, 104))
    else:
        kids.append(child("thing23", piece(23), 40, 208))
    return kids


def pot(name, k, control):
    caption = "pot " + ROMAN[k] if k else "the settled pot"
    return lib.add(name, pictures=[pic(caption, 184, 250, "#a07050")], children=pot_children(control))


pot("level1.pot1", 1, 1)
pot("a4ry_46", 2, 2)
pot("level1.pot3", 3, 3)
pot("wrey_546", 0, 0)
for k in (1, 2, 3):
    lib.add("level1.view.pot%d" % k, pictures=[pic("pot " + ROMAN[k], 144, 130, "#a07050")],
            children=pot_children(0, small=True))
lib.add("sol6", pictures=[pic("", 620, 270, "#806040")], children=[
    child("flo1", "level1.pot1", 10, 10), child("flo2", "a4ry_46", 218, 10), child("flo3", "level1.pot3", 426, 10)])

# --- the stepping puzzles ------------------------------------------------------------------


def dial_symbol(name, states, caption, w=70, h=70, labels=None):
    caps = [caption % (labels[f - 1] if labels else f) for f in range(1, states + 1)]
    return lib.staged(name, caps, w, h, PART, merge=True)


LETTERS = [chr(ord("A") + i) for i in range(26)]
sol1_kids = [child("s%d" % k, dial_symbol("level1.sol1.s%d" % k, 4, "%s"), 20 + (k - 1) * 90, 60) for k in range(1, 9)]
lib.add("sol1", pictures=[pic("cupboard lock: tap a dial to turn it", 740, 50, "#404850")], children=sol1_kids)

m_states = {1: 3, 2: 2, 3: 2, 4: 2, 5: 2, 6: 3}
puc_kids = []
for k in range(1, 7):
    name = "level1.sol2.m%d" % k
    if m_states[k] == 3:
        lib.staged(name, ["lever %d: position %d" % (k, f) for f in range(1, 4)], 100, 90, PART, merge=True)
    else:
        lib.staged(name, ["switch %d: down" % k, "switch %d: up" % k], 100, 90, PART, merge=True)
    puc_kids.append(child("m%d" % k, name, 20 + (k - 1) * 115, 60))
lib.add("sol2", pictures=[pic("chest levers and switches: tap one to move it", 720, 50, "#404850")], children=puc_kids)

lib.add("sol3", pictures=[pic("gear lock: needs the red, green and blue gears", 400, 50, "#404850")], children=[
    child("l%d" % k, dial_symbol("level1.sol3.l%d" % k, 4, "gear %s"), 30 + (k - 1) * 125, 60, None) for k in range(1, 4)])

lib.add("sol5", pictures=[pic("letter lock: tap a letter to turn it", 600, 50, "#404850")], children=[
    child("a%d" % k, dial_symbol("level1.sol5.a%d" % k, 26, "%s", labels=LETTERS), 25 + (k - 1) * 95, 60) for k in range(1, 7)])

lib.add("sol7", pictures=[pic("door code wheels: tap a wheel to turn it", 600, 50, "#404850")], children=[
    child("s%d" % k, dial_symbol("level1.sol7.s%d" % k, 8, "%s"), 25 + (k - 1) * 95, 60) for k in range(1, 7)])


# Wide view of the pump (hub, "zoom32"): its switches and the red gear, shown only.
for k in range(1, 4):
    lib.add("level1.view.switch%d" % k, 2, [pic("switch %d (off)" % k, 90, 44, PART, 1),
                                          pic("switch %d (on)" % k, 90, 44, "#40a040", 2)])
lib.add("level1.view.pump", pictures=[pic("", 290, 100, "#607080")], children=
    [child("s%d" % k, "level1.view.switch%d" % k, 6 + (k - 1) * 95, 4) for k in range(1, 4)] +
    [child("thing15", token(15), 6, 72)])

# --- the level's timeline ----------------------------------------------------------------------
SCENES = [
    ("bg1", "Dining room"), ("zoom1", "Cupboard lock"), ("zoom2", "Cupboard"), ("zoom3", "Water pump"),
    ("zoom4", "Pump switches"), ("zoom5", "Window sill"), ("zoom6", "Flower pots"), ("zoom9", "Table"),
    ("zoom10", "Shelf"), ("zoom11", "Music corner"), ("zoom13", "Chest levers"), ("zoom14", "Chest"),
    ("zoom20", "Sideboard"), ("zoom22", "Pantry"), ("zoom24", "Pumpkin lock"), ("zoom25", "Pumpkin"),
    ("zoom26", "Glass dome"), ("zoom28", "Lock box"), ("zoom29", "Armchair"), ("zoom31", "Door code"),
    ("zoom32", "Exit door"), ("zoom27", "Padlock"), ("zoom33", "Rug"), ("zoom34", "Fruit basket"),
    ("zoom35", "Settled pot up close"),
]
F = {label: i + 1 for i, (label, _) in enumerate(SCENES)}
# A picture's caption stands at its centre: each backdrop reaches past the stage's top so that
# its title lands in free space (the hub's between the rows, a close-up's between Back and Options).
backdrops = [pic(title, 1280, 628, "#2a3440", F[label], y=-28) if label == "bg1" else
             pic(title, 1280, 1120, "#33302a", F[label], y=-520)
             for label, title in SCENES]
L = []  # the level's placements, bottom first


def on(scene, name, symbol, x, y):
    L.append(child(name, symbol, x, y, F[scene]))


def note(scene, key, x, y, caption, w=560, h=40):
    on(scene, "note_" + key, lib.add("level1.%s.note_%s" % (scene, key), pictures=[pic(caption, w, h, CLUE)]), x, y)


def zoom_button(scene, n, x, y, caption):
    on(scene, "zss%d" % n, button("level1.zss%d" % n, caption, 240, 44), x, y)


# Hub: each link bar lies under the objects it leads to.
HUB = {  # link: (scene title, x, y, width)
    1: ("cupboard", 5, 110, 290), 2: ("water pump", 305, 110, 300), 3: ("window sill", 620, 110, 270),
    9: ("sideboard", 905, 110, 220),
    4: ("flower pots", 5, 297, 560), 5: ("table", 585, 297, 180), 6: ("shelf", 780, 297, 180),
    7: ("music corner", 975, 297, 180),
    8: ("chest", 5, 432, 200), 10: ("pantry", 225, 432, 520), 11: ("pumpkin", 760, 432, 170),
    12: ("glass dome", 945, 432, 165), 13: ("lock box", 1120, 432, 155),
    14: ("armchair", 5, 572, 280), 15: ("exit door", 305, 572, 280), 16: ("rug", 605, 572, 280),
}
on("bg1", "cup1", "bhj_376", 10, 12)
on("bg1", "pump", "level1.view.pump", 310, 6)
on("bg1", "flower", "level1.view.flower", 625, 12)
on("bg1", "thing8", token(8), 762, 40)
on("bg1", "cup4", "awrfey_509", 910, 12)
for k in (1, 2, 3):
    on("bg1", "flo%d" % k, "level1.view.pot%d" % k, 10 + (k - 1) * 160, 150)
on("bg1", "cake", "bnbvncopy_428", 590, 180)
on("bg1", "box", "level1.view.box", 785, 180)
on("bg1", "drumps", "level1.view.drumps", 980, 180)
on("bg1", "cu", "level1.view.cu", 5, 334)
for c in range(1, 7):
    on("bg1", "can%d" % c, "level1.view.can4" if c == 4 else "level1.view.can%d" % c,
       230 + (c - 1) % 3 * (CAN_VIEW_W + 4), 334 + (c - 1) // 3 * 48)
on("bg1", "fruits", "level1.view.fruits", 440, 334)
on("bg1", "thing10", token(10), 600, 380)
on("bg1", "pumpkin", "level1.view.pumpkin", 765, 334)
on("bg1", "cup2", "DFFDG_421", 950, 334)
on("bg1", "lock", "level1.view.lock", 1125, 334)
on("bg1", "thing1", token(1), 20, 500)
on("bg1", "door", lib.add("level1.bg1.door", pictures=[pic("the exit door", 200, 95, "#503020")]), 340, 470)
on("bg1", "thing20", token(20), 620, 500)
note("bg1", "corn", 900, 470, "six corn cobs fill the six pantry cans", 370, 60)
for n, (title, x, y, w) in HUB.items():
    hit = lib.add("level1.bg1.hit%d" % n, pictures=[pic("look at the " + title, w, 26, BTN)])
    on("bg1", "hit%d" % n, hit, x, y)

# Close-ups.
on("zoom1", "sol1", "sol1", 270, 200)

on("zoom2", "cup1", "Symbol8copy3_771", 460, 110)
zoom_button("zoom2", 1, 520, 380, "look at the cupboard lock")
note("zoom2", "code", 360, 480, "a napkin: cupboard code 3 2 4 4 3 4 3 2")

on("zoom3", "pump", "level1.pump", 430, 120)
zoom_button("zoom3", 2, 520, 350, "look at the switches")
note("zoom3", "pots", 360, 480, "pot labels: pot I 1 4 8, pot II 3 5 9, pot III 2 6 7")

on("zoom4", "pump", "level1.pump.switches", 430, 200)
on("zoom4", "thing15", pickup(15), 578, 360)

on("zoom5", "thing8", pickup(8), 200, 450)
on("zoom5", "flower", "bnmbncopy2_431", 480, 130)
on("zoom5", "cup4", "awrfey_509", 950, 200)

on("zoom6", "flowpuz", "sol6", 330, 90)
for k in (1, 2, 3):
    on("zoom6", "hitstobj%d" % (20 + k), target(20 + k, "plant in pot " + ROMAN[k], 184, 44), 340 + (k - 1) * 208, 100)
for k in (1, 2, 3):
    zoom_button("zoom6", 10 + k, 312 + (k - 1) * 208, 380, "look into pot " + ROMAN[k])
note("zoom6", "switches", 240, 480, "tap a flower, then a pot's button; pots settle only while all 3 pump switches are on", 800)

on("zoom9", "cake", "bnbvn_519", 470, 130)
on("zoom10", "box", "bnbvn_347", 460, 130)
on("zoom11", "drumps", "Symbol16copy_350", 250, 130)
on("zoom11", "lock", "level1.view.lock", 800, 200)
on("zoom13", "puc", "sol2", 280, 200)

on("zoom14", "cu", "DFQWAQW_392", 360, 90)
zoom_button("zoom14", 3, 520, 380, "look at the chest levers")

on("zoom20", "cup4", "ghgh_311", 470, 130)

for c in range(1, 7):
    on("zoom22", "can%d" % c, "vbvbn_316" if c == 4 else CAN_CLASS[c], 150 + (c - 1) * 165, 80)
on("zoom22", "fruits", "fds_372", 200, 330)
on("zoom22", "thing10", pickup(10), 860, 420)
note("zoom22", "cans", 560, 290, "fill all six cans with corn, then tap cans 1 and 2", 600)

on("zoom24", "sol3", "sol3", 440, 200)

on("zoom25", "pumpkin", "cbvbcvb_345", 480, 110)
zoom_button("zoom25", 4, 520, 380, "look at the gear lock")

on("zoom26", "cup2", "DFFDG_535", 370, 130)

on("zoom28", "lock", "level1.lock", 460, 110)
zoom_button("zoom28", 5, 520, 380, "look at the padlock")

on("zoom29", "thing1", pickup(1), 578, 300)

on("zoom31", "sol7", "sol7", 340, 200)

on("zoom32", "cup2", "DFFDG_421", 130, 130)
on("zoom32", "cup1", "bhj_376", 130, 300)
on("zoom32", "cu", "level1.view.cu", 900, 130)
on("zoom32", "pump", "level1.view.pump", 880, 300)
on("zoom32", "fdoor", "level1.fdoor", 510, 80)
on("zoom32", "thing1", token(1), 150, 500)
zoom_button("zoom32", 6, 520, 500, "look at the door code")

on("zoom27", "lock", "DFGDFGcopy_541", 380, 90)
on("zoom27", "sol5", "sol5", 340, 280)

on("zoom33", "thing20", pickup(20), 578, 300)
on("zoom34", "fruits", "fds_543", 430, 130)
on("zoom35", "flo1", "wrey_546", 548, 130)

L += chrome.engine_children(lib, CHROME, BAR_ITEMS,
                           ["level1.panel1", "level1.panel2", "weq5t_492", "aree6_495", "level1.panel5"])
lib.add("level1", 25, backdrops, L, labels=dict(F))

lib.write("level1.json")
