# Writes the city traffic car templates (assets/templates/traffic) and their materials
# (assets/materials/traffic): python3 tools/content/traffic_cars.py. Edit this script, not the JSON.
#
# Every traffic car has the same layout, which the driver switching relies on: child 0 the front
# view and child 1 the look-back view, then the shared body shell (its colour drawn from the car's
# material list), the player-drive look ("Model", "WheelsHubs") and the traffic look ("AI_Model",
# "AI_WheelsHubs"), the wheels, "Components" (what only sounds and shows while the player drives),
# the front sensor "TriggerSensor", the door volume "TriggerToCar", the rear trigger
# "BackTriggerSensor" and the camera rig "CamCarCityParent".
import json
import os

import car_bodies

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')
TEMPLATES = ROOT + '/templates/traffic'
MATERIALS = ROOT + '/materials/traffic'


def write(path, obj):
    with open(path, 'w') as f:
        json.dump(obj, f, indent=1)
        f.write('\n')


def material(name, **fields):
    write(f'{MATERIALS}/{name}.json', {"material": name, **fields})


# ---- the cars: size in metres, wheels, mass, drive values, body style and colours
CARS = [
    dict(name="City Hatchback", style="hatch", L=3.9, W=1.74, H=1.5, wheelbase=2.45, radius=0.31, mass=1100,
         drive="FrontWheelDrive", torque=1400, engine="Compact",
         colours={"Red": "#B3261E", "Blue": "#2456A6", "Silver": "#A9AEB4", "White": "#E9E9E6", "Lime": "#7DAA2E"}),
    dict(name="City Saloon", style="saloon", L=4.7, W=1.82, H=1.45, wheelbase=2.8, radius=0.33, mass=1450,
         drive="RearWheelDrive", torque=1900, engine="Sport",
         colours={"Black": "#1C1D20", "Navy": "#1D2C4C", "Silver": "#A9AEB4", "Maroon": "#5E1A22", "Pearl": "#DCD8CF"}),
    dict(name="City Taxi", style="taxi", L=4.7, W=1.84, H=1.5, wheelbase=2.8, radius=0.33, mass=1500,
         drive="FrontWheelDrive", torque=1900, engine="Compact",
         colours={"Taxi Yellow": "#F2B705", "Taxi Amber": "#E9A100"}),
    dict(name="City Van", style="van", L=5.1, W=2.0, H=2.25, wheelbase=3.2, radius=0.36, mass=2300,
         drive="RearWheelDrive", torque=3000, engine="Muscle",
         colours={"White": "#E9E9E6", "Silver": "#A9AEB4", "Post Red": "#C21F1A", "Teal": "#1E7B78"}),
    dict(name="City Pickup", style="pickup", L=5.3, W=1.96, H=1.85, wheelbase=3.3, radius=0.39, mass=2100,
         drive="FourWheelDrive", torque=2800, engine="Muscle",
         colours={"Sand": "#C9B48A", "Forest": "#2E4A32", "Black": "#1C1D20", "Red": "#B3261E"}),
    dict(name="City Bus", style="bus", L=10.8, W=2.5, H=3.05, wheelbase=6.2, radius=0.5, mass=9500,
         drive="RearWheelDrive", torque=14000, engine="Muscle",
         colours={"Bus Red": "#B52A1F", "Bus Blue": "#1F4E9C", "Bus Green": "#2F7D4A"}),
]

FLOOR = 0.3  # the underside of the body above the car's origin, which sits on the road


def colour_material(name):
    return f"Traffic Body {name}"


def box(size, position, submesh=0, primitive="Box", **extra):
    part = {"primitive": primitive, "size": [round(v, 3) for v in size], "position": [round(v, 3) for v in position]}
    if submesh:
        part["submesh"] = submesh
    part.update(extra)
    return part


def bevelled(size, position, submesh=0, bevel=0.1):
    return box(size, position, submesh, "BevelledBox", bevel=bevel, segments=2)


# (length share of the cabin, its centre along the car as a share of the length, share of the
# height below the window line): the silhouettes of the body styles.
CABIN = {"hatch": (0.55, -0.1, 0.48), "saloon": (0.45, -0.04, 0.48), "taxi": (0.45, -0.04, 0.48),
         "van": (0.82, -0.07, 0.42), "pickup": (0.3, 0.12, 0.5), "bus": (0.96, 0.0, 0.34)}


def cabin(car):
    share, centre, lower = CABIN[car["style"]]
    return share * car["L"], centre * car["L"], lower * car["H"]


# The body of each style (tools/content/car_bodies.py) and the sub-mesh of the extras on it.
BODY = {"hatch": "hatchback", "saloon": "saloon", "taxi": "saloon", "van": "van", "pickup": "pickup", "bus": "bus"}
EXTRAS = 10


