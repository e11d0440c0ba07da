// The rename window: the checks of a new character name, the question and the request.
#include "ui/party/UIChangeNameWnd.h"

#include "base/CodePage.h"
#include "net/Send.h"
#include "script/CForbiddenWordList.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/TextRules.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

// Takes a new character name from the edit box, checks it and asks the server for the rename.
// SetCharacter has to arrive first, because OnMsg then copies the record into m_renamed, whose gid
// the request needs. The OK command passes through OnCommand to CheckAndSend, which tests length,
// forbidden words, spaces at the ends, width and reserved names in turn and then asks the player.
// After sending, it notes gid and name in the session's roster and has the window deleted.
constexpr int kMsgTooShort = 21;
constexpr int kMsgBadWord = 20;
constexpr int kMsgEdgeSpace = 199;
constexpr int kMsgTooLong = 531;
constexpr int kMsgAskRename = 1213;
constexpr uint16_t kRenamePacket = 0x08FC;
constexpr int kShortestName = 4; // bytes
constexpr std::string_view kReservedName = "Tamsery";
constexpr std::string_view kReservedLower = "tamsery";
constexpr std::string_view kGameMasterMark = "[gm";

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    // The explicit range keeps the result independent of the locale; bytes of 0x80 and above pass
    // unchanged.
    std::ranges::transform(lowered, lowered.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; });
    return lowered;
}

// Names that only the service itself may give, refused without a word.
bool IsReserved(std::string_view name)
{
    if (name.find(kReservedName) != std::string_view::npos)
        return true;
    const std::string lowered = Lowered(name);
    if (lowered.find(kReservedLower) != std::string::npos)
        return true;
    // The mark is refused at offsets 0, 1 and 2: "ab[GM" is caught at 2, while "abc[GM" passes.
    // std::min clamps the start, since substr throws when it begins past the end of a shorter
    // name.
    for (size_t start = 0; start < 3; ++start) {
        if (std::string_view(lowered).substr(std::min(start, lowered.size())).starts_with(kGameMasterMark))
            return true;
    }
    return false;
}

bool IsKoreanTrailByte(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return (value >= 0x41 && value <= 0x5A) || (value >= 0x61 && value <= 0x7A) || (value >= 0x81 && value <= 0xFE);
}

} // namespace

bool UIChangeNameWnd::IsNameWidthBelow(std::string_view name, int limit)
{
    // With a limit of 24 the widest accepted name is 23: eleven double-byte characters and one
    // ASCII letter pass, twelve double-byte characters make 24 and fail.
    int width = 0;
    for (size_t at = 0; at < name.size(); ++at) {
        const auto byte = static_cast<unsigned char>(name[at]);
        if (IsLeadByte(name[at], CodePage::Korean)) {
            // The lead byte counts nothing, its trail byte two; a byte that cannot follow a lead is broken.
            if (at + 1 < name.size() && IsKoreanTrailByte(name[at + 1]))
                width += 2;
            // Skips the byte after a lead even if it is no valid trail, so that byte is never
            // counted on its own.
            ++at;
        } else if (byte < 0x80) {
            ++width;
        }
    }
    return width < limit;
}

void UIChangeNameWnd::OnCreate(int width, int height)
{
    AddButtons({{.picture = "btn_ok", .id = ButtonId::Ok, .at = {width - 93, height - 24}},
                {.picture = "btn_cancel", .id = ButtonId::Cancel, .at = {width - 46, height - 24}}});
    m_name = AddChild<UIBitmapEditCtrl>({60, 44}, EditStyle{.maxLength = kNameSize});
    m_name->SetBitmap("login_interface\\name-edit.bmp");
    m_name->SetId(ButtonId::Ok);
    WindowMgr().SetFocusEdit(m_name);
    m_enterButton = ButtonId::Ok;
}

void UIChangeNameWnd::OnDraw()
{
    DrawPicture({}, "login_interface\\change_name.bmp");
}

MsgArg UIChangeNameWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::SetCharacter:
        // A null pointer leaves m_renamed as it was; while that is empty, CheckAndSend sends
        // nothing.
        if (const auto* character = args[0].Ptr<CHARACTER_INFO>()) {
            m_renamed = *character;
            m_name->SetText(character->name);
        }
        return {};
    case WindowMsg::Submit:
    case WindowMsg::Command:
        return UIFrameWnd::OnMsg(sender, msg, args);
    default:
        return {};
    }
}

void UIChangeNameWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Cancel)
        WindowMgr().PostDeleteWnd(this);
    else if (id == ButtonId::Ok)
        CheckAndSend();
}

void UIChangeNameWnd::CheckAndSend()
{
    const std::string name = m_name->GetText();
    if (m_name->GetTextLength() < kShortestName)
        return TellPlayer(GetMsgString(kMsgTooShort));
    if (!ForbiddenWords().IsClean(name)) {
        // A forbidden name that also has a space at an end gets both messages, one after the
        // other.
        TellPlayer(GetMsgString(kMsgBadWord));
        if (HasEdgeSpace(name))
            TellPlayer(GetMsgString(kMsgEdgeSpace));
        return;
    }
    if (HasEdgeSpace(name))
        return TellPlayer(GetMsgString(kMsgEdgeSpace));
    if (name.size() >= kNameSize || !IsNameWidthBelow(name, kNameSize)) {
        TellPlayer(GetMsgString(kMsgTooLong));
        // The window may be retired while the message box is up, so m_name is touched only after
        // this test.
        if (!IsRetired())
            m_name->SetText({});
        return;
    }
    if (!m_renamed || IsReserved(name))
        return;
    m_renamed->name = name;
    // IsRetired is asked after the box has closed, so a yes given to a retired window sends
    // nothing. After a no, m_renamed keeps the new name but its gid is unchanged, so another try
    // works.
    if (!AskPlayer(FormatMsg(kMsgAskRename, name)) || IsRetired())
        return;
    SendPacket(Packet(kRenamePacket).U32(m_renamed->gid).Text(name, kNameSize));
    Session().m_roster.renameGid = m_renamed->gid;
    Session().m_roster.renameName = name;
    WindowMgr().PostDeleteWnd(this);
}
