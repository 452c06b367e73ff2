# Writes the car templates (assets/templates/vehicles) and their materials (assets/materials/vehicles)
# from the roster in assets/data: python3 tools/content/vehicles.py. Edit this script, not the JSON it writes.
import json, os, math
import car_bodies
ROOT=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')
T=ROOT+'/templates/vehicles'; M=ROOT+'/materials/vehicles'
os.makedirs(T,exist_ok=True); os.makedirs(M,exist_ok=True)
pv=json.load(open(ROOT+'/data/PlayableVehicles.json'))
ov=json.load(open(ROOT+'/data/OpponentVehicles.json'))
def write(path,obj):
    with open(path,'w') as f: json.dump(obj,f,indent=1); f.write('\n')
def mat(name,**kw):
    d={"material":name}; d.update(kw); write(f'{M}/{name}.json',d)
# shared materials
mat("Vehicle Trim",color="#1E1F22",smoothness=0.3)
mat("Vehicle Headlight",color="#F4F1E0",emission=True,emissionColor=[0.9,0.88,0.75],smoothness=0.9)
mat("Vehicle Grille",color="#111214",smoothness=0.2)
mat("Vehicle Chrome",color="#C9CDD2",smoothness=0.95)
mat("Vehicle Tyre",color="#17181A",smoothness=0.05)
mat("Skid Mark",color=[0.04,0.04,0.04,0.65],smoothness=0.0)
def hexa(c):
    return c
# cars: (name, drive, mass, top, torque, brake, len, wid, hgt, wheelbase, radius, style, engine, grip)
P=[
 ("Sparrow","FrontWheelDrive",1050,160,1430, 711,3.8,1.70,1.45,2.40,0.30,"hatch","Compact",0.4),
 ("Kestrel","FrontWheelDrive",1150,180,1750, 830,4.1,1.75,1.40,2.55,0.31,"hatch","Compact",0.41),
 ("Marlin","RearWheelDrive",1400,200,2500,1103,4.6,1.80,1.40,2.75,0.33,"sedan","Sport",0.46),
 ("Vandal","RearWheelDrive",1600,220,3370,1349,4.8,1.90,1.35,2.85,0.35,"muscle","Muscle",0.46),
 ("Tempest","RearWheelDrive",1300,240,2900,1089,4.3,1.85,1.25,2.60,0.33,"coupe","Sport",0.49),
 ("Nomad","FourWheelDrive",1800,225,5210,1455,4.6,1.95,1.75,2.80,0.38,"suv","Muscle",0.44),
 ("Falcon R","FourWheelDrive",1350,255,3650,1140,4.3,1.80,1.40,2.60,0.33,"rally","Sport",0.52),
 ("Zephyr","RearWheelDrive",1400,280,3930,1247,4.5,1.90,1.22,2.70,0.34,"gt","Sport",0.54),
 ("Phantom","FourWheelDrive",1500,310,5600,1402,4.9,1.95,1.30,2.95,0.35,"luxury","Muscle",0.57),
 ("Vortex","FourWheelDrive",1150,355,5520,1035,4.5,2.00,1.15,2.70,0.34,"super","Sport",0.58),
]
units=pv["speedometerType"]
# Each roster car's body (tools/content/car_bodies.py); opponents wear their twin's.
BODY={"Sparrow":"hatchback","Kestrel":"estate","Marlin":"saloon","Vandal":"muscle","Tempest":"coupe","Nomad":"pickup",
  "Falcon R":"rally","Zephyr":"roadster","Phantom":"supercar","Vortex":"hypercar"}
mat("Vehicle Brake Disc",color="#3C3F44",smoothness=0.5)
mat("Vehicle Tail Light",color="#6E0B0B",emission=True,emissionColor=[0.42,0.03,0.02],smoothness=0.85)
def smoke():
    return {"name":"Smoke","components":[{"type":"ParticleSystem","playOnAwake":False,"emissionRate":0,"maxParticles":300,
      "lifetime":[0.8,1.6],"startSpeed":[0.3,1.0],"startSize":[0.5,0.9],"startColor":[0.85,0.85,0.85,0.55],"endColor":[0.9,0.9,0.9,0],
      "sizeOverLifetime":{"linear":[0,0.6,1,2.2]},"gravity":-0.05,"drag":1.0,"shape":"Sphere","shapeSize":[0.2,0.2,0.2],"worldSpace":True}]}
