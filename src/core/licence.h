// The program's copyright and licence, as `kestrava --version` and
// `kestrava-export --version` print them below their first line. The wording
// is the GNU programs' own, so that help2man puts it in the manual pages'
// COPYRIGHT section; the full text is COPYING, and /usr/share/doc/kestrava/
// copyright in the package.
#pragma once

inline constexpr const char *KestravaLicenceNotice =
    "Copyright (C) 2026 Équipe Kestrava\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
