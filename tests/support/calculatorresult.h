// The number a study's calculator gives, for the tests that hold it against
// the measurements: the study opened by its menu item on a recording face,
// Calcul pressed and answered.
#pragma once

#include <string>
#include <vector>

// The calculator's result (the number on the last line of its message) for
// the answers typed; stops the test when there is no single result.
double calculatorResult(const std::string &item, const std::vector<std::string> &answers);
