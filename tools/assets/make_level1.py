#!/usr/bin/env python3
"""Writes assets/level1.json: level 1's timeline and symbols (placeholder art).

usage: python3 tools/assets/make_level1.py [OUT]   (OUT defaults to assets/level1.json)
"""
from symbols import write_symbols

S = {}  # symbol name -> body


def pic(x, y, w, h, color, caption="", frames=None):
    p = {}
    if frames is not None:
        p["frames"] = frames
    p.update({"x": x, "y": y, "w": w, "h": h, "color": color, "caption": caption})
    return p


def per_frame(captions, x, y, w, h, color):
    """One picture per frame; consecutive equal captions share one range."""
    out = []
    start = 1
    for i in range(1, len(captions) + 1):
        if i == len(captions) or captions[i] != captions[start - 1]:
            out.append(pic(x, y, w, h, color, captions[start - 1], [start, i] if i > start else start))
            start = i + 1
    return out


def child(name, symbol, x, y, frames=None, visible=True, alpha=None):
    c = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        c["frames"] = frames
    if alpha is not None:
        c["alpha"] = alpha
    if not visible:
        c["visible"] = False
    return c


def sym(name, frames=1, pictures=None, children=None, labels=None, text=None):
    if name in S:
        raise SystemExit("defined twice: " + name)
    body = {}
    if frames != 1:
        body["frames"] = frames
    if labels:
        body["labels"] = labels
    if pictures:
        body["pictures"] = pictures
    if text:
        body["text"] = text
    if children:
        body["children"] = children
    S[name] = body
    return name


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
    name = "level1.pickup.thing%d" % n
    if name not in S:
        sym(name, pictures=[pic(0, 0, PW, PH, PICKUP, ITEM[n])])
    return name


def piece(n):
    name = "level1.piece.thing%d" % n
    if name not in S:
        sym(name, pictures=[pic(0, 0, 104, 32, PIECE, "corn cob")])
    return name


def token(n, is_piece=False):
    """A small stand-in for a pick-up or piece inside a wide view (shown, never armed)."""
    name = "level1.view.%s%d" % ("piece" if is_piece else "thing", n)
    if name not in S:
        sym(name, pictures=[pic(0, 0, 64, 22, TOKEN, "corn cob" if is_piece else ITEM[n])])
    return name


def button(name, caption, w=200, h=44, color=BTN):
    return sym(name, pictures=[pic(0, 0, w, h, color, caption)])


def target(n, caption, w=220, h=48):
    name = "level1.target.hitstobj%d" % n
    return sym(name, pictures=[pic(0, 0, w, h, TARGET, caption)])


# Item pictures in the bar: "objN" inside "stobjN", one caption per state.
OBJ_FRAMES = {
    1: {1: "cookbook", 2: "cookbook (open)", 9: "cookbook (pie cut)", 10: "cookbook (box unlocked)",
        13: "cookbook (stew stirred)", 14: "cookbook (read)"},
    2: {k + 1: "sewing tin (%d of 6 clasps open)" % k for k in range(1, 7)},
    4: {5: "tool case (unscrewed)", 11: "tool case (emptied)"},
    20: {2: "letter (opened)"},
}
OBJ_COUNT = {1: 14, 2: 7, 4: 11, 20: 2}
ITEM_W, ITEM_H = 160, 90

for n in range(1, 21):
    frames = OBJ_COUNT.get(n, 1)
    caps = [OBJ_FRAMES.get(n, {}).get(f, ITEM[n]) for f in range(1, frames + 1)]
    obj = sym("level1.item.obj%d" % n, frames, per_frame(caps, 0, 0, ITEM_W, ITEM_H, "#c8904a"))
    kids = [child("obj%d" % n, obj, 0, 0)]
    if n == 18:
        txt = sym("level1.item.txt1", text={"text": "0", "size": 22, "color": "#101010"})
        kids.append(child("txt1", txt, 126, 4))
    sym("level1.item.stobj%d" % n, children=kids)

