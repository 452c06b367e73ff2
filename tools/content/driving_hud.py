# Writes the driving display and the on-screen driving controls, assets/templates/vehicles/
# "Driving HUD.json" and "Mobile Controller.json": python3 tools/content/driving_hud.py
# Races and free drive instance both. The controls are drawn as pedals and arrows with icons
# (tools/content/hud_icons.py draws them); every touch target is at least 96 canvas units, about
# 9 mm under a thumb on a 6-inch phone, and scales with the canvas.
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui import img

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
T = ROOT + "/templates/vehicles"

def write(path, obj):
    with open(path, "w") as f: json.dump(obj, f, indent=1); f.write("\n")

def rect(amin, pos, size, pivot=(0.5, 0.5), amax=None):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
            "position": list(pos), "size": list(size)}

def stretch(inset=0):
    return rect((0, 0), (0, 0), (-2 * inset, -2 * inset), amax=(1, 1))

# ---- the on-screen controls ---------------------------------------------------------------------
KEY = "#10141BA6"   # a control's face
RIM = "#FFFFFF2E"   # its lit edge

def icon(picture, inset, color="#FFFFFF"):
    return {"name": "Icon", "components": [stretch(inset), img(color, f"Icon {picture}", ray=False)]}

def face(color, radius):
    return img(color, radius=radius, shadow="#00000059", offset=(0, 4), softness=10)

def control(name, anchor, pos, size, picture, behaviour, color=KEY, tint="#FFFFFF", radius=22, inset=22):
    return {"name": name, "components": [rect(anchor, pos, size), face(color, radius)] + behaviour, "children": [icon(picture, inset, tint)]}

def axis(axis_name, value):
    return [{"type": "AxisTouchButton", "axisName": axis_name, "pressedValue": value, "releasedValue": 0}]

def events():
    return [{"type": "PointerEventList", "entries": []}]

def mobile_controller():
    path = lambda name: f"Mobile Controller/{name}"
    rig = {"type": "Vel_MobileController", "turnLeftButton": path("Left Button"), "turnRightButton": path("Right Button"),
           "steeringJoystick": path("Steering Joystick"), "tiltInput": path("Tilt Steering"), "steeringWheel": path("Steering Wheel"),
           "shiftUpButton": path("Shift Up Button"), "shiftDownButton": path("Shift Down Button"), "ImagePause": path("Pause Button"),
           "GazUi": path("Gas Pedal"), "BarkeUi": path("Brake Pedal"), "NitroUI": path("Nitro Button"),
           "LeftUI": path("Left Button"), "RightUI": path("Right Button")}
    left, right = (0, 1), (1, 1)
    children = [
        # Steering: two arrows under the left thumb.
        control("Left Button", left, (112, -112), (150, 150), "Arrow Left", axis("Horizontal", -1), radius=75, inset=38),
        control("Right Button", left, (286, -112), (150, 150), "Arrow Right", axis("Horizontal", 1), radius=75, inset=38),
        # Pedals under the right thumb: the throttle tall at the edge, the brake beside it.
        control("Gas Pedal", right, (-104, -140), (144, 220), "Gas Pedal", axis("Vertical", 1), "#123D20C0", "#7CF29A", 26, 16),
        control("Brake Pedal", right, (-270, -120), (150, 180), "Brake Pedal", axis("Vertical", -1), "#4A1512C0", "#FF8A80", 26, 16),
        control("Nitro Button", right, (-270, -328), (120, 120), "Nitro", events(), "#0E2A55C8", "#6EC3FF", 60, 26),
        # A manual gearbox's buttons: up over the throttle, down beside the brake.
        control("Shift Up Button", right, (-104, -352), (110, 110), "Shift Up", events(), inset=28),
        control("Shift Down Button", right, (-436, -112), (110, 110), "Shift Down", events(), inset=28),
        # Top left, under free drive's coin panel (races use their HUD's own look-back button).
        {"name": "Look Back Button", "components": [rect((0, 0), (74, 196), (104, 104)), face(KEY, 22), {"type": "ButtonController"}],
         "children": [icon("Look Back", 20)]},
        control("Camera Switch Button", (1, 0), (-74, 74), (100, 100), "Camera", events(), inset=24),
        {"name": "Pause Button", "components": [rect((0, 0), (74, 74), (104, 104)), face(KEY, 22), {"type": "Button"}],
         "children": [icon("Pause", 28)]},
        {"name": "Tilt Steering", "components": [{"type": "TiltSteering", "axisName": "Horizontal", "fullTiltAngle": 40}]},
        {"name": "Steering Joystick", "components": [rect(left, (170, -300), (220, 220)), img("#FFFFFF1F", radius=110),
            {"type": "VirtualJoystick", "horizontalAxis": "Horizontal", "verticalAxis": "", "range": 90, "handle": path("Steering Joystick/Handle")}],
         "children": [{"name": "Handle", "components": [rect((0.5, 0.5), (0, 0), (96, 96)), img("#FFFFFF66", ray=False, radius=48)]}]},
        {"name": "Steering Wheel", "components": [rect(left, (170, -300), (230, 230)), img("#10141B80", radius=115),
            {"type": "SteeringWheel", "axisName": "Horizontal", "maxAngle": 200, "returnSpeed": 400}],
         "children": [icon("Steering Wheel", 10)]}]
    return {"name": "Mobile Controller", "components": [{"type": "Canvas", "sortOrder": 5}, rig], "children": children}

