#!/usr/bin/env python3
"""Writes the browser edition's static site from the page's files, the
engine's WebAssembly build, the pictures, the fonts and the program's icon.

Every file of the site is listed in the service worker under one version,
the hash of all their contents: a change to any file makes a new service
worker, which caches the new site whole before it serves any of it.
"""
import argparse
import hashlib
import json
import pathlib
import shutil

SOURCE = pathlib.Path(__file__).resolve().parent.parent
FONT_DIR = pathlib.Path("/usr/share/fonts/truetype/liberation2")
FONTS = ["LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
         "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf"]
PAGE_FILES = ["index.html", "kestrava.js", "accessible.js", "measures.js", "takeaway.js", "style.css", "measures.css"]
ENGINE_FILES = ["kestrava-engine.js", "kestrava-engine.wasm"]


def copy(source, site, name):
    target = site / name
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source, target)


def manifest():
    return json.dumps({
        "name": "Kestrava",
        "short_name": "Kestrava",
        "description": "L'électronique de puissance à l'écran : redresseurs, gradateurs, hacheurs, onduleurs",
        "lang": "fr",
        "start_url": "./index.html",
        "scope": "./",
        "display": "standalone",
        "background_color": "#C0C0C0",
        "theme_color": "#000080",
        "icons": [{"src": "kestrava.svg", "sizes": "any", "type": "image/svg+xml", "purpose": "any"}],
    }, ensure_ascii=False, indent=2) + "\n"


def service_worker(pages, files, version):
    template = (pages / "service-worker.js").read_text(encoding="utf-8")
    return (template.replace("@VERSION@", version)
            .replace("@FILES@", json.dumps(sorted(files), indent=2)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--engine", required=True, type=pathlib.Path, help="em++ build directory")
    parser.add_argument("--site", required=True, type=pathlib.Path, help="where the site goes")
    parser.add_argument("--pages", type=pathlib.Path, default=SOURCE / "web",
                        help="the page's files (default: web/ of the sources)")
    args = parser.parse_args()

    site = args.site
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name in PAGE_FILES:
        copy(args.pages / name, site, name)
    for name in ENGINE_FILES:
        copy(args.engine / name, site, name)
    for picture in sorted((SOURCE / "assets").glob("*.svg")):
        copy(picture, site, "pictures/" + picture.name)
    for font in FONTS:
        copy(FONT_DIR / font, site, "fonts/" + font)
    copy(SOURCE / "desktop" / "kestrava.svg", site, "kestrava.svg")
    (site / "manifest.webmanifest").write_text(manifest(), encoding="utf-8")

    files = sorted(str(p.relative_to(site)) for p in site.rglob("*") if p.is_file())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    version = digest.hexdigest()[:16]
    # "./" is the page itself, as the browser asks for it.
    (site / "service-worker.js").write_text(service_worker(args.pages, ["./"] + files, version), encoding="utf-8")
    (site / "version.txt").write_text(version + "\n", encoding="utf-8")
    total = sum(p.stat().st_size for p in site.rglob("*") if p.is_file())
    print(f"make-site: {len(files) + 2} files, {total} bytes, version {version} in {site}")


if __name__ == "__main__":
    main()