# --- inventory bar -------------------------------------------------------------
BAR_X, BAR_Y = 200, 300          # the bar's origin; parked markers (0.45, -428.6) fall above the stage
SLOT_Y = 310
slot = sym("level1.slot")        # a marker: a position, no picture
bar_children = []
for i in range(1, 31):
    x = 12 + (i - 1) * 174 if i <= 5 else 2000 + (i - 6) * 174   # slots past 5 wait off the stage
    bar_children.append(child("pos%d" % i, slot, x, SLOT_Y))
for n in range(1, 21):
    bar_children.append(child("stobj%d" % n, "level1.item.stobj%d" % n, -3000, SLOT_Y))
sym("level1.storagedevice", pictures=[pic(0, 300, 880, 110, "#3b2a1c", "")], children=bar_children)

# --- engine children of every frame -----------------------------------------------
sym("level1.back_btn", pictures=[pic(0, 0, 120, 50, "#404040", "< Back")])
sym("level1.next_inv", pictures=[pic(0, 0, 90, 90, BTN, "items >")])
sym("level1.prev_inv", pictures=[pic(0, 0, 90, 90, BTN, "< items")])
sym("level1.nhit", pictures=[pic(0, 0, 90, 90, "#303030", "(no next)")])
sym("level1.phit", pictures=[pic(0, 0, 90, 90, "#303030", "(no prev)")])
sym("level1.panel_stop_mc", pictures=[pic(0, 0, 1280, 600, "#000000", "")])

PANEL_BG = pic(-400, -310, 800, 580, "#e8dcc0", "")


def close_button(k):
    return child("close%d_mc" % k, button("level1.panel%d.close%d_mc" % (k, k), "close", 100, 44, "#404040"), 290, -300)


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
sym("Symbol18_485", 15, per_frame([pum_caps[f] for f in range(1, 16)], 0, 0, CW, CH, "#d8c8a0"), [
    child("zs16", button("level1.pum.zs16", "open the book"), BX, BY, 1),
    child("hitstobj4", target(4, "the pie (cut it)"), BX, BY, 2),
    child("hitstobj5", target(5, "recipe box keyhole"), BX, BY, 9),
    child("hitstobj6", target(6, "the stew pot (stir it)"), BX, BY, 10),
    child("zs17", button("level1.pum.zs17", "turn the page"), BX, BY, 13),
    child("zs171", button("level1.pum.zs171", "read the last page"), BX, BY, 14),
])
sym("level1.panel1", pictures=[PANEL_BG], children=[child("pum", "Symbol18_485", CONTENT_X, CONTENT_Y), close_button(1)])

# Panel 2: the sewing tin (Symbol1copy_490), six clasps then the funnel.
tin_caps = ["sewing tin: %d of 6 clasps open" % k for k in range(0, 6)] + ["sewing tin (open)"]
tin_kids = [child("zs%d" % (9 + k), button("level1.tin.zs%d" % (9 + k), "open clasp %d" % k), BX, BY, k)
            for k in range(1, 7)]
tin_kids.append(child("thing14", pickup(14), BX + 40, BY, 7))
sym("Symbol1copy_490", 7, per_frame(tin_caps, 0, 0, CW, CH, "#b8c8d8"), tin_kids)
sym("level1.panel2", pictures=[PANEL_BG], children=[child("tin", "Symbol1copy_490", CONTENT_X, CONTENT_Y), close_button(2)])

# Panel 3: the purse (weq5t_492), holding the green gear and a clue.
sym("weq5t_492", pictures=[PANEL_BG], children=[
    child("note", sym("level1.purse.note", pictures=[pic(0, 0, 560, 60, CLUE, "a note in the purse: pumpkin gears 3 3 4")]), -280, -200),
    child("thing16", pickup(16), -60, 0),
    close_button(3),
])

# Panel 4: the tool case (aree6_495) with its screws and the lid (Symbol2_497, "battle").
battle_caps = {1: "tool case lid (screwed shut)", 2: "unscrewing...", 3: "unscrewing...", 4: "unscrewing...",
               5: "lid loose: sawdust inside (scoop it out)", 6: "scooping...", 7: "scooping...", 8: "scooping...",
               9: "scooping...", 10: "scooping...", 11: "tool case (empty but for a gear)"}
