# Writes assets/scenes/StartGame.json, the start scene: python3 tools/content/start_scene.py assets/scenes/StartGame.json
# The scene is large and regular, so it is written by this script; edit the script, not the JSON.
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui import *
from race_scenes import CIRCUIT_NAMES
CARS=["Sparrow","Kestrel","Marlin","Vandal","Tempest","Nomad","Falcon R","Zephyr","Phantom","Vortex"]
roots=[]
def root(n): roots.append(n); return n
# --- 3D showroom -------------------------------------------------------------
# Studio light: one key light high over the camera's shoulder (the only light that casts shadows), a
# cool sky fill and a warm bounce from the floor through the ambient, so the car's top, flank and
# under-edges read apart.
def studio_light():
    root(N("Lighting",comps=[{"type":"SceneLighting","settings":{"skyMaterial":"Showroom Sky","ambientSkyColor":"#8E9CBA","ambientEquatorColor":"#56607A","ambientGroundColor":"#3A3430","fog":False}}]))
    root(N("Sun",comps=[{"type":"Light","color":"#FFF6EC","intensity":1.1,"shadows":True}],rotation=[58,-35,0]))
studio_light()
show=root(N("Showroom"))
def box(size,pos,sub=0): return {"primitive":"Box","size":size,"position":pos,"submesh":sub}
# The room itself casts no shadows: the sun stands in for the ceiling lights and lights only the car.
def meshes(name,parent,materials,parts): return N(name,parent,comps=[{"type":"MeshRenderer","materials":materials,"parts":parts,"castShadows":False}])
# A polished floor cut into large tiles by thin seams, and a lit stage ring under the turntable.
meshes("Floor",show,["Showroom Floor","Showroom Floor Seam"],[box([32,0.2,32],[0,-0.1,0])]+
  [box([0.04,0.01,32],[x,0.001,0],1) for x in range(-12,13,4)]+[box([32,0.01,0.04],[0,0.001,z],1) for z in range(-12,13,4)])
# Walls of tall panels with dark gaps; a warm light strip runs along the back wall and up its sides.
wallParts=[box([32,6,0.4],[0,3,14]),box([32,6,0.4],[0,3,-16]),box([0.4,6,32],[15,3,0]),box([0.4,6,32],[-15,3,0])]
wallParts+=[box([2.9,5.2,0.1],[x,2.9,13.75],1) for x in range(-13,14,3)]
wallParts+=[box([0.1,5.2,2.9],[14.75,2.9,z],1) for z in range(-13,14,3)]+[box([0.1,5.2,2.9],[-14.75,2.9,z],1) for z in range(-13,14,3)]
wallParts+=[box([32,0.12,0.08],[0,5.6,13.65],2),box([32,0.06,0.08],[0,0.35,13.65],2),
            box([0.08,0.12,32],[14.65,5.6,0],2),box([0.08,0.12,32],[-14.65,5.6,0],2)]
meshes("Walls",show,["Showroom Wall","Showroom Wall Panel","Showroom Light Strip"],wallParts)
# A low ceiling with rows of light panels, visible above the back of the room.
ceil=[box([32,0.3,32],[0,6.15,0])]+[box([6,0.05,0.6],[x,5.98,z],1) for x in (-8,0,8) for z in range(-10,14,4)]
meshes("Ceiling",show,["Showroom Ceiling","Showroom Ceiling Light"],ceil)
turn=N("Turntable",show,comps=[{"type":"MeshRenderer","materials":["Showroom Turntable","Showroom Light Strip","Showroom Stage"],"parts":[
  {"primitive":"Cylinder","size":[7,0.16,7],"position":[0,0.08,0],"segments":64,"smooth":True},
  {"primitive":"Cylinder","size":[7.2,0.05,7.2],"position":[0,0.02,0],"segments":64,"submesh":1},
  {"primitive":"Cylinder","size":[10,0.01,10],"position":[0,0.002,0],"segments":64,"submesh":2}]}])
# A soft dark blob under the car where it meets the stage: stacked ellipses, each smaller and adding
# its shade, so the shadow is darkest under the body and fades out past the wheels. It turns with the car.
SHADOW_MATERIAL="Showroom Contact Shadow"
def contact_shadow(parent):
    path=os.path.join(os.path.dirname(os.path.abspath(__file__)),"..","..","assets","materials","ui",SHADOW_MATERIAL+".json")
    with open(path,"w") as f: json.dump({"material":SHADOW_MATERIAL,"shader":"Unlit","color":[0,0,0,0.1]},f); f.write("\n")
    layers=[(1-0.08*i,0.161+0.001*i) for i in range(8)]
    parts=[{"primitive":"Cylinder","size":[2.4*k,0.001,4.6*k],"position":[0,y,0],"segments":48,"smooth":True} for k,y in layers]
    return N("Contact Shadow",parent,comps=[{"type":"MeshRenderer","materials":[SHADOW_MATERIAL],"parts":parts,"castShadows":False}],rotation=[0,145,0])
contact_shadow(turn)
# The cars stand turned to show their front three-quarter to the camera.
models=[N(f"Car Model {i}",turn,comps=[{"type":"ShowroomCarModel","vehicle":c}],position=[0,0.16,0],rotation=[0,145,0]) for i,c in enumerate(CARS)]
orbit=root(N("Camera Orbit",comps=[{"type":"CameraRotateCar","vehicleRoot":turn,"cameraRotateSpeed":5}]))
cam=N("Garage Camera",orbit,comps=[{"type":"Camera","fieldOfView":60,"farClip":200},{"type":"AudioListener"}],tag="MainCamera",position=[0,1.7,-7.2],rotation=[9,0,0])
# --- canvas ------------------------------------------------------------------
# The menus are laid out in 1280x720 coordinates: the canvas keeps that whole area on every screen shape.
canvas=root(N("Menu Canvas",comps=[{"type":"Canvas","referenceSize":[1280,720],"matchWidthOrHeight":0.5,"fitReference":True}]))
carChoice=group("Car Choice",canvas)
modeChoice=group("Mode Choice",canvas,active=False)
G=None  # garage object, defined below
garage=root(N("Garage"))
menuMgr=root(N("Main Menu"))
settingsMgr=root(N("Settings Panel"))
def gcall(op,arg=None): return call(garage,"Vel_GarageManager",op,arg)
def mcall(op,arg=None): return call(menuMgr,"ManagerNew",op,arg)
def win(n,op): return call(n,"WindowSwitch",op)
def windowSwitch(n): n.add({"type":"WindowSwitch"}); return n
# top bar
top=panel("Top Bar",carChoice,0,0,1280,64,"#0A101CCC")
label("Title",top,24,0,400,64,"LANEWAY GARAGE",30,True,"MiddleLeft",ACCENT)
coinBox=panel("Coin Box",top,520,12,240,40,"#1C2840")
N("Coin Icon",coinBox,comps=[rect(8,8,24,24),img("#FFC83D",ray=False)])
currencyText=label("Coins",coinBox,40,0,190,40,"0",24,True,"MiddleLeft","#FFD866")
settingsBtn=button("Settings Button",top,930,12,110,40,"Settings",[gcall("Button_Settings")],GREY,18)
aboutBtn=button("About Button",top,1050,12,96,40,"About",[mcall("AboutShowClose")],GREY,18)
# Escape in the garage is this button: it asks to quit (an invisible key of its own would take the focus).
exitBtn=button("Exit Button",top,1156,12,100,40,"Exit",[mcall("DialogExitGameShowClose")],RED,18,back=True)
# garage main panel
gUI=group("Garage Panel",carChoice)
namePlate=panel("Name Plate",gUI,40,96,420,120,PANEL)
carNameSelected=label("Car Name",namePlate,20,10,380,50,"",40,True,"MiddleLeft")
carNameText=label("Roster Name",namePlate,20,58,200,24,"",16,False,"MiddleLeft",DIM)
carSpeed=label("Top Speed",namePlate,20,82,380,30,"",22,False,"MiddleLeft",ACCENT)
names=group("Car Names",gUI,active=False)
nameLabels=[label(f"Display Name {i+1}",names,0,0,10,10,c.upper()) for i,c in enumerate(CARS)]
buyBtn=button("Buy Car Button",gUI,490,610,300,70,"",[gcall("Button_BuyCar")],ACCENT)
label("Buy Caption",buyBtn,0,4,300,30,"BUY CAR",24,True)
selectCarText=label("Car Price",buyBtn,0,34,300,30,"",22,False,color="#FFF3D6")
playBtn=button("Play Button",gUI,490,610,300,70,"DRIVE",[gcall("Button_Play"),mcall("SelectCarShowHide"),mcall("SelectMapShowHide")],TEAL,30)
custom=button("Customise Button",gUI,40,630,220,50,"Customise",[gcall("Button_Garage")],GREY,22)
collectionBtn=button("Collection Button",gUI,1020,630,220,50,"Collection",[],GREY,22)
quickRace=button("Quick Race Button",gUI,1020,570,220,50,"Quick Race",[],ACCENT,22)
nextBtn=button("Next Car",carChoice,1180,320,70,90,">",[gcall("NextCar")],"#FFFFFF33",48)
preBtn=button("Previous Car",carChoice,30,320,70,90,"<",[gcall("PreviousCar")],"#FFFFFF33",48)
hint=panel("Locked Hint",carChoice,490,560,300,40,"#000000AA",active=False)
label("Locked Hint Text",hint,0,0,300,40,"Locked - buy it to drive",18)
# workshop
work=panel("Workshop",carChoice,40,96,300,300,PANEL,active=False)
label("Workshop Title",work,0,10,300,40,"WORKSHOP",26,True)
button("Paint Shop Button",work,30,70,240,56,"Paint Shop",[gcall("Button_Garage"),gcall("Button_PaintShop")],ACCENT)
# The workshop steps aside while the upgrades window is open, so the car has the left of the screen.
button("Upgrades Button",work,30,140,240,56,"Upgrades",[gcall("Button_Upgrades"),win(work,"Hide")],ACCENT)
button("Workshop Back",work,30,220,240,50,"Back",[gcall("Button_Garage")],GREY,back=True)
# paint shop menu
shop=panel("Paint Shop",carChoice,40,96,300,470,PANEL,active=False)
label("Paint Shop Title",shop,0,10,300,40,"PAINT SHOP",26,True)
allCoin=None
for i,(cap,op) in enumerate([("Body Paint","Button_BodyColor"),("Glass Tint","Button_GlassColor"),("Brake Calipers","Button_BrakeColor"),("Rims","Button_RimColor"),("Neon Light","Button_NeonLightColor")]):
    button(cap+" Button",shop,30,64+i*66,240,54,cap,[gcall(op)],ACCENT)
