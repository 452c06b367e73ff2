# Writes the race scenes assets/scenes/Race<N>.json: python3 tools/content/race_scenes.py assets/scenes
# Every race scene has the same objects (race HUD, scene manager, the player's driving display and the
# "Player Input" marker that wires the on-screen nitro and gear buttons); only the light and the
# circuit differ, so the circuits are a table here and the track generator builds them when loaded.
import json, os, sys

HUD = "Race HUD"
ROWS = [f"{HUD}/Leaderboard/Row {i}" for i in range(1, 9)]


def sun(rotation, color, intensity):
    return {"name": "Sun", "rotation": rotation, "components": [
        {"type": "Light", "color": color, "intensity": intensity, "shadows": True}]}


def lighting(sky, ambient_sky, ambient_equator, ambient_ground, fog_color, fog_start, fog_end):
    return {"name": "Lighting", "components": [{"type": "SceneLighting", "settings": {
        "skyMaterial": sky, "ambientSkyColor": ambient_sky, "ambientEquatorColor": ambient_equator,
        "ambientGroundColor": ambient_ground, "fog": True, "fogColor": fog_color,
        "fogStart": fog_start, "fogEnd": fog_end}}]}


def manager_camera(position):
    return {"name": "Manager Camera", "tag": "MainCamera", "position": position, "rotation": [7, 160, 0],
            "components": [{"type": "Camera", "fieldOfView": 55, "nearClip": 0.5, "farClip": 2500}]}


def race_hud():
    next_race = {"target": "Scene Manager", "component": "Vel_SceneManager", "operation": "LoadNextLevelButton"}
    return {"name": HUD, "template": HUD, "overrides": [
        {"path": "Finish Dialog/Next Race Button", "type": "Button", "fields": {"onClick": [next_race]}}] + hud_look()}


# ---- the race HUD's look: thumb-sized icon keys in the top right beside the minimap, a big
# countdown, rounded panels. The template's buttons keep their names and wiring; their words give way
# to key pictures with icons (tools/content/hud_icons.py), so the pause panel and the finish dialog
# still cover them.
HUD_BUTTONS = [("Pause Button", (-230, 20), "Pause Key"), ("Camera Button", (-334, 20), "Camera Key"),
               ("Look Back Button", (-230, 124), "Look Back Key")]
HUD_BUTTON_SIZE = 96


def corner_rect(position, size):
    return {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "position": list(position), "size": list(size)}


def hud_look():
    looks = [{"path": "Countdown", "type": "RectTransform", "fields": {"position": [0, -70], "size": [520, 280]}},
             {"path": "Countdown", "type": "Text", "fields": {"fontSize": 210, "color": [1, 0.54, 0, 1]}}]
    for panel in ("Standing Panel", "Timer Panel"):
        looks.append({"path": panel, "type": "Image", "fields": {"cornerRadius": 14, "color": [0.03, 0.04, 0.07, 0.72]}})
    looks.append({"path": "Leaderboard/Backdrop", "type": "Image", "fields": {"cornerRadius": 14, "color": [0.03, 0.04, 0.07, 0.45]}})
    for name, position, picture in HUD_BUTTONS:
        looks += [{"path": name, "type": "RectTransform", "fields": corner_rect(position, (HUD_BUTTON_SIZE, HUD_BUTTON_SIZE))},
                  {"path": name, "type": "Image", "fields": {"picture": f"Icon {picture}", "color": [1, 1, 1, 1]}},
                  {"path": f"{name}/Label", "type": "Text", "fields": {"text": ""}}]
    return looks


# The minimap has a canvas of its own under the race HUD's, so the pause panel and the finish dialog
# lie over it; the rig's controls keep clear of its corner.
def mini_map():
    canvas = {"type": "Canvas", "referenceSize": [1280, 720], "matchWidthOrHeight": 0.5, "sortOrder": 5}
    return {"name": "Race Map", "components": [canvas], "children": [
        {"name": "Mini Map", "components": [dict({"type": "RectTransform"}, **corner_rect((-20, 20), (200, 200))),
            {"type": "MiniMap", "raycastTarget": False, "trackWidth": 6, "dotRadius": 7, "backColor": [0.03, 0.04, 0.07, 0.72]},
            {"type": "RaceMiniMap", "map": "Race Map/Mini Map", "circuit": "Scene Manager", "sceneManager": "Scene Manager"}]}]}


def scene_manager():
    return {"name": "Scene Manager", "components": [
        {"type": "Vel_WaypointCircuit", "smoothRoute": True},
        {"type": "Vel_SceneManager",
         "spawnPoints": [f"Track/Grid/Grid Slot {i}" for i in range(1, 9)],
         "managerReference": {
             "managerCamera": "Manager Camera",
             "nextLevelButton": f"{HUD}/Finish Dialog/Next Race Button",
             "waypointCircut": "Scene Manager",
             "positionText": ROWS, "positionObject": ROWS,
             "playerPositionText": f"{HUD}/Standing Panel/Position",
             "playerLapText": f"{HUD}/Standing Panel/Lap",
             "timerText": f"{HUD}/Timer Panel/Timer",
             "completeTime": f"{HUD}/Finish Dialog/Complete Time",
             "finalStanding": f"{HUD}/Finish Dialog/Final Standing",
             "rewardText": f"{HUD}/Finish Dialog/Reward"}}]}