def wheel_centre(car):
    return car["radius"] - 0.02 - rest_drop(car)


# The shell in body colour with its glass, lamps and trim (both looks share it), and the style's extras.
def shell_parts(car):
    L, W, H = car["L"], car["W"], car["H"]
    parts = [car_bodies.body_part(BODY[car["style"]], L, W, H, car["wheelbase"], car["radius"], round(wheel_centre(car), 3))]
    if car["style"] == "taxi":
        parts.append(bevelled([0.7, 0.2, 0.28], [0, H + 0.09, -L * 0.05], EXTRAS, bevel=0.05))
    return parts


def body_materials(car):
    colour = colour_material(next(iter(car["colours"])))
    return [colour, "Traffic Window", "Vehicle Trim", "Vehicle Headlight", "Vehicle Grille", "Vehicle Trim", "Vehicle Chrome",
            "Vehicle Trim", "Traffic Tail Light", "Traffic Tail Light", "Traffic Sign"]


# The traffic look: the shell's dark windows are enough, so it has nothing of its own; the driver
# switching turns it off and the player-drive look on.
def traffic_look(car):
    return {"name": "AI_Model"}


# The player-drive look: the seats and dashboard, seen from the driver's seat through the shell.
def player_look(car):
    W = car["W"]
    cabL, cabZ, lowerH = cabin(car)
    seatY = FLOOR + lowerH - 0.1
    inside = [box([W * 0.8, 0.18, 0.35], [0, FLOOR + lowerH + 0.05, cabZ + cabL / 2 - 0.3])]
    for x in (-W * 0.22, W * 0.22):
        inside.append(box([0.5, 0.6, 0.12], [x, seatY + 0.35, cabZ - 0.05]))
        inside.append(box([0.5, 0.12, 0.5], [x, seatY, cabZ + 0.15]))
    return {"name": "Model", "active": False, "components": [
        {"type": "MeshRenderer", "materials": ["Vehicle Trim"], "parts": inside}]}


# Lit beside the shell's tail lamps, on the flat of the tail, while the player brakes.
def brake_lights(car):
    L, W = car["L"], car["W"]
    body = car_bodies.SHAPES[BODY[car["style"]]]
    floor = car_bodies.UNDERSIDE[BODY[car["style"]]]
    belt, bottom = body["belt"][-1][1], (body.get("bottom") or car_bodies.FLAT_UNDERSIDE)[-1][1]
    y = floor + (car["H"] - floor) * (bottom + (belt - bottom) * body.get("lightHeight", 0.72))
    parts = [box([0.14, 0.08, 0.04], [x, y, -L / 2 - 0.015]) for x in (W * 0.17, -W * 0.17)]
    return {"name": "Brake Lights", "components": [{"type": "MeshRenderer", "castShadows": False,
                                                    "materials": ["Traffic Brake Light"], "parts": parts},
                                                   {"type": "BrakeLight"}]}


def wheel_mesh(name, car, rim):
    r = car["radius"]
    w = 0.26 if car["style"] != "bus" else 0.34
    if rim:
        # A traffic car's dark caliper turns with its wheel: not worth an object of its own.
        parts = car_bodies.wheel_parts(r, w) + car_bodies.caliper_parts(r, w, 4)
        materials = ["Vehicle Tyre", "Vehicle Chrome", "Vehicle Brake Disc", "Vehicle Trim", "Vehicle Grille"]
    else:
        parts, materials = car_bodies.tyre_parts(r, w), ["Vehicle Tyre", "Vehicle Chrome"]
    return {"name": name, "components": [{"type": "MeshRenderer", "materials": materials, "parts": parts}]}


# Front right first: the traffic driver needs wheel 1 to the left of wheel 0.
WHEEL_KEYS = ["FR", "FL", "RR", "RL"]
TRAVEL = 0.22


def mounts(car):
    track = car["W"] / 2 - 0.12
    y = car["radius"] - 0.02
    half = car["wheelbase"] / 2
    return {"FR": [track, y, half], "FL": [-track, y, half], "RR": [track, y, -half], "RL": [-track, y, -half]}


def spring_rate(car):
    return car["mass"] * 30


def rest_drop(car):
    return TRAVEL - (0.5 * TRAVEL + 9.81 / (4 * 30))


