#!/usr/bin/env python3
"""The sample's two servers, on loopback: the game's, which speaks docs/protocol.md, and a web server for upgrades.

    sample/server.py FOLDER     serves the upgrades in FOLDER on port 8000, and the game on port 8001
"""

import http.server
import io
import itertools
import random
import re
import socketserver
import struct
import sys
import threading
import time
from dataclasses import dataclass
from pathlib import Path
from urllib.parse import urlsplit

HEAD = struct.Struct(">4sIhII")
MARK = b"\xC0\x07\x43\x45"
LARGEST_BODY = 4096
# The tag of a number that needs more than its own byte: the largest number that it is written for, and its form.
NUMBER_FORMS = {0x7A: (127, ">b"), 0x7B: (32766, ">h"), 0x7C: (2147483646, ">i"), 0x7D: (2**63 - 1, ">q")}

LOGIN, ENTER, LEAVE, WALK, ATTACK, SAY = range(1, 7)

WIDTH, DEPTH = 40, 60
START = (19, 22)
VILLAGERS = {("Mira", "rose"): [(16, 23), (19, 26), (18, 28), (16, 20)],
             ("Tobin", "violet"): [(25, 28), (27, 29), (21, 28), (29, 29)],
             ("Wren", "sky"): [(12, 28), (7, 31), (14, 30), (18, 38)]}
SLIMES = {"Blip": (23, 22), "Plop": (28, 24), "Gloop": (27, 19)}
# The client shows "#512" as a link to that item, and ":3" as a picture.
REPLIES = ["#512 is my favourite in your bag :3", "Will you swap your #77 for a cake? :D", "The ducks think so too :)"]


def encode(field):
    if isinstance(field, str):
        return encode(len(field.encode())) + field.encode()
    if field <= 121:
        return bytes([field])
    return next(bytes([tag]) + struct.pack(form, field) for tag, (most, form) in NUMBER_FORMS.items() if field <= most)


def packet(kind, *fields, correlation=0):
    body = b"".join(map(encode, fields))
    return HEAD.pack(MARK, kind, 0, correlation, len(body)) + body


class Body(io.BytesIO):
    def number(self):
        tag = self._take(">B")
        return self._take(NUMBER_FORMS[tag][1]) if tag in NUMBER_FORMS else tag

    def text(self):
        return self.read(self.number()).decode(errors="replace")

    def _take(self, form):
        return struct.unpack(form, self.read(struct.calcsize(form)))[0]


@dataclass
class Actor:
    id: int
    name: str
    look: str
    cell: tuple
    health: int = 100

    def introduction(self):
        return packet(ENTER, self.id, self.name, self.look, *self.cell, self.health)


class Meadow:
    """The game's rules. Unlike a real game's, they trust players on where they walk and what they reach.

    Callers hold `lock`.
    """

    def __init__(self):
        self.lock = threading.Lock()
        self._ids = itertools.count(120)
        self._replies = itertools.cycle(REPLIES)
        self._actors = {}
        self._senders = {}
        self._strolls = [(self._enter(*who, cells[0]), cells) for who, cells in VILLAGERS.items()]
        for name, cell in SLIMES.items():
            self._enter(name, "slime", cell)

    def log_in(self, name, send, correlation):
        player = self._enter(re.sub("[<>{}]", "", name)[:12], "teal", START)
        self._senders[player.id] = send
        send(b"".join(actor.introduction() for actor in self._actors.values()) +
             packet(LOGIN, player.id, correlation=correlation) +
             packet(SAY, "Mira", f"Welcome, {player.name} :) Tap the grass to walk.") +
             packet(SAY, "Tobin", "Slimes by the mill again! Got a sword? :*"))
        return player

    def leave(self, actor):
        del self._actors[actor.id]
        self._senders.pop(actor.id, None)
        self._tell_all(packet(LEAVE, actor.id))

    def walk(self, actor, x, y):
        if 0 <= x < WIDTH and 0 <= y < DEPTH:
            actor.cell = (x, y)
            self._tell_all(packet(WALK, actor.id, x, y), but=actor.id)

    def attack(self, player, target_id):
        slime = self._actors.get(target_id)
        if not slime or slime.look != "slime" or slime.health == 0:
            return
        damage = random.randint(34, 45)
        slime.health = max(0, slime.health - damage)
        self._tell_all(packet(ATTACK, player.id, slime.id, damage, slime.health))
        if slime.health == 0:
            self.after(1, self.leave, slime)
            self.after(8, self._enter, slime.name, slime.look, slime.cell)

    def say(self, player, words):
        self._tell_all(packet(SAY, player.name, words[:60]) + packet(SAY, "Mira", next(self._replies)))

    def stroll(self):
        villager, cells = random.choice(self._strolls)
        self.walk(villager, *random.choice(cells))
        self.after(1.5, self.stroll)

    def after(self, seconds, action, *arguments):
        def run():
            with self.lock:
                action(*arguments)

        timer = threading.Timer(seconds, run)
        timer.daemon = True
        timer.start()

    def _enter(self, name, look, cell):
        actor = Actor(next(self._ids), name, look, cell)
        self._actors[actor.id] = actor
        self._tell_all(actor.introduction())
        return actor

    def _tell_all(self, data, but=None):
        for player_id, send in self._senders.items():
            if player_id != but:
                send(data)


