#!/usr/bin/env python3
"""Makes the tests' pseudo-language from a .ts file: every source text wrapped in brackets,
its letters accented and the whole lengthened by 40 %, so that a text shown untranslated, cut
short or built from English pieces stands out.

    pseudo.py <any translations/orbek_*.ts> <output .ts>
"""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "áƀçđéƒĝĥíĵķĺɱñóþʠŕšţúṽŵẋýžÁƁÇĐÉƑĜĤÍĴĶĹṀÑÓÞǪŔŠŢÚṼŴẊÝŽ"))
# What the program fills in or Qt reads must stay as it is: %1, %L2, %n, %Ln, and "&&".
KEEP = re.compile(r"%L?(?:\d+|n)|&&")


def pseudo(text):
    if not text:
        return text
    parts = []
    pos = 0
    for m in KEEP.finditer(text):
        parts.append("".join(ACCENTED.get(c, c) for c in text[pos:m.start()]))
        parts.append(m.group(0))
        pos = m.end()
    parts.append("".join(ACCENTED.get(c, c) for c in text[pos:]))
    body = "".join(parts)
    padding = "~" * max(1, round(len(text) * 0.4) - 3)
    return "[" + body + " " + padding + "]"


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                form = ET.SubElement(translation, "numerusform")
                form.text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
