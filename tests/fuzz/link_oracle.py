#!/usr/bin/env python3
"""Differential check of the link cleaning against Python's urllib.parse.

    link_oracle.py <driver> [--random N] [--seed S] [corpus folders...]

Feeds every corpus file (and N random links) that is valid UTF-8 without NUL bytes to the
driver (link_cleaning_oracle_driver) and to the reference below, and prints each difference.
Exit status 1 when there is one.

The reference is Python 3.11's urlparse and parse_qsl/urlencode, with the urlunsplit of newer
Pythons (3.12.4 and later), which keeps a path that begins with "//" from becoming a host; the
program follows that form.
"""
import os
import random
import subprocess
import sys
from urllib.parse import parse_qsl, urlencode, urlparse, uses_netloc

PLAYLIST = ("pp", "list", "index", "start_radio")
MUSIC, MAIN = "music.youtube.com", "www.youtube.com"


def urlunsplit(scheme, netloc, url, query, fragment):
    if netloc:
        if url and url[:1] != "/":
            url = "/" + url
        url = "//" + netloc + url
    elif url[:2] == "//":
        url = "//" + url
    elif scheme and scheme in uses_netloc and (not url or url[:1] == "/"):
        url = "//" + url
    if scheme:
        url = scheme + ":" + url
    if query:
        url = url + "?" + query
    if fragment:
        url = url + "#" + fragment
    return url


def strip_playlist_params(url):
    p = urlparse(url)
    q = [(k, v) for k, v in parse_qsl(p.query, keep_blank_values=True) if k.lower() not in PLAYLIST]
    path = p.path + (";" + p.params if p.params else "")
    return urlunsplit(p.scheme, p.netloc, path, urlencode(q, doseq=True), p.fragment)


def clean_link(url):
    return strip_playlist_params(url.strip()).replace(MUSIC, MAIN)


def reference(text):
    try:
        return strip_playlist_params(text), clean_link(text)
    except ValueError:
        return None


PIECES = ["http", "https", "HTTPS", ":", "//", "/", "?", "#", "&", "=", ";", "@", "[", "]", "%",
          "%2", "%25", "%C3%A9", "%ff", "%E2%82", "+", " ", "\t", "\n", "\x00", "\x01", "\x7f",
          "list", "LIST", "pp", "index", "start_radio", "v", "watch", "youtu.be", MUSIC, MAIN,
          "::1", "v1.x", "127.0.0.1", "%25eth0", "é", "\u2100", "\uff03", "\u3000", "\u00a0",
          "\u2028", "\U0001F600", "a", "0", "..", "~", "*", "\ufffd", "\u0130", "\u212a"]


def random_link(rng):
    return "".join(rng.choice(PIECES) for _ in range(rng.randint(0, 24)))


def main(argv):
    driver, rest = argv[1], argv[2:]
    count, seed, folders = 0, 1, []
    while rest:
        if rest[0] == "--random":
            count, rest = int(rest[1]), rest[2:]
        elif rest[0] == "--seed":
            seed, rest = int(rest[1]), rest[2:]
        else:
            folders.append(rest[0])
            rest = rest[1:]
    links = []
    for folder in folders:
        for name in sorted(os.listdir(folder)):
            data = open(os.path.join(folder, name), "rb").read()
            try:
                text = data.decode("utf-8")
            except UnicodeDecodeError:
                continue
            if "\x00" not in text:
                links.append(text)
    rng = random.Random(seed)
    links += [l for l in (random_link(rng) for _ in range(count)) if "\x00" not in l]

    out = subprocess.run([driver], input=b"\x00".join(l.encode() for l in links),
                         capture_output=True, check=True).stdout.decode().splitlines()
    assert len(out) == len(links), (len(out), len(links))
    bad = 0
    for link, line in zip(links, out):
        ours = None if line == "ERR" else tuple(bytes.fromhex(h).decode() for h in line.split(" "))
        theirs = reference(link)
        if ours != theirs:
            bad += 1
            if bad <= 20:
                print(f"differs: {link!r}\n  program: {ours!r}\n  python:  {theirs!r}")
    print(f"link oracle: {len(links)} links, {bad} differences")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
