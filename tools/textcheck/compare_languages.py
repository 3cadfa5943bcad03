"""Compares the texts the screens driver measured in English, in Indonesian and after a switch
from English to Indonesian with the screen open.

- A text at the same place in English and Indonesian must differ, unless it is one of the texts
  of same_in_both.json or every word of it is a name (a guest's or a food's whose name is one in
  both languages) or one of its few words; texts without letters (figures) are left alone.
- After the switch, every text must be what a game started in Indonesian shows there (figures
  aside, since clocks and counters move on).
"""

import json
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WORD = re.compile(r"[^\W\d_]+", re.UNICODE)


def names():
    """The words of every name shown the same in both languages."""
    cast = json.loads((ROOT / "scenes" / "chat" / "cast.json").read_text(encoding="utf-8"))
    found = {"Marubel"} | {s["name"] for s in cast["speakers"].values()}
    book = json.loads((ROOT / "scenes" / "common" / "phrases.json").read_text(encoding="utf-8"))
    for component in book["objects"][0]["components"]:
        for _, english, indonesian in component.get("foods", []):
            if english == indonesian:
                found |= set(WORD.findall(english))
    return found


def listed():
    return json.loads((Path(__file__).with_name("same_in_both.json")).read_text(encoding="utf-8"))


def figures_aside(text):
    return re.sub(r"\d+", "#", text)


def compare(words):
    """Returns one line per text that breaks a rule, from the driver's --words record."""
    same = names() | set(listed()["words"])
    same_texts = set(listed()["texts"])
    problems = []
    for screen, runs in words.items():
        english, indonesian, switched = runs.get("en"), runs.get("id"), runs.get("switched")
        if english is not None and indonesian is not None:
            for path, text in english.items():
                if indonesian.get(path) != text or text in same_texts:
                    continue
                unknown = [w for w in WORD.findall(text) if w not in same]
                if unknown:
                    problems.append(f"{screen}: {path} reads {json.dumps(text, ensure_ascii=False)} in both languages")
        if switched is not None and indonesian is not None:
            for path, text in switched.items():
                fresh = indonesian.get(path)
                if fresh is not None and figures_aside(fresh) != figures_aside(text):
                    problems.append(f"{screen}: {path} reads {json.dumps(text, ensure_ascii=False)} after the switch, "
                                    f"{json.dumps(fresh, ensure_ascii=False)} in a game started in Indonesian")
    return problems
