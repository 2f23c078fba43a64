#!/bin/sh
# check-licence.sh SOURCE_DIR
# The source tree carries its licence: COPYING is the GNU GPL version 3 (the
# very text Debian ships, where the machine has it), and packaging/copyright
# is machine-readable and puts the program under GPL-3+ and its AppStream
# metadata under CC0-1.0.
set -eu
source=$(cd "$1" && pwd)
status=0

copying="$source/COPYING"
if [ ! -f "$copying" ]; then
    echo "FAIL: no COPYING"
    status=1
elif [ -f /usr/share/common-licenses/GPL-3 ]; then
    cmp -s "$copying" /usr/share/common-licenses/GPL-3 ||
        { echo "FAIL: COPYING differs from /usr/share/common-licenses/GPL-3"; status=1; }
else
    { head -n 2 "$copying" | grep -q 'GNU GENERAL PUBLIC LICENSE' &&
        head -n 2 "$copying" | grep -q 'Version 3, 29 June 2007'; } ||
        { echo "FAIL: COPYING is not the GNU GPL version 3"; status=1; }
fi

python3 "$source/tests/scripts/check-copyright.py" "$source/packaging/copyright" --source "$source" \
    src/app/main.cpp=GPL-3+ \
    tools/kestrava-export/main.cpp=GPL-3+ \
    desktop/kestrava.svg=GPL-3+ \
    desktop/io.github.kestrava.Kestrava.metainfo.xml.in=CC0-1.0 || status=1

exit $status
