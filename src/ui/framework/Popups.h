// Opening the context menu and the drop-down list. There is one of each, so opening closes the one before.
#pragma once

#include "ui/framework/UIWindow.h"

// An entry with this text is a line, and is not counted.
constexpr std::string_view kMenuSeparator = "-";

// What becomes of a menu that does not fit right of or below the pointer.
enum class MenuAtEdge { Slides, Flips };

// At the pointer; none without entries. The owner gets MenuSelected with the entry's index; NoOwner hands it to
// the mode.
UIWindow* OpenContextMenu(WindowId owner, const TextLines& entries, MenuAtEdge atEdge = MenuAtEdge::Slides);

// A menu entry, or a line of a list: its text, and what it stands for to the window that made it.
struct TAGGED_TEXT {
    std::string text;
    int tag = 0;
};

// For a menu whose entries vary: remembers what each one stands for until the choice comes back.
template <class Command> class ContextMenu {
public:
    void Clear() { m_entries.clear(); }
    void Add(std::string_view text, Command command)
    {
        m_entries.push_back({.text = std::string(text), .tag = static_cast<int>(command)});
    }
    void AddSeparator() { m_entries.push_back({.text = std::string(kMenuSeparator)}); }
    void Open(WindowId owner, MenuAtEdge atEdge = MenuAtEdge::Slides) const
    {
        TextLines texts;
        for (const TAGGED_TEXT& entry : m_entries)
            texts.push_back(entry.text);
        OpenContextMenu(owner, texts, atEdge);
    }

    // For the argument of MenuSelected, which does not count the separators.
    std::optional<Command> CommandAt(int entry) const
    {
        for (const TAGGED_TEXT& row : m_entries) {
            if (row.text != kMenuSeparator && entry-- == 0)
                return static_cast<Command>(row.tag);
        }
        return std::nullopt;
    }

private:
    std::vector<TAGGED_TEXT> m_entries;
};

constexpr int kDropDownRowHeight = 16;

// The owner gets ComboSelected with the line's index, or -1 for a release below the last line.
UIWindow* OpenDropDown(WindowId owner, const Rect& onScreen, const TextLines& lines, int selected = 0);