def nitro_fx(L,y):
    return {"name":"Nitro FX","active":False,"position":[0,y,-L/2-0.1],"rotation":[0,180,0],"components":[{"type":"ParticleSystem","playOnAwake":True,
      "emissionRate":120,"maxParticles":200,"lifetime":[0.12,0.25],"startSpeed":[5,8],"startSize":[0.18,0.3],"startColor":[0.4,0.6,1,1],
      "endColor":[1,0.45,0.1,0],"shape":"Cone","coneAngle":8,"worldSpace":True,"render":"Stretched","stretch":0.03,"blend":"Additive"}]}
def wheel_mesh(name,r,w,rim):
    return {"name":name,"components":[{"type":"MeshRenderer","materials":["Vehicle Tyre",rim,"Vehicle Brake Disc","Vehicle Trim"],
        "parts":car_bodies.wheel_parts(r,w)}]}
# The caliper beside each visible wheel: it follows the wheel's place and steering, not its spin, in
# the brake colour the paint shop sets (the brake lights have a material of their own).
def caliper(root,key,r,w,brake):
    return {"name":key+" Caliper","components":[{"type":"MeshRenderer","materials":[brake],"parts":car_bodies.caliper_parts(r,w)},
        {"type":"BrakeCaliper","wheel":f"{root}/Wheel Meshes/{key}"}]}
def brake_light_material(root):
    name=root+" Brake Light"
    mat(name,color="#5A0C0C",emissionColor=[0,0,0],smoothness=0.6)
    return name
def entry(root,event,op):
    return {"event":event,"call":{"target":root,"component":"Vel_CarController","operation":op}}
# ---- the computer driver and its obstacle sensing
# Cars arrive frozen; the start signal of a race (or the free-drive release) frees them.
FROZEN={k:True for k in ("freezePositionX","freezePositionY","freezePositionZ","freezeRotationX","freezeRotationY","freezeRotationZ")}
SENSOR_NAMES=["forward1","forward2","forward3","forwardRight1","forwardRight2","forwardRight3","forwardLeft1","forwardLeft2",
  "forwardLeft3","right1","right2","right3","left1","left2","left3","rear1","rear2","rear3","rearRight1","rearRight2",
  "rearRight3","rearLeft1","rearLeft2","rearLeft3"]
def sensor_pose(n,L,W):
    # (position in the group at the front bumper, yaw, ray length); rays lean up a little so a slope
    # ahead reads as road, not as an obstacle.
    row=int(n[-1])-1; side=n[:-1]
    x=(row-1)*W*0.35
    z=-row*L*0.4
    table={"forward":([x,0,0],0,12),"forwardRight":([W/2,0,-row*0.3],20+row*15,9),"forwardLeft":([-W/2,0,-row*0.3],-20-row*15,9),
      "right":([W/2+0.05,0,z-0.3],90,4),"left":([-W/2-0.05,0,z-0.3],-90,4),"rear":([x,0,-L-0.2],180,6),
      "rearRight":([W/2,0,-L-0.1+row*0.3],160-row*15,5),"rearLeft":([-W/2,0,-L-0.1+row*0.3],-160+row*15,5)}
    return table[side]
def obstacle_sensors(root,L,W,y0):
    kids=[]
    for n in SENSOR_NAMES:
        pos,yaw,_=sensor_pose(n,L,W)
        kids.append({"name":n,"position":pos,"rotation":[-2,yaw,0],"components":[{"type":"Sensor","gizmoSize":0.1}]})
    kids.append({"name":"Front Area","position":[0,0,2.5],"components":[
        {"type":"BoxCollider","isTrigger":True,"size":[W*0.9,1.0,5.0]},{"type":"Vel_AIDetectionBox"}]})
    return {"name":"Obstacle Sensors","position":[0,y0+0.3,L/2+0.1],"children":kids}
# The computer driver slows for a corner by how far the course turns about a second of its speed
# ahead: at the cautious angle or more it wants its top speed times maxSpeedFactor. Per-car character
# of a player's car (the roster car the computer drives when the player lets it, unscaled by the race
# difficulty): the speed in km/h it still wants at full caution and its cautious angle; braver cars
# keep more speed and brake later.
DRIVER={"hatch":(45,25),"sedan":(46,25),"muscle":(42,24),"coupe":(48,26),"suv":(40,23),"rally":(52,27),
  "gt":(48,26),"luxury":(44,25),"super":(46,25)}
