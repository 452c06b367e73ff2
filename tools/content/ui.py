import json
class N:
    def __init__(s, name, parent=None, active=True, comps=None, **kw):
        s.name=name; s.parent=parent; s.active=active; s.comps=comps or []; s.children=[]; s.kw=kw
        if parent: parent.children.append(s)
    def path(s): return (s.parent.path()+"/" if s.parent else "")+s.name
    def add(s,*c): s.comps+=list(c); return s
    def ch(s,name): 
        for c in s.children:
            if c.name==name: return c
        raise KeyError(name)
def res(v):
    if isinstance(v,N): return v.path()
    if isinstance(v,dict): return {k:res(x) for k,x in v.items()}
    if isinstance(v,(list,tuple)): return [res(x) for x in v]
    return v
def dump(n):
    o={"name":n.name}
    if not n.active: o["active"]=False
    o.update(res(n.kw))
    if n.comps: o["components"]=[res(c) for c in n.comps]
    if n.children: o["children"]=[dump(c) for c in n.children]
    return o
def rect(x,y,w,h,anchor=(0,0)):
    return {"type":"RectTransform","anchorMin":list(anchor),"anchorMax":list(anchor),"pivot":list(anchor),"position":[x,y],"size":[w,h]}
def fill():
    return {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"pivot":[0.5,0.5],"position":[0,0],"size":[0,0]}
# Every surface of the menu shares these: round corners, and a soft shadow under raised ones.
PANEL_RADIUS=16; BUTTON_RADIUS=10; SHADOW="#00000073"
def img(color, picture=None, ray=True, filled=False, radius=0, shadow=None, offset=(0,4), softness=12):
    c={"type":"Image","color":color,"raycastTarget":ray}
    if picture: c["picture"]=picture
    if filled: c["filled"]=True
    if radius: c["cornerRadius"]=radius
    if shadow: c.update(shadowColor=shadow,shadowOffset=list(offset),shadowSoftness=softness)
    return c
def call(target, comp, op, arg=None):
    e={"target":target,"component":comp,"operation":op}
    if arg is not None: e["argument"]=arg
    return e
PANEL="#0E1624FA"; PANEL2="#16223AFA"; ACCENT="#FF8A00"; TEAL="#1FB5A8"; RED="#D6453D"; GREY="#3A4558"; WHITE="#FFFFFF"; DIM="#AFC0D8"
def panel(name,parent,x,y,w,h,color=PANEL,active=True,anchor=(0,0),ray=True,radius=PANEL_RADIUS,shadow=SHADOW):
    return N(name,parent,active,[rect(x,y,w,h,anchor),img(color,ray=ray,radius=radius,shadow=shadow,offset=(0,8),softness=24)])
def group(name,parent,active=True):
    return N(name,parent,active,[fill()])
def label(name,parent,x,y,w,h,text,size=22,bold=False,align="MiddleCenter",color=WHITE,active=True):
    return N(name,parent,active,[rect(x,y,w,h),{"type":"Text","text":text,"fontSize":size,"bold":bold,"alignment":align,"color":color,"raycastTarget":False}])
def button(name,parent,x,y,w,h,caption,calls,color=ACCENT,size=22,back=False,active=True,textcolor=WHITE,radius=BUTTON_RADIUS):
    b=N(name,parent,active,[rect(x,y,w,h),img(color,radius=radius,shadow="#0000004D",offset=(0,3),softness=8),{"type":"Button","onClick":calls,"back":back}])
    if caption: label(name+" Caption",b,0,0,w,h,caption,size,True,color=textcolor)
    return b
def slider(name,parent,x,y,w,lo,hi,whole,fillcolor=ACCENT,interactable=True,h=18):
    s=N(name,parent,True,[rect(x,y,w,h),img("#2A3446",radius=h/2)])
    f=N("Fill",s,True,[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0.5,1],"pivot":[0,0],"position":[0,0],"size":[0,0]},img(fillcolor,ray=False,radius=h/2)])
    knob=h+10
    hd=N("Handle",s,True,[{"type":"RectTransform","anchorMin":[0.5,0.5],"anchorMax":[0.5,0.5],"pivot":[0.5,0.5],"position":[0,0],"size":[knob,knob]},
        img(WHITE if interactable else "#00000000",ray=False,radius=knob/2 if interactable else 0,shadow="#00000066" if interactable else None,offset=(0,2),softness=6)])
    s.add({"type":"Slider","minValue":lo,"maxValue":hi,"wholeNumbers":whole,"interactable":interactable,"fillRect":f,"handleRect":hd,
           "colors":{"disabledColor":[1,1,1,1]}})
    return s
