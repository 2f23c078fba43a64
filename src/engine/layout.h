// A window's layout as data: every control with its name, kind, parent,
// geometry, texts, font, colours, alignment, first visibility and picture.
//
// The tables are what the desktop face builds its widgets from and what the
// browser face builds its page from, so both show the same window from one
// description. Geometry is in pixels of the parent's client area, as the
// windows are designed; a face scales it, never the table.
#pragma once

#include "core/colour.h"

#include <optional>
#include <span>
#include <string_view>

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Rect, Rect) = default;
};

enum class ControlKind {
    Button,        // push button with a caption or a picture
    Frame,         // captioned group box
    DisplayFrame,  // borderless, disabled frame that only shows the boxes in it
    DisplayBox,    // text the program writes and the user cannot edit
    Picture,       // a stored picture (schematic, formula, photograph)
    Label,         // plain label; with `boxed`, the framed oscillogram area
    TextEdit,      // read-only text with a scroll bar (the information text)
    LineEdit,      // one-line entry box (the value dialog)
    Timer,         // a window's timer: no display, just its name and interval
};

enum class FontFace { WindowDefault, SansSerif, Serif };

struct FontStyle {
    FontFace face = FontFace::WindowDefault;
    double points = 0;  // 0: the window's default size
    bool bold = false;
    friend constexpr bool operator==(FontStyle, FontStyle) = default;
};

enum class Align { Left, Centre, Right };

struct ControlRow {
    std::string_view name;            // objectName on the desktop, id in the page
    ControlKind kind = ControlKind::Label;
    std::string_view parent;          // "" for the window itself
    Rect geometry;
    std::string_view text;            // caption or first text ("\r\n" line breaks)
    std::string_view toolTip;
    FontStyle font;
    std::optional<Rgb> foreground;    // text colour, when not the default
    std::optional<Rgb> background;    // background colour, when not the default
    Align align = Align::Left;
    bool multiLine = false;
    bool visible = true;              // visible when the window is built
    std::string_view picture;         // key of the stored picture (Picture, picture Button)
    bool boxed = false;               // Label: single border (the oscillogram area)
    int maxLength = 0;                // LineEdit: longest text, 0 for none
    int margin = -1;                  // DisplayBox: inner margin in pixels, -1 for the usual 2
    int iconSize = 0;                 // Button with a picture: its size in pixels, 0 for the picture's
    int interval = 0;                 // Timer: interval in ms
    int tabStop = 0;                  // TextEdit: distance between tab stops in pixels, 0 for the toolkit's
    bool buttonFace = false;          // Label: filled with the system's button-face colour
    bool defaultButton = false;       // Button of a Dialog: the one Enter presses
};

// Tool and Main windows wear the program's colours; a Dialog (the value
// dialog) keeps the toolkit's own, and only its default button takes Enter.
enum class WindowStyle { Tool, Main, Dialog };
// Where the window goes at load: top = (screen - height) / 2, or / 1.5.
enum class Centring { Middle, Upper };

struct WindowLayout {
    std::string_view name;
    std::string_view caption;         // caption when built
    int width = 0;                    // client area
    int height = 0;
    WindowStyle style = WindowStyle::Tool;
    Centring centring = Centring::Middle;
    Rgb background{192, 192, 192};
    // Parents before their children; the window's own controls in the order
    // they stack, bottom first (the order tools list them in).
    std::span<const ControlRow> controls;

    // The control of that name, or nullptr.
    const ControlRow *control(std::string_view controlName) const
    {
        for (const ControlRow &row : controls)
            if (row.name == controlName)
                return &row;
        return nullptr;
    }
};