# ---- the driving display ------------------------------------------------------------------------
ORANGE = "#FF8A00"

def text(name, pos, size, words, font, align="MiddleCenter", color="#FFFFFF", bold=True):
    return {"name": name, "components": [rect((0.5, 0), pos, size, (0.5, 0)), {"type": "Text", "text": words, "fontSize": font,
            "bold": bold, "alignment": align, "color": color, "raycastTarget": False, "wrap": False}]}

def slider(name, pos, size, most, fill, radius):
    return {"name": name, "components": [rect((0.5, 0), pos, size, (0.5, 0)), img("#FFFFFF24", ray=False, radius=radius),
            {"type": "Slider", "minValue": 0, "maxValue": most, "interactable": False, "fillRect": f"Driving HUD/Gauge/{name}/Fill"}],
            "children": [{"name": "Fill", "components": [rect((0, 0), (0, 0), (0, 0), (0, 0.5), (0, 1)), img(fill, ray=False, radius=radius)]}]}

def widget(name, pos, size, component):
    return {"name": name, "components": [rect((0.5, 0), pos, size, (0.5, 0)), dict({"raycastTarget": False}, **component)]}

# The dial: its needle over the scale, the gear above the hub, the digits and unit under it; the rev
# bar and the nitro tank below. The car writes the speed and gear texts and the two sliders;
# DrivingGauges turns them into the needle and the rev bar.
def driving_hud():
    # The scale until the player's car is found; then DrivingGauges fits it to the car's top speed.
    dial = widget("Speed Dial", (0, 0), (220, 220), {"type": "DialGauge", "redFrom": 0.875, "needleColor": ORANGE,
                  "faceColor": [0.03, 0.04, 0.06, 0.78], "scaleTop": 240, "majorStep": 40, "minorTicks": 3})
    revs = widget("Rev Bar", (0, 228), (280, 14), {"type": "LevelBar", "segments": 20, "gap": 3, "warnFrom": 0.85, "color": ORANGE})
    nitro = {"name": "Nitro Icon", "components": [rect((0.5, 0), (-152, 244), (18, 18), (0.5, 0)), img("#6EC3FF", "Icon Nitro", ray=False)]}
    # At the bottom centre, between the steering under the left thumb and the pedals under the right.
    # The reading sits in the gap at the bottom of the scale, the gear above the hub.
    gauge = {"name": "Gauge", "components": [rect((0.5, 1), (0, -8), (330, 268), (0.5, 1))], "children": [
        dial,
        text("Gear Text", (0, 58), (64, 36), "N", 28, color=ORANGE),
        text("Speed Text", (0, 113), (120, 46), "0", 40),
        text("MPH Text", (0, 154), (80, 18), "KPH", 14, color="#AFC0D8"),
        # The car writes the revs here; the rev bar shows them, so the slider itself draws nothing.
        {"name": "RPM Slider", "components": [rect((0.5, 0), (0, 228), (280, 14), (0.5, 0)),
            {"type": "Slider", "minValue": 0, "maxValue": 1, "interactable": False}]},
        revs, nitro,
        slider("Nitro Slider", (0, 248), (280, 10), 6, "#3FA9FF", 5)]}
    feeder = {"type": "DrivingGauges", "speedText": "Driving HUD/Gauge/Speed Text", "speedDial": "Driving HUD/Gauge/Speed Dial",
              "revSlider": "Driving HUD/Gauge/RPM Slider", "revBar": "Driving HUD/Gauge/Rev Bar"}
    return {"name": "Driving HUD", "components": [{"type": "Canvas", "sortOrder": 4}, feeder], "children": [gauge]}

if __name__ == "__main__":
    write(f"{T}/Mobile Controller.json", {"template": "Mobile Controller", "object": mobile_controller()})
    write(f"{T}/Driving HUD.json", {"template": "Driving HUD", "object": driving_hud()})
    print("driving hud ok")
