#!/bin/sh
# check-package.sh BUILD_DIR SOURCE_DIR VERSION APP_ID
# Builds the Debian package with CPack into a temporary directory, checks what
# it holds (files, manual pages, metainfo, desktop entry, dependencies, the
# programs' versions and licence, manual pages that man reads without a
# warning, the machine-readable copyright file) and runs
# lintian on it. The package is unpacked with dpkg-deb, never installed.
set -eu
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
version=$3
appid=$4

for tool in cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kestrava-package.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The package, from this build.
if ! (cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack -G DEB"
    exit 1
fi
arch=$(dpkg --print-architecture)
deb="$work/out/kestrava_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
    ls "$work/out"
    echo "FAIL: no $(basename "$deb")"
    exit 1
fi
echo "built $(basename "$deb")"

# Its control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kestrava ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
echo "Depends: $depends"
# dpkg-shlibdeps names the libraries the programs link, with their versions.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6; do
    echo ", $depends" | grep -Fq ", $library (>= " || fail "Depends lacks $library (>= ...)"
done

# Its files.
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/files"
for path in \
    /usr/bin/kestrava \
    /usr/bin/kestrava-export \
    "/usr/share/applications/$appid.desktop" \
    "/usr/share/icons/hicolor/scalable/apps/$appid.svg" \
    "/usr/share/metainfo/$appid.metainfo.xml" \
    /usr/share/man/man1/kestrava.1.gz \
    /usr/share/man/man1/kestrava-export.1.gz \
    /usr/share/doc/kestrava/copyright \
    /usr/share/doc/kestrava/changelog.gz; do
    grep -qx "$path" "$work/files" || fail "the package lacks $path"
done
if grep -v '^/usr/' "$work/files" | grep -qv '^/$'; then
    fail "files outside /usr: $(grep -v '^/usr/' "$work/files" | grep -v '^/$' | tr '\n' ' ')"
fi

root="$work/root"
dpkg-deb -x "$deb" "$root"

# The programs answer --version with the package's version, then their
# copyright and licence, without a display.
for program in kestrava kestrava-export; do
    answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$root/usr/bin/$program" --version 2>&1) ||
        fail "$program --version failed: $answer"
    first=$(echo "$answer" | head -n 1)
    [ "$first" = "$program $version" ] || fail "$program --version says '$first' first"
    echo "$answer" | grep -q '^Copyright (C) [0-9]' || fail "$program --version has no copyright line"
    echo "$answer" | grep -q '^License GPL-3.0-or-later: GNU GPL version 3 or later' ||
        fail "$program --version does not name the GPL-3.0-or-later"
done

# Manual pages: written by help2man from the programs' help, for this version.
for program in kestrava kestrava-export; do
    page="$root/usr/share/man/man1/$program.1.gz"
    [ -f "$page" ] || continue
    text=$(gzip -dc "$page")
    upper=$(echo "$program" | tr '[:lower:]' '[:upper:]')
    echo "$text" | grep -q "^\.TH $upper \"1\" .*\"Kestrava $version\"" || fail "$program(1): no .TH line for version $version"
    echo "$text" | grep -q "^$program \\\\- " || fail "$program(1): no NAME line"
    for option in --help --version; do
        echo "$text" | grep -q -- "$(echo "$option" | sed 's/-/\\\\-/g')" || fail "$program(1) does not document $option"
    done
done
gzip -dc "$root/usr/share/man/man1/kestrava-export.1.gz" | grep -q -- '\\-\\-menu' ||
    fail "kestrava-export(1) does not document --menu"
# Both pages carry the copyright and licence of --version, and where the
# licence's full text is.
for program in kestrava kestrava-export; do
    page="$root/usr/share/man/man1/$program.1.gz"
    [ -f "$page" ] || continue
    text=$(gzip -dc "$page" | sed -n '/^\.SH COPYRIGHT/,/^\.SH /p')
    [ -n "$text" ] || fail "$program(1) has no COPYRIGHT section"
    # The year and holder as --version writes them, accents and all.
    holder=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$root/usr/bin/$program" --version |
        sed -n 's/^Copyright (C) //p')
    echo "$text" | grep -qxF "Copyright \\(co $holder" || fail "$program(1) does not say 'Copyright $holder'"
    echo "$text" | grep -q 'GPL\\-3.0\\-or\\-later' || fail "$program(1) does not name the GPL-3.0-or-later"
    echo "$text" | grep -q 'common\\-licenses/GPL\\-3' || fail "$program(1) does not say where the GPL's text is"
done

# The copyright file: machine-readable, the programs under GPL-3+ and the
# AppStream metadata under CC0-1.0.
python3 "$source/tests/scripts/check-copyright.py" "$root/usr/share/doc/kestrava/copyright" \
    src/app/main.cpp=GPL-3+ tools/kestrava-export/main.cpp=GPL-3+ \
    "desktop/$appid.metainfo.xml.in=CC0-1.0" || fail "the copyright file"

# Both pages read cleanly: neither troff nor the man macros warn about
# anything (a line that cannot be adjusted, a bad request...) at the width
# man uses when it writes to no terminal.
for program in kestrava kestrava-export; do
    page="$root/usr/share/man/man1/$program.1.gz"
    [ -f "$page" ] || continue
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man -l $program.1.gz failed"
    [ -z "$warnings" ] || fail "$program(1) gives warnings: $warnings"
done

# Desktop entry and metainfo as installed.
desktop-file-validate "$root/usr/share/applications/$appid.desktop" || fail "desktop-file-validate"
metainfo="$root/usr/share/metainfo/$appid.metainfo.xml"
appstreamcli validate --strict --no-net "$metainfo" || fail "appstreamcli validate --strict"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q "<metadata_license>CC0-1.0</metadata_license>" "$metainfo" || fail "the metainfo's own licence is not CC0-1.0"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
    fail "the metainfo does not give the program's licence as GPL-3.0-or-later"
grep -q "<launchable type=\"desktop-id\">$appid.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $appid.desktop"
grep -q "^Icon=$appid\$" "$root/usr/share/applications/$appid.desktop" || fail "the desktop entry's icon is not $appid"
head -c 512 "$root/usr/share/icons/hicolor/scalable/apps/$appid.svg" | grep -q '<svg' || fail "the icon is not an SVG picture"

# lintian: errors and warnings fail, but for the accepted findings listed,
# with their reasons, in packaging/lintian-accepted and the README.
echo "lintian $(basename "$deb")"
if ! lintian --fail-on error,warning --display-info \
        --suppress-tags-from-file "$source/packaging/lintian-accepted" "$deb" >"$work/lintian.log" 2>&1; then
    fail "lintian"
fi
grep -v '^running with root privileges' "$work/lintian.log" || true

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the package holds what it should and passes lintian"
