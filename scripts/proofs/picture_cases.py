#!/usr/bin/env python3
"""Picture names that come from the player's files, under the real game in its window (drawn
off screen): the gallery preference, the cooking queue save and the counter save name
  - a pipe outside the pictures ("../../…/fifo"): the game must not hang in the image loader;
  - a bright magenta PNG outside the pictures: it must never be shown;
  - one of the game's own pictures replaced by a 16384 × 16384 PNG: it must be refused before
    it is decoded, so the game's memory stays bounded.
Each run must end on its own within its time, its screenshot must hold no magenta, and its
peak memory must stay under a bound.
    scripts/proofs/picture_cases.py [--build DIR] [--memory-mb N]
"""
import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import common

MAGENTA = (255, 0, 255)


def png(width, height, rgb):
    """A PNG of one colour, written row by row (a huge one stays small on the disk)."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    pack = zlib.compressobj(9)
    row = b"\0" + bytes(rgb) * width
    data = b"".join(pack.compress(row) for _ in range(height)) + pack.flush()
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) +
            chunk(b"IEND", b""))


def magenta_pixels(shot):
    """How many pixels of the screenshot are bright magenta."""
    r = subprocess.run([sys.executable, "-c", f"""
import zlib, struct
data = open({shot!r}, 'rb').read()
w, h, depth, kind = struct.unpack('>IIBB', data[16:26])
at, idat = 8, b''
while at < len(data):
    n, = struct.unpack('>I', data[at:at + 4]); t = data[at + 4:at + 8]
    if t == b'IDAT': idat += data[at + 8:at + 8 + n]
    at += 12 + n
raw = zlib.decompress(idat); bpp = 4 if kind == 6 else 3; stride = w * bpp
prev = bytearray(stride); count = 0; at = 0
for y in range(h):
    f = raw[at]; line = bytearray(raw[at + 1:at + 1 + stride]); at += 1 + stride
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0; b = prev[i]; c = prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    for x in range(0, stride, bpp * 4):
        if line[x] > 240 and line[x + 1] < 20 and line[x + 2] > 240: count += 1
    prev = line
print(count)
"""], capture_output=True, text=True)
    return int(r.stdout.strip() or -1)


def run_windowed(game, data, res, shot, timeout):
    """Runs the café in an offscreen window; returns (status or None on a hang, output,
    peak memory in MB)."""
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", MARUBEL_RES=res)
    script = f"wait 3\nscreenshot {shot}\nwait 1\nquit\n"
    proc = subprocess.Popen([game, "--data-dir", data, "--scene", "Level1", "--script", "-",
                             "--screen", "1080x1920"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
    proc.stdin.write(script.encode())
    proc.stdin.close()
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
        if pid:
            out = proc.stdout.read().decode(errors="replace")
            return os.waitstatus_to_exitcode(status), out, usage.ru_maxrss / 1024
        time.sleep(0.05)
    proc.kill()
    _, _, usage = os.wait4(proc.pid, 0)
    return None, proc.stdout.read().decode(errors="replace"), usage.ru_maxrss / 1024


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(common.ROOT, "build", "test"))
    ap.add_argument("--memory-mb", type=float, default=1024)
    ap.add_argument("--timeout", type=float, default=120)
    args = ap.parse_args()
    game, _ = common.binaries(args.build)
    vectors = os.path.join(common.ROOT, "tests", "data", "nrbf")
    work = tempfile.mkdtemp(prefix="marubel-picture-cases-")
    outside = os.path.join(work, "outside")
    os.makedirs(outside)
    os.mkfifo(os.path.join(outside, "fifo.png"))
    with open(os.path.join(outside, "magenta.png"), "wb") as f:
        f.write(png(512, 512, MAGENTA))
    # The resources, with the coin's picture a huge one; the "../../xy" of the saves below
    # (res/pictures/../../xy.png) is a magenta picture beside them.
    res = os.path.join(work, "res")
    shutil.copytree(os.environ["MARUBEL_RES"], res)
    with open(os.path.join(res, "pictures", "coin.png"), "wb") as f:
        f.write(png(16384, 16384, (250, 200, 40)))
    shutil.copy(os.path.join(outside, "magenta.png"), os.path.join(work, "xy.png"))
    climb = "../" * 12 + outside.lstrip("/")
    cases = {
        "gallery preference naming a pipe": ({"gallery": climb + "/fifo"}, {}),
        "gallery preference naming an outside picture": ({"gallery": climb + "/magenta"}, {}),
        "gallery preference naming a huge picture": ({"gallery": "coin"}, {}),
        "cooking queue save naming an outside picture": ({}, {"foodqueuesave.save":
                                                              "SaveQueueFood_three.bin"}),
        "counter save naming an outside picture": ({}, {"foodsave.save": "SaveFood_typical.bin"}),
    }
    failures, peak = [], 0
    for name, (prefs, saves) in cases.items():
        data = os.path.join(work, "data")
        shutil.rmtree(data, ignore_errors=True)
        os.makedirs(os.path.join(data, "prefs"))
        os.makedirs(os.path.join(data, "saves"))
        with open(os.path.join(data, "prefs", "preferences.json"), "w") as f:
            json.dump({k: {"t": "s", "v": v} for k, v in prefs.items()}, f)
        for file, vector in saves.items():
            with open(os.path.join(vectors, vector), "rb") as f:
                bytes_ = f.read().replace(b"espresso", b"../../xy")
            with open(os.path.join(data, "saves", file), "wb") as f:
                f.write(bytes_)
        shot = os.path.join(work, "shot.png")
        if os.path.exists(shot):
            os.remove(shot)
        status, out, mb = run_windowed(game, data, res, shot, args.timeout)
        peak = max(peak, mb)
        problems = []
        if status is None:
            problems.append(f"hung for {args.timeout:.0f} s")
        elif status != 0:
            problems.append(f"exit status {status}: {out[-300:]}")
        elif not os.path.exists(shot):
            problems.append("no screenshot")
        else:
            seen = magenta_pixels(shot)
            if seen != 0:
                problems.append(f"{seen} magenta pixels: the outside picture was shown")
        if mb > args.memory_mb:
            problems.append(f"peak memory {mb:.0f} MB, over {args.memory_mb:.0f} MB")
        print(f"{name}: {'ok' if not problems else '; '.join(problems)} ({mb:.0f} MB)",
              flush=True)
        if problems:
            failures.append(name)
    print(f"Picture cases: {len(cases)} cases, peak memory {peak:.0f} MB, {len(failures)} failed")
    shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