# The opponents' drivers: the race difficulty multiplies their top speed by 2, 4 or 6, and with it the
# speed they want in corners, so they slow down hard in every corner (to a quarter of the top speed at
# 22 degrees) and the difficulty still sends them faster through it.
OPPONENT_DRIVER=(0.25,22)
def ai_driver(root,top,style,player):
    corner_kmh,angle=DRIVER[style]
    factor,angle=(round(corner_kmh/top,3),angle) if player else OPPONENT_DRIVER
    sensors={n:f"{root}/Obstacle Sensors/{n}" for n in SENSOR_NAMES}
    lengths={n:sensor_pose(n,1,1)[2] for n in SENSOR_NAMES}
    return [{"type":"Vel_AIDetection","enableSensors":"On","sensors":sensors,"sensorLength":lengths,
             "forwardAreaDetector":f"{root}/Obstacle Sensors/Front Area"},
            {"type":"Vel_AIHelper","enabled":False,"detection":root,"m_BrakeCondition":"TargetDirectionDifference",
             "cautiousAngle":angle,"maxSpeedFactor":factor,"steerSensitivity":0.03,"rotationSpeed":1,
             "lookDistance":8,"speedAddLookAhead":1.0}]
# ---- the player's camera rig (Vehicle Camera Rig): one template, instanced in every player car.
# The car carries what sits at car-relative places: the front and look-back cameras as its first two
# children (the scene flows switch them), the driver's-eye view with its mirrors, and the player arrow.
CAB_LEN={"hatch":0.55,"sedan":0.45,"muscle":0.4,"coupe":0.38,"suv":0.62,"rally":0.48,"gt":0.36,"luxury":0.45,"super":0.32}
CAB_Z={"hatch":-0.12,"sedan":-0.05,"muscle":-0.12,"coupe":-0.08,"suv":-0.15,"rally":-0.05,"gt":-0.1,"luxury":-0.05,"super":0.02}
def camera(fov,depth,near=0.1,**kw):
    c={"type":"Camera","fieldOfView":fov,"nearClip":near,"farClip":1500,"depth":depth}; c.update(kw); return c
# A mirror is a camera looking back whose picture FlipUV flips left to right.
def mirror(name,pos,yaw,viewport,size):
    return {"name":name,"position":pos,"rotation":[0,yaw,0],"components":[camera(32,3,0.3,viewportPosition=viewport,viewportSize=size),{"type":"FlipUV"}]}
def glass_alpha(hexcolor):
    return round(int(hexcolor[7:9],16)/255,2) if len(hexcolor)==9 else 1.0
def player_camera_parts(name,L,W,H,style,glassMat,glassColor):
    lowerH = H*0.45 if style!="suv" else H*0.5
    y0=0.35; roof=y0+H-0.05; cabL=CAB_LEN[style]*L; cabZ=CAB_Z[style]*L
    eye=[-0.36,round(y0+lowerH+(roof-y0-lowerH)*0.5,3),round(cabZ+0.05,3)]
    wing=[W/2+0.05,round(y0+lowerH+0.08,3),round(cabZ+cabL*0.42,3)]
    front={"name":"Front Camera","active":False,"position":[0,round(y0+lowerH+0.12,3),round(L*0.18,3)],"components":[camera(62,1,0.1)]}
    back={"name":"Look Back Camera","active":False,"position":[0,round(roof+0.35,3),round(-L*0.5-0.3,3)],"rotation":[6,180,0],"components":[camera(60,2)]}
    dash=[{"primitive":"BevelledBox","size":[W*0.82,0.16,0.34],"position":[0.36,-0.32,cabL*0.5-0.25],"bevel":0.05,"segments":1},
          {"primitive":"Cylinder","size":[0.3,0.03,0.3],"position":[0,-0.36,0.55],"rotation":[65,0,0],"segments":20,"smooth":True},
          {"primitive":"Box","size":[0.04,0.7,0.06],"position":[0.36-W*0.41,0.05,cabL*0.5-0.12],"rotation":[-35,0,0]},
          {"primitive":"Box","size":[0.04,0.7,0.06],"position":[0.36+W*0.41,0.05,cabL*0.5-0.12],"rotation":[-35,0,0]}]
    interior={"name":"Interior View","active":False,"position":eye,"components":[camera(66,0,0.05)],"children":[
        {"name":"Dashboard","components":[{"type":"MeshRenderer","castShadows":False,"materials":["Vehicle Trim"],"parts":dash}]},
        {"name":"Rear View Mirror","active":False,"position":[0.36,0.22,0.35],"children":[mirror("Mirror",[0,0,0],180,[0.36,0.66],[0.28,0.11])]},
        {"name":"Side View Mirrors","active":False,"children":[
            mirror("Left Mirror",[-wing[0]-eye[0],wing[1]-eye[1],wing[2]-eye[2]],196,[0.185,0.37],[0.16,0.13]),
            mirror("Right Mirror",[wing[0]-eye[0],wing[1]-eye[1],wing[2]-eye[2]],164,[0.655,0.37],[0.16,0.13])]}]}
    arrow={"name":"Player Arrow","active":False,"position":[0,round(roof+0.55,3),0],"rotation":[180,0,0],"components":[
        {"type":"MeshRenderer","castShadows":False,"materials":["Player Arrow"],"parts":[{"primitive":"Cylinder","size":[0.26,0.3,0.26],"taper":0.0,"segments":4}]}]}
    at=lambda path: f"{name}/{path}"
    rig={"name":"Vehicle Camera Rig","template":"Vehicle Camera Rig","overrides":[{"type":"Vel_CarCamera","fields":{
        "lookBackCamera":at("Look Back Camera"),"interiorCamera":at("Interior View"),
        "interiorCameraComponents":[at("Interior View/Rear View Mirror"),at("Interior View/Side View Mirrors"),at("Player Arrow")],
        "distance":round(L+2.1,2),"height":round(H+0.95,2),"normalHeight":round(H+0.95,2),
        "glassMaterial":glassMat,"defaultGlassAlpha":glass_alpha(glassColor)}}]}
    return [front,back],[interior,arrow,rig]
