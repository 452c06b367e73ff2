# Draws the map previews of the mode panels into assets/pictures/:
#   python3 tools/content/map_pictures.py assets/pictures
# "Map Track <1..3>" are the three race circuits (the city pictures come from the generated cities:
# tools/content/city_pictures.py). Everything is drawn at three times the size and scaled
# down, which smooths the edges. Needs Pillow (Debian: python3-pil). Same seeds, same pictures.
import math, os, random, sys
from PIL import Image, ImageDraw, ImageFilter

WIDTH, HEIGHT, SUPER = 640, 384, 3
W, H = WIDTH * SUPER, HEIGHT * SUPER

# One palette per weather: ground, park, road, road marking, kerb, roofs, water, tree.
WEATHER = {
    "Sunny": dict(ground=(196, 190, 172), park=(104, 168, 84), road=(62, 66, 74), mark=(240, 236, 220),
                  kerb=(214, 210, 200), roofs=[(226, 120, 84), (92, 140, 196), (236, 200, 120), (170, 176, 188), (210, 96, 96)],
                  water=(58, 140, 200), tree=(56, 122, 60), tint=None),
    "Rainy": dict(ground=(112, 118, 124), park=(66, 102, 70), road=(38, 42, 50), mark=(170, 176, 180),
                  kerb=(128, 134, 140), roofs=[(120, 84, 78), (70, 92, 120), (130, 120, 96), (104, 110, 120), (116, 72, 76)],
                  water=(44, 76, 104), tree=(40, 78, 50), tint=(24, 40, 64, 70)),
    "Snow": dict(ground=(236, 240, 246), park=(226, 234, 240), road=(150, 158, 170), mark=(236, 240, 246),
                 kerb=(250, 252, 255), roofs=[(248, 250, 252), (240, 244, 250), (232, 238, 246), (244, 246, 250), (236, 242, 248)],
                 water=(92, 130, 160), tree=(70, 106, 92), tint=(200, 220, 255, 30)),
}

def sx(v): return int(v * SUPER)

# --- scenery --------------------------------------------------------------------------------------
def draw_tree(d, x, y, r, pal):
    d.ellipse([sx(x - r + 2), sx(y - r + 3), sx(x + r + 2), sx(y + r + 3)], fill=(0, 0, 0, 60))
    d.ellipse([sx(x - r), sx(y - r), sx(x + r), sx(y + r)], fill=pal["tree"])
    hi = tuple(min(255, c + 30) for c in pal["tree"])
    d.ellipse([sx(x - r * 0.55), sx(y - r * 0.6), sx(x + r * 0.2), sx(y + r * 0.1)], fill=hi)


# --- tracks --------------------------------------------------------------------------------------
# Each picture is the circuit that loads: the race scenes' own control points, seen from above
# (x to the right, z up the picture), fitted into the picture with a margin.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from race_scenes import CIRCUITS

def circuit_points(scene, margin=56):
    xs = [p[0] for p in CIRCUITS[scene]]; zs = [p[2] for p in CIRCUITS[scene]]
    scale = min((WIDTH - 2 * margin) / (max(xs) - min(xs)), (HEIGHT - 2 * margin) / (max(zs) - min(zs)))
    left = (WIDTH - scale * (max(xs) - min(xs))) / 2; top = (HEIGHT - scale * (max(zs) - min(zs))) / 2
    return [(left + (x - min(xs)) * scale, top + (max(zs) - z) * scale) for x, z in zip(xs, zs)]

TRACK_LOOKS = {1: dict(ground=(108, 164, 80), run=(214, 196, 150), seed=5),
               2: dict(ground=(122, 158, 96), run=(200, 200, 196), seed=9, water=True),
               3: dict(ground=(206, 156, 104), run=(230, 196, 150), seed=17),
               4: dict(ground=(88, 140, 70), run=(214, 196, 150), seed=29),
               5: dict(ground=(150, 150, 110), run=(210, 204, 186), seed=31, water=True)}
TRACKS = {n: dict(look, points=circuit_points(f"Race{n}")) for n, look in TRACK_LOOKS.items()}

