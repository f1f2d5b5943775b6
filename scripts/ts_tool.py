#!/usr/bin/env python3
"""Small helpers for the translation files (app/res/translations/*.ts).

  ts_tool.py count FILE          texts, unfinished ones
  ts_tool.py todo FILE           unfinished texts as lines of
                                 context<TAB>source<TAB>translation so far
  ts_tool.py apply FILE TSV      sets translations from such lines (the third
                                 field filled in) and marks them finished
  ts_tool.py fill-sources FILE   every text translated by its own source (en_US)
  ts_tool.py fill-from FILE TS   unfinished texts that TS (a catalogue of Qt's,
                                 made by lconvert) translates keeping the marks

In the lines, a line break is written \\n, a tab \\t and a backslash \\\\.
The file is written back in lconvert's own layout, as lupdate writes it.
"""
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

LCONVERT = "/usr/lib/qt5/bin/lconvert"


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(nxt, "\\" + nxt))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def messages(tree):
    for ctx in tree.getroot().iter("context"):
        name = ctx.findtext("name") or ""
        for msg in ctx.iter("message"):
            yield name, msg


def unfinished(msg):
    tr = msg.find("translation")
    return tr is None or tr.get("type") in ("unfinished", "vanished", "obsolete") or not (tr.text or "")


def marks(text):
    """What a translation must keep: placeholders, line breaks, mnemonics."""
    places = sorted(re.findall(r"%[1-9]", text))
    mnemonics = len(re.findall(r"&(?![&\s]|#[0-9]+;|[A-Za-z]+;)", text.replace("&&", "")))
    return places, text.count("\n"), mnemonics


def set_translation(msg, text):
    tr = msg.find("translation")
    if tr is None:
        tr = ET.SubElement(msg, "translation")
    tr.text = text
    tr.attrib.pop("type", None)


def save(tree, path):
    tree.write(path, encoding="utf-8", xml_declaration=True)
    # Back to the layout lupdate writes, so diffs stay small.
    subprocess.run([LCONVERT, "-i", path, "-o", path], check=True)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    cmd, path = argv[1], argv[2]
    tree = ET.parse(path)
    if cmd == "count":
        msgs = list(messages(tree))
        print(f"{len(msgs)} texts, {sum(unfinished(m) for _, m in msgs)} unfinished")
    elif cmd == "todo":
        for ctx, msg in messages(tree):
            if unfinished(msg):
                tr = msg.findtext("translation") or ""
                print(f"{escape(ctx)}\t{escape(msg.findtext('source') or '')}\t{escape(tr)}")
    elif cmd == "fill-sources":
        for _, msg in messages(tree):
            set_translation(msg, msg.findtext("source") or "")
        save(tree, path)
    elif cmd == "fill-from":
        if len(argv) < 4:
            sys.exit(__doc__)
        theirs = {}
        for ctx, msg in messages(ET.parse(argv[3])):
            if not unfinished(msg):
                theirs[(ctx, msg.findtext("source") or "")] = msg.findtext("translation")
        filled = 0
        for ctx, msg in messages(tree):
            source = msg.findtext("source") or ""
            text = theirs.get((ctx, source))
            if unfinished(msg) and text and marks(text) == marks(source):
                set_translation(msg, text)
                filled += 1
        save(tree, path)
        print(f"{filled} texts taken from {argv[3]}")
    elif cmd == "apply":
        if len(argv) < 4:
            sys.exit(__doc__)
        index = {(ctx, msg.findtext("source") or ""): msg for ctx, msg in messages(tree)}
        bad = 0
        with open(argv[3], encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                parts = line.split("\t")
                if len(parts) != 3 or not parts[2]:
                    print(f"{argv[3]}:{number}: needs context, source and translation", file=sys.stderr)
                    bad += 1
                    continue
                key = (unescape(parts[0]), unescape(parts[1]))
                if key not in index:
                    print(f"{argv[3]}:{number}: no such text in {path}: {parts[0]} / {parts[1]}", file=sys.stderr)
                    bad += 1
                    continue
                set_translation(index[key], unescape(parts[2]))
        save(tree, path)
        if bad:
            sys.exit(1)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
