"""Writes a level's asset file: its symbols, as runtime/asset_library.cpp reads them.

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


def _ordered(d, keys, where):
    unknown = set(d) - set(keys)
    if unknown:
        raise SystemExit("%s: unknown keys %s" % (where, sorted(unknown)))
    return {k: d[k] for k in keys if k in d}


def _body(name, body):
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
    entries = ["    %s: %s" % (json.dumps(name), _body(name, symbols[name])) for name in sorted(symbols)]
    with open(os.path.normpath(path), "w") as f:
        f.write('{\n  "symbols": {\n' + ",\n".join(entries) + "\n  }\n}\n")
    print("%s: %d symbols" % (os.path.basename(path), len(symbols)))
