#!/usr/bin/env python3
"""The tool fetch tests' stand-in for GitHub's releases, on 127.0.0.1 only.

  release_server.py certs <dir>
      Makes a throwaway certificate authority (ca.pem) and a certificate for 127.0.0.1 signed by
      it (server.pem, server.key) with the openssl program.
  release_server.py serve <root> <faults.json> <server.pem> <server.key>
      Serves the files under root over HTTPS on a port the system picks, and prints "PORT <n>"
      once it listens. A request for /download/<rest> is redirected (302) to /objects/<rest>,
      as GitHub sends its downloads elsewhere. faults.json, read at every request, may give a
      path one of: {"status": <code>}, {"redirect": <address>}, {"cut_after": <bytes>} (the
      connection is cut after that many bytes of the body) or {"stall_after": <bytes>} (the
      rest never comes). Each request prints "GET <path>", and a stall "HELD <path>" once the
      bytes before it are sent. It ends when its standard input does, so that it cannot outlive
      the test that started it, however that test ends.
  release_server.py archive <zip|tarxz> <out> <spec.json>
      Writes an archive of the entries the spec lists, in order, with their names exactly as
      given (none is cleaned up): [{"name": ..., "file": <path>} | {"name": ..., "symlink":
      <target>} | {"name": ..., "hardlink": <target>}]; links in tar archives only.
"""
import http.server
import io
import json
import os
import socket
import ssl
import subprocess
import sys
import tarfile
import threading
import zipfile

STOP = threading.Event()


def make_certs(folder):
    def openssl(*args):
        subprocess.run(["openssl", *args], cwd=folder, check=True, capture_output=True)

    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    openssl("req", "-x509", *ec, "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
            "-subj", "/CN=ORBEK fetch test authority",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    openssl("req", *ec, "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1")
    with open(os.path.join(folder, "server.ext"), "w") as ext:
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                  "keyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n")
    openssl("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
            "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext")


def say(line):
    print(line, flush=True)


class Handler(http.server.BaseHTTPRequestHandler):
    root = ""
    faults_file = ""

    def log_message(self, format, *args):
        pass

    def fault(self, path):
        try:
            with open(self.faults_file) as f:
                return json.load(f).get(path, {})
        except (OSError, ValueError):
            return {}

    def answer(self, status, headers=(), body=b""):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        say(f"GET {path}")
        fault = self.fault(path)
        if "status" in fault:
            return self.answer(fault["status"], body=b"fault\n")
        if "redirect" in fault:
            return self.answer(302, [("Location", fault["redirect"])])
        if path.startswith("/download/"):
            return self.answer(302, [("Location", "/objects/" + path[len("/download/"):])])
        file = os.path.normpath(os.path.join(self.root, path.lstrip("/")))
        if not file.startswith(self.root + os.sep) or not os.path.isfile(file):
            return self.answer(404, body=b"not found\n")
        with open(file, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if "cut_after" in fault:
            self.wfile.write(body[:fault["cut_after"]])
            # No TLS close: the connection just ends, as when a network drops it.
            self.connection.shutdown(socket.SHUT_RDWR)
            self.close_connection = True
            return
        if "stall_after" in fault:
            self.wfile.write(body[:fault["stall_after"]])
            say(f"HELD {path}")
            STOP.wait()
            return
        self.wfile.write(body)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A client that refuses the certificate or goes away: one line, not a traceback.
        print(f"request ended: {sys.exc_info()[1]}", file=sys.stderr, flush=True)


def serve(root, faults, cert, key):
    Handler.root = os.path.realpath(root)
    Handler.faults_file = faults
    server = Server(("127.0.0.1", 0), Handler)
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(cert, key)
    # Each connection's handshake on its own thread, not in the loop that accepts.
    server.socket = tls.wrap_socket(server.socket, server_side=True,
                                    do_handshake_on_connect=False)
    def end_with_input():
        sys.stdin.buffer.read()
        os._exit(0)

    threading.Thread(target=end_with_input, daemon=True).start()
    say(f"PORT {server.server_address[1]}")
    try:
        server.serve_forever()
    finally:
        STOP.set()


def make_archive(kind, out, spec_file):
    with open(spec_file) as f:
        spec = json.load(f)
    if kind == "zip":
        with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
            for entry in spec:
                with open(entry["file"], "rb") as f:
                    data = f.read()
                info = zipfile.ZipInfo(entry["name"], date_time=(2025, 1, 1, 0, 0, 0))
                info.external_attr = 0o755 << 16
                z.writestr(info, data, compress_type=zipfile.ZIP_DEFLATED)
        return
    with tarfile.open(out, "w:xz", format=tarfile.GNU_FORMAT) as t:
        for entry in spec:
            info = tarfile.TarInfo(entry["name"])
            info.mode = 0o755
            if "symlink" in entry:
                info.type, info.linkname = tarfile.SYMTYPE, entry["symlink"]
                t.addfile(info)
            elif "hardlink" in entry:
                info.type, info.linkname = tarfile.LNKTYPE, entry["hardlink"]
                t.addfile(info)
            else:
                with open(entry["file"], "rb") as f:
                    data = f.read()
                info.size = len(data)
                t.addfile(info, io.BytesIO(data))


def main(args):
    if args[:1] == ["certs"] and len(args) == 2:
        make_certs(args[1])
    elif args[:1] == ["serve"] and len(args) == 5:
        serve(*args[1:])
    elif args[:1] == ["archive"] and len(args) == 4 and args[1] in ("zip", "tarxz"):
        make_archive(*args[1:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
