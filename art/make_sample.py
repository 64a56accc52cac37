#!/usr/bin/env python3
"""Makes the sample's pictures, models, map and sounds. Its screens, scene, effect and scripts are written by hand."""

from sample import figures, icons, meadow, sounds, start_picture

if __name__ == "__main__":
    for part in (figures, icons, meadow, sounds, start_picture):
        part.make()