sym("Symbol2_497", 11, per_frame([battle_caps[f] for f in range(1, 12)], 0, 0, CW, CH - 60, "#a0a890"), [
    child("hitstobj8", target(8, "the sawdust (scoop)"), BX, BY - 60, 5),
    child("thing17", pickup(17), BX + 40, BY - 60, 11),
])
sym("aree6_495", pictures=[PANEL_BG], children=[
    child("battle", "Symbol2_497", CONTENT_X, CONTENT_Y),
    child("hitstobj7", target(7, "the screws (undo them)"), -340, 150),
    close_button(4),
])

# Panel 5: the letter (bvcghdzb_436): the switch clue for the chest.
sym("bvcghdzb_436", 3, [
    pic(0, 0, CW, CH, "#f0e8d0", "an envelope", 1),
    pic(0, 0, CW, CH, "#f0e8d0", "a folded letter", 2),
    pic(0, 0, CW, CH, "#f0e8d0", "letter: chest levers 1 and 6 at position 3, switches 2 to 5 up", 3),
], [
    child("zs101", button("level1.letter.zs101", "open the envelope"), BX, BY, 1),
    child("zs1011", button("level1.letter.zs1011", "unfold the letter"), BX, BY, 2),
])
sym("level1.panel5", pictures=[PANEL_BG], children=[child("letter", "bvcghdzb_436", CONTENT_X, CONTENT_Y), close_button(5)])

# --- scene objects: live classes and their wide views --------------------------------------
SMALL = "#9a6a3a"


def two_state(name, w, h, caps, kids, color=OBJ):
    return sym(name, len(caps), per_frame(caps, 0, 0, w, h, color), kids)


# cup1: the cupboard that sol1 opens (item 3, the purse).
cup1_caps = ["cupboard (locked)", "cupboard (open)"]
# the purse lies below the caption so "cupboard (open)" stays readable
two_state("Symbol8copy3_771", 360, 240, cup1_caps, [child("thing3", pickup(3), 118, 170, 2)])
two_state("bhj_376", 140, 90, cup1_caps, [child("thing3", token(3), 8, 48, 2)], SMALL)

# cu: the chest that sol2 opens (items 4 to 7).
cu_caps = ["chest (locked by levers)", "chest (open)"]
two_state("DFQWAQW_392", 560, 260, cu_caps,
          [child("thing%d" % n, pickup(n), 10 + (n - 4) * 136, 150, 2) for n in range(4, 8)])