mat("Player Arrow",shader="Unlit",color=[1.0,0.82,0.15,0.85])
write(f'{T}/Vehicle Camera Rig.json',{"template":"Vehicle Camera Rig","object":{"name":"Vehicle Camera Rig","components":[
  {"type":"Vel_CarCamera","switchCameraEvent":{"event":"Press","call":{"target":"Vehicle Camera Rig","component":"Vel_CarCamera","operation":"CycleCamera"}},
   "carCamera":"Vehicle Camera Rig/Chase Camera","reflectionProbe":"Vehicle Camera Rig/Reflection Probe",
   "cameraFollowSpeed":1,"distance":6,"height":2.2,"rotationDamping":3.5,"heightDamping":2.5,
   "zoomRatio":10,"DefaultFOV":56,"maxRotation":3,"rotationSpeed":10,"cameraShake":True,"shakeStartSpeedFactor":0.9,"shakeAmount":0.02,
   "normalZoomRation":10,"nitroZoomRatio":16,"normalHeight":2.2,"nitroHeightMultiplier":0.3,
   "interiorGlassAlpha":0.1,"defaultGlassAlpha":0.75},
  {"type":"AudioListener"}],
 "children":[
  {"name":"Chase Camera","tag":"MainCamera","rotation":[-5,0,0],"components":[camera(56,0)]},
  {"name":"Reflection Probe","position":[0,-1.2,6]}]}})
# The driver's door of a player car in free drive: a volume beside the left front seat, a direct child
# of the car, where the walking character gets in. Its origin is where the character stands. It waits
# switched off, so that in a race no other car's detection box takes it for a wider car.
def door_volume(L,W,H):
    return {"name":"Door","active":False,"tag":"TriggerToCar","position":[round(-(W/2+0.85),3),0,round(L*0.05,3)],"components":[
        {"type":"BoxCollider","isTrigger":True,"size":[1.5,2.0,round(max(2.4,L*0.7),3)],"center":[0.2,1.0,0]}]}
# Tyres and chassis of the player's cars. The grip column is the tyre's sideways grip, which with
# the steering assist sets the cornering grip. Lengthwise the tyre holds "forward" times the load (a
# spinning or locked one "forwardSliding"), so traction and brakes, upgraded ones too, work below the
# point where a wheel spins or locks; the supercar's semi-slicks hold more still, so its launch gains
# from the acceleration upgrade. The centre of mass sits at a share of the car's height over the
# body's floor line (low enough that no car rolls at full lock), "ahead" of the middle by drive:
# front-drive cars carry weight on the driven wheels, rear-drive ones a little more on the rear.
# The steering assist turns the path with the body by "assist" of the body's turn, so the path
# corners at about the tyres' sideways grip / (1 - assist), plus a little downforce: 0.87 g for the
# Sparrow to 1.2 g for the Vortex. The opponents keep the chassis their computer drivers are tuned
# on; their grip figure holds lengthwise, and sideways "sideways" of it.
PLAYER_CHASSIS={"forward":1.6,"forwardSliding":1.36,"semiSlicks":("super",2.3,1.96),"sideways":1,"assist":0.45,
  "ahead":{"FrontWheelDrive":0.1,"RearWheelDrive":-0.2,"FourWheelDrive":-0.05}}
