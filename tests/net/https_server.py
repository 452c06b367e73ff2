# A small HTTPS server for the tests, on 127.0.0.1 only: serves the files of a folder, plus a few
# special paths (a server that never answers, redirects to other schemes, a large body).
# Usage: https_server.py ROOT CERT KEY PORTFILE
import http.server, os, ssl, sys, time

root, cert, key, portfile = sys.argv[1:5]

class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=root, **kwargs)

    def log_message(self, *args):
        pass

    def redirect(self, where):
        self.send_response(302)
        self.send_header("Location", where)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_GET(self):
        if self.path.startswith("/never-answers"):
            time.sleep(600)
            return
        if self.path == "/redirect-to-ftp":
            return self.redirect("ftp://127.0.0.1/config.txt")
        if self.path == "/redirect-to-file":
            return self.redirect("file:///etc/hostname")
        if self.path.startswith("/redirect-to/"):
            return self.redirect(self.path[len("/redirect-to"):])
        if self.path.startswith("/large/"):
            size = int(self.path[len("/large/"):])
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.end_headers()
            self.wfile.write(b"x" * size)
            return
        return super().do_GET()

class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

server = Server(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
with open(portfile + ".tmp", "w") as out:
    out.write(str(server.server_address[1]))
os.rename(portfile + ".tmp", portfile)
server.serve_forever()
