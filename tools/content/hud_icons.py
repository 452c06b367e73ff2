# Draws the on-screen controls' icons, white on clear (the image colour tints them), into
# assets/pictures/Icon <Name>.png: python3 tools/content/hud_icons.py assets/pictures
# Each is drawn four times larger and scaled down, for smooth edges. Needs Pillow (python3-pil).
import math, os, sys
from PIL import Image, ImageDraw

SIZE = 128
SS = 4
W = SIZE * SS


def canvas():
    picture = Image.new("RGBA", (W, W), (255, 255, 255, 0))
    return picture, ImageDraw.Draw(picture)


def s(*values):
    return [v * SS for v in values]


def arrow_right(d):
    d.polygon(s(38, 18, 104, 64, 38, 110, 38, 82, 24, 82, 24, 46, 38, 46), fill="white")


def pedal(d, ridges):
    d.rounded_rectangle(s(28, 10, 100, 118), radius=16 * SS, outline="white", width=7 * SS)
    top, bottom = 26, 102
    for i in range(ridges):
        y = top + (bottom - top) * (i + 0.5) / ridges
        d.rounded_rectangle(s(42, y - 3.5, 86, y + 3.5), radius=3 * SS, fill="white")


def nitro(d):
    d.polygon(s(72, 6, 30, 72, 60, 72, 50, 122, 98, 50, 66, 50, 80, 6), fill="white")


def chevron_up(d):
    d.polygon(s(64, 18, 112, 74, 84, 74, 84, 108, 44, 108, 44, 74, 16, 74), fill="white")


def camera(d):
    d.rounded_rectangle(s(10, 34, 118, 106), radius=14 * SS, fill="white")
    d.rounded_rectangle(s(40, 22, 78, 40), radius=5 * SS, fill="white")
    d.ellipse(s(40, 44, 88, 92), fill=(255, 255, 255, 0))
    d.ellipse(s(50, 54, 78, 82), fill="white")


def look_back(d):
    # A turn-back arrow: an arc over the top, its head pointing down on the left.
    d.arc(s(22, 22, 106, 106), start=200, end=20, fill="white", width=12 * SS)
    d.polygon(s(6, 62, 46, 62, 26, 96), fill="white")


def pause(d):
    d.rounded_rectangle(s(30, 22, 54, 106), radius=6 * SS, fill="white")
    d.rounded_rectangle(s(74, 22, 98, 106), radius=6 * SS, fill="white")


def steering_wheel(d):
    d.ellipse(s(8, 8, 120, 120), outline="white", width=12 * SS)
    d.ellipse(s(50, 50, 78, 78), fill="white")
    for angle in (90, 210, 330):
        a = math.radians(angle)
        x, y = 64 + 56 * math.cos(a), 64 + 56 * math.sin(a)
        d.line(s(64, 64, x, y), fill="white", width=11 * SS)


def jump(d):
    d.polygon(s(64, 8, 108, 56, 80, 56, 80, 92, 48, 92, 48, 56, 20, 56), fill="white")
    d.rounded_rectangle(s(20, 104, 108, 118), radius=5 * SS, fill="white")


def run(d):
    for x in (14, 58):
        d.polygon(s(x, 20, x + 50, 64, x, 108, x + 8, 64), fill="white")


# Another icon turned over: drawn on a canvas of its own, then flipped (Image.FLIP_LEFT_RIGHT or
# Image.FLIP_TOP_BOTTOM).
def turned(draw, how):
    def drawn(d):
        picture, own = canvas()
        draw(own)
        return picture.transpose(how)
    return drawn


ICONS = {
    "Arrow Right": arrow_right,
    "Arrow Left": turned(arrow_right, Image.FLIP_LEFT_RIGHT),
    "Gas Pedal": lambda d: pedal(d, 5),
    "Brake Pedal": lambda d: pedal(d, 3),
    "Nitro": nitro,
    "Shift Up": chevron_up,
    "Shift Down": turned(chevron_up, Image.FLIP_TOP_BOTTOM),
    "Camera": camera,
    "Look Back": look_back,
    "Pause": pause,
    "Steering Wheel": steering_wheel,
    "Jump": jump,
    "Run": run,
}


# Keys: an icon on its own dark rounded face, for buttons whose image is the whole key (the race HUD's
# buttons, whose template has no room for an icon object of their own).
KEYS = {"Pause Key": pause, "Camera Key": camera, "Look Back Key": look_back}
KEY_SIZE = 192
KEY_FACE = (16, 20, 28, 178)


def drawn(draw):
    picture, d = canvas()
    made = draw(d)
    return made if made is not None else picture


def key(draw):
    face = Image.new("RGBA", (W, W), (0, 0, 0, 0))
    ImageDraw.Draw(face).rounded_rectangle((0, 0, W - 1, W - 1), radius=W * 22 // 96, fill=KEY_FACE)
    inset = W // 4
    symbol = drawn(draw).resize((W - 2 * inset, W - 2 * inset), Image.LANCZOS)
    face.alpha_composite(symbol, (inset, inset))
    return face


def main(folder):
    for name, draw in ICONS.items():
        drawn(draw).resize((SIZE, SIZE), Image.LANCZOS).save(os.path.join(folder, f"Icon {name}.png"), optimize=True)
    for name, draw in KEYS.items():
        key(draw).resize((KEY_SIZE, KEY_SIZE), Image.LANCZOS).save(os.path.join(folder, f"Icon {name}.png"), optimize=True)
    print("icons ok")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "pictures"))