OPPONENT_CHASSIS={"forward":None,"forwardSliding":0.8,"semiSlicks":(None,0,0),"sideways":0.75,"assist":0.45,
  "ahead":{"FrontWheelDrive":0.05,"RearWheelDrive":-0.05,"FourWheelDrive":-0.05}}
PLAYER_COM_SHARE_OF_HEIGHT=0.23
# A sliding tyre keeps this share of its sideways grip. Downforce, newtons per kilogram and metre per
# second: the supercar's wing presses twice as hard, which holds it straight near 400 km/h.
SLIDING_SHARE=0.74
DOWNFORCE=0.06
SUPERCAR_DOWNFORCE=0.12
OPPONENT_COM_HEIGHT=0.4
def car(name,drive,mass,top,torque,brake,L,W,H,wb,r,style,engine,grip,player,unit,bodyMat,glassMat,rimMat,brakeMat,glassColor=""):
    y0=0.35  # the collider's underside above the origin, which the sensors and the centre of mass follow
    chassis=PLAYER_CHASSIS if player else OPPONENT_CHASSIS
    fwdgrip=grip; grip=round(grip*chassis["sideways"],3)
    slicks=chassis["semiSlicks"][0]==style
    forward=chassis["semiSlicks"][1] if slicks else chassis["forward"] or fwdgrip
    forwardSliding=chassis["semiSlicks"][2] if slicks else chassis["forwardSliding"]
    track=W/2-0.1
    travel=0.25
    spring=mass*32
    damper=mass*3.2
    mountY=r-0.02  # wheel centre height at full compression, from the floor line of the origin
    mounts={"FL":[-track,mountY,wb/2],"FR":[track,mountY,wb/2],"RL":[-track,mountY,-wb/2],"RR":[track,mountY,-wb/2]}
    kmh = top if unit=="KilometerPerHour" else top*1.609344
    vtop=kmh/3.6
    displayPerKmh = 1.0 if unit=="KilometerPerHour" else 1/1.609344
    sens=round(top/(0.9*kmh*displayPerKmh) if False else (1.0/0.9 if unit=="KilometerPerHour" else 0.6214/0.9),3)
    # Where the springs hold each wheel at rest: the controller moves the meshes from the first step
    # on, and a copy that never drives (a showroom) shows them here.
    rest_drop = travel - (0.5*travel + 9.81/(4*32))
    wheel_centre = mountY - rest_drop
    kind = BODY[name.replace("Opponent ","")]
    parts = [car_bodies.body_part(kind,L,W,H,wb,r,round(wheel_centre,3))]
    children=[smoke(),{"name":"Body","components":[{"type":"MeshRenderer","materials":[bodyMat,glassMat,"Vehicle Trim","Vehicle Headlight","Vehicle Grille",bodyMat,"Vehicle Chrome","Vehicle Trim",brake_light_material(name),"Vehicle Tail Light"],"parts":parts}]}]
    bl={"type":"Vel_BrakeLight","_colorReverse":[1,1,1,1],"_colorBrakeOn":[1,0.06,0.04,1],"_colorBrakeOff":[0,0,0,1],"opponentCar":not player,"materialIndex":8}
    if player:
        bl["meshRendObject"]=name+"/Body"
        children.append({"name":"Brake Lights","components":[bl]})
    else:
        children[1]["components"].append(bl)
    wheels=[]
    for key,pos in mounts.items():
        wheels.append({"name":"Wheel "+key,"position":pos,"components":[
          {"type":"Wheel","radius":r,"mass":22,"suspensionDistance":travel,"suspensionSpring":{"spring":spring,"damper":damper,"targetPosition":0.5},
           "forwardFriction":{"extremumSlip":0.2,"extremumValue":forward,"asymptoteSlip":0.8,"asymptoteValue":forwardSliding,"stiffness":1},
           "sidewaysFriction":{"extremumSlip":0.2,"extremumValue":grip,"asymptoteSlip":0.6,"asymptoteValue":round(SLIDING_SHARE*grip,3),"stiffness":1}},
          {"type":"AudioSource","clip":"Tyre Squeal","loop":True,"volume":0.55,"spatialBlend":1,"minDistance":4,"maxDistance":120},
          {"type":"Vel_WheelEffects","SkidTrailTemplate":"Skid Trail"}]})
    children+=wheels
    meshes={"name":"Wheel Meshes","children":[]}
    tyre_width=0.24 if style not in ("muscle","suv","super") else 0.3
    for key,pos in mounts.items():
        rest=[pos[0],round(pos[1]-rest_drop,3),pos[2]]
        meshes["children"].append(dict(wheel_mesh(key,r,tyre_width,rimMat),position=rest))
        meshes["children"].append(dict(caliper(name,key,r,tyre_width,brakeMat),position=rest))
    children.append(meshes)
    children.append(nitro_fx(L,y0+0.12))
    if player:
        children.append({"name":"Shift Click","components":[{"type":"AudioSource","clip":"Gear Click","volume":0.6}]})
        children.append(door_volume(L,W,H))
    children.append({"name":"Car Collider","tag":"Car Collider","components":[
        {"type":"BoxCollider","size":[W,H-0.35,L],"center":[0,y0+(H-0.35)/2,0],"friction":0.4}]})
    children.append(obstacle_sensors(name,L,W,y0))
    widgets = {} if player else {"speedTextName":"","gearTextName":"","RPMSliderName":"","distanceMetricTextName":""}
    ctrl={"type":"Vel_CarController","playerCar":player,"topSpeed":top,"topSpeedReverse":round(top*0.3),
      "fullTorqueOverAllWheels":torque,"reverseTorque":round(torque*0.18),"brakeTorque":brake,
      "nitroTopSpeed":round(top*0.15),"nitroFullTorque":round(torque*0.3),"nitroDuration":6,"nitroRefillRate":0.35,
      "nitroFX":name+"/Nitro FX","nitroON":entry(name,"Press","NitroOn"),"nitroOFF":entry(name,"Release","NitroOff"),
      "shiftUp":entry(name,"Press","ShiftUp"),"shiftDown":entry(name,"Press","ShiftDown"),
      "centerOfMass":[0,round(PLAYER_COM_SHARE_OF_HEIGHT*H,3) if player else OPPONENT_COM_HEIGHT,chassis["ahead"][drive]],"m_CarDriveType":drive,
      "downforce":round(mass*(SUPERCAR_DOWNFORCE if style=="super" else DOWNFORCE)),"slipLimit":0.3,"steerSensitivity":sens,"maximumSteerAngle":34,"steerAngleAtMaxSpeed":7,
      "steerHelper":chassis["assist"],"tractionControl":0.77,
      "m_WheelColliders":[f"{name}/Wheel {k}" for k in mounts],"m_WheelMeshes":[f"{name}/Wheel Meshes/{k}" for k in mounts],
      "m_WheelEffects":[f"{name}/Wheel {k}" for k in mounts]}
    ctrl.update(widgets)
    comps=[{"type":"Rigidbody","mass":mass,"drag":"DRAG","angularDrag":0.3,"constraints":FROZEN},ctrl]
    if player: comps.append({"type":"Vel_CarUserControl"})
    comps.append({"type":"Vel_CarAudio","engineSoundStyle":"FourChannel","shiftSource":(name+"/Shift Click") if player else None,
      "lowAccelClip":f"Engine {engine} Low Accel","lowDecelClip":f"Engine {engine} Low Decel",
      "highAccelClip":f"Engine {engine} High Accel","highDecelClip":f"Engine {engine} High Decel",
      "pitchMultiplier":1,"lowPitchMin":1,"lowPitchMax":6,"highPitchMultiplier":0.25,"maxRolloffDistance":500})
    comps.append({"type":"Vel_CarSelfRighting"})
    comps+=ai_driver(name,top,style,player)
    if player:
        head,tail=player_camera_parts(name,L,W,H,style,glassMat,glassColor)
        children=head+children+tail
    car_object={"name":name,"components":comps,"children":children}
    # The race flow and the city's sensors know the player's car by its tag.
    if player: car_object["tag"]="Player"
    return car_object, vtop, torque, r, mass
