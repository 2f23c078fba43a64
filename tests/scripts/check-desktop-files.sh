#!/bin/sh
# check-desktop-files.sh DESKTOP_FILE METAINFO VERSION
# The desktop entry passes desktop-file-validate, the metainfo passes
# appstreamcli's strict validation (no network here: its addresses are not
# fetched) and carries the program's version and both licences: CC0-1.0 for
# the metadata itself, GPL-3.0-or-later for the program.
set -eu
desktop=$1
metainfo=$2
version=$3

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done

status=0
echo "desktop-file-validate $desktop"
if ! desktop-file-validate "$desktop"; then
    echo "FAIL: desktop-file-validate"
    status=1
fi
echo "appstreamcli validate --strict --no-net $metainfo"
if ! appstreamcli validate --strict --no-net "$metainfo"; then
    echo "FAIL: appstreamcli validate --strict"
    status=1
fi
if ! grep -q "<release version=\"$version\"" "$metainfo"; then
    echo "FAIL: the metainfo has no release $version"
    status=1
fi
for licence in "<metadata_license>CC0-1.0</metadata_license>" \
    "<project_license>GPL-3.0-or-later</project_license>"; do
    if ! grep -qF "$licence" "$metainfo"; then
        echo "FAIL: the metainfo lacks $licence"
        status=1
    fi
done
exit $status
