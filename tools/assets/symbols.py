"""A level's symbols and the file that holds them, as runtime/asset_library.cpp reads them.

A symbol is a clip's timeline: its frame count, labels, its own pictures (a
captioned rectangle: the placeholder art) and the placements of its children,
each on a frame or a range of frames.

The file has one layout for every level: symbols sorted by name, each key of a
symbol on its own line, one picture or placement a line, keys in a fixed order.
The output depends only on the symbols, never on the order a generator defines
them in, so moving code in a generator leaves the asset as it is.
"""
import json
import os
import sys

BODY_KEYS = ("frames", "labels", "text", "pictures", "children")
ROW_KEYS = {
    "pictures": ("frames", "x", "y", "w", "h", "color", "caption"),
    "children": ("name", "symbol", "x", "y", "frames", "alpha", "visible"),
}
TEXT_KEYS = ("text", "size", "color")


def pic(caption, w, h, color, frames=None, x=0, y=0):
    """A captioned rectangle on `frames` (a frame or [first, last]; every frame when left out)."""
    p = {"x": x, "y": y, "w": w, "h": h, "color": color, "caption": caption}
    if frames is not None:
        p["frames"] = frames
    return p


def staged(captions, w, h, color, merge=False):
    """One picture per frame, captions[0] on frame 1. With merge, a run of equal
    captions shares one picture over its frame range."""
    if not merge:
        return [pic(c, w, h, color, frames=i + 1) for i, c in enumerate(captions)]
    out = []
    start = 1
    for i in range(1, len(captions) + 1):
        if i == len(captions) or captions[i] != captions[start - 1]:
            out.append(pic(captions[start - 1], w, h, color, frames=[start, i] if i > start else start))
            start = i + 1
    return out


def child(name, symbol, x, y, frames=None, **extra):
    """A placement of `symbol` as `name`, on `frames` (a frame, [first, last] or a list of
    ranges; every frame when left out). extra: alpha, visible."""
    c = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        c["frames"] = frames
    c.update(extra)
    return c


def text(size, color, initial=""):
    """A text field's look: the symbol of a clip whose text the code sets."""
    return {"text": initial, "size": size, "color": color}


class Library:
    """The symbols of one asset file, by name."""

    def __init__(self):
        self.symbols = {}

    @staticmethod
    def _body(frames=1, pictures=None, children=None, labels=None, text=None):
        """The symbol's body as written: what is not given is left out."""
        body = {}
        if frames != 1:
            body["frames"] = frames
        if labels:
            body["labels"] = labels
        if text:
            body["text"] = text
        if pictures:
            body["pictures"] = pictures
        if children:
            body["children"] = children
        return body

    def add(self, name, frames=1, pictures=None, children=None, labels=None, text=None):
        """Defines the symbol `name` and returns its name."""
        if name in self.symbols:
            raise SystemExit("symbol defined twice: " + name)
        self.symbols[name] = self._body(frames, pictures, children, labels, text)
        return name

    def once(self, name, frames=1, pictures=None, children=None, labels=None, text=None):
        """Defines `name` on the first call; a later call must describe the same symbol.
        For symbols that several clips share."""
        body = self._body(frames, pictures, children, labels, text)
        if name in self.symbols:
            if self.symbols[name] != body:
                raise SystemExit("symbol described two ways: " + name)
            return name
        self.symbols[name] = body
        return name

    def staged(self, name, captions, w, h, color, children=None, merge=False):
        """A symbol with a frame per caption, each shown by its picture (see `staged`)."""
        return self.add(name, len(captions), staged(captions, w, h, color, merge), children)

    def picture(self, name, caption, w, h, color):
        """A one-frame symbol with one picture (shared like `once`)."""
        return self.once(name, pictures=[pic(caption, w, h, color)])

    def __contains__(self, name):
        return name in self.symbols

    def write(self, default_file):
        write_symbols(self.symbols, default_file)


def _ordered(d, keys, where):
    unknown = set(d) - set(keys)
    if unknown:
        raise SystemExit("%s: unknown keys %s" % (where, sorted(unknown)))
    return {k: d[k] for k in keys if k in d}


def _body_text(name, body):
    body = _ordered(body, BODY_KEYS, name)
    parts = []
    for key, value in body.items():
        if key in ROW_KEYS:
            if not value:
                continue  # an empty list says no more than an absent one
            rows = ",\n".join("        " + json.dumps(_ordered(r, ROW_KEYS[key], name)) for r in value)
            parts.append('      "%s": [\n%s\n      ]' % (key, rows))
        else:
            if key == "labels":
                value = dict(sorted(value.items(), key=lambda kv: (kv[1], kv[0])))  # in timeline order
            elif key == "text":
                value = _ordered(value, TEXT_KEYS, name)
            parts.append('      "%s": %s' % (key, json.dumps(value)))
    if not parts:
        return "{}"
    return "{\n" + ",\n".join(parts) + "\n    }"


def write_symbols(symbols, default_file):
    """Writes `symbols` (name -> body) to argv[1], else to assets/`default_file`."""
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", default_file)
    entries = ["    %s: %s" % (json.dumps(name), _body_text(name, symbols[name])) for name in sorted(symbols)]
    with open(os.path.normpath(path), "w") as f:
        f.write('{\n  "symbols": {\n' + ",\n".join(entries) + "\n  }\n}\n")
    print("%s: %d symbols" % (os.path.basename(path), len(symbols)))