# The drag that holds a player's car at its top speed, with the torque of its top gear (the last of
# five: 0.8 along the torque curve); an opponent's with its torque at 0.6 along the curve. Every top
# speed is in km/h.
TOP_GEAR_SHARE=0.8
OPPONENT_TOP_GEAR_SHARE=0.6
# The opponents' own figures (mass, top speed, torque, brake, grip): the race difficulty multiplies
# their top speed, torque and brakes by 2 (easy), 4 or 6 (hard), and their drivers are tuned on these.
# Doubled (easy) the free Sparrow beats them; four and six times as strong, they need upgrades.
OPPONENT_FIGURES={
 "Kestrel":(1150,74, 760, 950,1.05),
 "Marlin":(1400,78,1050,1100,1.1),
 "Vandal":(1600,84,1350,1250,1.1),
 "Tempest":(1300,90,1100,1100,1.15),
 "Nomad":(1900,76,1650,1500,1.05),
 "Falcon R":(1350,86,1100,1100,1.15),
 "Zephyr":(1450,92,1200,1200,1.15),
}
# Every opponent drives all four wheels: at two to six times its own torque it puts the power down on
# four tyres, and scripts/race_sweep.py then finds fewer long laps (9 of 45 races flagged against 12
# with the drive of its roster twin).
OPPONENT_DRIVE="FourWheelDrive"
def fill_drag(obj,vtop,torque,r,mass,g=TOP_GEAR_SHARE):
    share = 0.85+(0.65-0.85)*(3*g*g-2*g**3)
    d = round(torque*share/r/mass/vtop,4)
    for c in obj["components"]:
        if c.get("type")=="Rigidbody": c["drag"]=d
