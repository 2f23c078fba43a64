// Where the rectifier windows draw their oscillograms: a band from x = 300 to
// 620 with three axes, the supply voltages on the first, the voltage Ud on
// the second and the output voltage Uc on the third.
#pragma once

namespace OscillogramBand {
inline constexpr double Left = 300;
inline constexpr double Right = 620;
inline constexpr double SupplyAxis = 80;
inline constexpr double UdAxis = 190;
inline constexpr double UcAxis = 300;
} // namespace OscillogramBand