two_state("level1.view.cu", 150, 90, cu_caps,
          [child("thing%d" % n, token(n), 6 + (n - 4) % 2 * 72, 40 + (n - 4) // 2 * 24, 2) for n in range(4, 8)], SMALL)

# The lock box: holder "lock" with the box "lo" (DFGDFG_291) that sol5 opens (item 9).
lo_caps = ["lock box (padlocked)", "lock box", "lock box (padlock off, letter lock shut)", "lock box (open)"]
two_state("DFGDFG_291", 360, 220, lo_caps, [child("thing9", pickup(9), 118, 120, 4)])
two_state("level1.view.lockbox", 150, 90, lo_caps, [child("thing9", token(9), 12, 48, 4)], SMALL)
sym("level1.lock", children=[child("lo", "DFGDFG_291", 0, 0)])
sym("level1.view.lock", children=[child("lo", "level1.view.lockbox", 0, 0)])

# The pumpkin that sol3 opens: the piece holder cbvbcvb_345 (piece 18) stands in the level;
# dgfgd_354 (piece 21) is the other holder of the library, placed nowhere.
pk_caps = ["pumpkin (needs 3 gears)", "pumpkin (open)"]
two_state("cbvbcvb_345", 320, 240, pk_caps, [child("thing18", piece(18), 108, 130, 2)], "#d07020")
two_state("dgfgd_354", 320, 240, pk_caps, [child("thing21", piece(21), 108, 130, 2)], "#d07020")
two_state("level1.view.pumpkin", 130, 90, pk_caps, [child("thing18", token(18, True), 12, 50, 2)], "#d07020")

# cup4: the sugar bowl opened by its own button (item 2).
c4_caps = ["sugar bowl (lid on)", "sugar bowl (open)"]
two_state("ghgh_311", 340, 220, c4_caps, [
    child("zs9", button("level1.cup4.zs9", "lift the lid"), 70, 150, 1),
    child("thing2", pickup(2), 108, 150, 2),
], "#a0a0c0")
two_state("awrfey_509", 140, 90, c4_caps, [child("thing2", token(2), 8, 50, 2)], "#a0a0c0")

# cup2: the glass dome over the cup game sol4.
dome_caps = ["glass dome (closed)", "dome lifted: tap the cups"]
cup_caps = ["cup (upside down)", "cup (empty)", "cup: a corn cob!", "cup (nothing left)"]
sym("dd_51", 4, per_frame(cup_caps, 0, 0, 150, 100, "#6080a0"), [child("thing22", piece(22), 23, 60, 3)])
sym("sol4", children=[child("m%d" % k, "dd_51", (k - 1) * 170, 0) for k in range(1, 4)])
sym("level1.cup2.glass", pictures=[pic(0, 0, 500, 30, "#c0e0f0", "glass dome (lifted)")])
two_state("DFFDG_535", 540, 260, dome_caps, [
    child("zs8", button("level1.cup2.zs8", "lift the dome"), 170, 190, 1),
    child("toypuz", "sol4", 20, 150, 2),
    child("glass", "level1.cup2.glass", 20, 50, 2),
], "#7090b0")
sym("level1.view.cup", 4, per_frame(["cup", "cup (empty)", "cup (corn cob)", "cup (taken)"], 0, 0, 44, 36, "#6080a0"))
two_state("DFFDG_421", 150, 90, dome_caps,
          [child("m%d" % k, "level1.view.cup", 4 + (k - 1) * 48, 48, 2) for k in range(1, 4)], "#7090b0")

# box: opened in six latch steps (item 12).
box_caps = ["box: %d of 6 latches open" % k for k in range(0, 6)] + ["box (open)"]
box_kids = [child("zs%d" % k, button("level1.box.zs%d" % k, "open latch %d" % k), 80, 170, k) for k in range(1, 7)]
box_kids.append(child("thing12", pickup(12), 118, 170, 7))
two_state("bnbvn_347", 360, 240, box_caps, box_kids)
two_state("level1.view.box", 140, 90, box_caps, [child("thing12", token(12), 8, 50, 7)], SMALL)

# The six cans in "zoom22" and their wide views.
CAN_CLASS = {1: "QWE_363", 2: "Symbol6_367", 3: "FGH_370", 5: "Symbol7_323", 6: "Symbol8_325"}
CAN_TARGET = {1: 15, 2: 16, 3: 17, 5: 19, 6: 20}
for c, cls in CAN_CLASS.items():
    caps = ["can %d (empty)" % c, "can %d (filling)" % c, "can %d (filled)" % c, "can %d (moved aside)" % c]
    sym(cls, 4, per_frame(caps, 0, 0, 150, 150, "#909090"),
        [child("hitstobj%d" % CAN_TARGET[c], target(CAN_TARGET[c], "fill can %d" % c, 150, 40), 0, 110, 1)])
    sym("level1.view.can%d" % c, 4, per_frame(caps, 0, 0, 60, 44, "#909090"))
can4_caps = ["can 4 (lid stuck)", "can 4 (lid coming off)", "can 4 (lid coming off)", "can 4 (open)",
             "can 4 (filling)", "can 4 (filled)"]
sym("vbvbn_316", 6, per_frame(can4_caps, 0, 0, 150, 150, "#909090"), [
    child("hitstobj9", target(9, "pour into can 4", 150, 40), 0, 110, 1),
    child("thing19", pickup(19), 13, 8, 4),
    child("hitstobj18", target(18, "fill can 4", 150, 40), 0, 110, 4),
])
sym("level1.view.can4", 6, per_frame(can4_caps, 0, 0, 60, 44, "#909090"), [child("thing19", token(19), -2, 22, 4)])

# The fruit basket, opened by the taps on cans 1 and 2 (item 13).
fr_caps = ["fruit basket (tied shut)", "basket opening...", "basket opening...", "basket opening...",
           "basket opening...", "fruit basket (open)"]
sym("fds_372", 6, per_frame(fr_caps, 0, 0, 300, 200, "#7a9a40"), [
    child("thing13", pickup(13), 10, 150, 6),
    child("zss61", button("level1.fruits.zss61", "look into the basket", 150, 44), 146, 150, 6),
])
sym("fds_543", 6, per_frame(fr_caps, 0, 0, 420, 260, "#7a9a40"), [child("thing13", pickup(13), 148, 150, 6)])
sym("level1.view.fruits", 6, per_frame(fr_caps, 0, 0, 140, 90, "#7a9a40"), [child("thing13", token(13), 8, 50, 6)])

# The padlock of "zoom27" (target 3), with the letter lock clue.
lock_caps = ["padlock (needs a brass key)", "unlocking...", "unlocking...",
             "padlock open: the letter lock spells THANKS"]
sym("DFGDFGcopy_541", 4, per_frame(lock_caps, 0, 0, 520, 120, "#707070"),
    [child("hitstobj3", target(3, "padlock keyhole"), 150, 70, 1)])

# The drum (target 2, piece 20).
dr_caps = ["drum (beat it)"] + ["drumming..."] * 6 + ["drum (a corn cob fell out)"]
sym("Symbol16copy_350", 8, per_frame(dr_caps, 0, 0, 320, 240, "#7a5a90"), [
    child("hitstobj2", target(2, "the drum skin"), 50, 180, 1),
    child("thing20", piece(20), 108, 180, 8),
])
sym("level1.view.drumps", 8, per_frame(dr_caps, 0, 0, 130, 90, "#7a5a90"), [child("thing20", token(20, True), 12, 50, 8)])

# The cake (target 1, piece 19).
cake_caps = ["cake (cut it)"] + ["cutting the cake..."] * 7 + ["cake (cut: a corn cob inside)"]
sym("bnbvn_519", 9, per_frame(cake_caps, 0, 0, 340, 240, "#e0a0b0"), [
    child("hitstobj1", target(1, "the cake"), 60, 180, 1),
    child("thing19", piece(19), 118, 180, 9),
])
sym("bnbvncopy_428", 9, per_frame(cake_caps, 0, 0, 130, 90, "#e0a0b0"), [child("thing19", token(19, True), 12, 50, 9)])

# The flower (pick-up 11 on frame 1, target 11, piece 24).
fl_caps = {1: "flower pot with a bunch of flowers", 2: "dry pot: jug, plant food, watering can",
           3: "watering...", 4: "watering...", 5: "watering...", 11: "blooming...", 12: "blooming...",
           13: "the flower blooms"}
fl_caps = [fl_caps.get(f, "flower pot") for f in range(1, 14)]
sym("bnmbncopy2_431", 13, per_frame(fl_caps, 0, 0, 320, 240, "#50a050"), [
    child("thing11", pickup(11), 98, 180, 1),
    child("hitstobj11", target(11, "the dry soil"), 50, 180, 2),
    child("thing24", piece(24), 108, 180, 13),
])
sym("level1.view.flower", 13, per_frame(fl_caps, 0, 0, 130, 90, "#50a050"), [
    child("thing11", token(11), 3, 50, 1),
    child("thing24", token(24, True), 12, 50, 13),
])

# The pump switches and the pump.
SWITCH_CLASS = {1: "bnbnmnmbmcopy_505", 2: "nmbnmcopy_506", 3: "nmbmbmcopy_507"}
for k, cls in SWITCH_CLASS.items():
    sym(cls, 2, [pic(0, 0, 120, 70, PART, "pump switch %d (off)" % k, 1),
                 pic(0, 0, 120, 70, "#40a040", "pump switch %d (on)" % k, 2)])
sym("level1.pump", pictures=[pic(0, 0, 420, 200, "#607080", "water pump")], children=
    [child("s%d" % k, SWITCH_CLASS[k], 10 + (k - 1) * 135, 20) for k in range(1, 4)] +
    [child("thing15", pickup(15), 148, 140)])
sym("level1.pump.switches", pictures=[pic(0, 96, 420, 30, "#607080", "pump switch panel")], children=
    [child("s%d" % k, SWITCH_CLASS[k], 10 + (k - 1) * 135, 20) for k in range(1, 4)])

# The exit door: the holder "fdoor" with the end clip "fd".
sym("ghg_336", 2, [pic(0, 0, 260, 380, "#503020", "exit door (locked)", 1),
                   pic(0, 0, 260, 380, "#f0f0a0", "exit door (open!)", 2)])
sym("level1.fdoor", children=[child("fd", "ghg_336", 0, 0)])

# The flower pots: flowers f1..f9 in a 3 by 3 grid, a control and the piece.
FW, FH = 40, 28
FLOWER_COLOR = ["#e04040", "#e08040", "#e0d040", "#80d040", "#40c0a0", "#40a0e0", "#6060e0", "#a060e0", "#e060b0"]
for n in range(1, 10):
    sym("level1.flower%d" % n, pictures=[pic(0, 0, FW, FH, FLOWER_COLOR[n - 1], "F%d" % n)])
ROMAN = {1: "I", 2: "II", 3: "III"}


def pot_children(control, small=False):
    step_x, step_y, top = (44, 30, 2) if small else (58, 32, 20)
    # the third row skips the middle band where the pot's caption stands
    kids = [child("f%d" % n, "level1.flower%d" % n, 8 + (n - 1) % 3 * step_x,
                  top + (n - 1) // 3 * step_y + (14 if small and n > 6 else 0))
            for n in range(1, 10)]
    if control:
        kids.append(child("ff%d" % control, button("level1.pot.ff%d" % control, "put in pot " + ROMAN[control], 176, 40), 4, 160))
    if small:
        kids.append(child("thing23", token(23, True), 36, 104))
    else:
        kids.append(child("thing23", piece(23), 40, 208))
    return kids


def pot(name, k, control):
    caption = "pot " + ROMAN[k] if k else "the settled pot"
    return sym(name, pictures=[pic(0, 0, 184, 250, "#a07050", caption)], children=pot_children(control))


pot("level1.pot1", 1, 1)
pot("a4ry_46", 2, 2)
pot("level1.pot3", 3, 3)
pot("wrey_546", 0, 0)
for k in (1, 2, 3):
    sym("level1.view.pot%d" % k, pictures=[pic(0, 0, 144, 130, "#a07050", "pot " + ROMAN[k])],
        children=pot_children(0, small=True))
sym("sol6", pictures=[pic(0, 0, 620, 270, "#806040", "")], children=[
    child("flo1", "level1.pot1", 10, 10), child("flo2", "a4ry_46", 218, 10), child("flo3", "level1.pot3", 426, 10)])

# --- the stepping puzzles ------------------------------------------------------------------


def dial_symbol(name, states, caption, w=70, h=70, labels=None):
    caps = [caption % (labels[f - 1] if labels else f) for f in range(1, states + 1)]
    return sym(name, states, per_frame(caps, 0, 0, w, h, PART))


LETTERS = [chr(ord("A") + i) for i in range(26)]
sol1_kids = [child("s%d" % k, dial_symbol("level1.sol1.s%d" % k, 4, "%s"), 20 + (k - 1) * 90, 60) for k in range(1, 9)]
sym("sol1", pictures=[pic(0, 0, 740, 50, "#404850", "cupboard lock: tap a dial to turn it")], children=sol1_kids)

m_states = {1: 3, 2: 2, 3: 2, 4: 2, 5: 2, 6: 3}
puc_kids = []
for k in range(1, 7):
    name = "level1.sol2.m%d" % k
    if m_states[k] == 3:
        sym(name, 3, per_frame(["lever %d: position %d" % (k, f) for f in range(1, 4)], 0, 0, 100, 90, PART))
    else:
        sym(name, 2, per_frame(["switch %d: down" % k, "switch %d: up" % k], 0, 0, 100, 90, PART))
    puc_kids.append(child("m%d" % k, name, 20 + (k - 1) * 115, 60))
sym("sol2", pictures=[pic(0, 0, 720, 50, "#404850", "chest levers and switches: tap one to move it")], children=puc_kids)

sym("sol3", pictures=[pic(0, 0, 400, 50, "#404850", "gear lock: needs the red, green and blue gears")], children=[
    child("l%d" % k, dial_symbol("level1.sol3.l%d" % k, 4, "gear %s"), 30 + (k - 1) * 125, 60, None) for k in range(1, 4)])

sym("sol5", pictures=[pic(0, 0, 600, 50, "#404850", "letter lock: tap a letter to turn it")], children=[
    child("a%d" % k, dial_symbol("level1.sol5.a%d" % k, 26, "%s", labels=LETTERS), 25 + (k - 1) * 95, 60) for k in range(1, 7)])

sym("sol7", pictures=[pic(0, 0, 600, 50, "#404850", "door code wheels: tap a wheel to turn it")], children=[
    child("s%d" % k, dial_symbol("level1.sol7.s%d" % k, 8, "%s"), 25 + (k - 1) * 95, 60) for k in range(1, 7)])


# Wide view of the pump (hub, "zoom32"): its switches and the red gear, shown only.
for k in range(1, 4):
    sym("level1.view.switch%d" % k, 2, [pic(0, 0, 90, 44, PART, "switch %d (off)" % k, 1),
                                      pic(0, 0, 90, 44, "#40a040", "switch %d (on)" % k, 2)])
sym("level1.view.pump", pictures=[pic(0, 0, 290, 100, "#607080", "")], children=
    [child("s%d" % k, "level1.view.switch%d" % k, 6 + (k - 1) * 95, 4) for k in range(1, 4)] +
    [child("thing15", token(15), 6, 60)])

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
backdrops = [pic(0, -28, 1280, 628, "#2a3440", title, F[label]) if label == "bg1" else
             pic(0, -520, 1280, 1120, "#33302a", title, F[label])
             for label, title in SCENES]
L = []  # the level's placements, bottom first


def on(scene, name, symbol, x, y):
    L.append(child(name, symbol, x, y, F[scene]))


def note(scene, key, x, y, caption, w=560, h=40):
    on(scene, "note_" + key, sym("level1.%s.note_%s" % (scene, key), pictures=[pic(0, 0, w, h, CLUE, caption)]), x, y)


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
on("bg1", "cu", "level1.view.cu", 10, 334)
for c in range(1, 7):
    on("bg1", "can%d" % c, "level1.view.can4" if c == 4 else "level1.view.can%d" % c,
       230 + (c - 1) % 3 * 66, 334 + (c - 1) // 3 * 48)
on("bg1", "fruits", "level1.view.fruits", 440, 334)
on("bg1", "thing10", token(10), 600, 380)
on("bg1", "pumpkin", "level1.view.pumpkin", 765, 334)
on("bg1", "cup2", "DFFDG_421", 950, 334)
on("bg1", "lock", "level1.view.lock", 1125, 334)
on("bg1", "thing1", token(1), 20, 500)
on("bg1", "door", sym("level1.bg1.door", pictures=[pic(0, 0, 200, 95, "#503020", "the exit door")]), 340, 470)
on("bg1", "thing20", token(20), 620, 500)
note("bg1", "corn", 900, 470, "six corn cobs fill the six pantry cans", 370, 60)
for n, (title, x, y, w) in HUB.items():
    hit = sym("level1.bg1.hit%d" % n, pictures=[pic(0, 0, w, 26, BTN, "look at the " + title)])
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

# The engine's children stand on every frame, above the scene: the input blocker covers the
# scene and Back; the bar, the arrows and the panels lie above it and stay usable.
L += [
    child("back_btn", "level1.back_btn", 10, 10),
    child("panel_stop_mc", "level1.panel_stop_mc", 0, 0, visible=False, alpha=0.3),
    child("storagedevice", "level1.storagedevice", BAR_X, BAR_Y),
    child("prev_inv", "level1.prev_inv", 100, 615),
    child("next_inv", "level1.next_inv", 1090, 615),
    child("phit", "level1.phit", 100, 615, alpha=0.85),
    child("nhit", "level1.nhit", 1090, 615, alpha=0.85),
]
for k, holder in ((1, "level1.panel1"), (2, "level1.panel2"), (3, "weq5t_492"), (4, "aree6_495"), (5, "level1.panel5")):
    L.append(child("panel%d_mc" % k, holder, 580, 1500))

sym("level1", 25, backdrops, L, labels=dict(F))

write_symbols(S, "level1.json")