for i,p in enumerate(P):
    name=p[0]; unit=units[i]
    bodyMat=pv["carMaterial"][i]; glassMat=pv["glassMaterial"][i]; rimMat=pv["rimMaterial"][i]; brakeMat=pv["brakeMaterial"][i]
    mat(bodyMat,color=pv["defaultBodyColors"][i],smoothness=0.75)
    g=pv["defaultGlassColors"][i]; mat(glassMat,color=g,smoothness=0.95)
    mat(rimMat,color=pv["defaultRimColors"][i],smoothness=0.85)
    mat(brakeMat,color=pv["defaultBrakeColors"][i],smoothness=0.6)
    obj,vtop,tq,r,m=car(*p,True,unit,bodyMat,glassMat,rimMat,brakeMat,g)
    fill_drag(obj,vtop,tq,r,m)
    write(f'{T}/{name}.json',{"template":name,"object":obj})
for i,tmpl in enumerate(ov["vehicles"]):
    base=next(p for p in P if "Opponent "+p[0]==tmpl)
    idx=P.index(base)
    unit="KilometerPerHour"
    bodyMat=ov["opponentBodyMaterials"][i]; glassMat=ov["opponentGlassMaterials"][i]
    mat(bodyMat,color=ov["opponentBodyColors"][i],smoothness=0.7)
    mat(glassMat,color=ov["opponentGlassColors"][i],smoothness=0.95)
    brakeMat=tmpl+" Brake"; mat(brakeMat,color=pv["defaultBrakeColors"][idx],smoothness=0.6)
    figures=list(base[1:])
    figures[1:5]=OPPONENT_FIGURES[base[0]][:4]; figures[12]=OPPONENT_FIGURES[base[0]][4]
    figures[0]=OPPONENT_DRIVE
    obj,vtop,tq,r,m=car(tmpl,*figures,False,unit,bodyMat,glassMat,pv["rimMaterial"][idx],brakeMat)
    fill_drag(obj,vtop,tq,r,m,OPPONENT_TOP_GEAR_SHARE)
    write(f'{T}/{tmpl}.json',{"template":tmpl,"object":obj})
write(f'{T}/Skid Trail.json',{"template":"Skid Trail","object":{"name":"Skid Trail","components":[
  {"type":"Trail","width":0.22,"minVertexDistance":0.2,"maxPoints":300,"lift":-0.02,"material":"Skid Mark"},
  {"type":"Vel_SkidTrail","m_PersistTime":10}]}})
write(f'{T}/Audio Clip - Nitro.json',{"template":"Audio Clip - Nitro","object":{"name":"Audio Clip - Nitro","components":[
  {"type":"AudioSource","clip":"Nitro Burst","volume":0.9,"playOnCreate":True},{"type":"DestroyAudio"}]}})
print("ok")

# The on-screen control rig and the driving HUD are written by driving_hud.py.

