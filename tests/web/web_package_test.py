#!/usr/bin/env python3
"""The browser edition's Debian package (scripts/build-web-deb): built into a
temporary directory, it is architecture-independent, named for the program's
version, and holds exactly the site's files, unchanged, under
/usr/share/kestrava-web, with the copyright notice.

Says why and skips (exit status 77) when the site is not built or dpkg-deb
is missing.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

SOURCE = pathlib.Path(__file__).resolve().parent.parent.parent
SITE = pathlib.Path(os.environ.get("KESTRAVA_WEB_SITE", SOURCE / "build-web" / "site")).resolve()
SKIP = 77


def main():
    if not (SITE / "index.html").is_file():
        print(f"SKIP: the browser edition is not built in {SITE} (scripts/build-web)")
        return SKIP
    if not shutil.which("dpkg-deb"):
        print("SKIP: dpkg-deb is missing")
        return SKIP
    version = re.search(r"^project\(Kestrava VERSION ([0-9.]+)", (SOURCE / "CMakeLists.txt").read_text(),
                        re.M).group(1)
    with tempfile.TemporaryDirectory() as work:
        env = dict(os.environ, KESTRAVA_WEB_SITE=str(SITE))
        built = subprocess.run([str(SOURCE / "scripts" / "build-web-deb"), work], env=env, check=True,
                               capture_output=True, text=True).stdout.strip()
        package = pathlib.Path(work) / f"kestrava-web_{version}_all.deb"
        assert pathlib.Path(built) == package, f"wrote {built}, not {package}"
        fields = {}
        for name in ("Package", "Version", "Architecture"):
            fields[name] = subprocess.run(["dpkg-deb", "--field", str(package), name], check=True,
                                          capture_output=True, text=True).stdout.strip()
        assert fields == {"Package": "kestrava-web", "Version": version, "Architecture": "all"}, fields
        unpacked = pathlib.Path(work) / "root"
        subprocess.run(["dpkg-deb", "--extract", str(package), str(unpacked)], check=True)
        installed = unpacked / "usr" / "share" / "kestrava-web"
        site_files = sorted(str(p.relative_to(SITE)) for p in SITE.rglob("*") if p.is_file())
        package_files = sorted(str(p.relative_to(installed)) for p in installed.rglob("*") if p.is_file())
        assert package_files == site_files, set(package_files) ^ set(site_files)
        for name in site_files:
            assert (installed / name).read_bytes() == (SITE / name).read_bytes(), f"{name} differs from the site's"
        assert (unpacked / "usr" / "share" / "doc" / "kestrava-web" / "copyright").is_file()
    print(f"kestrava-web_{version}_all.deb: {len(site_files)} files of the site, architecture all")
    return 0


if __name__ == "__main__":
    sys.exit(main())
