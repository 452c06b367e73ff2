# The looks of the cars: one "CarBody" part per car, lofted by the engine from the curves below, and
# the wheels. vehicles.py and traffic_cars.py place them; the sizes come from the cars' own figures,
# so the body always matches the colliders and the wheel positions.
#
# Curves run along the car, u from 0 at the front bumper to 1 at the tail; heights are shares of the
# body's height above its underside, widths shares of the half width.

import math

FLAT_UNDERSIDE = [[0, 0.16], [0.08, 0.03], [0.92, 0.03], [1, 0.18]]
SHAPES = {
    # short, tall, a near-vertical hatch: a city car
    "hatchback": dict(
        top=[[0, 0.42], [0.04, 0.5], [0.22, 0.57], [0.39, 0.93], [0.47, 1.0], [0.82, 0.98], [0.9, 0.9], [0.96, 0.66], [1, 0.5]],
        belt=[[0, 0.5], [1, 0.57]], width=[[0, 0.84], [0.12, 0.97], [0.5, 1], [0.9, 0.98], [1, 0.9]],
        windscreenStart=0.24, roofStart=0.45, roofEnd=0.84, rearWindowEnd=0.94, sideWindowStart=0.27, sideWindowEnd=0.87,
        pillar=0.56, roofWidth=0.82, noseRound=0.35, tailRound=0.16, lightHeight=0.74, lightWidth=0.2),
    # the hatchback's roof run on to the tail, with roof bars
    "estate": dict(
        top=[[0, 0.42], [0.04, 0.5], [0.23, 0.56], [0.4, 0.95], [0.47, 1.0], [0.9, 0.985], [0.96, 0.93], [0.985, 0.7], [1, 0.52]],
        belt=[[0, 0.5], [1, 0.56]], width=[[0, 0.84], [0.12, 0.97], [0.5, 1], [0.92, 0.98], [1, 0.92]],
        windscreenStart=0.25, roofStart=0.45, roofEnd=0.9, rearWindowEnd=0.975, sideWindowStart=0.28, sideWindowEnd=0.93,
        pillar=0.55, roofWidth=0.84, noseRound=0.35, tailRound=0.12, roofBars=True, lightWidth=0.19),
    # three boxes: bonnet, cabin, boot
    "saloon": dict(
        top=[[0, 0.42], [0.04, 0.52], [0.28, 0.58], [0.43, 0.96], [0.49, 1.0], [0.68, 0.98], [0.79, 0.72], [0.84, 0.64],
             [0.97, 0.62], [1, 0.5]],
        belt=[[0, 0.52], [1, 0.6]], width=[[0, 0.84], [0.14, 0.98], [0.5, 1], [0.88, 0.98], [1, 0.88]],
        windscreenStart=0.29, roofStart=0.46, roofEnd=0.69, rearWindowEnd=0.81, sideWindowStart=0.31, sideWindowEnd=0.77,
        pillar=0.55, roofWidth=0.8, noseRound=0.32, tailRound=0.2, lightWidth=0.21),
    # a long flat bonnet with a scoop, square flanks, a short fastback deck and two pipes
    "muscle": dict(
        top=[[0, 0.5], [0.03, 0.58], [0.37, 0.64], [0.49, 0.97], [0.55, 1.0], [0.67, 0.98], [0.84, 0.7], [0.97, 0.68], [1, 0.56]],
        belt=[[0, 0.58], [1, 0.62]], width=[[0, 0.93], [0.1, 0.99], [0.5, 1], [0.9, 1], [1, 0.95]],
        windscreenStart=0.38, roofStart=0.53, roofEnd=0.68, rearWindowEnd=0.84, sideWindowStart=0.4, sideWindowEnd=0.76,
        roofWidth=0.8, lowerRoundness=7, upperRoundness=3, noseRound=0.14, tailRound=0.12, scoop=True, spoiler=1, exhausts=2,
        lightHeight=0.78, lightWidth=0.18),
    # low and sleek, a long rear window sloping into a lip
    "coupe": dict(
        top=[[0, 0.38], [0.04, 0.48], [0.3, 0.56], [0.46, 0.97], [0.52, 1.0], [0.63, 0.97], [0.85, 0.66], [0.97, 0.62], [1, 0.48]],
        belt=[[0, 0.5], [0.5, 0.56], [1, 0.6]], width=[[0, 0.82], [0.14, 0.96], [0.45, 0.97], [0.78, 1], [1, 0.9]],
        windscreenStart=0.31, roofStart=0.5, roofEnd=0.62, rearWindowEnd=0.85, sideWindowStart=0.33, sideWindowEnd=0.78,
        roofWidth=0.76, upperRoundness=2.6, noseRound=0.4, tailRound=0.22, spoiler=1, exhausts=2, lightWidth=0.2),
    # a tall square cab and a covered bed: heavy and high off the road
    "pickup": dict(
        top=[[0, 0.52], [0.03, 0.6], [0.25, 0.65], [0.34, 0.96], [0.4, 1.0], [0.56, 1.0], [0.585, 0.68], [0.6, 0.63], [1, 0.62]],
        bottom=[[0, 0.14], [0.06, 0.02], [0.94, 0.02], [1, 0.1]],
        belt=[[0, 0.6], [1, 0.62]], width=[[0, 0.93], [0.08, 0.99], [0.5, 1], [1, 0.99]],
        windscreenStart=0.26, roofStart=0.39, roofEnd=0.565, rearWindowEnd=0.585, sideWindowStart=0.28, sideWindowEnd=0.55,
        pillar=0.43, roofWidth=0.88, lowerRoundness=8, upperRoundness=4.5, noseRound=0.1, tailRound=0.06, bed=True,
        lightHeight=0.8, lightWidth=0.17),
    # the hatchback on wide arches, with a bonnet scoop and a wing
    "rally": dict(
        top=[[0, 0.42], [0.04, 0.5], [0.24, 0.57], [0.4, 0.94], [0.48, 1.0], [0.8, 0.98], [0.88, 0.9], [0.96, 0.66], [1, 0.5]],
        belt=[[0, 0.5], [1, 0.57]], width=[[0, 0.86], [0.12, 0.99], [0.5, 0.97], [0.82, 1], [1, 0.92]],
        windscreenStart=0.25, roofStart=0.46, roofEnd=0.82, rearWindowEnd=0.92, sideWindowStart=0.28, sideWindowEnd=0.85,
        pillar=0.56, roofWidth=0.8, noseRound=0.3, tailRound=0.16, archGap=0.08, scoop=True, spoiler=2, lightWidth=0.2),
    # open two-seater: a raked windscreen, a dark cockpit, humps behind the seats
    "roadster": dict(
        top=[[0, 0.38], [0.04, 0.49], [0.4, 0.59], [0.5, 1.0], [0.53, 1.0], [0.55, 0.6], [0.72, 0.6], [0.77, 0.7],
             [0.82, 0.66], [0.97, 0.63], [1, 0.5]],
        belt=[[0, 0.5], [0.5, 0.58], [1, 0.6]], width=[[0, 0.82], [0.15, 0.97], [0.5, 0.95], [0.8, 1], [1, 0.9]],
        windscreenStart=0.41, roofStart=0.52, roofEnd=0.72, rearWindowEnd=0.72, sideWindowStart=0.4, sideWindowEnd=0.4,
        openTop=True, roofWidth=0.8, noseRound=0.42, tailRound=0.24, exhausts=2, lightWidth=0.2),
    # mid-engined: the cabin pushed forward, a long engine deck with a lip
    "supercar": dict(
        top=[[0, 0.3], [0.04, 0.4], [0.27, 0.5], [0.42, 0.94], [0.49, 1.0], [0.59, 0.97], [0.8, 0.66], [0.97, 0.6], [1, 0.46]],
        bottom=[[0, 0.12], [0.06, 0.02], [0.94, 0.02], [1, 0.14]],
        belt=[[0, 0.44], [0.5, 0.54], [1, 0.58]], width=[[0, 0.82], [0.15, 0.96], [0.45, 0.93], [0.75, 1], [1, 0.93]],
        windscreenStart=0.29, roofStart=0.47, roofEnd=0.58, rearWindowEnd=0.72, sideWindowStart=0.31, sideWindowEnd=0.66,
        roofWidth=0.72, lowerRoundness=4, upperRoundness=2.5, noseRound=0.5, tailRound=0.2, spoiler=1, exhausts=2,
        lightHeight=0.8, lightWidth=0.22),
    # lower still, wide hips and a tall wing
    "hypercar": dict(
        top=[[0, 0.26], [0.03, 0.36], [0.22, 0.45], [0.38, 0.94], [0.46, 1.0], [0.56, 0.96], [0.8, 0.62], [0.97, 0.58], [1, 0.44]],
        bottom=[[0, 0.1], [0.05, 0.02], [0.95, 0.02], [1, 0.12]],
        belt=[[0, 0.4], [0.5, 0.52], [1, 0.56]], width=[[0, 0.8], [0.15, 0.95], [0.42, 0.9], [0.74, 1], [1, 0.94]],
        windscreenStart=0.24, roofStart=0.44, roofEnd=0.54, rearWindowEnd=0.66, sideWindowStart=0.26, sideWindowEnd=0.62,
        roofWidth=0.68, lowerRoundness=4, upperRoundness=2.4, noseRound=0.55, tailRound=0.2, spoiler=3, exhausts=2,
        lightHeight=0.82, lightWidth=0.24),
    # one box: a short sloping nose, a tall flat roof, windows for the cab only
    "van": dict(
        top=[[0, 0.45], [0.05, 0.53], [0.13, 0.6], [0.25, 0.97], [0.3, 1.0], [0.97, 1.0], [1, 0.95]],
        belt=[[0, 0.46], [1, 0.5]], width=[[0, 0.9], [0.1, 0.99], [0.5, 1], [1, 0.99]],
        windscreenStart=0.14, roofStart=0.28, roofEnd=0.99, rearWindowEnd=0.99, sideWindowStart=0.16, sideWindowEnd=0.42,
        roofWidth=0.94, lowerRoundness=8, upperRoundness=6, noseRound=0.2, tailRound=0.05, lightHeight=0.85, lightWidth=0.15),
    # a long box on a raked screen with a row of windows down each side
    "bus": dict(
        top=[[0, 0.5], [0.015, 0.62], [0.05, 0.97], [0.07, 1.0], [1, 1.0]], bottom=[[0, 0.05], [0.02, 0.02], [0.98, 0.02], [1, 0.05]],
        belt=[[0, 0.42], [1, 0.42]], width=[[0, 0.96], [0.03, 1], [1, 1]],
        windscreenStart=0.01, roofStart=0.06, roofEnd=0.995, rearWindowEnd=0.995, sideWindowStart=0.08, sideWindowEnd=0.96,
        pillar=0.5, roofWidth=0.96, lowerRoundness=9, upperRoundness=7, noseRound=0.12, tailRound=0.1, lightHeight=0.55,
        lightWidth=0.12, stations=40),
}
# How high the underside sits above the car's origin, by body.
UNDERSIDE = {"hatchback": 0.11, "estate": 0.11, "saloon": 0.1, "muscle": 0.1, "coupe": 0.08, "pickup": 0.2, "rally": 0.13,
             "roadster": 0.07, "supercar": 0.05, "hypercar": 0.04,
             "van": 0.22, "bus": 0.3}


