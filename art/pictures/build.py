"""Makes every picture of the game. A picture is rendered only when its drawing has changed."""

import argparse
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import backgrounds
import badges
import boards
import emotions
import flags
import icons
import pieces
import widgets

# Slowest first, so that no core is left alone with a board at the end.
MODULES = (boards, backgrounds, pieces, emotions, icons, badges, flags, widgets)

# What the tool is asked for, by file suffix. A ".png" needs no tool and a ".plist" no rendering.
TOOL_FORMATS = {".jpg": "jpeg", ".ccz": "pack"}


def is_current(target, source, text, tool):
    if not (target.exists() and source.exists() and source.read_text("utf-8") == text):
        return False
    # The tool holds the pack key, so a new tool may mean a new key.
    return target.suffix != ".ccz" or target.stat().st_mtime >= tool.stat().st_mtime


def render(text, target, options):
    def rasterise(png):
        subprocess.run([options.renderer, "--output", png], input=text.encode(), check=True)

    if target.suffix == ".plist":
        target.write_text(text, "utf-8")
    elif target.suffix == ".png":
        rasterise(target)
    else:
        png = options.work / f"{target.relative_to(options.output)}.png"
        rasterise(png)
        subprocess.run([options.tool, TOOL_FORMATS[target.suffix], png, target], check=True)
        png.unlink()


def make(name, text, options):
    target = options.output / name
    source = options.work / f"{name}.source"
    if is_current(target, source, text, options.tool):
        return
    for path in (target, source):
        path.parent.mkdir(parents=True, exist_ok=True)
    # The source is written last: an interrupted build must not leave a half-made file that looks current.
    source.unlink(missing_ok=True)
    render(text, target, options)
    source.write_text(text, "utf-8")


def write_stamp(names, options):
    """Names the pictures as the stamp's inputs, so that the build notices when one has been deleted."""
    stamp = options.work / "stamp"
    paths = [str(path).replace(" ", "\\ ") for path in (stamp, *(options.output / name for name in names))]
    stamp.with_suffix(".d").write_text(f"{paths[0]}: {' '.join(paths[1:])}\n", "utf-8")
    stamp.touch()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", type=Path, required=True, help="the game's resource folder")
    parser.add_argument("--work", type=Path, required=True, help="where the last drawings are remembered")
    parser.add_argument("--renderer", required=True, help="rsvg-convert")
    parser.add_argument("--tool", type=Path, required=True, help="zelvane-art-tool")
    options = parser.parse_args()

    files = dict(file for module in MODULES for file in module.files())
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        jobs = {name: pool.submit(make, name, text, options) for name, text in files.items()}
    for name, job in jobs.items():
        if job.exception():
            sys.exit(f"{name}: {job.exception()}")
    write_stamp(files, options)


if __name__ == "__main__":
    main()