def wheels(car):
    out = []
    for key, pos in mounts(car).items():
        out.append({"name": "Wheel " + key, "position": pos, "components": [
            {"type": "Wheel", "radius": car["radius"], "mass": 20 if car["style"] != "bus" else 60,
             "suspensionDistance": TRAVEL,
             "suspensionSpring": {"spring": spring_rate(car), "damper": car["mass"] * 3, "targetPosition": 0.5},
             "forwardFriction": {"extremumSlip": 0.2, "extremumValue": 1.0, "asymptoteSlip": 0.8, "asymptoteValue": 0.75, "stiffness": 1},
             "sidewaysFriction": {"extremumSlip": 0.2, "extremumValue": 1.0, "asymptoteSlip": 0.6, "asymptoteValue": 0.75, "stiffness": 1}},
            {"type": "WheelEffects", "SkidTrailTemplate": "Skid Trail"}]})
    return out


def hubs(car, name, rim, active):
    kids = []
    for key, pos in mounts(car).items():
        mesh = wheel_mesh(key, car, rim)
        mesh["position"] = [pos[0], round(pos[1] - rest_drop(car), 3), pos[2]]
        kids.append(mesh)
    hub = {"name": name, "children": kids}
    if not active:
        hub["active"] = False
    return hub


def camera(fov, depth, **extra):
    return {"type": "Camera", "fieldOfView": fov, "nearClip": 0.1, "farClip": 1500, "depth": depth, **extra}


def views(car):
    L, H = car["L"], car["H"]
    cabL, cabZ, lowerH = cabin(car)
    front = {"name": "Front Camera", "active": False,
             "position": [-0.35 if car["style"] != "bus" else -0.8, round(FLOOR + lowerH + 0.35, 3), round(cabZ + cabL * 0.3, 3)],
             "components": [camera(64, 1)]}
    back = {"name": "Look Back Camera", "active": False, "position": [0, round(H + 0.6, 3), round(-L / 2 - 0.4, 3)],
            "rotation": [8, 180, 0], "components": [camera(60, 2)]}
    return [front, back]


def follow_rig(car):
    distance = car["L"] + 2.5
    height = car["H"] + 1.0
    return {"name": "CamCarCityParent", "active": False, "components": [
        {"type": "CarCam", "rotationThreshold": 1, "cameraStickiness": 10, "cameraRotationSpeed": 5}],
        "children": [{"name": "City Car Camera", "tag": "MainCamera", "position": [0, round(height, 2), round(-distance, 2)],
                      "rotation": [12, 0, 0], "components": [camera(58, 0), {"type": "AudioListener"}]}]}


# The car's trigger volumes lie on their own layer, which never meets the town's ("Town", see
# assets/layers.json): they only look for cars, the player's car and the walker, and the ground and
# traffic points they would otherwise overlap all the time cost the physics for nothing.
SENSOR_LAYER = "Traffic Sensor"


def sensors(car):
    L, W, H = car["L"], car["W"], car["H"]
    reach = 3.0 if car["style"] != "bus" else 4.0
    front = {"name": "TriggerSensor", "layer": SENSOR_LAYER, "position": [0, 0, round(L / 2 + reach / 2 + 0.2, 3)], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [round(W * 0.6, 2), 1.4, reach], "center": [0, 1.0, 0]},
        {"type": "AudioSource", "clip": "Horn", "volume": 0.8, "spatialBlend": 1, "minDistance": 5, "maxDistance": 150},
        {"type": "TriggerSensorTraffic", "BooqSound": f"{car['name']}/TriggerSensor"}]}
    door = {"name": "TriggerToCar", "tag": "TriggerToCar", "layer": SENSOR_LAYER, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [round(W + 2.2, 2), 2.0, round(L * 0.6, 2)], "center": [0, 1.0, 0]},
        {"type": "TriggerToCar"}]}
    rear = {"name": "BackTriggerSensor", "tag": "BackTriggerSensor", "layer": SENSOR_LAYER, "position": [0, 0, round(-L / 2 - 0.4, 3)], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [round(W * 0.8, 2), 1.2, 0.8], "center": [0, 1.0, 0]}]}
    return [front, door, rear]


def smoke():
    return {"name": "Smoke", "components": [{"type": "ParticleSystem", "playOnAwake": False, "emissionRate": 0, "maxParticles": 200,
            "lifetime": [0.8, 1.4], "startSpeed": [0.3, 1.0], "startSize": [0.5, 0.9], "startColor": [0.85, 0.85, 0.85, 0.5],
            "endColor": [0.9, 0.9, 0.9, 0], "gravity": -0.05, "drag": 1.0, "shape": "Sphere", "shapeSize": [0.2, 0.2, 0.2],
            "worldSpace": True}]}


