#!/usr/bin/env python3
"""Fails when a text of the program has no entry in every .ts file (lupdate into copies finds
new or changed texts), or when a language meant to be complete has an unfinished one.

    check.py <lupdate> <source root> <translations folder> [complete language ...]
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    """(context, source, comment) of each message still in use, and the unfinished ones."""
    keys, unfinished = set(), set()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else None
            if kind in ("obsolete", "vanished"):
                continue
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            keys.add(key)
            if kind == "unfinished":
                unfinished.add(key)
    return keys, unfinished


def main(lupdate, root, folder, complete):
    files = sorted(glob.glob(os.path.join(folder, "orbek_*.ts")))
    if not files:
        print("no translations in " + folder)
        return 1
    failed = False
    with tempfile.TemporaryDirectory() as tmp:
        copies = []
        for path in files:
            copy = os.path.join(tmp, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        sources = [os.path.join(root, "ui"), os.path.join(root, "editions")]
        subprocess.run([lupdate, "-silent", "-locations", "none", *sources, "-ts", *copies],
                       check=True)
        for path, copy in zip(files, copies):
            name = os.path.basename(path)
            kept, unfinished = messages(path)
            wanted, _ = messages(copy)
            # The program's classes are in namespace orbek: a context without it is one lupdate
            # read wrong, and its texts would never be found.
            for context in sorted({c for c, _, _ in wanted if not c.startswith("orbek::")}):
                print(f"{name}: context {context!r} is not the program's (a header lupdate "
                      "could not read?)")
                failed = True
            for context, source, _ in sorted(wanted - kept):
                print(f"{name}: no entry for {context}: {source!r}")
                failed = True
            for context, source, _ in sorted(kept - wanted):
                print(f"{name}: {context}: {source!r} is no longer a text of the program")
                failed = True
            language = name[len("orbek_"):-len(".ts")]
            if language in complete:
                for context, source, _ in sorted(unfinished):
                    print(f"{name}: unfinished: {context}: {source!r}")
                    failed = True
    if failed:
        print("Run: cmake --build <build folder> --target update_translations, then translate "
              "what is new.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], set(sys.argv[4:])))
