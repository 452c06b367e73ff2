# Draws the start scene's city map pictures from the generated cities themselves:
#   build/release/bench/city/city_views /tmp/city-views
#   python3 tools/content/city_pictures.py /tmp/city-views assets/pictures
# city_views renders each city straight down from high above, in clear weather and in snow; this
# crops those views to the picture's shape and finishes them in each weather the way the track
# pictures are finished (tint, rain or snow, vignette). "Map City 1" is FreeDrive1 (downtown), 2 the
# waterfront, 3 the hillside. Needs Pillow (Debian: python3-pil).
import os, random, sys
from PIL import Image, ImageEnhance

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from map_pictures import WEATHER, W, H, finish

CITIES = {1: "Downtown", 2: "Waterfront", 3: "Hillside"}
CROP = (1050, 630)  # of the 1280x720 view: the town and a margin, in the pictures' 5:3

def base_view(views, style, weather):
    name = f"{style} map snow.png" if weather == "Snow" else f"{style} map.png"
    view = Image.open(os.path.join(views, name)).convert("RGBA")
    left, top = (view.width - CROP[0]) // 2, (view.height - CROP[1]) // 2
    view = view.crop((left, top, left + CROP[0], top + CROP[1])).resize((W, H), Image.LANCZOS)
    if weather == "Rainy": view = ImageEnhance.Brightness(view).enhance(0.7)
    return view

def main(views, folder):
    os.makedirs(folder, exist_ok=True)
    for number, style in CITIES.items():
        for weather in WEATHER:
            picture = finish(base_view(views, style, weather), WEATHER[weather], random.Random(number), weather)
            picture.save(os.path.join(folder, f"Map City {number} {weather}.png"), optimize=True)

if __name__ == "__main__":
    if len(sys.argv) != 3: sys.exit("usage: city_pictures.py VIEWS_DIR PICTURES_DIR")
    main(sys.argv[1], sys.argv[2])
