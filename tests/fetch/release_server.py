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
  release_server.py host <program> [arguments...]
      For a test that runs under Wine, where a Windows program can start this script but cannot
      wait for it or read its output (Wine gives a Unix process no handle of its own): in a
      folder of its own (work) it makes the certificates (work/certs), serves work/site with the
      faults of work/faults.json, the request lines going to the file work/lines, and runs each
      command the program leaves in work/jobs (<n>.json, this script's arguments as a list),
      answering with <n>.done ({"status": ..., "output": ...}). It runs the program with
      ORBEK_RELEASE_HOST="<port> <work>" in its environment, ends with the program's status and
      removes work.
"""
import contextlib
import http.server
import io
import json
import os
import shutil
import socket
import ssl
import subprocess
import sys
import tarfile
import tempfile
import threading
import time
import zipfile

STOP = threading.Event()


def make_certs(folder):
    def openssl(*args):
        subprocess.run(["openssl", *args], cwd=folder, check=True, capture_output=True)

    # RSA: Wine's certificate check refuses an ECDSA signature whose r or s is shorter than the
    # curve's size (one signature in about 128), which failed a run's every fetch by chance.
    key = ["-newkey", "rsa:2048", "-nodes"]
    openssl("req", "-x509", *key, "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
            "-subj", "/CN=ORBEK fetch test authority",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    openssl("req", *key, "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1")
    with open(os.path.join(folder, "server.ext"), "w") as ext:
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                  "keyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n")
    openssl("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
            "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext")


LINES = None  # the file the request lines go to instead of standard output (host)


def say(line):
    if LINES:
        LINES.write(line + "\n")
        LINES.flush()
    else:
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


def listen(root, faults, cert, key):
    Handler.root = os.path.realpath(root)
    Handler.faults_file = faults
    server = Server(("127.0.0.1", 0), Handler)
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(cert, key)
    # Each connection's handshake on its own thread, not in the loop that accepts.
    server.socket = tls.wrap_socket(server.socket, server_side=True,
                                    do_handshake_on_connect=False)
    return server


def serve(root, faults, cert, key):
    server = listen(root, faults, cert, key)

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


def run_jobs(folder):
    """The commands a Windows program leaves in folder, run one by one until STOP."""
    while not STOP.is_set():
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".json"):
                continue
            job = os.path.join(folder, name)
            with open(job) as f:
                args = json.load(f)
            output = io.StringIO()
            status = 0
            try:
                with contextlib.redirect_stdout(output), contextlib.redirect_stderr(output):
                    main(args)
            except SystemExit as end:
                status = 1 if end.code else 0
                output.write(str(end.code or ""))
            except Exception as error:  # the job's failure is the program's to report
                status = 1
                output.write(f"{type(error).__name__}: {error}")
            done = job[:-len(".json")] + ".done"
            with open(done + ".new", "w") as f:
                json.dump({"status": status, "output": output.getvalue()}, f)
            os.remove(job)
            os.rename(done + ".new", done)
        time.sleep(0.02)


def host(command):
    global LINES
    work = tempfile.mkdtemp(prefix="orbek-release-host-")
    try:
        for folder in ("certs", "site", "jobs"):
            os.mkdir(os.path.join(work, folder))
        make_certs(os.path.join(work, "certs"))
        with open(os.path.join(work, "faults.json"), "w") as f:
            f.write("{}")
        LINES = open(os.path.join(work, "lines"), "w")
        server = listen(os.path.join(work, "site"), os.path.join(work, "faults.json"),
                        os.path.join(work, "certs", "server.pem"),
                        os.path.join(work, "certs", "server.key"))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        threading.Thread(target=run_jobs, args=(os.path.join(work, "jobs"),), daemon=True).start()
        env = dict(os.environ, ORBEK_RELEASE_HOST=f"{server.server_address[1]} {work}")
        status = subprocess.run(command, env=env).returncode
        STOP.set()
        server.shutdown()
        return status
    finally:
        STOP.set()
        shutil.rmtree(work, ignore_errors=True)


def main(args):
    if args[:1] == ["certs"] and len(args) == 2:
        make_certs(args[1])
    elif args[:1] == ["serve"] and len(args) == 5:
        serve(*args[1:])
    elif args[:1] == ["archive"] and len(args) == 4 and args[1] in ("zip", "tarxz"):
        make_archive(*args[1:])
    elif args[:1] == ["host"] and len(args) >= 2:
        sys.exit(host(args[1:]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
