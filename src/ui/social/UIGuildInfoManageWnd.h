// The guild's first page: its figures, its emblem, the tendency chart, and the allied and hostile guilds. The master
// uploads an emblem from the emblem folder, disbands the guild and ends alliances and enmities from here.
#pragma once

#include "base/Bytes.h"
#include "session/CGuildInfo.h"
#include "ui/social/UIGuildWnd.h"

class UIBitmapButton;

class UIGuildInfoManageWnd : public UIGuildWnd {
public:
    static constexpr ButtonId kEditEmblem{241};
    static constexpr ButtonId kDisband{412};

    int GetPageIndex() const override { return 0; }
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnRBtnUp(Point at) override;

    // The upload that the last chosen file made; empty when the file was refused.
    const Bytes& UploadBuffer() const { return m_upload; }

    // The compressed file, or nothing when it cannot be read or is not a 24 by 24 bitmap.
    static std::optional<Bytes> CompressEmblem(std::string_view fileName);

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    enum class Command { EndRelation = 27 };

    void ReadIdentity();
    void PlaceButtons();
    void OpenEmblemList();
    void UploadEmblem(int index);
    void OpenMenu();
    void EndSelectedRelation();
    void DrawOnlineCount();
    void DrawChart();
    void DrawRelations(int kind, int top, int selected);

    UIBitmapButton* m_editEmblem = nullptr;
    UIBitmapButton* m_disband = nullptr;
    std::vector<std::string> m_emblemFiles;
    ContextMenu<Command> m_menu;
    std::string m_emblemName;
    Bytes m_upload;
    int m_guildId = 0;
    int m_emblemVersion = 0;
    int m_selectedAlly = -1;
    int m_selectedEnemy = -1;
    // The relation that the menu was opened for: a refresh may reorder the boxes while it is open.
    std::optional<GUILD_RELATION_INFO> m_menuRelation;
};
