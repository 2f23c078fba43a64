// Numbers as the user reads them: the shortest decimal form with the user's
// decimal separator. The face says where the separator comes from (its
// locale), once at start; until then it is the point.
#pragma once

#include <functional>
#include <string>

void setDecimalSeparatorSource(std::function<std::string()> source);
std::string decimalSeparator();
std::string userNumber(double value);