button("Paint Shop Back",shop,30,400,240,50,"Back",[gcall("Button_PaintShop")],GREY,back=True)
# colour windows
presets={"Body":"carBodyColorPreset"}
groups=[("Body","Body Paint",["Red","Green","Blue"],"Button_BodyColor","Button_BodyColorChange","SelectPaint","AcceptPurchasePaint"),
        ("Glass","Glass Tint",["Red","Green","Blue","Alpha"],"Button_GlassColor","Button_GlassColorChange","SelectGlassColor","AcceptPurchaseGlassColor"),
        ("Brake","Brake Calipers",["Red","Green","Blue"],"Button_BrakeColor","Button_BrakeColorChange","SelectBrakeColor","AcceptPurchaseBrakeColor"),
        ("Rim","Rims",["Red","Green","Blue"],"Button_RimColor","Button_RimColorChange","SelectRimColor","AcceptPurchaseRimColor"),
        ("Neon","Neon Light",["Red","Green","Blue"],"Button_NeonLightColor","Button_NeonColorChange","SelectGlow","AcceptPurchaseGlow")]
colour={}
sliderColours={"Red":"#E04848","Green":"#3FBF5F","Blue":"#3F7FE0","Alpha":"#B0B8C8"}
for key,title,comps,toggle,swatch,select,accept in groups:
    w=panel(title+" Window",carChoice,880,96,370,470,PANEL,active=False)
    label(title+" Title",w,0,8,370,40,title.upper(),26,True)
    sl={}
    for i,c in enumerate(comps):
        label(f"{title} {c} Caption",w,20,60+i*44,70,30,c,18,False,"MiddleLeft",DIM)
        sl[c]=slider(f"{title} {c} Slider",w,96,66+i*44,250,0,1,False,sliderColours[c])
    sw=[]
    for k in range(10):
        sw.append(button(f"{title} Swatch {k+1}",w,20+(k%5)*68,250+(k//5)*52,56,40,"",[gcall(swatch,k)],WHITE))
    price=label(title+" Price",w,20,362,330,30,"",24,True,"MiddleCenter","#FFD866")
    buy=button(title+" Buy",w,20,400,160,52,"Buy",[gcall(select)],TEAL)
    back=button(title+" Back",w,190,400,160,52,"Back",[gcall(toggle)],GREY,back=True)
    conf=panel(title+" Confirm",carChoice,390,230,500,260,PANEL2,active=False)
    ctext=label(title+" Confirm Text",conf,20,20,460,140,"",26,True)
    button(title+" Yes",conf,40,180,190,56,"Yes",[gcall(accept)],TEAL)
    button(title+" No",conf,270,180,190,56,"No",[gcall("DeclinePurchase")],GREY,back=True)
    colour[key]=dict(window=w,sliders=sl,swatches=sw,price=price,confirm=conf,ctext=ctext)
# upgrades window
up=panel("Upgrades Window",carChoice,820,96,430,540,PANEL,active=False)
label("Upgrades Title",up,0,8,430,40,"UPGRADES",26,True)
ups=[("Top Speed","Button_TopSpeed"),("Acceleration","Button_Acceleration"),("Brake Power","Button_BrakePower"),("Tire Traction","Button_TireTraction"),("Steering","Button_SteerSensitivity")]
upw={}
for i,(cap,op) in enumerate(ups):
    y=60+i*76
    label(cap+" Caption",up,20,y,200,26,cap,20,True,"MiddleLeft")
    s=slider(cap+" Level",up,20,y+34,230,0,9,True,ACCENT,interactable=False,h=14)
    p=label(cap+" Price",up,260,y,150,26,"",18,False,"MiddleRight","#FFD866")
    b=button(cap+" Upgrade",up,300,y+28,110,36,"Upgrade",[gcall(op)],TEAL,16)
    upw[cap]=(s,p,b)
button("Upgrades Back",up,220,472,190,50,"Done",[gcall("Button_Upgrades"),win(work,"Show")],GREY,back=True)
windowSwitch(work)
upConf=panel("Upgrade Confirm",carChoice,390,230,500,260,PANEL2,active=False)
upText=label("Upgrade Confirm Text",upConf,20,20,460,140,"",26,True)
button("Upgrade Yes",upConf,40,180,190,56,"Yes",[gcall("Button_AcceptUpgrade")],TEAL)
button("Upgrade No",upConf,270,180,190,56,"No",[gcall("DeclinePurchase")],GREY,back=True)
upAll=label("Upgrades Coins",up,20,472,180,50,"",22,True,"MiddleLeft","#FFD866")
# race set-up: pick a race, laps and racers, see the prizes, unlock or start it
raceWin=panel("Race Setup Window",carChoice,330,84,620,600,PANEL,active=False); windowSwitch(raceWin)
label("Race Setup Title",raceWin,0,10,620,44,"QUICK RACE",28,True)
rsPics=[N(f"Race Setup Picture {k}",raceWin,k==1,[rect(110,64,400,240),img(WHITE,f"Map Track {k}",ray=False,radius=12)]) for k in (1,2,3)]
rsLock=N("Race Setup Lock",raceWin,False,[rect(110,64,400,240),img("#000000B0",radius=12)])
label("Race Setup Lock Text",rsLock,0,40,400,50,"LOCKED",34,True)
rsPrice=label("Race Setup Unlock Price",rsLock,0,92,400,36,"",22,True,color="#FFD866")
rsUnlock=button("Race Setup Unlock",rsLock,110,150,180,50,"Unlock",[],ACCENT)
button("Race Setup Previous",raceWin,30,144,60,80,"<",[gcall("PreviousRace"),gcall("CalculateRewardText")],"#FFFFFF33",40)
button("Race Setup Next",raceWin,530,144,60,80,">",[gcall("NextRace"),gcall("CalculateRewardText")],"#FFFFFF33",40)
rsName=label("Race Setup Name",raceWin,0,310,620,40,"",28,True)
def stepper(name,caption,x,down,up):
    label(name+" Caption",raceWin,x,360,110,44,caption,20,True,"MiddleLeft",DIM)
    button(name+" Down",raceWin,x+110,360,44,44,"<",[gcall(down)],GREY,24)
    value=label(name+" Value",raceWin,x+158,360,56,44,"",26,True)
    button(name+" Up",raceWin,x+218,360,44,44,">",[gcall(up)],GREY,24)
    return value
rsLaps=stepper("Race Laps","Laps",30,"LapDecrease","LapIncrease")
rsRacers=stepper("Race Racers","Racers",330,"NumberOfRacersDecrease","NumberOfRacersIncrease")
prizeRow=panel("Race Setup Prizes",raceWin,30,420,560,60,"#0A101C",radius=12,shadow=None)
rsPrizes=[]
for i,place in enumerate(["1st","2nd","3rd"]):
    label(f"Prize {place} Caption",prizeRow,20+i*180,0,60,60,place,18,True,"MiddleLeft",DIM)
    rsPrizes.append(label(f"Prize {place}",prizeRow,70+i*180,0,110,60,"",22,True,"MiddleLeft","#FFD866"))
rsStart=button("Race Setup Start",raceWin,30,500,250,64,"START RACE",[gcall("SelectRace")],TEAL,24)
button("Race Setup Free Roam",raceWin,290,500,170,64,"Free Roam",[gcall("LoadOpenWorldButton")],ACCENT,20)
button("Race Setup Back",raceWin,470,500,120,64,"Back",[win(raceWin,"Hide")],GREY,20,back=True)
rsConfirm=panel("Race Unlock Confirm",carChoice,390,230,500,260,PANEL2,active=False); windowSwitch(rsConfirm)
label("Race Unlock Confirm Text",rsConfirm,20,20,460,140,"Unlock this race?",26,True)
button("Race Unlock Yes",rsConfirm,40,180,190,56,"Unlock",[gcall("AcceptPurchaseUnlockRace"),win(rsConfirm,"Hide")],TEAL)
button("Race Unlock No",rsConfirm,270,180,190,56,"Not now",[win(rsConfirm,"Hide")],GREY,back=True)
rsDisplay=N("Race Setup Display",raceWin)
rsDisplay.add({"type":"GarageRaceSetupDisplay","garage":garage,"raceNameText":rsName,"lapsText":rsLaps,"racersText":rsRacers,
  "firstPrizeText":rsPrizes[0],"secondPrizeText":rsPrizes[1],"thirdPrizeText":rsPrizes[2],"unlockPriceText":rsPrice,
  "lockedPanel":rsLock,"startButton":rsStart,"unlockConfirm":rsConfirm,"racePictures":rsPics})
rsUnlock.comps[2]["onClick"]=[gcall("UnlockRaceButton"),call(rsDisplay,"GarageRaceSetupDisplay","OfferUnlock")]
# car purchase confirmation
carConf=panel("Car Confirm",carChoice,390,230,500,260,PANEL2,active=False)
buyCarText=label("Car Confirm Text",carConf,20,20,460,140,"",28,True)
button("Car Yes",carConf,40,180,190,56,"Buy",[gcall("AcceptPurchase")],TEAL)
button("Car No",carConf,270,180,190,56,"Not now",[gcall("DeclinePurchase")],GREY,back=True)
# settings window (garage + settings panel)
sw_=panel("Settings Window",carChoice,340,110,600,500,PANEL,active=False)
label("Settings Title",sw_,0,10,600,44,"SETTINGS",30,True)
label("Audio Caption",sw_,40,80,300,40,"Sound",22,False,"MiddleLeft")
audioT=N("Audio Toggle",sw_,True,[rect(460,84,90,34),img(GREY)])
check=N("Audio Check",audioT,True,[rect(56,4,26,26),img(TEAL,ray=False)])
audioT.add({"type":"Toggle","graphic":check,"onValueChanged":[call(settingsMgr,"Vel_SettingsManager","UpdateAudio")]})
label("Gearbox Caption",sw_,40,136,300,40,"Automatic gearbox",22,False,"MiddleLeft")
gearT=N("Gearbox Toggle",sw_,True,[rect(460,140,90,34),img(GREY)])
gcheck=N("Gearbox Check",gearT,True,[rect(56,4,26,26),img(TEAL,ray=False)])
gearT.add({"type":"Toggle","graphic":gcheck,"interactable":False})
label("Quality Caption",sw_,40,192,200,40,"Graphics",22,False,"MiddleLeft")
button("Quality Down",sw_,300,192,44,40,"-",[call(settingsMgr,"Vel_SettingsManager","QualityDown")],GREY,26)
qualityText=label("Quality Level",sw_,350,192,150,40,"",22,True)
button("Quality Up",sw_,506,192,44,40,"+",[call(settingsMgr,"Vel_SettingsManager","QualityUp")],GREY,26)
steer=group("Steering",sw_)
label("Steering Caption",steer,40,252,260,40,"Touch steering",22,False,"MiddleLeft")
dd=N("Steering Choice",steer,True,[rect(300,252,250,40),img(GREY)])
ddCap=label("Steering Choice Caption",dd,0,0,250,40,"",20)
dd.add({"type":"Dropdown","options":["Arrow buttons","Tilt","Joystick","Steering wheel"],"captionText":ddCap,"listColor":"#26324A",
        "onValueChanged":[call(settingsMgr,"Vel_SettingsManager","UpdateMobileSteering")]})
button("Graphics Presets",sw_,40,320,510,50,"Graphics presets",[mcall("OptionsWindowShowClose")],ACCENT)
button("Settings Close",sw_,200,420,200,52,"Close",[gcall("Button_Settings")],GREY,back=True)
# A switch row at the bottom of the settings window: the window grows and its close button moves down.
def settingsSwitchRow(window,name,caption):
    close=window.ch("Settings Close").comps[0]["position"]
    y=close[1]
    window.comps[0]["position"][1]-=28; window.comps[0]["size"][1]+=56
    close[1]+=56
    label(name+" Caption",window,40,y,400,40,caption,22,False,"MiddleLeft")
    toggle=N(name+" Toggle",window,True,[rect(460,y+4,90,34),img(GREY)])
    mark=N(name+" Check",toggle,True,[rect(56,4,26,26),img(TEAL,ray=False)])
    return toggle,mark
def preferenceSwitchRow(window,name,caption,key,defaultOn):
    toggle,mark=settingsSwitchRow(window,name,caption)
    toggle.add({"type":"Toggle","graphic":mark,"onValueChanged":[call(toggle,"PreferenceToggle","Store")]},
               {"type":"PreferenceToggle","key":key,"defaultOn":defaultOn})
preferenceSwitchRow(sw_,"Ghost","Ghost car of the best lap","GhostCar",True)
preferenceSwitchRow(sw_,"Ghost Per Car","Best lap of each car apart","GhostPerCar",False)
# --- mode choice -------------------------------------------------------------
mtop=panel("Mode Top Bar",modeChoice,0,0,1280,64,"#0A101CCC")
label("Mode Title",mtop,24,0,400,64,"CHOOSE A MODE",30,True,"MiddleLeft",ACCENT)
mcoin=panel("Mode Coin Box",mtop,520,12,240,40,"#1C2840")
N("Mode Coin Icon",mcoin,comps=[rect(8,8,24,24),img("#FFC83D",ray=False)])
emtyaz=label("Mode Coins",mcoin,40,0,190,40,"0",24,True,"MiddleLeft","#FFD866")
button("Back To Garage",mtop,1110,12,150,40,"Garage",[mcall("SelectMapShowHide"),mcall("SelectCarShowHide")],GREY,18,back=True)
selMode=group("Select Mode",modeChoice)
shade=panel("Mode Backdrop",selMode,0,64,1280,656,"#0A0F18B0",ray=False)
freeCard=button("Free Drive Card",selMode,110,200,330,310,"",[],TEAL)
label("Free Drive Card Title",freeCard,0,205,330,60,"FREE DRIVE",34,True)
label("Free Drive Card Text",freeCard,20,255,290,40,"Cruise the city with traffic",18,False,color="#E8FFFB")
raceCard=button("Race Card",selMode,475,200,330,310,"",[],ACCENT)
label("Race Card Title",raceCard,0,205,330,60,"RACE",34,True)
label("Race Card Text",raceCard,20,255,290,40,"Lap races against rivals",18,False,color="#FFF3E0")
qoflRace=N("Race Lock",raceCard,True,[rect(270,14,44,44),img("#00000080",ray=False)])
label("Race Lock Mark",qoflRace,0,0,44,44,"NEW",12,True)
champCard=button("Championship Card",selMode,840,200,330,310,"",[],"#7A4BD6")
label("Championship Card Title",champCard,0,205,330,60,"CHAMPIONSHIP",30,True)
label("Championship Card Text",champCard,20,255,290,40,"Five tracks, big prizes",18,False,color="#EFE6FF")
for card,pic in [(freeCard,"Map City 1 Sunny"),(raceCard,"Map Track 1"),(champCard,"Map Track 2")]:
    N(card.name+" Picture",card,True,[rect(15,15,300,180),img(WHITE,pic,ray=False,radius=8)])
# free drive panel
free=panel("Free Drive Panel",modeChoice,40,80,1200,620,PANEL,active=False)
label("Free Drive Title",free,0,6,1200,44,"FREE DRIVE - CHOOSE A CITY",28,True)
fcoins=label("Free Drive Coins",free,900,6,280,44,"",22,True,"MiddleRight","#FFD866")
def mapCard(parent,name,x,title,pics,start,lock,buyCall,price):
    c=N(name,parent,True,[rect(x,60,540,420),img("#1C2840")])
    p={}
    for wname,pic in pics: p[wname]=N(f"{name} {wname}",c,True,[rect(20,20,500,300),img(WHITE,pic,ray=False)])
    label(name+" Title",c,20,326,500,40,title,26,True)
    st=button(name+" Start",c,170,366,200,46,"Drive",start,TEAL,active=lock is None)
    lk=None
    if lock is not None:
        lk=N(name+" Lock",c,True,[rect(20,20,500,346),img("#000000A0")])
        label(name+" Lock Text",lk,0,100,500,50,"LOCKED",34,True)
        button(name+" Buy",lk,150,250,200,50,f"Buy {price:,}",buyCall,ACCENT)
    return c,p,st,lk
fpage1=group("Free Drive Page 1",free); fpage2=group("Free Drive Page 2",free,active=False)
wpics=lambda k:[("Sunny",f"Map City {k} Sunny"),("Rainy",f"Map City {k} Rainy"),("Snow",f"Map City {k} Snow")]
fcall=lambda op,arg=None: call(free,"ModeFreeDriveScript",op,arg)
fc1,fp1,fs1,fl1=mapCard(fpage1,"Downtown",330,"Downtown",wpics(1),[fcall("GoToFreeScence","FreeDrive1")],None,[],0)
fl1=N("Downtown Lock",fc1,False,[rect(0,0,1,1)])
fc2,fp2,fs2,fl2=mapCard(fpage2,"Harbour",40,"Harbour",wpics(2),[fcall("GoToFreeScence","FreeDrive2")],True,[fcall("DialogBuyFreeMap2",60000)],60000)
fc3,fp3,fs3,fl3=mapCard(fpage2,"Hillside",620,"Hillside",wpics(3),[fcall("GoToFreeScence","FreeDrive3")],True,[fcall("DialogBuyFreeMap3",60000)],60000)
fnext=button("Free Drive Next",free,1120,250,60,90,">",[fcall("MapDriveNext")],"#FFFFFF33",40)
fpre=button("Free Drive Previous",free,20,250,60,90,"<",[fcall("MapDrivePrive")],"#FFFFFF33",40)
# weather row
wrow=N("Weather",free,True,[rect(300,490,600,60),img("#0A101C")])
label("Weather Caption",wrow,10,0,130,60,"Weather",20,True,"MiddleLeft")
tiks=[]
for i,(cap,op) in enumerate([("Clear","SetTik1"),("Rain","SetTik2"),("Snow","SetTik3")]):
    b=button(cap+" Weather",wrow,150+i*150,8,140,44,cap,[call(wrow,"WatherTikSelect",op)],GREY,18)
    tiks.append(N(cap+" Check",b,False,[rect(110,12,20,20),img(TEAL,ray=False)]))
wrow.add({"type":"WatherTikSelect","Tik1":tiks[0],"Tik2":tiks[1],"Tik3":tiks[2],
          "FreeMapSunny1":fp1["Sunny"],"FreeMapSunny2":fp2["Sunny"],"FreeMapRainy1":fp1["Rainy"],"FreeMapRainy2":fp2["Rainy"],
          "FreeMapSnow1":fp1["Snow"],"FreeMapSnow2":fp2["Snow"],"Map1":fpage1,"Map2":fpage2})
button("Free Drive Back",free,500,560,200,48,"Back",[win(free,"Hide"),win(selMode,"Show")],GREY,back=True)
windowSwitch(free); windowSwitch(selMode)
def buyDialog(name,text,yes):
    d=panel(name,modeChoice,390,230,500,260,PANEL2,active=False)
    windowSwitch(d)
    label(name+" Text",d,20,20,460,140,text,26,True)
    button(name+" Yes",d,40,180,190,56,"Buy",yes+[win(d,"Hide")],TEAL)
    button(name+" No",d,270,180,190,56,"Not now",[win(d,"Hide")],GREY,back=True)
    return d
dbf1=buyDialog("Buy Downtown Dialog","Downtown is free to drive",[])
dbf2=buyDialog("Buy Harbour Dialog","Unlock Harbour\nfor 60,000 coins?",[fcall("BuyFreeMap2")])
dbf3=buyDialog("Buy Hillside Dialog","Unlock Hillside\nfor 60,000 coins?",[fcall("BuyFreeMap3")])
noCoin=panel("Not Enough Coins",modeChoice,390,230,500,240,PANEL2,active=False); windowSwitch(noCoin)
label("Not Enough Coins Text",noCoin,20,20,460,120,"Not enough coins yet.\nWin races to earn more!",26,True)
button("Not Enough Coins Close",noCoin,150,160,200,56,"OK",[win(noCoin,"Hide")],GREY,back=True)
free.add({"type":"ModeFreeDriveScript","Emtyazat":fcoins,"FreeDriveMap1":fpage1,"FreeDriveMap2":fpage2,"FreeDriveMap3":fc3,
  "NextMap":fnext,"PreMap":fpre,"QoflFreeMap1":fl1,"QoflFreeMap2":fl2,"QoflFreeMap3":fl3,"BtnStartGame1":fs1,"BtnStartGame2":fs2,"BtnStartGame3":fs3,
  "DialogNoCoin":noCoin,"DialogBuyMapFreeDrive1":dbf1,"DialogBuyMapFreeDrive2":dbf2,"DialogBuyMapFreeDrive3":dbf3,"ManagerNewScr":menuMgr})
freeCard.comps[2]["onClick"]=[win(selMode,"Hide"),win(free,"Show")]
# race panel
race=panel("Race Panel",modeChoice,40,80,1200,620,PANEL,active=False); windowSwitch(race)
label("Race Title",race,0,6,1200,44,"RACE - CHOOSE A TRACK",28,True)
rcoins=label("Race Coins",race,900,6,280,44,"",22,True,"MiddleRight","#FFD866")
rcall=lambda op,arg=None: call(race,"ModeRaceScript",op,arg)
rcards=[];rstarts=[];rlocks=[];rd=[]
for k,(tname,price) in enumerate([(CIRCUIT_NAMES["Race1"],0),(CIRCUIT_NAMES["Race2"],50000),(CIRCUIT_NAMES["Race3"],60000)],1):
    pg=group(f"Race Page {k}",race,active=k==1)
    c,p,st,lk=mapCard(pg,tname,330,tname,[("Picture",f"Map Track {k}")],[rcall("GoToRaceScence",f"Race{k}")],None if k==1 else True,[rcall(f"DialogBuyRaceMap{k}",price)],price)
    if lk is None: lk=N(tname+" Lock",c,False,[rect(0,0,1,1)])
    rcards.append(pg);rstarts.append(st);rlocks.append(lk)
def race_buy_dialog(scene,text,calls): n=CIRCUIT_NAMES[scene]; return buyDialog(f"Buy {n} Dialog",text.format(n),calls)
rd.append(race_buy_dialog("Race1","{} is free",[]))
rd.append(race_buy_dialog("Race2","Unlock {}\nfor 50,000 coins?",[rcall("BuyRaceMap2")]))
rd.append(race_buy_dialog("Race3","Unlock {}\nfor 60,000 coins?",[rcall("BuyRaceMap3")]))
rnext=button("Race Next",race,1120,250,60,90,">",[rcall("MapDriveNext")],"#FFFFFF33",40)
rpre=button("Race Previous",race,20,250,60,90,"<",[rcall("MapDrivePrive")],"#FFFFFF33",40)
plate=N("Race Options",race,True,[rect(250,490,700,60),img("#0A101C")])
pcall=lambda op: call(plate,"SetDorLoopPlate",op)
label("Laps Caption",plate,10,0,80,60,"Laps",20,True,"MiddleLeft")
button("Laps Down",plate,90,8,44,44,"<",[pcall("PreDor")],GREY,24)
dorText=label("Laps Value",plate,140,0,60,60,"1",26,True)
button("Laps Up",plate,206,8,44,44,">",[pcall("NextDor")],GREY,24)
label("Difficulty Caption",plate,290,0,120,60,"Difficulty",20,True,"MiddleLeft")
button("Difficulty Down",plate,420,8,44,44,"<",[pcall("PreSate")],GREY,24)
sateText=label("Difficulty Value",plate,470,0,160,60,"",24,True)
button("Difficulty Up",plate,640,8,44,44,">",[pcall("NextSate")],GREY,24)
caps=group("Difficulty Captions",plate,active=False)
easy=label("Easy Caption",caps,0,0,1,1,"Easy");normal=label("Normal Caption",caps,0,0,1,1,"Normal");hard=label("Hard Caption",caps,0,0,1,1,"Hard")
plate.add({"type":"SetDorLoopPlate","DorText":dorText,"SateText":sateText,"EasyText":easy,"NormalText":normal,"HardText":hard})
button("Race Back",race,500,560,200,48,"Back",[win(race,"Hide"),win(selMode,"Show")],GREY,back=True)
race.add({"type":"ModeRaceScript","Emtyazat":rcoins,"RaceDriveMap1":rcards[0],"RaceDriveMap2":rcards[1],"RaceDriveMap3":rcards[2],
  "NextMap":rnext,"PreMap":rpre,"QoflRaceMap1":rlocks[0],"QoflRaceMap2":rlocks[1],"QoflRaceMap3":rlocks[2],
  "BtnStartGame1":rstarts[0],"BtnStartGame2":rstarts[1],"BtnStartGame3":rstarts[2],"DialogNoCoin":noCoin,
  "DialogBuyMapRaceDrive1":rd[0],"DialogBuyMapRaceDrive2":rd[1],"DialogBuyMapRaceDrive3":rd[2],"ManagerNewScr":menuMgr})
raceCard.comps[2]["onClick"]=[win(selMode,"Hide"),win(race,"Show")]
# championship (five maps)
champ=panel("Championship Panel",modeChoice,40,80,1200,620,PANEL,active=False); windowSwitch(champ)
label("Championship Title",champ,0,6,1200,44,"CHAMPIONSHIP",28,True)
ccall=lambda op: call(champ,"MapSelect",op)
cmaps=[];clocks=[];cstarts=[]
prices=[0,0,30000,45000,70000]
for k in range(1,6):
    pnl=N(f"Championship Map {k}",champ,k==1,[rect(330,60,540,420),img("#1C2840")])
    # Round k is the circuit "Level<k>" loads, Race<k>, with its own picture.
    N(f"Championship Map {k} Picture",pnl,True,[rect(20,20,500,300),img(WHITE,f"Map Track {k}",ray=False)])
    label(f"Championship Map {k} Title",pnl,20,326,500,40,f"Round {k}: {CIRCUIT_NAMES[f'Race{k}']}",26,True)
    st=button(f"Championship Map {k} Start",pnl,170,366,200,46,"Race",[ccall("SelectRace")],TEAL,active=False)
    lk=N(f"Championship Map {k} Lock",pnl,True,[rect(20,20,500,346),img("#000000A0")])
    label(f"Championship Map {k} Lock Text",lk,0,100,500,50,"LOCKED",34,True)
    button(f"Championship Map {k} Buy",lk,150,250,200,50,f"Buy {prices[k-1]:,}",[ccall("MapIsUnlock")],ACCENT)
    cmaps.append(pnl);clocks.append(lk);cstarts.append(st)
sett=label("Championship Prizes",champ,300,490,600,40,"Prizes: 10,000 / 7,000 / 5,000",22,True,color="#FFD866")
button("Championship Next",champ,1120,250,60,90,">",[ccall("NextMap")],"#FFFFFF33",40)
button("Championship Previous",champ,20,250,60,90,"<",[ccall("PreviousMap")],"#FFFFFF33",40)
button("Championship Back",champ,500,560,200,48,"Back",[win(champ,"Hide"),win(selMode,"Show")],GREY,back=True)
buyMap=buyDialog("Buy Map Dialog","Unlock this round?",[ccall("QoflMapUnlock")])
cm={"type":"MapSelect","SettRace1":sett,"ManagerNewScr":menuMgr}
for k in range(5):
    cm[f"Map{k+1}"]=cmaps[k];cm[f"QoflMap{k+1}"]=clocks[k];cm[f"StartGameMap{k+1}"]=cstarts[k];cm[f"PriceMap{k+1}"]=prices[k]
champ.add(cm)
champCard.comps[2]["onClick"]=[win(selMode,"Hide"),win(champ,"Show")]
raceBuy=buyDialog("Buy Race Dialog","Race mode is open to everyone",[])
# --- dialogs and windows shared by the whole menu ------------------------------
over=group("Dialogs",canvas)
about=panel("About",over,340,140,600,440,PANEL2,active=False); windowSwitch(about)
label("About Title",about,0,16,600,50,"LANEWAY",36,True,color=ACCENT)
label("About Text",about,40,80,520,240,"Pick a car in the garage, paint it, tune it,\nthen cruise the city or race rivals\nfor coins.\n\nArrows, Enter and Escape work too,\nand so does a gamepad.",22)
button("About Close",about,200,360,200,52,"Close",[mcall("AboutShowClose")],GREY,back=True)
opts=panel("Options",over,390,170,500,380,PANEL2,active=False)
label("Options Title",opts,0,14,500,44,"GRAPHICS",30,True)
qset=label("Options Current",opts,0,64,500,36,"",22,False,color="#FFD866")
qcaps=group("Quality Captions",opts,active=False)
lowT=label("Low Caption",qcaps,0,0,1,1,"Low");medT=label("Medium Caption",qcaps,0,0,1,1,"Medium");ultT=label("Ultra Caption",qcaps,0,0,1,1,"Ultra")
for i,(cap,op) in enumerate([("Low","SetLowQuality"),("Medium","SetMediumQuality"),("Ultra","SetUltraQuality")]):
    button(cap+" Quality",opts,40+i*145,130,130,70,cap,[mcall(op)],ACCENT)
button("Options Close",opts,150,290,200,52,"Close",[mcall("OptionsWindowShowClose")],GREY,back=True)
noCoins=panel("No Coins Dialog",over,390,230,500,240,PANEL2,active=False)
label("No Coins Text",noCoins,20,20,460,120,"Not enough coins.\nRace and explore to earn more!",26,True)
button("No Coins Close",noCoins,150,160,200,56,"OK",[mcall("DialogNoCoinBuyCarShowClose")],GREY,back=True)
soon=panel("Coming Soon",over,390,230,500,260,PANEL2,active=False)
soonText=label("Coming Soon Text",soon,20,20,460,150,"",24,True)
button("Coming Soon Close",soon,150,180,200,56,"OK",[call(over,"ComingSoonDialog","Close")],GREY,back=True)
loading=panel("Loading",over,0,0,1280,720,"#05080EF2",active=False)
label("Loading Text",loading,0,300,1280,60,"LOADING...",40,True,color=ACCENT)
N("Loading Bar",loading,True,[rect(340,380,600,12),img("#2A3446",ray=False)])
over.add({"type":"ComingSoonDialog","window":soon,"message":soonText,"overlays":[loading]})
# legacy lists used by the main menu controller
lists=group("Lists",over,active=False)
listUp=panel("Upgrade List",lists,0,0,10,10)
listCol=panel("Colour List",lists,0,0,10,10)
for i in range(5): group(f"Colour Page {i+1}",listCol)
# collection (seven-car select menu)
coll=panel("Collection",over,140,80,1000,580,PANEL2,active=False); windowSwitch(coll)
label("Collection Title",coll,0,10,1000,44,"CLASSIC COLLECTION",30,True,color=ACCENT)
ccars=[];cq=[]
classic=["Roadster","Coupe","Pickup","Hatch","Wagon","Rally","Legend"]
hue=["#C62828","#1565C0","#2E7D32","#F9A825","#6A1B9A","#EF6C00","#00838F"]
for i,cn in enumerate(classic):
    c=N(f"Classic {cn}",coll,False,[rect(300,80,400,280),img(hue[i])])
    label(f"Classic {cn} Name",c,0,220,400,50,cn.upper(),30,True)
    ccars.append(c)
    cq.append(N(f"Classic {cn} Lock",coll,True,[rect(470,90,220,40),img("#000000B0",ray=False)]))
    label(f"Classic {cn} Lock Text",cq[-1],0,0,220,40,"NOT AVAILABLE",16,True)
ccm=lambda op: call(coll,"ScenceMenagerSelect",op)
aL=button("Classic Previous",coll,200,180,70,90,"<",[ccm("PreCar")],"#FFFFFF33",40)
aR=button("Classic Next",coll,730,180,70,90,">",[ccm("NextCar")],"#FFFFFF33",40)
pshop=panel("Classic Paint Shop",coll,40,380,920,80,"#0A101C",active=False)
for i,(cap,op) in enumerate([("Body","SBodyColor"),("Rims","SRimColor"),("Neon","SNeonColor")]):
    button(f"Classic {cap}",pshop,20+i*300,14,280,52,cap,[ccm(op)],ACCENT)
cpan={}
for cap in ["Body","Rim","Neon","Upgrade"]:
    cpan[cap]=panel(f"Classic {cap} Panel",coll,300,80,400,280,"#0A101CEE",active=False)
    label(f"Classic {cap} Panel Text",cpan[cap],0,0,400,280,f"{cap} workshop\nopens with the car",22,True)
copt=panel("Classic Options",coll,300,80,400,280,"#0A101CEE",active=False)
label("Classic Options Text",copt,0,0,400,280,"Options live in Settings",22,True)
for i,(cap,op) in enumerate([("Paint","SPaintShop"),("Upgrade","SUpgradeCar"),("Options","SoptionMenu"),("Quit","ExitGameMenushow")]):
    button(f"Classic {cap} Button",coll,40+i*235,490,215,60,cap,[ccm(op)],GREY)
button("Collection Close",coll,900,14,80,36,"Close",[win(coll,"Hide")],GREY,16,back=True)
# One quit dialog for the Exit button, Escape in the garage and the collection's Quit, drawn above
# every other window.
def quitDialog(parent):
    d=panel("Exit Dialog",parent,390,230,500,240,PANEL2,active=False)
    label("Exit Text",d,20,20,460,120,"Quit the game?",30,True)
    button("Exit Yes",d,40,160,190,56,"Quit",[mcall("DialogExitYes")],RED)
    button("Exit No",d,270,160,190,56,"Stay",[mcall("DialogExitGameShowClose")],GREY,back=True)
    return d
exitD=quitDialog(over)
coll.add({"type":"ScenceMenagerSelect","ObjArrowLeft":aL,"ObjArrowRight":aR,"UpgradePaintShop":pshop,"UpgradeBodyColor":cpan["Body"],
  "UpgradeRimColor":cpan["Rim"],"UpgradeNeonColor":cpan["Neon"],"UpgradeCar":cpan["Upgrade"],"OptionMenu":copt,"ExitGameMenu":exitD,"Car":ccars,"Qofl":cq})
collectionBtn.comps[2]["onClick"]=[win(coll,"Show")]
quickRace.comps[2]["onClick"]=[win(raceWin,"Show"),gcall("CalculateRewardText")]
# --- controllers ----------------------------------------------------------------
C=colour
# With a paint or upgrades window open on the right, the camera slides to its right (local +x) so the
# car stands in the free part of the screen on its left: 1.8 m keeps the whole car clear of the
# window at 4:3, 16:9 and 19.5:9 alike.
CUSTOMISE_CAMERA_SHIFT=1.8
ui={"AllCoinText":upAll,"currencyText":currencyText,"carNameText":carNameText,"CarNameSelected":carNameSelected,
 "carSpeedText":carSpeed,"selectCarText":selectCarText,"selectPaintText":C["Body"]["price"],"selectGlowText":C["Neon"]["price"],
 "selectBrakeColorText":C["Brake"]["price"],"selectRimColorText":C["Rim"]["price"],"selectGlassTintText":C["Glass"]["price"],
 "topSpeedPriceText":upw["Top Speed"][1],"accelerationPriceText":upw["Acceleration"][1],"brakePowerPriceText":upw["Brake Power"][1],
 "tireTractionPriceText":upw["Tire Traction"][1],"steerSensetivityPriceText":upw["Steering"][1],"buyCarText":buyCarText,
 "buyPaintText":C["Body"]["ctext"],"buyGlowText":C["Neon"]["ctext"],"buyGlassTintText":C["Glass"]["ctext"],"buyBrakeColorText":C["Brake"]["ctext"],
 "buyRimColorText":C["Rim"]["ctext"],"upgradeConfirmText":upText,
 "redSlider":C["Body"]["sliders"]["Red"],"greenSlider":C["Body"]["sliders"]["Green"],"blueSlider":C["Body"]["sliders"]["Blue"],
 "redGlowSlider":C["Neon"]["sliders"]["Red"],"greenGlowSlider":C["Neon"]["sliders"]["Green"],"blueGlowSlider":C["Neon"]["sliders"]["Blue"],
 "redBrakeSlider":C["Brake"]["sliders"]["Red"],"greenBrakeSlider":C["Brake"]["sliders"]["Green"],"blueBrakeSlider":C["Brake"]["sliders"]["Blue"],
 "redGlassSlider":C["Glass"]["sliders"]["Red"],"greenGlassSlider":C["Glass"]["sliders"]["Green"],"blueGlassSlider":C["Glass"]["sliders"]["Blue"],"alphaGlassSlider":C["Glass"]["sliders"]["Alpha"],
 "redRimSlider":C["Rim"]["sliders"]["Red"],"greenRimSlider":C["Rim"]["sliders"]["Green"],"blueRimSlider":C["Rim"]["sliders"]["Blue"],
 "topSpeedSlider":upw["Top Speed"][0],"accelerationSlider":upw["Acceleration"][0],"brakePowerSlider":upw["Brake Power"][0],
 "tireTractionSlider":upw["Tire Traction"][0],"steerSensitivitySlidetr":upw["Steering"][0],
 "settingsMenuWindow":sw_,"garageUI":gUI,"quitConfirmWindow":exitD,"buyCarConfirmWindow":hint,"buyCarButton":buyBtn,"carConfirmWindow":carConf,
 "paintWindow":C["Body"]["window"],"rimColorWindow":C["Rim"]["window"],"glassColorWindow":C["Glass"]["window"],"brakeColorWindow":C["Brake"]["window"],
 "paintConfirmWindow":C["Body"]["confirm"],"rimColorConfirmWindow":C["Rim"]["confirm"],"glassColorConfirmWindow":C["Glass"]["confirm"],
 "brakeColorConfirmWindow":C["Brake"]["confirm"],"glowWindow":C["Neon"]["window"],"glowConfirmWindow":C["Neon"]["confirm"],
 "upgradesWindow":up,"upgradesConfirmWindow":upConf,"loadingWindow":loading,"paintShopWindow":shop,"garageCarSelectionWindow":work,
 "NextCarBtn":nextBtn,"PreCarBtn":preBtn,"upgradeTopSpeedButton":upw["Top Speed"][2],"upgradeAccelerationButton":upw["Acceleration"][2],
 "upgradeBrakePowerButton":upw["Brake Power"][2],"upgradeTireTractionButton":upw["Tire Traction"][2],"upgradeSteerSensitivityButton":upw["Steering"][2],
 "selectCarButton":playBtn,"mainCaameraObject":cam,
 "carBodyColorButtons":C["Body"]["swatches"],"carGlassColorButtons":C["Glass"]["swatches"],"carBrakeColorButtons":C["Brake"]["swatches"],
 "carRimColorButtons":C["Rim"]["swatches"],"carNeonColorButtons":C["Neon"]["swatches"]}
for i in range(10): ui[f"carNameGet{i+1}"]=nameLabels[i]
garage.add({"type":"Vel_GarageManager","uI":ui,"UpgradesColorBodyButton":custom,"sceneCarModel":models,"carAlpha":1,
  "cameraOffsetDefault":0,"cameraOffsetUpgrades":CUSTOMISE_CAMERA_SHIFT,"cameraShiftSpeed":0.35,"cameraControl":orbit})
menuMgr.add({"type":"ManagerNew","GameMamagerObj":canvas,"SelectCarScence":carChoice,"SelectMapScence":modeChoice,"Emtyaz":emtyaz,
  "About":about,"DialogBuyMap":buyMap,"DialogNoCoinBuyCar":noCoins,"OptionsWindow":opts,"DialogExitGame":exitD,"Cars":models,
  "ListUpgradeWindow":listUp,"ListChangeColorObj":listCol,"QualitySetText":qset,"LowText":lowT,"MediumText":medT,"UltraText":ultT,
  "SelectMode":selMode,"SelectRace":race,"loadingUi":loading,"QoflRace":qoflRace,"DialogBuyRace":raceBuy})
settingsMgr.add({"type":"Vel_SettingsManager","audioToggle":audioT,"automaticTransmissionToggle":gearT,"qualityText":qualityText,
  "qualityTextPrefix":"","mobileSteering":steer,"mobileSteeringdropdown":dd,"ManagerNewScr":menuMgr})
# The on-screen controls switch: on by default on a touch screen.
def onScreenControlsSetting(window,manager):
    toggle,mark=settingsSwitchRow(window,"On Screen Controls","On-screen driving controls")
    toggle.add({"type":"Toggle","graphic":mark,"onValueChanged":[call(manager,"Vel_SettingsManager","UpdateOnScreenControls")]})
    manager.comps[-1]["onScreenControlsToggle"]=toggle
onScreenControlsSetting(sw_,settingsMgr)

# --- promotions: remote configuration, ads, review request --------------------------
# Where the remote configuration lives: scheme and host (the path is fixed). Empty means none is
# configured: the menu then opens with nothing from it. CONFIG_CA_BUNDLE names a PEM file of extra
# certificate authorities to trust (empty: the system's).
CONFIG_HOST=""
CONFIG_CA_BUNDLE=""
APPLICATION_ID="com.laneway.game"
from ad_placements import AD_APP_ID, AD_BANNER_ID, AD_VIDEO_ID, AD_INTERSTITIAL_ID
BUTTON_WORDS=["Enter","Watch","Install","Click here","Show","Confirm","Join","Sign up","Follow"]
def promoPicture(name,parent,x,y,w,h):
    return N(name,parent,True,[rect(x,y,w,h),img(WHITE,"Promotion Placeholder",ray=False,radius=12)])
def promoDialog(name,parent,title):
    d=panel(name,parent,320,136,640,474,PANEL2,active=False)
    label(name+" Title",d,24,10,560,40,title,24,True,"MiddleLeft",ACCENT)
    return d
def variantButtons(d,prefix,op,target):
    return [button(f"{prefix}{i+1}",d,170,404,300,52,word,[call(target,"GetFileTxt",op)],TEAL,22,active=False) for i,word in enumerate(BUTTON_WORDS)]
def promotions(canvas,coins):
    pc=root(N("Promotions Canvas",comps=[{"type":"Canvas","referenceSize":[1280,720],"matchWidthOrHeight":0.5,"sortOrder":20,"fitReference":True}]))
    gft=root(N("Remote Promotions"))
    # promotion GIF: a small tile at the bottom right that opens its site or its dialog
    rav=N("RavImage",pc,False,[rect(1060,440,200,120),img(WHITE,"Promotion Placeholder",radius=10,shadow=SHADOW),{"type":"Button","onClick":[call(gft,"GetFileTxt","GoToSiteLink")]}])
    rav.add({"type":"GifPlayer","image":rav})
    def closer(d,w=640):
        N(d.name+" Close",d,True,[rect(w-58,10,44,36),img(GREY,radius=BUTTON_RADIUS),{"type":"Button","onClick":[call(d,"WindowSwitch","Hide")],"back":True}])
        label(d.name+" Close Caption",d.ch(d.name+" Close"),0,0,44,36,"X",18,True)
        windowSwitch(d)
    ads=promoDialog("DialogShowAds",pc,"SPECIAL OFFER"); closer(ads)
    adsPic=promoPicture("picAdsDialog",ads,20,60,600,330)
    adsBtns=variantButtons(ads,"BtnClickdialog","ClickBtnDialogAds",gft)
    ani=promoDialog("DialogAniAdShow",pc,"SPONSORED"); closer(ani)
    aniPic=promoPicture("ImageAniAd",ani,20,60,600,330)
    button("Ani Ad Link",ani,170,404,300,52,"Open",[call(gft,"GetFileTxt","ClickBtnAniAdLink")],TEAL)
    gift=promoDialog("DialogAddCoinShow",pc,"A GIFT FOR YOU"); closer(gift)
    giftPic=promoPicture("picAddCoinDialog",gift,20,60,600,330)
    label("Gift Text",gift,20,400,600,60,"The coins are in your balance.",22,True,color="#FFD866")
    msg=promoDialog("DialogPayamTikShow",pc,"MESSAGE"); closer(msg)
    msgPic=promoPicture("ImageDialogPayamTik",msg,20,60,600,394)
    sub=promoDialog("DialogSubScribeShow",pc,"FOLLOW US FOR COINS")
    subClose=button("BtnCloseSubscribe",sub,640-58,10,44,36,"X",[call(sub,"WindowSwitch","Hide")],GREY,18,back=True); windowSwitch(sub)
    subPic=promoPicture("ImageDialogSubScribe",sub,20,60,600,330)
    subBtns=variantButtons(sub,"BtnClickSubscribedialog","GoToSubScribeLink",gft)
    subDone=panel("AddSubscribeCoinComplate",pc,440,300,400,120,"#123A2EF2",active=False)
    label("Subscribe Coins Caption",subDone,0,12,400,40,"Thanks for following!",24,True)
    subCoins=label("SubscribeCoin",subDone,0,60,400,44,"",28,True,color="#FFD866")
    idTop=label("IdCarbarInStartPage",canvas.ch("Car Choice").ch("Top Bar"),770,12,150,40,"",14,False,"MiddleRight",DIM)
    idSettings=label("IdCarbar",canvas.ch("Car Choice").ch("Settings Window"),40,376,510,30,"",16,False,"MiddleLeft",DIM)
    gft.add({"type":"GetFileTxt","url":CONFIG_HOST,"caBundle":CONFIG_CA_BUNDLE,"IdCarbar":idSettings,"IdCarbarInStartPage":idTop,
      "AllCoin":coins,"ZamanjayzeCoin":30,"DialogShowAds":ads,"picAdsDialog":adsPic,"BtnClickdialog":adsBtns,"GifAds":rav,"RavImage":rav,
      "picAddCoinDialog":giftPic,"DialogAddCoinShow":gift,"ImageDialogPayamTik":msgPic,"DialogPayamTikShow":msg,
      "ImageDialogSubScribe":subPic,"DialogSubScribeShow":sub,"SubscribeCoin":subCoins,"AddSubscribeCoinComplate":subDone,
      "BtnCloseSubscribe":subClose,"BtnClickSubscribedialog":subBtns,"ImageAniAd":aniPic,"DialogAniAdShow":ani})
    # ads: free coins for a rewarded video, its notices, banner and interstitials
    adv=root(N("Ads Controller"))
    # Bottom right, between the Drive button and Collection: up at the top it hid the titles of the
    # customisation windows and the mode panels' balances.
    freeBtn=button("ButtonFreeCoin",pc,800,640,200,44,"Free coins",[call(adv,"AdiveryStart","ShowDialogFreeCoin")],"#E0A800",20,active=False)
    free=panel("DialogFreeCoin",pc,390,200,500,300,PANEL2,active=False)
    label("Free Coins Title",free,0,16,500,44,"FREE COINS",28,True,"MiddleCenter",ACCENT)
    label("Free Coins Text",free,30,70,440,110,"Watch a short video to the end\nand get 1,000 coins.",22)
    button("Free Coins Watch",free,40,210,200,56,"Watch",[call(adv,"AdiveryStart","AdVideoShow")],TEAL)
    button("Free Coins Later",free,260,210,200,56,"Later",[call(adv,"AdiveryStart","CloseDialogFreeCoin")],GREY,back=True)
    paid=panel("LoadStatusPayamComplate",pc,440,300,400,100,"#123A2EF2",active=False)
    label("Video Paid Text",paid,0,0,400,100,"+1,000 coins!",30,True,color="#FFD866")
    unpaid=panel("LoadStatusPayamField",pc,440,300,400,100,"#3A1E1EF2",active=False)
    label("Video Unpaid Text",unpaid,0,0,400,100,"Watch to the end for the coins",22,True)
    adv.add({"type":"AdiveryStart","APP_ID":AD_APP_ID,"Banner_ID":AD_BANNER_ID,"Video_ID":AD_VIDEO_ID,"AniAD_ID":AD_INTERSTITIAL_ID,
      "ButtonFreeCoin":freeBtn,"DialogFreeCoin":free,"LoadStatusPayamComplate":paid,"LoadStatusPayamField":unpaid,"EmtyazKol":coins})
    # review request
    rate=root(N("Review Request"))
    ask=panel("DialogRequestNazar",pc,390,200,500,300,PANEL2,active=False)
    label("Review Title",ask,0,16,500,44,"ENJOYING LANEWAY?",28,True,"MiddleCenter",ACCENT)
    label("Review Text",ask,30,70,440,110,"Leave a review in the store\nand get 2,000 coins.",22)
    button("Review Button",ask,40,210,200,56,"Review",[call(rate,"ForRequestNazar","NazarDadanRequest"),call(rate,"ForRequestNazar","DialogRequestNazarClose")],TEAL)
    button("Review Later",ask,260,210,200,56,"Later",[call(rate,"ForRequestNazar","DialogRequestNazarClose")],GREY,back=True)
    thanks=panel("DialogSouccesSabtNazar",pc,440,300,400,100,"#123A2EF2",active=False)
    label("Review Thanks Text",thanks,0,0,400,100,"Thank you! +2,000 coins",28,True,color="#FFD866")
    rate.add({"type":"ForRequestNazar","DialogRequestNazar":ask,"EmtyazKol":coins,"DialogSouccesSabtNazar":thanks,"applicationId":APPLICATION_ID})
promotions(canvas,currencyText)
# --- modal dialogs -------------------------------------------------------------------
# A dialog is modal: its object becomes a dimmed backdrop over the whole screen (well past the
# reference area, for wide and tall screens) that takes every tap, and its box, with everything in
# it, moves into a child. The dialog's object is still what opens and closes it. The loading overlay is
# modal too, so it stays above a dialog that starts a scene.
MODAL_BACKDROP="#000000A6"
def modal(d):
    box=N(d.name+" Box",None,True,[c for c in d.comps if c["type"] in ("RectTransform","Image")])
    box.comps[0]["position"]=[box.comps[0]["position"][0]+1280,box.comps[0]["position"][1]+720]
    box.parent=d; box.children=d.children
    for c in box.children: c.parent=box
    d.children=[box]
    d.comps=[rect(-1280,-720,3840,2160),img(MODAL_BACKDROP),{"type":"ModalDialog"}]+[c for c in d.comps if c["type"] not in ("RectTransform","Image")]
def scene_dialogs():
    pc=next(r for r in roots if r.name=="Promotions Canvas")
    confirms=[colour[k]["confirm"] for k in colour]+[upConf,rsConfirm,carConf]
    windows=[sw_,raceWin,coll,about,opts,exitD,noCoins,soon,noCoin,dbf1,dbf2,dbf3,buyMap,raceBuy]+rd
    promos=[pc.ch(n) for n in ("DialogShowAds","DialogAniAdShow","DialogAddCoinShow","DialogPayamTikShow","DialogSubScribeShow","DialogFreeCoin","DialogRequestNazar")]
    return confirms+windows+promos
for d in scene_dialogs(): modal(d)
loading.add({"type":"ModalDialog"})
# Garage first: it grants the starting coins before the menu shows the balance.
order=[r for r in roots if r not in (garage,menuMgr,settingsMgr)]
doc={"scene":"StartGame","objects":[dump(garage),dump(menuMgr),dump(settingsMgr)]+[dump(r) for r in order]}
json.dump(doc,open(sys.argv[1],'w'),indent=1)