# ---- the drive test pad
mat("Drive Test Asphalt",color="#3A3C40",smoothness=0.12)
mat("Drive Test Road",color="#2B2D30",smoothness=0.15)
mat("Drive Test Marking",color="#E8E6DC",smoothness=0.2)
mat("Drive Test Concrete",color="#9A968C",smoothness=0.1)
mat("Drive Test Cone",color="#FF6A13",smoothness=0.4)
mat("Drive Test Grass",color="#4F7A3A",smoothness=0.05)
objs=[]
objs.append({"name":"Sun","rotation":[50,-35,0],"components":[{"type":"Light","intensity":0.9,"shadows":True}]})
objs.append({"name":"Ground","tag":"Ground","components":[{"type":"GroundPlaneCollider","friction":0.9},
   {"type":"MeshRenderer","castShadows":False,"materials":["Drive Test Asphalt","Drive Test Grass"],"parts":[
     {"primitive":"Plane","size":[600,1,600]},{"primitive":"Plane","size":[3000,1,3000],"position":[0,-0.02,0],"submesh":1}]}]})
# road loop: a rounded rectangle of straight strips round the pad's middle
road=[]; mark=[]
for (x,z,w,l) in [(0,140,200,12),(0,-140,200,12),(110,0,12,292),(-110,0,12,292)]:
    road.append({"primitive":"Plane","size":[w,1,l],"position":[x,0.012,z]})
    if w>l: mark.append({"primitive":"Plane","size":[w-14,1,0.25],"position":[x,0.02,z],"submesh":1})
    else: mark.append({"primitive":"Plane","size":[0.25,1,l-14],"position":[x,0.02,z],"submesh":1})
objs.append({"name":"Road Loop","components":[{"type":"MeshRenderer","castShadows":False,"materials":["Drive Test Road","Drive Test Marking"],"parts":road+mark}]})
# start grid lines
objs.append({"name":"Start Line","components":[{"type":"MeshRenderer","castShadows":False,"materials":["Drive Test Marking"],"parts":[
   {"primitive":"Plane","size":[8,1,0.4],"position":[0,0.015,6]}]}]})
# ramp: a wedge rising to 1.6 m over 10 m
objs.append({"name":"Ramp","tag":"Ground","position":[30,0,60],"components":[
   {"type":"MeshCollider","vertices":[[-3,0,-5],[3,0,-5],[-3,1.6,5],[3,1.6,5],[-3,0,5],[3,0,5]],"triangles":[0,2,1,1,2,3,0,4,2,1,3,5,4,5,3,4,3,2]},
   {"type":"MeshRenderer","materials":["Drive Test Concrete"],"parts":[{"primitive":"Wedge","size":[6,1.6,10]}]}]})
objs.append({"name":"Slope","tag":"Ground","position":[-40,0,60],"rotation":[-10,0,0],"components":[
   {"type":"BoxCollider","size":[14,1,40],"center":[0,-0.5,0]},
   {"type":"MeshRenderer","materials":["Drive Test Concrete"],"parts":[{"primitive":"Box","size":[14,1,40],"position":[0,-0.5,0]}]}]})
for i in range(12):
    x = -6 + (i%2)*12
    z = 25 + i*9
    objs.append({"name":f"Cone {i+1}","position":[x*0.5,0.35,z],"components":[
      {"type":"BoxCollider","size":[0.4,0.7,0.4]},{"type":"Rigidbody","mass":3,"angularDrag":0.5},
      {"type":"MeshRenderer","materials":["Drive Test Cone","Drive Test Marking"],"parts":[
        {"primitive":"Cylinder","size":[0.4,0.7,0.4],"taper":0.15,"segments":12,"smooth":True},
        {"primitive":"Cylinder","size":[0.3,0.12,0.3],"position":[0,0.05,0],"taper":0.7,"segments":12,"submesh":1},
        {"primitive":"Box","size":[0.5,0.04,0.5],"position":[0,-0.33,0]}]}]})
objs.append({"name":"Player Input"})
objs.append({"name":"Controls","template":"Mobile Controller"})
objs.append({"name":"HUD","template":"Driving HUD"})
os.makedirs(ROOT+'/scenes',exist_ok=True)
write(ROOT+'/scenes/DriveTest.json',{"scene":"DriveTest","generators":[{"name":"driveTestCar","arguments":{"position":[0,0.2,0]}}],"objects":objs})
print("scene ok")
