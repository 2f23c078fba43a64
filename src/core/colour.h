/*
 * Defines Rgb, a colour of three 8-bit channels that compares member by member, and Palette, the
 * named constant colours that the drawing routines and layout rows pass to Canvas and to controls.
 */
#pragma once

#include <cstdint>

// An RGB colour of the program's palette.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace Palette {
inline constexpr Rgb Axis{128, 128, 128};
inline constexpr Rgb Navy{0, 0, 128};
inline constexpr Rgb Green{0, 128, 0};
inline constexpr Rgb Maroon{128, 0, 0};
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Teal{0, 128, 128};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Grey{192, 192, 192};
inline constexpr Rgb LightGrey{224, 224, 224};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Purple{128, 0, 128};
} // namespace Palette
