// Opening the context menu and the drop-down list. There is one of each, so opening closes the one before.
#pragma once

#include "ui/framework/UIWindow.h"

// An entry with this text is a line, and is not counted.
constexpr std::string_view kMenuSeparator = "-";

// What becomes of a menu that does not fit right of or below the pointer.
enum class MenuAtEdge { Slides, Flips };

// At the pointer; none without entries. The owner gets MenuSelected with the entry's index; without one, the mode does.
UIWindow* OpenContextMenu(WindowId owner, const TextLines& entries, MenuAtEdge atEdge = MenuAtEdge::Slides);

// For a menu whose entries vary: remembers what each one stands for until the choice comes back.
template <class Command> class ContextMenu {
public:
    void Clear() { *this = {}; }
    void Add(std::string_view text, Command command)
    {
        m_entries.emplace_back(text);
        m_commands.push_back(command);
    }
    void AddSeparator() { m_entries.emplace_back(kMenuSeparator); }
    void Open(WindowId owner, MenuAtEdge atEdge = MenuAtEdge::Slides) const
    {
        OpenContextMenu(owner, m_entries, atEdge);
    }

    // For the argument of MenuSelected.
    std::optional<Command> CommandAt(int entry) const
    {
        return static_cast<size_t>(entry) < m_commands.size() ? std::optional(m_commands[entry]) : std::nullopt;
    }

private:
    TextLines m_entries;
    std::vector<Command> m_commands;
};

constexpr int kDropDownRowHeight = 16;

// The owner gets ComboSelected with the line's index, or -1 for a release below the last line.
UIWindow* OpenDropDown(WindowId owner, const Rect& onScreen, const TextLines& lines, int selected = 0);