def drive_values(car):
    return {"m_CentreOfMassOffset": [0, round(FLOOR + 0.1, 2), 0], "m_SteerHelper": 0.6, "m_TractionControl": 0.5,
            "m_FullTorqueOverAllWheels": car["torque"], "m_ReverseTorque": round(car["torque"] * 0.2),
            "m_SlipLimit": 0.35, "m_BrakeTorque": round(car["torque"] * 1.5), "m_SpeedType": "MPH"}


def at(car, *paths):
    return [f"{car['name']}/{p}" for p in paths]


def traffic_driver(car):
    driver = {"type": "AI_CarMove", "m_CarAiDriveType": car["drive"], "m_MaximumSteerAngle": 32,
              "m_WheelColliders": at(car, *[f"Wheel {k}" for k in WHEEL_KEYS]),
              "m_WheelMeshes": at(car, *[f"AI_WheelsHubs/{k}" for k in WHEEL_KEYS])}
    driver.update(drive_values(car))
    return driver


# The player-drive set, switched on only while the player drives the car.
def city_car_drive(car):
    controller = {"type": "CarController", "enabled": False, "m_CarDriveType": car["drive"],
                  "m_WheelColliders": at(car, *[f"Wheel {k}" for k in WHEEL_KEYS]),
                  "m_WheelMeshes": at(car, *[f"WheelsHubs/{k}" for k in WHEEL_KEYS]),
                  "m_WheelEffects": at(car, *[f"Wheel {k}" for k in WHEEL_KEYS]),
                  "m_MaximumSteerAngle": 32 if car["style"] != "bus" else 40, "m_Topspeed": TOP_SPEED[car["style"]],
                  "GearSound": f"{car['name']}/Components/Gear Sound"}
    controller.update(drive_values(car))
    engine = car["engine"]
    audio = {"type": "CarAudio", "enabled": False, "engineSoundStyle": "FourChannel",
             "lowAccelClip": f"Engine {engine} Low Accel", "lowDecelClip": f"Engine {engine} Low Decel",
             "highAccelClip": f"Engine {engine} High Accel", "highDecelClip": f"Engine {engine} High Decel",
             "lowPitchMin": 1, "lowPitchMax": 5, "highPitchMultiplier": 0.25, "maxRolloffDistance": 300}
    return [controller, {"type": "CarUserControl", "enabled": False}, audio]


# Top speeds of the taken-over cars, miles per hour.
TOP_SPEED = {"hatch": 95, "saloon": 115, "taxi": 105, "van": 85, "pickup": 95, "bus": 60}


def player_parts(car):
    return {"name": "Components", "active": False, "children": [
        brake_lights(car),
        {"name": "Gear Sound", "components": [{"type": "AudioSource", "clip": "Gear Click", "volume": 0.5}]}]}


def template(car):
    name = car["name"]
    L, W, H = car["L"], car["W"], car["H"]
    body = {"name": "Body", "components": [
        {"type": "MeshRenderer", "materials": body_materials(car), "parts": shell_parts(car)},
        {"type": "ChangeMaterialCityCar", "materials": [colour_material(c) for c in car["colours"]]}]}
    components = [
        {"type": "Rigidbody", "mass": car["mass"], "drag": 0.05, "angularDrag": 0.3},
        {"type": "BoxCollider", "size": [W, round(H - FLOOR - 0.1, 2), L], "center": [0, round(FLOOR + (H - FLOOR - 0.1) / 2, 2), 0],
         "friction": 0.4},
        traffic_driver(car)] + city_car_drive(car)
    children = views(car) + [body, player_look(car), traffic_look(car),
                             hubs(car, "WheelsHubs", True, False), hubs(car, "AI_WheelsHubs", False, True)]
    children += wheels(car) + [smoke()]
    children.append(player_parts(car))
    children += sensors(car) + [follow_rig(car)]
    return {"template": name, "object": {"name": name, "tag": "CarTraffic", "components": components, "children": children}}


def main():
    os.makedirs(TEMPLATES, exist_ok=True)
    os.makedirs(MATERIALS, exist_ok=True)
    material("Traffic Window", color="#15181C", smoothness=0.85)
    material("Traffic Sign", color="#F6F3E4", emission=True, emissionColor=[0.7, 0.65, 0.4], smoothness=0.5)
    material("Traffic Tail Light", color="#5A0C0C", emission=True, emissionColor=[0.35, 0.02, 0.02], smoothness=0.6)
    material("Traffic Brake Light", color="#FF2A1A", emission=True, emissionColor=[1.0, 0.08, 0.05], smoothness=0.6)
    for car in CARS:
        for colour, value in car["colours"].items():
            material(colour_material(colour), color=value, smoothness=0.7)
        write(f"{TEMPLATES}/{car['name']}.json", template(car))
    print("ok")


if __name__ == "__main__":
    main()
