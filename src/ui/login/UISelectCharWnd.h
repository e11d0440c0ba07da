// The account's characters, three slots to a page: playing, making, deleting, moving and renaming them.
#pragma once

#include "ui/framework/UIFrameWnd.h"

#include "session/PlayerState.h"

#include <array>
#include <ctime>
#include <optional>

struct CHARACTER_INFO;
class UISlotBitmap;
class UIStaticText;

class UISelectCharWnd : public UIFrameWnd {
public:
    // Asked for the second password's buttons: ChangePin, CreatePin and CheckPin. The others follow the selected slot.
    void ShowButton(ButtonId id);
    void HideButton(ButtonId id);

    int SelectedSlot() const { return m_slot; }
    int PageCount() const { return (m_totalSlots + kColumns - 1) / kColumns; }
    std::string StatusText(int line) const;

    void OnCreate(int width, int height) override;
    void OnOpened() override;
    void OnProcess() override;
    void OnAnimationFrame() override;
    void OnPreDraw() override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    static constexpr int kColumns = 3;
    static constexpr int kNoSlot = -1;

    // What a paint takes from the login's list and the roster, besides the window's own state.
    struct ShownSlot {
        bool isTaken = false;
        CharacterLook look;
        bool hasAddOns = false;
        int64_t deleteTime = 0;
        bool isDeletionDue = false;
        bool operator==(const ShownSlot&) const = default;
    };
    struct Shown {
        int slot = 0;
        int characterCount = 0;
        std::array<int, 5> slotCounts{}; // normal, premium, billing, and the two bounds
        std::string mapName;
        std::array<ShownSlot, kColumns> columns{};
        bool operator==(const Shown&) const = default;
    };

    Shown WhatIsShown() const;
    int FirstShownSlot() const { return m_slot - m_slot % kColumns; }
    CHARACTER_INFO* Selected() const;
    bool IsActive(ButtonId id) const;

    void AddBottomButtons();
    void SetButtonShown(ButtonId id, bool show);
    void ShowSlot(int slot);
    void SelectSlot(int slot);
    void Step(int slots);
    void UpdateStatusTexts();
    void UpdateButtons();
    void UpdateDeleteButtons();
    int LoadCurSlot() const;
    void SaveCurSlot() const;

    void DrawPageNumber();
    void DrawSlot(int column);
    void DrawSlotServiceMark(int slot, int shift);
    void DrawDeleteTime(const CHARACTER_INFO& character, int shift);

    void OpenMenu();
    void Play();
    void DeleteSelected();
    void MoveMarkedCharacter();
    void OnRenameCommand(ButtonId id);
    void OnPinCommand(ButtonId id);

    std::vector<uint32_t> m_slotGids; // of the characters shown when the window was made, by slot; 0 for none
    std::array<UISlotBitmap*, kColumns> m_boxes{};
    std::array<UIStaticText*, 12> m_status{};
    UIStaticText* m_pinLabel = nullptr;
    int m_totalSlots = 0;
    int m_slot = 0;
    int m_markedSlot = kNoSlot; // the source of a move
    bool m_isBusy = false;      // a choice is being confirmed
    std::time_t m_drawnAt = 0;
    bool m_isAnimationDue = false;
    std::optional<Shown> m_painted;
};
