#!/usr/bin/env python3
"""Writes src/core/item_details_data.cpp: for every item picture of the looks a short English
name ("Rose silk lehnga", "Silver pearl jhumkas") and the colours it can be worn in: its own
and four more from the art's palette of its kind (the look's garment colours for clothes, the
metals or the gems for jewellery, each make-up's own shades, the hair colours). Both are read
from the pictures themselves: the
colour a name gives is the one the item's own picture is drawn in (its first fill or
stroke; for jewellery its metal and the first gem), and its pattern or shape is the one the art tool drew.
The string table translates the names where they are shown.

    tools/gen_item_details.py [--check]
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import look_data  # noqa: E402
from art.palette import BLUSHES, EYE_SHADES, GEMS, HAIR, LIPSTICKS, LOOKS as GARMENTS, METAL  # noqa: E402
from art.svg import hsl  # noqa: E402
from art.patterns import PATTERNS  # noqa: E402
from art.scenes import THEMES  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "src", "core", "item_details_data.cpp")
LOOKS = look_data.NAMES

# Colour words a player knows, by the colour they name.
COLOURS = {
    "Rose": "#d81b60", "Ruby": "#b00020", "Red": "#e53935", "Coral": "#ff7060", "Peach": "#ffab91", "Salmon": "#f08070",
    "Saffron": "#f28c28", "Tangerine": "#ff8f00", "Marigold": "#eca413", "Mustard": "#d4b020", "Lemon": "#f0e050",
    "Lime": "#a0c030", "Olive": "#708030", "Leaf": "#4caf50", "Emerald": "#1b8a5a", "Mint": "#90d8b0",
    "Jade": "#30a080", "Teal": "#008080", "Turquoise": "#20b0c0", "Sky": "#80c0e8", "Peacock": "#1565a0",
    "Denim": "#4a70a8", "Navy": "#1f2f6b", "Indigo": "#3f51b5", "Lavender": "#b0a0d8", "Violet": "#8040c0",
    "Purple": "#6a1b9a", "Plum": "#6b2a5a", "Orchid": "#c060b0", "Magenta": "#d020a0", "Blush": "#f0a0b8",
    "Pink": "#f06292", "Berry": "#a0205a", "Wine": "#6b1030", "Maroon": "#7a1a1a", "Rust": "#b04a20",
    "Chocolate": "#5a3020", "Caramel": "#b07840", "Sand": "#d8c090", "Cream": "#f2ead0", "Ivory": "#fafaf2",
    "White": "#ffffff", "Silver": "#c0c0c8", "Grey": "#8a8a90", "Charcoal": "#333338", "Black": "#141414",
}
METALS = dict(zip(METAL, ["Gold", "Silver", "Pale gold", "Copper", "Champagne", "Steel"]))
GEM_WORDS = {"#d1193b": "ruby", "#1b8a5a": "emerald", "#2155c4": "sapphire", "#8e2bd6": "amethyst",
             "#f07d1a": "amber", "#12a3b5": "turquoise", "#e8e8f0": "pearl", "#f2c230": "topaz"}
HAIR_WORDS = dict(zip(HAIR, ["Black", "Dark brown", "Chestnut", "Honey", "Burgundy", "Blue-black", "Pink",
                             "Silver", "Sandy", "Plum"]))
HAIR_STYLES = ["long hair", "high bun", "bob", "side plait", "curls", "ponytail"]
FABRICS = {"plain": "silk", "dots": "polka-dot", "stripes": "striped", "checks": "checked", "flowers": "floral",
           "diamonds": "brocade", "stars": "star-print", "bands": "banded"}
THEME_WORDS = {"palace": "Palace hall", "garden": "Garden", "city": "City lights", "beach": "Beach",
               "spotlight": "Spotlight stage", "night": "Starry night", "flowers": "Flower wall", "hills": "Hills",
               "room": "Cosy room", "mandap": "Wedding mandap", "arches": "Arches", "rain": "Rainy day"}
MEHNDI = ["Vine", "Dotted", "Palm flower", "Lace", "Paisley", "Swirl"]
# The noun of each kind, per look where the looks call it differently.
NOUNS = {"dress": {"lehnga": "lehnga", "saree": "saree", "modern": "gown", "casual": "dress"},
         "top": "top", "shorts": "shorts", "dupatta": "dupatta", "shoes": "shoes", "necklace": "necklace",
         "mangalsutra": "mangalsutra", "mala": "mala", "bangles": "bangles", "earrings": "earrings",
         "jhumka": "jhumkas", "mathapatti": "maang tikka", "bindi": "bindi", "nosering": "nath",
         "bouquet": "bouquet", "glasses": "glasses", "lipstick": "lipstick", "eyeshades": "eye shadow",
         "eyebrow": "brows", "blush": "blush"}
CLOTHES = {"dress", "top", "shorts", "dupatta", "shoes"}
JEWELLERY = {"necklace", "mangalsutra", "mala", "bangles", "earrings", "jhumka", "mathapatti", "bindi", "nosering",
             "bouquet"}


# The same words in Hindi, for the string table.
HINDI = {
    "Rose": "रानी गुलाबी", "Ruby": "माणिक-लाल", "Red": "लाल", "Coral": "मूँगिया", "Peach": "आड़ू-रंगी",
    "Salmon": "हल्का लाल", "Saffron": "केसरिया", "Tangerine": "नारंगी", "Marigold": "गेंदा-पीला",
    "Mustard": "सरसों-पीला", "Lemon": "नींबू-पीला", "Lime": "नींबू-हरा", "Olive": "जैतूनी", "Leaf": "पत्ती-हरा",
    "Emerald": "पन्ना-हरा", "Mint": "पुदीना-हरा", "Jade": "हरित", "Teal": "टील", "Turquoise": "फ़िरोज़ी",
    "Sky": "आसमानी", "Peacock": "मोरपंखी", "Denim": "डेनिम-नीला", "Navy": "गहरा नीला", "Indigo": "नील",
    "Lavender": "लैवेंडर", "Violet": "बैंगनी", "Purple": "जामुनी", "Plum": "प्लम", "Orchid": "ऑर्किड",
    "Magenta": "मैजेंटा", "Blush": "हल्का गुलाबी", "Pink": "गुलाबी", "Berry": "बेरी", "Wine": "वाइन",
    "Maroon": "मैरून", "Rust": "ज़ंग-रंगी", "Chocolate": "चॉकलेटी", "Caramel": "कैरेमल", "Sand": "रेतीला",
    "Cream": "क्रीम", "Ivory": "हाथीदाँत-सफ़ेद", "White": "सफ़ेद", "Silver": "रुपहला", "Grey": "स्लेटी",
    "Charcoal": "गहरा स्लेटी", "Black": "काला",
    "silk": "रेशमी", "polka-dot": "बिंदीदार", "striped": "धारीदार", "checked": "चेकदार", "floral": "फूलदार",
    "brocade": "ब्रोकेड", "star-print": "सितारों वाला", "banded": "पट्टीदार",
    "lehnga": "लहंगा", "saree": "साड़ी", "gown": "गाउन", "dress": "ड्रेस", "top": "टॉप", "shorts": "शॉर्ट्स",
    "dupatta": "दुपट्टा", "shoes": "जूते", "necklace": "हार", "mangalsutra": "मंगलसूत्र", "mala": "माला",
    "bangles": "चूड़ियाँ", "earrings": "बालियाँ", "jhumkas": "झुमके", "maang tikka": "माँग टीका", "bindi": "बिंदी",
    "nath": "नथ", "bouquet": "गुलदस्ता", "glasses": "चश्मा", "lipstick": "लिपस्टिक", "eye shadow": "आईशैडो",
    "brows": "भौंहें", "blush": "ब्लश", "mehndi": "मेहंदी",
    "Gold": "सोने के", "Pale gold": "हल्के सोने के", "Copper": "ताँबे के", "Champagne": "शैम्पेन रंग के",
    "Steel": "स्टील के", "ruby": "माणिक", "emerald": "पन्ना", "sapphire": "नीलम", "amethyst": "जमुनिया",
    "amber": "कहरुवा", "turquoise": "फ़िरोज़ा", "pearl": "मोती", "topaz": "पुखराज",
    "Dark brown": "गहरा भूरा", "Chestnut": "कत्थई", "Honey": "शहद-रंगी", "Burgundy": "बरगंडी",
    "Blue-black": "नीला-काला", "Sandy": "रेतीला",
    "long hair": "लंबे बाल", "high bun": "ऊँचा जूड़ा", "bob": "बॉब कट", "side plait": "साइड चोटी",
    "curls": "घुँघराले बाल", "ponytail": "पोनीटेल",
    "Palace hall": "महल का हॉल", "Garden": "बाग़", "City lights": "शहर की रोशनी", "Beach": "समुद्र तट",
    "Spotlight stage": "स्पॉटलाइट मंच", "Starry night": "तारों भरी रात", "Flower wall": "फूलों की दीवार",
    "Hills": "पहाड़ियाँ", "Cosy room": "आरामदेह कमरा", "Wedding mandap": "शादी का मंडप", "Arches": "मेहराबें",
    "Rainy day": "बरसात का दिन",
    "Vine": "बेल", "Dotted": "बिंदीदार", "Palm flower": "हथेली का फूल", "Lace": "जाली", "Paisley": "कैरी",
    "Swirl": "घुमावदार",
}
# The nouns Hindi takes as feminine: the words before them agree ("हरी साड़ी", "सोने की चूड़ियाँ").
FEMININE = {"saree", "dress", "bangles", "earrings", "mala", "bindi", "nath", "lipstick", "mehndi"}
# Metals as the jewellery names start them ("Silver" there is of silver, not silvery).
HINDI_METALS = {"Silver": "चाँदी के"}


def rgb(hex_colour):
    return [int(hex_colour[k:k + 2], 16) for k in (1, 3, 5)]


def colour_word(hex_colour):
    r, g, b = rgb(hex_colour)

    def distance(other):
        r2, g2, b2 = rgb(other)
        mean = (r + r2) / 2
        return ((2 + mean / 256) * (r - r2) ** 2 + 4 * (g - g2) ** 2 + (2 + (255 - mean) / 256) * (b - b2) ** 2) ** 0.5
    return min(COLOURS, key=lambda name: distance(COLOURS[name]))


def fills(text):
    return [f.lower() for f in re.findall(r' (?:fill|stroke)="(#[0-9a-fA-F]{6})"', text)]


def name(look, stem, i, text):
    """The item's name as its words in order, each English with its Hindi."""
    colours = fills(text)
    first = colours[0] if colours else "#ffffff"
    noun = NOUNS.get(stem, stem)
    noun = noun.get(look, "dress") if isinstance(noun, dict) else noun
    if stem == "background":
        return [THEME_WORDS[THEMES[i % len(THEMES)]]]
    if stem == "hair":
        return [HAIR_WORDS.get(first, colour_word(first)), HAIR_STYLES[(i + i // len(HAIR)) % 6]]
    if stem in CLOTHES:
        return [colour_word(first), FABRICS[PATTERNS[i % len(PATTERNS)]], noun]
    if stem in JEWELLERY:
        metal = next((METALS[c] for c in colours if c in METALS), None)
        gem = next((GEM_WORDS[c] for c in colours if c in GEM_WORDS), None)
        return [p for p in (metal, gem) if p] + [noun] if metal or gem else [colour_word(first), noun]
    if stem == "mehndi":
        return [MEHNDI[i % len(MEHNDI)], "mehndi"]
    return [colour_word(first), noun]


def english(words):
    text = " ".join(words)
    return text[0].upper() + text[1:]


def hindi_of(stem, words):
    """Word by word; a jewellery piece's metal reads as what it is made of, and a hair style
    comes before its colour (which then need not agree with it)."""
    if stem == "hair":
        return f"{HINDI[words[1]]}, {HINDI[words[0]]} रंग"
    first = HINDI_METALS.get(words[0], HINDI[words[0]]) if stem in JEWELLERY else HINDI[words[0]]
    before = [first] + [HINDI[w] for w in words[1:-1]]
    if words[-1] in FEMININE:
        before = [" ".join(("की" if w == "के" else w[:-1] + "ी" if w.endswith("ा") else w) for w in part.split(" "))
                  for part in before]
    return " ".join(before + [HINDI[words[-1]]])


# How many colours an item can be worn in, its own first.
WORN_IN = 5
MEHNDI_COLOURS = ["#8a3b12", "#d2691e", "#4a1a05", "#b22222", "#8b6914"]
GLASSES = ["#111111", "#c2185b", "#d4a73a", "#1e88e5", "#ffffff", "#6d4c41"]


def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(rgb(a), rgb(b))) ** 0.5


def kind_palette(look, stem, lead):
    """The art's colours an item of this kind is drawn from."""
    if stem in CLOTHES:
        return [hsl(*c) for c in GARMENTS[look]]
    if stem in JEWELLERY:
        return list(METAL) if lead in METAL else list(GEMS)
    return {"lipstick": LIPSTICKS, "eyeshades": EYE_SHADES, "blush": BLUSHES, "hair": HAIR, "eyebrow": HAIR,
            "mehndi": MEHNDI_COLOURS, "glasses": GLASSES}.get(stem, [])


def worn_in(look, stem, text):
    """The item's own colour, then the kind's colours each furthest from those chosen before."""
    colours = fills(text)
    if stem == "background" or not colours:
        return []
    lead = colours[0]
    chosen = [lead]
    candidates = [c for c in kind_palette(look, stem, lead) if distance(c, lead) > 40]
    while candidates and len(chosen) < WORN_IN:
        best = max(candidates, key=lambda c: min(distance(c, o) for o in chosen))
        chosen.append(best)
        candidates.remove(best)
    return chosen if len(chosen) > 1 else []


def names():
    out = []
    for look in LOOKS:
        folder = os.path.join(ROOT, "assets", look)
        pictures = sorted(f[:-4] for f in os.listdir(folder) if re.fullmatch(r"[a-z]+_\d\d\.svg", f))
        taken = {}
        for picture in pictures:
            stem, number = picture.rsplit("_", 1)
            text = open(os.path.join(folder, picture + ".svg")).read()
            words = name(look, stem, int(number) - 1, text)
            n, h = english(words), hindi_of(stem, words)
            # Two items of one strip never share a name: the later one says which it is.
            seen = taken.setdefault((stem, n), 0)
            taken[(stem, n)] = seen + 1
            if seen:
                mark = ['', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII'][min(seen, 7)]
                n, h = f"{n} {mark}", f"{h} {mark}"
            out.append((f"{look}/{picture}", n, h, " ".join(c[1:] for c in worn_in(look, stem, text))))
    return out


def source(entries):
    lines = ["// Written by tools/gen_item_details.py from the item pictures; do not edit by hand.",
             '#include "core/item_details.h"', "", "namespace {", "constexpr ItemDetailsEntry kItems[] = {"]
    lines += [f'    {{"{picture}", "{text}", "{hindi}", "{colours}"}},' for picture, text, hindi, colours in entries]
    lines += ["};", "}  // namespace", "", "std::span<const ItemDetailsEntry> ItemDetailsEntries() { return kItems; }", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="only say whether the file is up to date")
    args = parser.parse_args()
    text = source(names())
    old = open(OUT).read() if os.path.exists(OUT) else None
    if args.check:
        sys.exit(0 if old == text else f"gen_item_details: {OUT} is out of date")
    if old != text:
        open(OUT, "w").write(text)
    print(f"gen_item_details: {text.count(chr(10)) - 9} names")


if __name__ == "__main__":
    main()
