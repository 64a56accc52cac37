#!/usr/bin/env python3
"""Ships the sample and plays it: packs both versions, makes the upgrade, starts the servers and runs version 1."""

import argparse
import shutil
import signal
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
from server import GameServer, UpgradeServer

SAMPLE = Path(__file__).resolve().parent


def say(news):
    print("==", news, flush=True)


def ship(orvik, folder, local_settings):
    """Version 2 is the game with the files of version-2/ laid over it."""
    for source, app in (("game", "meadow"), ("version-2", "meadow-2")):
        shutil.copytree(SAMPLE / source, folder / "game", dirs_exist_ok=True)
        (folder / "game/vdsettings.ini").write_text(local_settings)
        subprocess.run([orvik, "pack", "game", app], cwd=folder, check=True)
    subprocess.run([orvik, "diff", "meadow", "meadow-2", "upgrades"], cwd=folder, check=True)
    shutil.copy(folder / "meadow/base.zip", folder / "upgrades")


def start(command, **details):
    """The game ends with this program, however that ends."""
    game = subprocess.Popen(["setpriv", "--pdeathsig", "KILL", *command], **details)
    for number in (signal.SIGINT, signal.SIGTERM):
        signal.signal(number, lambda *_: game.terminate())
    return game


def tour(command, folder, upgrades):
    game = start([*command, "--headless", "--step", "0.0333333333333", "--input", "/dev/stdin"],
                 cwd=folder, stdin=subprocess.PIPE)
    # No script runs during the installation, so there is no line that the tour's first picture could wait for.
    while game.poll() is None and not upgrades.is_well_under_way.wait(0.1):
        pass
    game.communicate((SAMPLE / "tour.txt").read_bytes())
    say(f"The pictures are in {folder / 'pictures'}")
    return game.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__, epilog="Other options go to `orvik play`.")
    parser.add_argument("orvik", type=Path, help="the program")
    parser.add_argument("folder", type=Path, help="a new one, for the applications, the home folder and the pictures")
    parser.add_argument("--tour", action="store_true", help="play tour.txt, headless")
    parser.add_argument("--console", action="store_true", help="open the developer console from the start")
    options, others = parser.parse_known_args()
    orvik, folder = options.orvik.resolve(), options.folder.resolve()
    if folder.exists():
        parser.error(f"{folder} is there already")
    if options.tour and any(option.startswith("--size") for option in others):
        parser.error("the tour's touches are made for the default size")

    upgrades, meadow = UpgradeServer(folder / "upgrades"), GameServer()
    say(f"Serving upgrades on port {upgrades.port} and the game on port {meadow.port}")
    say(f"Packing versions 1 and 2 into {folder}")
    ship(orvik, folder, f"[NETWORK]\nURL_ASSET_UPGRADE=http://127.0.0.1:{upgrades.port}/\nGAME_PORT={meadow.port}\n"
                        f"[DEBUG]\nCONSOLE={options.console:d}\n")
    say("Playing version 1, which installs and then upgrades itself")
    command = [orvik, "play", folder / "meadow", "--home", folder / "home", *others]
    return tour(command, folder, upgrades) if options.tour else start(command).wait()


if __name__ == "__main__":
    try:
        sys.exit(main())
    except subprocess.CalledProcessError as failure:
        sys.exit(failure.returncode)
    except KeyboardInterrupt:
        sys.exit(130)