# The speed, gear, revs and nitro display of the player's car sits at the bottom centre (where the
# template puts it): the race timer holds the top centre, and the steering and pedals the bottom corners.
def driving_display():
    return {"name": "HUD", "template": "Driving HUD"}


def race_scene(name, light, track, camera_at):
    return {"scene": name,
            "objects": [light[0], light[1], manager_camera(camera_at), race_hud(), mini_map(), scene_manager(),
                        {"name": "Player Input"}, driving_display()],
            "generators": [{"name": "raceTrack", "arguments": track}]}


def track(road_width, spacing, scenery, points, ground="Race Grass", run_off="Race Sand", **extra):
    arguments = {"roadWidth": road_width, "waypointSpacing": spacing}
    arguments.update({k: v for k, v in extra.items() if k == "ramps"})
    arguments["scenery"] = scenery
    arguments["groundMaterial"] = ground
    arguments["runOffMaterial"] = run_off
    arguments.update({k: v for k, v in extra.items() if k != "ramps"})
    arguments["controlPoints"] = points
    return arguments


def scenery(trees, buildings, rocks, grandstands, hills, seed):
    return {"trees": trees, "buildings": buildings, "rocks": rocks, "grandstands": grandstands, "hills": hills, "seed": seed}


DAY = (sun([48, -35, 0], [1.0, 0.96, 0.88, 1], 0.9),
       lighting("Race Day Sky", [0.52, 0.58, 0.68, 1], [0.44, 0.47, 0.48, 1], [0.26, 0.28, 0.22, 1],
                [0.78, 0.85, 0.93, 1], 150, 1600))
DUSK = (sun([22, 60, 0], [1.0, 0.82, 0.62, 1], 0.85),
        lighting("Race Dusk Sky", [0.42, 0.44, 0.6, 1], [0.55, 0.45, 0.4, 1], [0.25, 0.22, 0.2, 1],
                 [0.8, 0.66, 0.58, 1], 120, 1200))
DESERT = (sun([55, 20, 0], [1.0, 0.97, 0.9, 1], 0.95),
          lighting("Race Desert Sky", [0.55, 0.6, 0.7, 1], [0.58, 0.52, 0.44, 1], [0.36, 0.3, 0.22, 1],
                   [0.88, 0.84, 0.76, 1], 180, 1500))
DRY_SCENERY = ["Race Tree Trunk", "Race Tree Leaves", "Race Building", "Race Window", "Race Rock",
               "Race Grandstand", "Race Grandstand Roof", "Race Hill Dry"]

# Circuit control points: the same table draws the circuits' pictures (tools/content/map_pictures.py).
CIRCUITS = {
    "Race1": [[0, 0, 0], [0, 0, 220], [0, 0, 420], [40, 0, 540], [160, 0, 600], [300, 0, 590], [390, 0, 500],
              [400, 0, 330], [430, 0, 210], [520, 0, 130], [540, 0, 0], [480, 0, -110], [330, 0, -160],
              [170, 0, -140], [50, 0, -80]],
    "Race2": [[0, 0, 0], [0, 0, 110], [15, 0, 190], [70, 0, 225], [125, 0, 200], [140, 0, 145], [185, 0, 105],
              [245, 0, 125], [265, 0, 200], [320, 0, 240], [395, 0, 215], [415, 0, 140], [365, 0, 85],
              [370, 0, 15], [420, 0, -35], [405, 0, -110], [325, 0, -135], [255, 0, -95], [185, 0, -125],
              [105, 0, -115], [35, 0, -65]],
    "Race3": [[0, 0, 0], [0, 1, 140], [20, 6, 250], [90, 12, 310], [190, 14, 320], [270, 11, 270], [300, 7, 180],
              [315, 9, 95], [330, 3, 10], [310, 0, -90], [220, 0, -145], [110, 0, -135], [25, 0, -70]],
    "Race4": [[0, 0, 0], [0, 0, 180], [30, 0, 300], [120, 0, 360], [230, 0, 340], [290, 0, 260], [270, 0, 170],
              [310, 0, 90], [390, 0, 60], [445, 0, -20], [425, 0, -130], [320, 0, -180], [200, 0, -165],
              [110, 0, -185], [30, 0, -125]],
    "Race5": [[0, 0, 0], [0, 1, 150], [25, 3, 260], [110, 5, 305], [200, 4, 265], [235, 2, 175], [320, 1, 135],
              [400, 3, 190], [470, 2, 120], [455, 0, 0], [365, 0, -75], [245, 0, -65], [145, 0, -125],
              [50, 0, -105]],
}

# Every circuit's name, in the order of the scenes: the first three are the races of the race data
# (their names are also stored keys), the last two the championship's own rounds.
CIRCUIT_NAMES = {"Race1": "Harbor Loop", "Race2": "Canyon Ring", "Race3": "Neon Circuit",
                 "Race4": "Pine Valley", "Race5": "Coastal Sprint"}

