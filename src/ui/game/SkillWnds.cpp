// The skill description and the skill rename box.
#include "ui/game/SkillWnds.h"

#include "gamemode/GameMsg.h"
#include "script/CLuaBridge.h"
#include "script/SkillInfo.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

constexpr int kLineHeight = 18;
constexpr int kUnknownSkillWidth = 33; // bytes

} // namespace

void UISkillDescribeWnd::OnCreate(int width, int height)
{
    m_viewer = AddChild<UITextViewer>({3, 3, width - 6, height - 6});
    m_viewer->m_background = BodyColour();
    m_close = MakeCloseBtn("ESC");
}

void UISkillDescribeWnd::OnDraw()
{
    // The window has a transparent background, so what the round boxes leave free at the corners
    // must be cleared. The white box lies 2 pixels inside the grey one, which shows as a border of
    // that width.
    ClearDC(kTransparent);
    DrawRoundBox({0, 0, Width(), Height()}, Bgr(0xC3C3C3));
    DrawRoundBox({2, 2, Width() - 4, Height() - 4}, kWhite);
}

MsgArg UISkillDescribeWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::ShowSkill) {
        // The sender gets -1 when the skill was shown already, and so can tell a repeat from a new
        // description.
        if (!ShowSkill(args[0].Int(), args[1].Int(), args[2].Int(), args[3].Int()))
            return -1;
        return {};
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UISkillDescribeWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        Close();
}

// False when the skill is the one shown already, which keeps its text and size.
bool UISkillDescribeWnd::ShowSkill(int skillId, int canRaise, int level, int fromSkillTree)
{
    // Placed before the early return, as the same skill may be asked for with a different
    // fromSkillTree, and the button must follow that.
    m_close->Place(fromSkillTree != 0 ? kOffScreen : Point{Width() - 14, 3});
    if (skillId == m_skillId)
        return false;
    m_skillId = skillId;
    m_viewer->ClearItems();
    // Brief text needs level 0, a skill that cannot be raised and exactly 1 as fromSkillTree;
    // another non-zero value hides the button but gets the full text.
    const bool isBrief = canRaise == 0 && level == 0 && fromSkillTree == 1;
    std::string text;
    if (LuaBridge().Call("GetSkillDescript", {Session().m_player.look.job, skillId, isBrief ? 1 : 0}, text)) {
        m_viewer->AddText(Language().GetCharsetTag(true) + text, {.wrapToWidth = true});
    } else
        m_viewer->AddText("Unknown Skill", {kUnknownSkillWidth});
    // The text has to be in the viewer before its lines are counted. Three lines give 18 * 3 + 4 =
    // 58 for the viewer and 64 for the window, whose extra 6 are the margins of 3 above and below.
    const int viewerHeight = kLineHeight * m_viewer->LineCount() + 4;
    m_viewer->Resize({m_viewer->Width(), viewerHeight});
    Resize({Width(), viewerHeight + 6});
    InvalidateAll();
    WindowMgr().BringToTop(this);
    return true;
}

void UISkillNameChangeWnd::OnCreate(int width, int height)
{
    m_name = AddChild<UIEditCtrl>({15, 22, width - 77, 16}, EditStyle{.maxLength = 29, .background = kEditGrey});
    WindowMgr().SetFocusEdit(m_name);
    m_name->SelectAll();
    AddButton({"btn_ok", ButtonId::Ok, {width - 55, height - 32}});
    m_enterButton = ButtonId::Ok;
}

void UISkillNameChangeWnd::OnDraw()
{
    DrawSysBox();
    TextOut({15, 6}, m_currentName);
}

MsgArg UISkillNameChangeWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetSkill) {
        m_skillId = args[0].Int();
        m_currentName = GetSkillName(m_skillId);
        m_name->SetText(m_currentName);
        WindowMgr().SetFocusEdit(m_name);
        Invalidate();
        return {};
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UISkillNameChangeWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id != ButtonId::Ok)
        return;
    // Until SetSkill comes the id is -1, and nothing is sent; nor is an empty name. The window
    // closes in either case.
    if (const std::string name = m_name->GetText(); m_skillId != -1 && !name.empty())
        SendToGame(GameMsg::RenameSkill, m_skillId, name);
    Close();
}
