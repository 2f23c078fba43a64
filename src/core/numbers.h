#pragma once

#include <string>
#include <string_view>

// Reads a number the way the value dialog does: blanks, tabs and line feeds
// are ignored wherever they stand; then an optional sign, digits with at most
// one '.', and an optional exponent (E or e, optional sign, digits); reading
// stops at the first other character. No number at the start reads as 0.
// "&H1F" and "&O17" read as hexadecimal and octal whole numbers.
// A number too large for a double reads as plus or minus infinity, which every
// range check of the program rejects; one too small reads as 0.
double readNumber(std::string_view text);

// A number as the program shows it: the shortest decimal form (at most 15
// significant digits), no trailing zeros, with the given decimal separator.
std::string formatNumber(double value, std::string_view decimalSeparator = ".");