def closed_curve(points, steps=24):
    """A Catmull-Rom loop through the control points."""
    out, n = [], len(points)
    for i in range(n):
        p0, p1, p2, p3 = (points[(i + k) % n] for k in (-1, 0, 1, 2))
        for s in range(steps):
            t = s / steps
            out.append(tuple(0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - e) * t * t + (-a + 3 * b - 3 * c + e) * t ** 3)
                             for a, b, c, e in zip(p0, p1, p2, p3)))
    return out

def loop_line(d, pts, colour, width):
    scaled = [(sx(x), sx(y)) for x, y in pts]
    d.line(scaled + scaled[:2], fill=colour, width=sx(width), joint="curve")

def draw_kerbs(d, pts):
    for i in range(0, len(pts) - 1, 2):
        colour = (220, 40, 40) if (i // 2) % 2 else (250, 250, 250)
        d.line([(sx(pts[i][0]), sx(pts[i][1])), (sx(pts[i + 1][0]), sx(pts[i + 1][1]))], fill=colour, width=sx(34))

def draw_start_line(d, pts):
    (x0, y0), (x1, y1) = pts[0], pts[1]
    a = math.atan2(y1 - y0, x1 - x0) + math.pi / 2
    cell = 3.5
    for k in range(-4, 4):
        for row in range(3):
            cx = x0 + math.cos(a) * (k + 0.5) * cell + math.cos(a - math.pi / 2) * row * cell
            cy = y0 + math.sin(a) * (k + 0.5) * cell + math.sin(a - math.pi / 2) * row * cell
            colour = (20, 20, 20) if (k + row) % 2 else (250, 250, 250)
            d.rectangle([sx(cx - cell / 2), sx(cy - cell / 2), sx(cx + cell / 2), sx(cy + cell / 2)], fill=colour)

def track_picture(number):
    spec = TRACKS[number]
    rng = random.Random(spec["seed"])
    pal = dict(WEATHER["Sunny"], tree=(48, 110, 54) if number != 3 else (120, 96, 60))
    img = Image.new("RGBA", (W, H), spec["ground"] + (255,))
    d = ImageDraw.Draw(img, "RGBA")
    if spec.get("water"): d.rectangle([0, sx(HEIGHT - 64), W, H], fill=WEATHER["Sunny"]["water"])
    pts = closed_curve(spec["points"])
    loop_line(d, pts, spec["run"], 52)
    draw_kerbs(d, pts)
    loop_line(d, pts, (58, 60, 66), 28)
    draw_start_line(d, pts)
    for _ in range(40):
        x, y = rng.uniform(10, WIDTH - 10), rng.uniform(10, HEIGHT - 10)
        if min(math.hypot(x - px, y - py) for px, py in pts) > 40: draw_tree(d, x, y, rng.uniform(5, 9), pal)
    return finish(img, pal, rng, "Sunny")

# --- weather and finish --------------------------------------------------------------------------
def precipitation(img, rng, weather):
    d = ImageDraw.Draw(img, "RGBA")
    if weather == "Rainy":
        for _ in range(900):
            x, y = rng.uniform(0, W), rng.uniform(0, H)
            d.line([x, y, x - 8, y + 40], fill=(200, 215, 235, 90), width=2)
    elif weather == "Snow":
        for _ in range(500):
            x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(2, 6)
            d.ellipse([x - r, y - r, x + r, y + r], fill=(255, 255, 255, 200))

def vignette():
    mask = Image.new("L", (WIDTH, HEIGHT), 0)
    ImageDraw.Draw(mask).rectangle([0, 0, WIDTH, HEIGHT], outline=255, width=26)
    return mask.filter(ImageFilter.GaussianBlur(24))

def finish(img, pal, rng, weather):
    if pal["tint"]: img.alpha_composite(Image.new("RGBA", img.size, pal["tint"]))
    precipitation(img, rng, weather)
    small = img.resize((WIDTH, HEIGHT), Image.LANCZOS)
    shade = Image.new("RGBA", (WIDTH, HEIGHT), (8, 12, 20, 150))
    small.paste(shade, (0, 0), vignette())
    return small.convert("RGB")

def main(folder):
    os.makedirs(folder, exist_ok=True)
    for number in TRACKS:
        track_picture(number).save(os.path.join(folder, f"Map Track {number}.png"), optimize=True)

if __name__ == "__main__":
    folders = [a for a in sys.argv[1:] if not a.startswith("--")]
    main(folders[0] if folders else "assets/pictures")
