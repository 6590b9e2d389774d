#!/usr/bin/env python3
"""Writes data/media.json: every picture name the data files use, with its
size, colours and caption, plus the video clips."""
import glob
import json
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
KEYS = {"image", "cover", "icon", "logo", "banner", "hdLogoImg", "backgroundImg", "labelImage", "typeImage"}
EXTRA = {"avatar-default": "宝宝", "avatar-lele": "乐乐", "avatar-doudou": "豆豆", "notice-vip": "会员福利",
         "badge-level": "等级", "badge-vip": "VIP", "coins-bottom": ""}
PALETTE = [("0x3aa0ff", "0x9be15d"), ("0xff7eb3", "0xff758c"), ("0xf6d365", "0xfda085"), ("0x84fab0", "0x8fd3f4"),
           ("0xa18cd1", "0xfbc2eb"), ("0x43e97b", "0x38f9d7"), ("0xfa709a", "0xfee140"), ("0x30cfd0", "0x330867"),
           ("0xff9a9e", "0xfad0c4"), ("0x4facfe", "0x00f2fe")]
SIZES = {"banner": (800, 450), "ad": (600, 250), "bg": (960, 326), "frame": (590, 380), "icon": (140, 140),
         "avatar": (160, 160), "medal": (200, 200), "org": (240, 240), "art-icon": (140, 140), "strip": (240, 80),
         "goods": (340, 340), "mall-sub": (140, 140), "mall-cat": (140, 140), "btn": (220, 72), "badge": (90, 30),
         "task": (76, 76), "coins": (960, 300), "course": (480, 270), "work": (300, 450), "act": (480, 315),
         "notice": (300, 160), "mall-banner": (750, 300), "art-banner": (800, 450), "mall": (340, 420)}
SHORT = ("avatar", "medal", "icon", "art-icon", "mall-sub", "mall-cat", "task", "badge")


def size(name):
    best = None
    for prefix, s in SIZES.items():
        if name.startswith(prefix + "-") and (best is None or len(prefix) > len(best[0])):
            best = (prefix, s)
    return best[1] if best else (480, 270)


def walk(value, found):
    if isinstance(value, dict):
        title = value.get("title") or value.get("name") or value.get("typeName") or value.get("orgName") or ""
        if "seq" in value:  # medals carry their short name on the picture
            title = value.get("name", title)
        for k, v in value.items():
            if k in KEYS and isinstance(v, str) and v:
                found.setdefault(v, title)
            walk(v, found)
    elif isinstance(value, list):
        for v in value:
            walk(v, found)


def main():
    found = {}
    for f in sorted(glob.glob(os.path.join(DATA, "*.json"))):
        if not f.endswith("media.json"):
            walk(json.load(open(f, encoding="utf-8")), found)
    for p in json.load(open(os.path.join(DATA, "programmes.json"), encoding="utf-8")):
        found[p["cover"]] = p["title"]
    for c in json.load(open(os.path.join(DATA, "courses.json"), encoding="utf-8")):
        found[c["cover"]] = c["title"]
    for k, v in EXTRA.items():
        found.setdefault(k, v)
    images = []
    for i, (name, text) in enumerate(sorted(found.items())):
        w, h = size(name)
        c0, c1 = PALETTE[i % len(PALETTE)]
        if name.startswith(SHORT) and len(text) > 4:
            text = text[:4]
        images.append({"name": name, "w": w, "h": h, "c0": c0, "c1": c1, "text": text})
    clips = [{"name": "clip-a", "source": "testsrc2", "seconds": 6, "tone": 440},
             {"name": "clip-b", "source": "smptebars", "seconds": 6, "tone": 660}]
    with open(os.path.join(DATA, "media.json"), "w", encoding="utf-8") as out:
        out.write('{\n  "images": [\n')
        out.write(",\n".join("    " + json.dumps(x, ensure_ascii=False) for x in images))
        out.write('\n  ],\n  "clips": [\n')
        out.write(",\n".join("    " + json.dumps(x) for x in clips))
        out.write("\n  ]\n}\n")
    print(len(images), "pictures")


if __name__ == "__main__":
    main()
