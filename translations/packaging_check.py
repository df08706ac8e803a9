#!/usr/bin/env python3
"""Fails when the texts the packages carry outside the program lack one of its languages:

    packaging_check.py [--validate] <source root> <edition's packaging folder> [<installer .nsi>]

The desktop entry and the AppStream file are the ones the build made from their templates (in
<build>/packaging/<ed>), so a placeholder left empty shows; --validate also runs
desktop-file-validate and appstreamcli on them. The languages are the program's own (ui/settings/languages.cpp):
a language added there fails here until its packaging texts are written."""
import glob
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# NSIS's names of its language files.
NSIS_NAMES = {"en": "English", "de": "German", "fr": "French", "es": "Spanish",
              "pt_BR": "PortugueseBR", "ru": "Russian", "zh_CN": "SimpChinese"}


def program_languages(root):
    with open(os.path.join(root, "ui", "settings", "languages.cpp"), encoding="utf-8") as f:
        return re.findall(r'\{QStringLiteral\("([A-Za-z_]+)"\), QStringLiteral\(', f.read())


def check_desktop_entry(path, languages):
    problems = []
    keys = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                keys[key] = value
    for base in ("GenericName", "Comment", "Keywords"):
        if not keys.get(base, "").strip():
            problems.append(f"{path}: no {base}")
        for lang in languages:
            value = keys.get(f"{base}[{lang}]", "")
            if not value.strip():
                problems.append(f"{path}: no {base}[{lang}]")
            elif base == "Keywords" and not value.endswith(";"):
                problems.append(f"{path}: Keywords[{lang}] does not end with ';'")
            elif value == keys.get(base):
                problems.append(f"{path}: {base}[{lang}] is the English text")
    for key in keys:
        match = re.fullmatch(r"\w+\[(\w+)\]", key)
        if match and match.group(1) not in languages:
            problems.append(f"{path}: {key} is not one of the program's languages")
    return problems


def check_appstream(path, languages):
    problems = []
    root = ET.parse(path).getroot()

    # Each untranslated element of a kind (a summary, a paragraph, a caption) is followed by one
    # translation into each language, before the next untranslated one.
    def check_run(elements, what):
        runs = []
        for element in elements:
            lang = element.get(XML_LANG)
            if lang is None:
                runs.append((element, []))
            elif not runs:
                problems.append(f"{path}: {what} in {lang} before its English text")
            else:
                runs[-1][1].append((lang, element))
        for english, translations in runs:
            text = "".join(english.itertext()).strip()
            found = [lang for lang, _ in translations]
            for lang in languages:
                if found.count(lang) != 1:
                    problems.append(f"{path}: {what} {text[:40]!r}: {found.count(lang)} in {lang}")
            for lang, element in translations:
                words = " ".join("".join(element.itertext()).split())
                if lang not in languages:
                    problems.append(f"{path}: {what} in {lang}, not one of the program's languages")
                if not words or "@" in words:
                    problems.append(f"{path}: {what} {text[:40]!r} in {lang} is {words!r}")

    check_run(root.findall("summary"), "summary")
    for description in root.findall("description"):
        check_run(list(description), "paragraph")
    for screenshot in root.iter("screenshot"):
        check_run(screenshot.findall("caption"), "caption")
    # The program's name is the same in every language.
    for name in root.findall("name"):
        if name.get(XML_LANG) is not None:
            problems.append(f"{path}: the name is translated into {name.get(XML_LANG)}")
    return problems


def check_installer(path, languages):
    problems = []
    with open(path, encoding="utf-8") as f:
        text = f.read()
    wanted = {NSIS_NAMES.get(lang, lang) for lang in ["en", *languages]}
    shown = re.findall(r'^!insertmacro MUI_LANGUAGE "(\w+)"', text, re.M)
    if set(shown) != wanted or len(shown) != len(wanted):
        problems.append(f"{path}: MUI_LANGUAGE {sorted(shown)}, wanted {sorted(wanted)}")
    strings = {}
    for name, lang in re.findall(r"^LangString (\w+) \$\{LANG_(\w+)\}", text, re.M):
        strings.setdefault(name, []).append(lang)
    if not strings:
        problems.append(f"{path}: no LangString")
    for name, langs in sorted(strings.items()):
        have = sorted(langs)
        want = sorted(n.upper() for n in wanted)
        if have != want:
            problems.append(f"{path}: LangString {name} in {have}, wanted {want}")
    return problems


def only_file(folder, pattern):
    found = glob.glob(os.path.join(folder, pattern))
    if len(found) != 1:
        raise SystemExit(f"{folder}: {len(found)} files {pattern}, wanted one")
    return found[0]


def main(argv):
    validate = "--validate" in argv
    args = [a for a in argv[1:] if a != "--validate"]
    root, folder = args[:2]
    languages = program_languages(root)
    if not languages:
        print(f"no languages in {root}/ui/settings/languages.cpp")
        return 1
    desktop = only_file(folder, "*.desktop")
    appstream = only_file(folder, "*.metainfo.xml")
    problems = check_desktop_entry(desktop, languages) + check_appstream(appstream, languages)
    if len(args) > 2:
        problems += check_installer(args[2], languages)
    if validate:
        for command in (["desktop-file-validate", desktop],
                        ["appstreamcli", "validate", "--no-net", "--no-color", appstream]):
            run = subprocess.run(command, capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"{' '.join(command)}:\n{run.stdout}{run.stderr}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
