#!/usr/bin/env python3
"""Writes translations into a .ts file from a table: fill.py <orbek_xx.ts> <table.py>, where the
table module defines a dict TABLE = {context: {source: text or [numerus forms]}}. Texts the
table does not know stay as they were."""
import importlib.util
import sys
import xml.etree.ElementTree as ET


def main(ts, table_path):
    spec = importlib.util.spec_from_file_location("table", table_path)
    table = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(table)
    tree = ET.parse(ts)
    missing = 0
    for context in tree.getroot().iter("context"):
        words = table.TABLE.get(context.findtext("name"), {})
        for message in context.iter("message"):
            source = message.findtext("source")
            if source not in words:
                missing += 1
                continue
            translation = message.find("translation")
            for child in list(translation):
                translation.remove(child)
            translation.attrib.pop("type", None)
            text = words[source]
            if isinstance(text, list):
                translation.text = None
                for form in text:
                    ET.SubElement(translation, "numerusform").text = form
            else:
                translation.text = text
    tree.write(ts, encoding="utf-8", xml_declaration=True)
    print(f"{ts}: {missing} texts not in the table")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
