// The main window's menu bar as data: every item with its name, its caption
// and the menu it sits in, in the order shown.
//
// A flat table, like the window layouts, rather than nested lists: each face
// (the desktop's menu bar, the browser's) builds its menus in one pass, since
// every menu comes before its items, and the tools look items up by name.
#pragma once

#include <span>
#include <string_view>

struct MenuItem {
    std::string_view name;
    std::string_view caption;  // shown as written, trailing blanks and '&' included; "-" for a separator
    std::string_view parent;   // the menu it sits in; "" for a title of the menu bar

    bool isSeparator() const { return caption == "-"; }
};

class MenuTree {
public:
    constexpr explicit MenuTree(std::span<const MenuItem> items)
        : m_items(items)
    {
    }

    std::span<const MenuItem> items() const { return m_items; }
    // The item of that name, or nullptr.
    const MenuItem *item(std::string_view name) const;
    // Whether the item opens a menu of its own (it has items).
    bool opensMenu(std::string_view name) const;

private:
    std::span<const MenuItem> m_items;
};

// The program's main menu.
const MenuTree &mainMenu();
