# Plays the shipped start scene against a configuration served on 127.0.0.1: makes a certificate,
# serves the configuration with its pictures over HTTPS, points a copy of the content at it and runs
# the scenario through the real executable. Usage: served_menu.py LANEWAY SCENARIO WORKDIR
import json, os, shutil, struct, subprocess, sys, time, zlib

laneway, scenario, work = (os.path.abspath(p) for p in sys.argv[1:4])
tests = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
source = os.path.dirname(tests)
shutil.rmtree(work, ignore_errors=True)
root = os.path.join(work, "root")
os.makedirs(os.path.join(root, "GameAdsNew"))
os.makedirs(os.path.join(work, "data"))

def png(path, w, h, top, bottom):
    # A vertical gradient with a light band, enough to see that a downloaded picture arrived.
    rows = []
    for y in range(h):
        t = y / (h - 1)
        colour = bytes(int(a + (b - a) * t) for a, b in zip(top, bottom)) + b"\xff"
        band = abs(y - h // 2) < h // 10
        rows.append(b"\x00" + (b"\xf0\xf0\xf0\xff" if band else colour) * w)
    chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(b"".join(rows))) + chunk(b"IEND", b"")
    open(os.path.join(root, path), "wb").write(data)

for name, top, bottom in [("ani1.png", (200, 60, 40), (90, 20, 60)), ("ani2.png", (200, 60, 40), (90, 20, 60)),
                          ("dialog.png", (30, 90, 200), (10, 30, 80)), ("gift.png", (240, 190, 40), (150, 80, 10)),
                          ("message.png", (40, 160, 120), (10, 60, 50)), ("subscribe.png", (150, 60, 200), (50, 20, 90))]:
    png(name, 300, 175, top, bottom)
shutil.copy(os.path.join(source, "fuzz/corpus/gif/two_frames.gif"), os.path.join(root, "promo.gif"))

cert, key, portfile = (os.path.join(work, n) for n in ("cert.pem", "key.pem", "port"))
subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "2",
                "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"], check=True, capture_output=True)
server = subprocess.Popen([sys.executable, os.path.join(tests, "net/https_server.py"), root, cert, key, portfile])
try:
    while not os.path.exists(portfile):
        if server.poll() is not None:
            sys.exit("the HTTPS server did not start")
        time.sleep(0.01)
    origin = "https://127.0.0.1:" + open(portfile).read()
    config = open(os.path.join(source, "fuzz/corpus/remote_config/full.txt")).read().replace("https://127.0.0.1:8443", origin)
    open(os.path.join(root, "GameAdsNew/Morvale2Ads2.txt"), "w").write(config)
    assets = os.path.join(work, "assets")
    shutil.copytree(os.path.join(source, "assets"), assets)
    scene_file = os.path.join(assets, "scenes/StartGame.json")
    scene = json.load(open(scene_file))
    for obj in scene["objects"]:
        for component in obj.get("components", []):
            if component["type"] == "GetFileTxt":
                component.update(url=origin, caBundle=cert)
    json.dump(scene, open(scene_file, "w"))
    result = subprocess.run([laneway, "--headless", "--assets", assets, "--data-dir", os.path.join(work, "data"),
                             "--scenario", scenario], cwd=work)
    sys.exit(result.returncode)
finally:
    server.terminate()
    server.wait()