class Player(socketserver.StreamRequestHandler):
    """One connection. It ends at the first thing that is no packet."""

    disable_nagle_algorithm = True

    def handle(self):
        meadow, self.actor = self.server.meadow, None
        try:
            while True:
                mark, kind, _, correlation, size = HEAD.unpack(self.rfile.read(HEAD.size))
                if mark != MARK or size > LARGEST_BODY:
                    break
                body = Body(self.rfile.read(size))
                with meadow.lock:
                    self.obey(meadow, kind, body, correlation)
        except (OSError, struct.error):
            pass
        if self.actor:
            with meadow.lock:
                meadow.leave(self.actor)

    def obey(self, meadow, kind, body, correlation):
        if not self.actor:
            if kind == LOGIN:
                self.actor = meadow.log_in(body.text(), self.send, correlation)
        elif kind == WALK:
            meadow.walk(self.actor, body.number(), body.number())
        elif kind == ATTACK:
            meadow.attack(self.actor, body.number())
        elif kind == SAY:
            meadow.say(self.actor, body.text())

    def send(self, data):
        try:
            self.wfile.write(data)
        except OSError:
            pass  # Its own thread sees the connection end.


class Download(http.server.BaseHTTPRequestHandler):
    """Gives a file of the folder, or the rest of it from `Range: bytes=N-`."""

    PIECE = 16384

    def do_GET(self):
        file = self.server.folder / Path(urlsplit(self.path).path).name
        if not file.is_file():
            return self.send_error(404)
        data = file.read_bytes()
        wanted = re.fullmatch(r"bytes=(\d+)-", self.headers.get("Range", ""))
        start = int(wanted[1]) if wanted else 0
        if wanted and start >= len(data):
            return self.send_error(416)
        self.send_response(206 if wanted else 200)
        if wanted:
            self.send_header("Content-Range", f"bytes {start}-{len(data) - 1}/{len(data)}")
        self.send_header("Content-Length", len(data) - start)
        self.end_headers()
        try:
            self.trickle(data[start:])
        except ConnectionError:
            pass  # The player has quit, and will ask for the rest.

    def trickle(self, data):
        """As slowly as a phone's network, so that there is a progress bar to see."""
        for at in range(0, len(data), self.PIECE):
            self.wfile.write(data[at:at + self.PIECE])
            if at > len(data) * 0.6:
                self.server.is_well_under_way.set()
            time.sleep(0.03)

    def log_message(self, *_):
        pass


class Server(socketserver.ThreadingTCPServer):
    """Serves from its own threads until the program ends. Port 0 lets the system pick one."""

    allow_reuse_address = daemon_threads = True

    def __init__(self, port, handler):
        super().__init__(("127.0.0.1", port), handler)
        self.port = self.server_address[1]
        threading.Thread(target=self.serve_forever, daemon=True).start()


class GameServer(Server):
    def __init__(self, port=0):
        self.meadow = Meadow()
        self.meadow.after(1, self.meadow.stroll)
        super().__init__(port, Player)


class UpgradeServer(Server):
    def __init__(self, folder, port=0):
        self.folder = Path(folder)
        self.is_well_under_way = threading.Event()
        super().__init__(port, Download)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    upgrades, game = UpgradeServer(sys.argv[1], 8000), GameServer(8001)
    print(f"Serving upgrades on port {upgrades.port} and the game on port {game.port}", flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        pass
