# Writes the free-drive scenes FreeDrive1-3 and their materials: python3 tools/content/freedrive_scenes.py
# Each scene is one city (built by the "city" generator at load) plus the same free-drive play: the
# free-drive manager, the driver switching, the walking character and its view, the weather and the
# free-drive HUD. Edit this script, not the JSON.
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui import *
from ad_placements import AD_BANNER_ID, AD_INTERSTITIAL_ID

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
CITIES = [("FreeDrive1", "downtown", 17), ("FreeDrive2", "waterfront", 29), ("FreeDrive3", "hillside", 43)]

def write(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f: json.dump(obj, f, indent=1); f.write("\n")

def material(name, **fields):
    write(f"{ROOT}/materials/freedrive/{name}.json", dict({"material": name}, **fields))

def materials():
    material("Free Drive Clear Sky", shader="Sky", color="#3F7FD8", horizonColor="#D3E5F4", groundColor="#7A8270", cloudiness=0.3)
    material("Free Drive Cloudy Sky", shader="Sky", color="#646D78", horizonColor="#A4ABB3", groundColor="#4B5056", cloudiness=0.95)
    material("Walker Skin", color="#D9A27E", smoothness=0.2)
    material("Walker Shirt", color="#2F6FB8", smoothness=0.15)
    material("Walker Trousers", color="#2B2F38", smoothness=0.1)

# ---- the world: the generated city, and what this scene hangs on it -----------------------------
def city_generator(style, seed):
    return {"name": "city", "arguments": {"style": style, "seed": seed, "attach": traffic_population()}}

# ---- the city traffic: the spawn centre with its tick, and the cars already out when the city opens
TRAFFIC_CARS = ["City Hatchback", "City Saloon", "City Taxi", "City Van", "City Pickup", "City Bus"]
# Cars the tick keeps around the player (it spawns between 170 and 270 m away and culls beyond 275).
TRAFFIC_LIMIT = {"downtown": 45, "waterfront": 40, "hillside": 35}

def traffic_centre(centre, style):
    # The capsule only marks the clean-up area; switched off, it never touches what the centre rides on.
    centre.add({"type": "CapsuleCollider", "enabled": False, "radius": 275, "height": 550},
               {"type": "TriggerCreateCarTraffic", "CapsuleCollider": centre, "CarTraffic": TRAFFIC_CARS})
    N("Traffic Tick", centre, comps=[{"type": "ColiderCreateCar", "MaxCarCreated": TRAFFIC_LIMIT[style]}])

def traffic_population():
    return {"Traffic Points": [{"type": "CreateCarByList", "CarTraffic": TRAFFIC_CARS}]}

# ---- lighting and weather -----------------------------------------------------------------------
def lighting():
    return N("Lighting", comps=[{"type": "SceneLighting", "settings": {"skyMaterial": "Free Drive Clear Sky",
        "ambientSkyColor": [0.52, 0.58, 0.68, 1], "ambientEquatorColor": [0.44, 0.47, 0.48, 1],
        "ambientGroundColor": [0.26, 0.27, 0.24, 1], "fog": True, "fogColor": [0.78, 0.85, 0.93, 1],
        "fogStart": 180, "fogEnd": 1400}}])

def sun(name, parent, intensity, color, shadows):
    return N(name, parent, comps=[{"type": "Light", "color": color, "intensity": intensity, "shadows": shadows}], rotation=[50, -35, 0])

# Rain and snow fill a tall box centred at height 70 over the player and fall along its forward axis
# (pitched straight down), so the air is full from the first frame at any ground height.
def precipitation(name, parent, rate, most, life, speed, size, color, stretched):
    ps = {"type": "ParticleSystem", "emissionRate": rate, "maxParticles": most, "lifetime": life, "startSpeed": speed,
          "startSize": size, "startColor": color, "endColor": color[:3] + [0], "shape": "Box", "shapeSize": [50, 50, 140],
          "worldSpace": True, "render": "Stretched" if stretched else "Billboard", "stretch": 0.035, "blend": "Alpha"}
    return N(name, parent, active=False, comps=[ps], position=[0, 70, 0], rotation=[90, 0, 0])

def weather(character):
    w = N("Weather")
    sunny = N("Sunny", w); sun("Sun", sunny, 0.95, "#FFF4E2", True)
    rain = N("Rain", w, active=False); sun("Overcast Light", rain, 0.45, "#C9D2DC", False)
    N("Rain Sound", rain, comps=[{"type": "AudioSource", "clip": "Rain", "loop": True, "playOnCreate": True, "volume": 0.7}])
    N("Thunder Sound", rain, comps=[{"type": "AudioSource", "clip": "Thunder", "loop": True, "playOnCreate": True, "volume": 0.6}])
    snow = N("Snow", w, active=False); sun("Snow Light", snow, 0.6, "#E4ECF5", False)
    effectRain = precipitation("EffectRain", w, 4000, 12000, [2.6, 2.8], [24, 30], [0.03, 0.045], [0.75, 0.8, 0.88, 0.6], True)
    effectSnow = precipitation("EffectSnow", w, 2000, 12000, [5.5, 6], [3, 4.5], [0.12, 0.22], [1, 1, 1, 0.95], False)
    w.add({"type": "TimeGame", "SkySunny": "Free Drive Clear Sky", "SkyCloudy": "Free Drive Cloudy Sky", "Sunny": sunny, "Rain": rain,
           "EffectRain": effectRain, "Snow": snow, "EffectSnow": effectSnow, "PlayerCharacter": character})
    return w, rain

# ---- the walking character ----------------------------------------------------------------------
def limb(name, parent, pivot, size, material):
    o = N(name, parent, position=pivot)
    N("Mesh", o, comps=[{"type": "MeshRenderer", "materials": [material], "parts": [{"primitive": "BevelledBox", "size": size,
      "position": [0, -size[1] / 2, 0], "bevel": 0.04, "segments": 1}]}])
    return o

def walking_character():
    # Like the walking view, it waits switched off: the player starts in the own car.
    c = N("PlayerCharacter", active=False, tag="PlayerCharacter", comps=[
        {"type": "CharacterMotor", "radius": 0.3, "height": 1.8, "center": [0, 0.9, 0], "walkSpeed": 2, "sprintSpeed": 5.3, "jumpHeight": 1.2},
        {"type": "ThirdPersonController"}])
    N("Camera Spot", c, position=[0, 4.5, 10])  # where the walking view starts when the player gets out
    fig = N("Figure", c)
    N("Torso", fig, comps=[{"type": "MeshRenderer", "materials": ["Walker Shirt", "Walker Skin"], "parts": [
        {"primitive": "BevelledBox", "size": [0.46, 0.62, 0.26], "position": [0, 1.2, 0], "bevel": 0.06, "segments": 2},
        {"primitive": "Sphere", "size": [0.26, 0.3, 0.28], "position": [0, 1.68, 0], "segments": 14, "submesh": 1}]}])
    arms = [limb("Left Arm", fig, [-0.3, 1.48, 0], [0.13, 0.6, 0.14], "Walker Shirt"), limb("Right Arm", fig, [0.3, 1.48, 0], [0.13, 0.6, 0.14], "Walker Shirt")]
    legs = [limb("Left Leg", fig, [-0.12, 0.9, 0], [0.17, 0.88, 0.18], "Walker Trousers"), limb("Right Leg", fig, [0.12, 0.9, 0], [0.17, 0.88, 0.18], "Walker Trousers")]
    fig.add({"type": "WalkingFigure", "leftArm": arms[0], "rightArm": arms[1], "leftLeg": legs[0], "rightLeg": legs[1], "walkSpeed": 2, "runSpeed": 5.3})
    return c

def walking_view():
    follow = N("PlayerFollowCamera", active=False)
    cam = N("PlayerMainCamera", active=False, tag="MainCamera", comps=[{"type": "Camera", "fieldOfView": 60, "nearClip": 0.2, "farClip": 1500},
                                                         {"type": "AudioListener"}], position=[0, 4.5, 10])
    return follow, cam

# ---- ads: as in the races, the pause button offers an interstitial and the menu's banner is hidden
PLAY_ADS = "Play Ads"
def play_ads():
    return N(PLAY_ADS, comps=[{"type": "AdiveryAniAdsGameScence", "AniAD_ID": AD_INTERSTITIAL_ID},
                              {"type": "AdiveryHideBanner", "Banner_ID": AD_BANNER_ID}])

def play_ads_offer():
    return call(PLAY_ADS, "AdiveryAniAdsGameScence", "AdAniShow")

# The pause panel is modal: a dimmed backdrop over the whole screen takes every tap and the focus (the
# on-screen pedals and steering of the car's own canvas included) while the panel is open.
def pause_window(canvas):
    win = N("Pause Window", canvas, active=False, comps=[fill(), img("#000000A6"), {"type": "ModalDialog"}])
    box = panel("Pause Box", win, 0, 0, 420, 400, PANEL2, anchor=(0.5, 0.5))
    return win, box

# ---- the free-drive HUD -------------------------------------------------------------------------
DARK = "#14171CB0"
def touch_button(name, parent, x, y, w, h, caption, anchor, comps, color=DARK, size=22):
    b = N(name, parent, comps=[rect(x, y, w, h, anchor), img(color, radius=14)] + comps)
    label(name + " Caption", b, 0, 0, w, h, caption, size, True)
    return b

# The driving and walking controls are drawn as icons (tools/content/hud_icons.py), pedals tinted.
def icon_button(name, parent, x, y, w, h, picture, anchor, comps, color=DARK, tint=WHITE, inset=28, radius=22):
    b = N(name, parent, comps=[rect(x, y, w, h, anchor), img(color, radius=radius, shadow="#00000059", softness=10)] + comps)
    N(name + " Icon", b, comps=[{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                 "position": [0, 0], "size": [-2 * inset, -2 * inset]}, img(tint, f"Icon {picture}", ray=False)])
    return b

# Free drive shows the car's gauges while the player sits in the own car (the car buttons are up, a
# city car's controls are not).
def driving_display(car_buttons, city_controls):
    return {"name": "Driving HUD", "template": "Driving HUD", "overrides": [
        {"type": "DrivingGauges", "fields": {"gauges": "Driving HUD/Gauge", "shownWith": car_buttons.path(),
                                                 "hiddenWith": city_controls.path()}}]}

def entries(target, component, press, release):
    return {"type": "PointerEventList", "entries": [{"event": "Press", "call": call(target, component, press)},
                                                     {"event": "Release", "call": call(target, component, release)}]}

def hud(manager, flow, switching):
    canvas = N("Free Drive HUD", comps=[{"type": "Canvas", "referenceSize": [1280, 720], "matchWidthOrHeight": 0.5, "sortOrder": 6}])
    coins = panel("Coins Panel", canvas, 20, 20, 250, 96, radius=12)
    label("Coins Caption", coins, 14, 8, 110, 36, "THIS DRIVE", 16, True, "MiddleLeft", DIM)
    drive = label("Coins Text", coins, 124, 8, 112, 36, "0", 26, True, "MiddleRight", ACCENT)
    label("Balance Caption", coins, 14, 50, 110, 36, "BALANCE", 16, True, "MiddleLeft", DIM)
    bal = label("Balance Text", coins, 104, 50, 132, 36, "0", 24, True, "MiddleRight")
    bal.add({"type": "CoinBalanceText", "label": bal})
    plus = N("Plus Coins", canvas, active=False, comps=[rect(0, 160, 220, 64, (0.5, 0)), img("#000000A0", radius=14)])
    label("Plus Sign", plus, 20, 0, 70, 64, "+", 34, True, "MiddleRight", ACCENT)
    plusText = label("Plus Coins Text", plus, 94, 0, 116, 64, "0", 34, True, "MiddleLeft", ACCENT)
    pause = icon_button("Free Drive Pause Button", canvas, -125, 25, 90, 90, "Pause", (1, 0),
                        [{"type": "Button", "onClick": [call(manager, "Vel_OpenWorldManager", "PauseButton"), play_ads_offer()]}], inset=26)
    # The car's own buttons show while the player sits in a car.
    carButtons = group("Car Buttons", canvas, active=False)
    carButtons.add({"type": "CameraSwitchCarSet"})
    touch_button("Exit Car Button", carButtons, -25, 130, 90, 90, "OUT", (1, 0),
                 [{"type": "Button", "onClick": [call(switching, "CameraSwitchController", "BtnSetPlayerCamera")]}], "#8A2B24C0")
    touch_button("Front View Button", carButtons, -125, 130, 90, 90, "VIEW", (1, 0),
                 [{"type": "Button", "onClick": [call(carButtons, "CameraSwitchCarSet", "SetCamerSwitch")]}], size=18)
    # On foot: a stick to walk, run and jump buttons, a drag area that swings the view, the enter button.
    foot = group("On Foot Controls", canvas, active=False)
    stick = N("Walk Stick", foot, comps=[rect(40, -40, 220, 220, (0, 1)), img("#FFFFFF24", radius=110)])
    handle = N("Handle", stick, comps=[{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                                        "position": [0, 0], "size": [90, 90]}, img("#FFFFFF5A", ray=False, radius=45)])
    stick.add({"type": "VirtualJoystick", "horizontalAxis": "Horizontal", "verticalAxis": "Vertical", "range": 90, "handle": handle})
    icon_button("Jump Button", foot, -40, -50, 130, 130, "Jump", (1, 1),
                [{"type": "Button", "onClick": [call("PlayerCharacter", "ThirdPersonController", "Jump")]}], radius=65, inset=34)
    icon_button("Run Button", foot, -190, -50, 130, 130, "Run", (1, 1),
                [{"type": "AxisTouchButton", "axisName": "Sprint", "pressedValue": 1, "releasedValue": 0}], radius=65, inset=34)
    field = N("Look Area", foot, comps=[rect(0, 0, 520, 300, (0.5, 0.5)), img("#00000000"), {"type": "FixedTouchField"}])
    enter = touch_button("Enter Car Button", foot, -40, -200, 200, 80, "GET IN", (1, 1),
                         [{"type": "Button", "onClick": [call(switching, "CameraSwitchController", "BtnSetDriveCamera")]}], "#1FB5A8D0")
    enter.active = False
    # A taken-over city car's own pedals and steering buttons.
    city = group("City Car Controls", canvas, active=False)
    sw = lambda press, release: entries(switching, "CameraSwitchController", press, release)
    icon_button("City Left Button", city, 37, -37, 150, 150, "Arrow Left", (0, 1), [sw("Left", "UnLeft")], radius=75, inset=38)
    icon_button("City Right Button", city, 211, -37, 150, 150, "Arrow Right", (0, 1), [sw("Right", "UnRight")], radius=75, inset=38)
    icon_button("City Gas Button", city, -32, -30, 144, 220, "Gas Pedal", (1, 1), [sw("Gas", "UnGas")], "#123D20C0", "#7CF29A", 16, 26)
    icon_button("City Brake Button", city, -195, -30, 150, 180, "Brake Pedal", (1, 1), [sw("Brake", "UnBrake")], "#4A1512C0", "#FF8A80", 16, 26)
    # The pause panel.
    win, box = pause_window(canvas)
    label("Pause Title", box, 0, 20, 420, 50, "PAUSED", 34, True, color=ACCENT)
    button("Resume Button", box, 60, 90, 300, 56, "Resume", [call(manager, "Vel_OpenWorldManager", "PauseButton")], TEAL, back=True)
    button("Restart Button", box, 60, 160, 300, 56, "Restart", [call(manager, "Vel_OpenWorldManager", "RestartButton")], GREY)
    button("Home Button", box, 60, 230, 300, 56, "Home", [call(flow, "SceneManagerFreeDrive", "HomeGame")], GREY)
    button("Garage Button", box, 60, 300, 300, 56, "Garage", [call(manager, "Vel_OpenWorldManager", "LoadGarageButton")], ACCENT)
    return canvas, dict(coins=drive, plus=plus, plusText=plusText, pause=pause, carButtons=carButtons, foot=foot,
                        field=field, enter=enter, city=city, window=win)

def loading_overlay(switching, rain):
    canvas = N("Loading Canvas", comps=[{"type": "Canvas", "referenceSize": [1280, 720], "matchWidthOrHeight": 0.5, "sortOrder": 9}])
    overlay = N("Loading Overlay", canvas, comps=[fill(), img("#05080EF5")])
    label("Loading Text", overlay, 0, 300, 1280, 60, "LOADING...", 40, True, color=ACCENT)
    track = N("Loading Track", overlay, comps=[rect(340, 380, 600, 12), img("#2A3446", ray=False, radius=6)])
    bar = N("Loading Bar", track, comps=[fill(), img(ACCENT, ray=False, filled=True, radius=6)])
    canvas.add({"type": "LoadingGame", "UiLoading": overlay, "CameraSwitchControllerObj": switching, "Navar": bar.path(),
                "Rain": rain.ch("Rain Sound").path(), "Thunder": rain.ch("Thunder Sound").path()})
    return canvas

# ---- one scene ----------------------------------------------------------------------------------
def scene(name, style, seed):
    character = walking_character()
    follow, view = walking_view()
    w, rain = weather(character)
    manager = N("Open World Manager")
    flow = N("Scene Manager Free Drive")
    switching = N("CameraSwitchController")
    canvas, ui = hud(manager, flow, switching)
    spawn = "City/SpawnPoint"
    manager.add({"type": "Vel_OpenWorldManager", "pauseWindow": ui["window"], "spawnPoint": spawn, "pauseButton": ui["pause"],
                 "TextCoin": ui["coins"], "PlusShow": ui["plus"], "PlusCoinAdd": ui["plusText"], "SoundCoin": manager.path()},
                {"type": "AudioSource", "clip": "Coin Pickup", "volume": 0.8})
    flow.add({"type": "SceneManagerFreeDrive", "pauseWindow": ui["window"]})
    level = N("Level Manager", comps=[{"type": "Vel_LevelManager", "openWorldManager": manager, "restartButton": "Free Drive HUD/Pause Window/Pause Box/Restart Button"}])
    traffic = N("TriggerCreateCarTraffic")
    traffic_centre(traffic, style)
    switching.add({"type": "CameraSwitchController", "PlayerCharacter": character, "CameraPlayer": view, "PlayerFollowCamera": follow,
                   "UiPlayer": ui["foot"], "ToCarUi": ui["enter"], "UiOtherCityDrive": ui["city"], "TriggerCreateCarTraffic": traffic,
                   "CameraSwitchCarSetObj": ui["carButtons"], "NitroFill": "Driving HUD/Gauge/Nitro Slider/Fill"},
                  {"type": "DriverSwitchKey", "switching": switching})
    character.add({"type": "ThirdPersonInput", "TouchField": ui["field"], "CameraAngleSpeed": 0.2})
    loading = loading_overlay(switching, rain)
    # The manager spawns the car before the driver switching starts, which then takes it as the car to drive.
    objects = [lighting(), w, level, manager, flow, switching, traffic, character, follow, view, play_ads(), canvas, loading]
    doc = {"scene": name, "generators": [city_generator(style, seed)], "objects": [dump(o) for o in objects]}
    doc["objects"].insert(len(doc["objects"]) - 2, driving_display(ui["carButtons"], ui["city"]))
    return doc

if __name__ == "__main__":
    materials()
    for name, style, seed in CITIES:
        write(f"{ROOT}/scenes/{name}.json", scene(name, style, seed))
    print("ok")
