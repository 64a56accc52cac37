#!/usr/bin/env python3
"""The sample, shipped and served for the soak.

    bench/game/soak/soak.py ORVIK FOLDER

packs both versions of the sample with soak.lua among its scripts, serves the upgrade and the game on loopback, prints
"ready" and serves until it is ended. The game's clocks run faster than the wall's, so that a slime comes back between
two rounds; a player who says "bye for now" has the connection dropped.
"""

import shutil
import socket
import sys
import threading
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[2] / "sample"))
from play import ship  # noqa: E402
from server import SAY, Meadow, Player, Server, UpgradeServer  # noqa: E402

# Wall seconds for a second of the server's clocks.
PACE = 0.05
DROP = b"bye for now"


class QuickMeadow(Meadow):
    def after(self, seconds, action, *arguments):
        super().after(seconds * PACE, action, *arguments)


class DroppedPlayer(Player):
    def obey(self, meadow, kind, body, correlation):
        if self.actor and kind == SAY and body.getvalue().endswith(DROP):
            self.request.shutdown(socket.SHUT_RDWR)
        else:
            super().obey(meadow, kind, body, correlation)


class SoakServer(Server):
    def __init__(self):
        self.meadow = QuickMeadow()
        self.meadow.after(1, self.meadow.stroll)
        super().__init__(0, DroppedPlayer)


def main():
    orvik, folder = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    upgrades, meadow = UpgradeServer(folder / "upgrades"), SoakServer()
    (folder / "game/Runtimes/Lua/works").mkdir(parents=True)
    shutil.copy(HERE / "soak.lua", folder / "game/Runtimes/Lua/works")
    ship(orvik, folder, f"[NETWORK]\nURL_ASSET_UPGRADE=http://127.0.0.1:{upgrades.port}/\nGAME_PORT={meadow.port}\n")
    print("ready", flush=True)
    threading.Event().wait()


if __name__ == "__main__":
    main()
