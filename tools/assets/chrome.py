"""The engine's own clips, which stand on every frame of a level above its scene:
Back, the input blocker, the inventory bar with its position markers and item
holders, the two arrows and the blockers over them, and the examine panels.

The engine finds them by instance name, so a level names them as its settings
do; `Chrome` holds one level's names, places, sizes and colours.
"""
from dataclasses import dataclass

from symbols import child, pic

SLOTS = 30     # position markers pos1 ... pos30
ON_STAGE = 5   # the markers the bar shows; the others wait off the stage
STAGE_H = 720
BANNER_H = 50  # the advert banner, 320 wide at the bottom centre of the stage (runtime/banner.h)
BANNER_GAP = 4
BUTTON = "#2f5fb0"
DARK = "#404040"
BLOCKED = "#303030"


@dataclass(frozen=True)
class Chrome:
    level: str                         # the prefix of the symbols' names: "level1"
    # the inventory bar: its picture lies inside it, at bar_picture_x and y 300
    bar: str = "storagedevice"
    bar_at: tuple = (200, 300)         # at y 300 the markers the engine parks (0.45, -428.6) lie above the stage
    bar_size: tuple = (880, 110)
    bar_picture_x: float = 0
    slot_x: float = 12                 # the first marker; each next one slot_step further
    slot_step: float = 174
    slot_y: float = 310
    parked_x: float = 2000             # where the markers past ON_STAGE start
    item_x: float = -3000              # where an item's holder waits until the engine shows it
    # the input blocker over the scene and Back while a panel is open
    blocker: str = "panel_stop_mc"
    blocker_alpha: float = 0.3
    # the arrows, and the blockers that cover an arrow with nowhere to go
    arrow_size: tuple = (90, 90)
    arrow_color: str = BUTTON
    prev_at: tuple = (100, 615)
    next_at: tuple = (1090, 615)
    arrow_blockers: tuple = ("phit", "nhit")
    arrow_blocker_captions: tuple = ("(no more)", "(no more)")
    arrow_blocker_alpha: float = 0.85  # None: opaque
    arrow_blocker_symbol: str = None   # one symbol for both blockers; None: one each, named after it
    # the examine panels, parked below the stage until the engine opens one
    panel: str = "panel%d_mc"
    panel_at: tuple = (580, 1500)
    panel_size: tuple = (800, 580)
    panel_top: float = -310
    panel_color: str = "#e8dcc0"
    close: str = "close%d_mc"
    close_caption: str = "close"
    close_size: tuple = (100, 44)
    close_color: str = DARK
    close_at: tuple = (290, -300)

    def symbol(self, instance):
        return "%s.%s" % (self.level, instance)

    def item_height(self):
        """The height of an item in the bar: from its slot's top to just above the
        advert banner, which covers the bar's lower part under slots 2 to 4, so
        that no item's caption, clue or centre lies under the banner."""
        return STAGE_H - BANNER_H - BANNER_GAP - (self.bar_at[1] + self.slot_y)


def panel(lib, chrome, name, k, contents, caption=""):
    """Panel k's holder `name`: its backdrop (with `caption`), `contents` and its close button."""
    w, h = chrome.panel_size
    close = chrome.close % k
    close_symbol = lib.picture("%s.panel%d.%s" % (chrome.level, k, close), chrome.close_caption,
                               *chrome.close_size, chrome.close_color)
    return lib.add(name, pictures=[pic(caption, w, h, chrome.panel_color, x=-w // 2, y=chrome.panel_top)],
                   children=contents + [child(close, close_symbol, *chrome.close_at)])


def inventory_bar(lib, chrome, items):
    """The bar with its markers and the holders of `items`, a list of (instance, symbol)."""
    slot = lib.add(chrome.symbol("slot"))  # a marker: a position, no picture
    markers = []
    for i in range(1, SLOTS + 1):
        x = chrome.slot_x + (i - 1) * chrome.slot_step if i <= ON_STAGE else \
            chrome.parked_x + (i - ON_STAGE - 1) * chrome.slot_step
        markers.append(child("pos%d" % i, slot, x, chrome.slot_y))
    holders = [child(name, symbol, chrome.item_x, chrome.slot_y) for name, symbol in items]
    w, h = chrome.bar_size
    return lib.add(chrome.symbol(chrome.bar), pictures=[pic("", w, h, "#3b2a1c", x=chrome.bar_picture_x, y=300)],
                   children=markers + holders)


def engine_children(lib, chrome, items, panels):
    """The placements of the engine's clips on every frame of the level's timeline, in
    display order: the input blocker covers the scene and Back; the bar, the arrows and
    the panels lie above it and stay usable. items: the bar's (instance, symbol);
    panels: the holder symbol of each panel, panel 1 first."""
    def button(instance, caption, w, h, color):
        return lib.picture(chrome.symbol(instance), caption, w, h, color)

    blocker_alpha = {} if chrome.arrow_blocker_alpha is None else {"alpha": chrome.arrow_blocker_alpha}
    arrows = []
    for instance, caption, at in (("prev_inv", "< items", chrome.prev_at), ("next_inv", "items >", chrome.next_at)):
        arrows.append(child(instance, button(instance, caption, *chrome.arrow_size, chrome.arrow_color), *at))
    for instance, caption, at in zip(chrome.arrow_blockers, chrome.arrow_blocker_captions,
                                     (chrome.prev_at, chrome.next_at)):
        symbol = lib.picture(chrome.arrow_blocker_symbol or chrome.symbol(instance), caption,
                             *chrome.arrow_size, BLOCKED)
        arrows.append(child(instance, symbol, *at, **blocker_alpha))
    return [
        child("back_btn", button("back_btn", "< Back", 120, 50, DARK), 10, 10),
        child(chrome.blocker, button(chrome.blocker, "", 1280, 600, "#000000"), 0, 0,
              alpha=chrome.blocker_alpha, visible=False),
        child(chrome.bar, inventory_bar(lib, chrome, items), *chrome.bar_at),
    ] + arrows + [child(chrome.panel % k, holder, *chrome.panel_at) for k, holder in enumerate(panels, 1)]