def body_part(kind, L, W, H, wheelbase, radius, wheel_centre, underside=None):
    """The CarBody part of a car whose roof is H above its origin and whose wheels turn at wheel_centre."""
    floor = UNDERSIDE[kind] if underside is None else underside
    height = H - floor
    shape = {"bottom": FLAT_UNDERSIDE, **SHAPES[kind], "wheelbase": wheelbase, "wheelRadius": radius,
             "wheelHeight": round(wheel_centre - floor, 3)}
    return {"primitive": "CarBody", "size": [W, round(height, 3), L], "position": [0, round(floor + height / 2, 3), 0],
            "body": shape}


AXLE = [0, 0, 90]


def tyre_parts(r, w):
    """A tyre with rounded sidewalls and the rim's outer lip (sub-mesh 1) on its axle (x)."""
    return [{"primitive": "Cylinder", "size": [2 * r, w * 0.8, 2 * r], "rotation": AXLE, "segments": 24, "smooth": True},
            {"primitive": "Cylinder", "size": [1.9 * r, w, 1.9 * r], "rotation": AXLE, "segments": 24, "smooth": True},
            {"primitive": "Cylinder", "size": [1.42 * r, w + 0.012, 1.42 * r], "rotation": AXLE, "segments": 20, "submesh": 1,
             "smooth": True}]


