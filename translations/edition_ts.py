#!/usr/bin/env python3
"""An edition's copy of a translation: edition_ts.py <in.ts> <out.ts> <context to leave out>...
Each program carries only its own edition's texts, so the other edition's context is left out
of the catalog it embeds."""
import sys
import xml.etree.ElementTree as ET


def main(source, target, dropped):
    tree = ET.parse(source)
    root = tree.getroot()
    for context in list(root.iter("context")):
        if context.findtext("name") in dropped:
            root.remove(context)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], set(sys.argv[3:]))
