#!/usr/bin/env python3
"""Gives every message of the English catalogue its own source text as translation.

The English catalogue maps each source text to itself, so a test can tell a text that
the catalogue lacks from one it holds. Run it after refreshing the .ts files with the
target ddu_ui_lupdate: python3 texts/fill_english_ts.py texts/zel_english.ts
"""
import sys
import xml.etree.ElementTree as ET

path = sys.argv[1]
tree = ET.parse(path)
root = tree.getroot()
root.set("language", "en")
root.set("sourcelanguage", "en")
for message in root.iter("message"):
    translation = message.find("translation")
    if translation.get("type") == "vanished" or translation.get("type") == "obsolete":
        continue
    if message.get("numerus") == "yes":
        continue
    translation.text = message.find("source").text
    translation.attrib.pop("type", None)
# Written as lupdate writes it, so that a refresh changes only the messages it touches.
body = ET.tostring(root, encoding="unicode").replace('" />', '"/>')
with open(path, "w", encoding="utf-8") as out:
    out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
    out.write(body)
    out.write("\n")