def wheel_parts(r, w, spokes=5):
    """The turning wheel: the tyre, a dark rim barrel, spokes and hub in the rim colour and the brake
    disc. Sub-meshes: tyre, rim, disc, barrel."""
    axle = AXLE
    parts = tyre_parts(r, w) + [
             {"primitive": "Cylinder", "size": [1.3 * r, w + 0.02, 1.3 * r], "rotation": axle, "segments": 20, "submesh": 3},
             {"primitive": "Cylinder", "size": [0.98 * r, w + 0.022, 0.98 * r], "rotation": axle, "segments": 16, "submesh": 2},
             {"primitive": "Cylinder", "size": [0.34 * r, w + 0.04, 0.34 * r], "rotation": axle, "segments": 10, "submesh": 1}]
    for k in range(spokes):
        angle = k * 360 / spokes
        a = math.radians(angle)
        parts.append({"primitive": "Box", "size": [w + 0.032, 0.2 * r, 0.58 * r], "rotation": [angle, 0, 0],
                      "position": [0, round(-math.sin(a) * 0.36 * r, 4), round(math.cos(a) * 0.36 * r, 4)], "submesh": 1})
    return parts


# Where the caliper grips the disc: this far behind the top of the wheel, at this share of the radius.
CALIPER_ANGLE = 35
CALIPER_REACH = 0.47


def caliper_parts(r, w, submesh=0):
    """The brake caliper over the disc's rim, behind the top of the wheel, in the wheel's frame at rest
    (+z the car's front): a block lying along the disc's edge, seen between the spokes."""
    a = math.radians(CALIPER_ANGLE)
    return [{"primitive": "BevelledBox", "size": [w + 0.026, 0.24 * r, 0.5 * r], "bevel": round(0.06 * r, 4), "segments": 1,
             "rotation": [-CALIPER_ANGLE, 0, 0],
             "position": [0, round(math.cos(a) * CALIPER_REACH * r, 4), round(-math.sin(a) * CALIPER_REACH * r, 4)],
             "submesh": submesh}]
