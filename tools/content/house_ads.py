# Writes the house ads of the desktop advertising network: python3 tools/content/house_ads.py assets/templates/ads
# A banner for the top of the screen, a full-screen interstitial and a 15 s rewarded "video", all made
# of the game's own look and promoting the game's own modes.
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui import *

def canvas(name, order):
    return N(name, comps=[{"type":"Canvas","referenceSize":[1280,720],"matchWidthOrHeight":0.5,"sortOrder":order}])

def close_button(parent, root, x, y):
    return button("Close Ad", parent, x, y, 120, 44, "Close", [call(root, "HouseAdPanel", "Close")], GREY, 18, back=True)

def banner():
    root = canvas("House Banner", 40)
    strip = panel("Banner", root, 406, 70, 468, 60, "#101A2CF2", radius=10)
    N("Banner Accent", strip, comps=[rect(0, 0, 8, 60), img(ACCENT, ray=False, radius=4)])
    label("Banner Title", strip, 20, 4, 440, 30, "LANEWAY CHAMPIONSHIP", 20, True, "MiddleLeft", ACCENT)
    label("Banner Text", strip, 20, 32, 440, 24, "Five rounds, one trophy. Start it from the Drive menu.", 15, False, "MiddleLeft", DIM)
    label("Banner Tag", strip, 404, 4, 56, 18, "AD", 12, True, "MiddleRight", DIM)
    return root

def full_screen(name, title, text, seconds):
    root = canvas(name, 60)
    N("Dim", root, comps=[fill(), img("#000000D0")])
    card = panel("Card", root, 240, 110, 800, 500, "#0E1624F8")
    N("Poster", card, comps=[rect(30, 30, 740, 250), img("#1C2A44", ray=False, radius=12)])
    N("Poster Road", card, comps=[rect(30, 200, 740, 80), img("#2A3446", ray=False, radius=0)])
    N("Poster Stripe", card, comps=[rect(60, 236, 680, 8), img("#FFD866", ray=False)])
    N("Poster Car", card, comps=[rect(330, 170, 140, 50), img(ACCENT, ray=False, radius=14, shadow="#00000080")])
    label("Poster Title", card, 30, 50, 740, 60, title, 40, True, "MiddleCenter", WHITE)
    label("Ad Text", card, 40, 300, 720, 70, text, 22, False, "MiddleCenter", DIM)
    label("Ad Tag", card, 700, 8, 90, 20, "AD", 14, True, "MiddleRight", DIM)
    fields = {"type": "HouseAdPanel", "watchSeconds": seconds}
    if seconds:
        bar = N("Progress", card, comps=[rect(40, 390, 720, 12), img("#2A3446", ray=False, radius=6)])
        fillbar = N("Progress Fill", bar, comps=[rect(0, 0, 720, 12), img(TEAL, ray=False, filled=True, radius=6)])
        count = label("Countdown", card, 40, 410, 500, 40, "", 22, True, "MiddleLeft", "#FFD866")
        fields.update(countdownText=count, progressBar=fillbar)
    close_button(card, root, 640, 440)
    # Above every dialog of the game, a modal pause panel included, until it is closed.
    root.add(fields, {"type": "ModalDialog"})
    return root

templates = [banner(),
             full_screen("House Interstitial", "RACE THE HILLTOP", "The hill circuit climbs, drops and jumps. Beat seven rivals over three laps.", 0),
             full_screen("House Rewarded Video", "FREE COINS", "Watch to the end and 1,000 coins are yours.", 15)]
os.makedirs(sys.argv[1], exist_ok=True)
for t in templates:
    json.dump({"template": t.name, "object": dump(t)}, open(os.path.join(sys.argv[1], t.name + ".json"), "w"), indent=1)