SCENES = [
    race_scene("Race1", DAY, track(14, 30, scenery(420, 0, 0, 4, 14, 11), CIRCUITS["Race1"]), [-25, 9, 40]),
    race_scene("Race2", DUSK, track(11, 25, scenery(160, 45, 0, 2, 10, 23), CIRCUITS["Race2"]), [-22, 8, 38]),
    race_scene("Race3", DESERT, track(12, 28, scenery(90, 0, 160, 2, 12, 37), CIRCUITS["Race3"], ground="Race Sand",
                                      ramps=[{"atPoint": 7, "length": 12, "height": 1.4}],
                                      sceneryMaterials=DRY_SCENERY), [-24, 9, 40]),
    race_scene("Race4", DAY, track(13, 28, scenery(560, 0, 30, 2, 16, 41), CIRCUITS["Race4"]), [-25, 9, 40]),
    race_scene("Race5", DUSK, track(12, 26, scenery(140, 30, 60, 3, 12, 53), CIRCUITS["Race5"]), [-22, 8, 38]),
]


# The finish dialog's Replay button and the replay's own controls: a bar of buttons at the bottom
# and the replay clock at the top, on the race HUD's canvas, shown while the replay plays.
REPLAY = "Race Replay"
REPLAY_CONTROLS = f"{HUD}/Replay Controls"


def replay_call(operation):
    return {"target": REPLAY, "component": "ReplayPlayer", "operation": operation}


def replay_rect(anchor, position, size):
    return {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "pivot": anchor,
            "position": position, "size": size}


def replay_text(text, size, color=(1, 1, 1, 1)):
    return {"type": "Text", "text": text, "fontSize": size, "alignment": "MiddleCenter", "bold": True,
            "color": list(color), "wrap": False, "raycastTarget": False}


def replay_button(name, index, caption, operation, back=False):
    path = f"{REPLAY_CONTROLS}/Bar/{name}"
    return {"name": name, "components": [
        replay_rect([0, 0], [10 + 176 * index, 10], [160, 56]),
        {"type": "Image", "color": [0.1, 0.12, 0.16, 0.9], "raycastTarget": True},
        {"type": "Button", "targetGraphic": path, "onClick": [replay_call(operation)], "back": back}],
        "children": [{"name": "Label", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
             "position": [0, 0], "size": [0, 0]}, replay_text(caption, 22)]}]}


def replay_controls():
    buttons = [("Replay Pause", "PAUSE", "TogglePause"), ("Replay Speed", "2X", "ToggleSpeed"),
               ("Replay View", "TRACKSIDE", "SwitchView"), ("Replay Results", "RESULTS", "Results"),
               ("Replay Home", "HOME", "Home")]
    bar = {"name": "Bar", "components": [
        replay_rect([0.5, 1], [0, -16], [890, 76]),
        {"type": "Image", "color": [0.03, 0.04, 0.06, 0.75], "raycastTarget": True, "cornerRadius": 12}],
        "children": [replay_button(name, i, caption, op, back=op == "Results")
                     for i, (name, caption, op) in enumerate(buttons)]}
    clock = {"name": "Replay Clock", "components": [
        replay_rect([0.5, 0], [0, 16], [420, 52]),
        {"type": "Image", "color": [0.03, 0.04, 0.06, 0.75], "raycastTarget": False, "cornerRadius": 12}],
        "children": [{"name": "Title", "components": [replay_rect([0, 0], [16, 0], [110, 52]),
                                                      replay_text("REPLAY", 22, (1, 0.85, 0.2, 1))]},
                     {"name": "Time", "components": [replay_rect([0, 0], [130, 0], [274, 52]),
                                                     replay_text("", 24)]}]}
    return {"name": "Replay Controls", "active": False, "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
         "position": [0, 0], "size": [0, 0]}], "children": [clock, bar]}


def replay_player():
    bar = f"{REPLAY_CONTROLS}/Bar"
    return {"name": REPLAY, "components": [{
        "type": "ReplayPlayer", "controls": REPLAY_CONTROLS,
        "clockText": f"{REPLAY_CONTROLS}/Replay Clock/Time",
        "pauseLabel": f"{bar}/Replay Pause/Label", "speedLabel": f"{bar}/Replay Speed/Label",
        "viewLabel": f"{bar}/Replay View/Label"}]}


def add_finish_dialog_replay(scene):
    hud = next(o for o in scene["objects"] if o["name"] == HUD)
    hud["overrides"].append({"path": "Finish Dialog/Replay Button", "type": "Button",
                             "fields": {"onClick": [replay_call("Replay")]}})
    hud.setdefault("children", []).append(replay_controls())
    scene["objects"].append(replay_player())


def main(folder):
    for scene in SCENES:
        add_finish_dialog_replay(scene)
        with open(os.path.join(folder, scene["scene"] + ".json"), "w") as f:
            json.dump(scene, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/scenes")
