// The item description windows and the comparisons that stand beside them.
#include "ui/game/UIItemCollectionWnd.h"

#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/File.h"
#include "gamemode/CGameMode.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "session/ItemRules.h"
#include "session/PetTables.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIResizer.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/ItemNameDrawing.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Shows one item as a sheet with picture, name, text and card slots, and keeps a sheet of the worn
// counterpart at its left. One class plays four roles: two leaders and two followers, tied
// together by kPairs. ShowItem stores the item, then rebuilds buttons, text and height in that
// order; the plain item description finally opens or removes its comparison. Drawing and hit
// testing work from the stored item and the card bar flag. Followers reposition themselves in
// OnProcess, and a closing leader deletes its follower.
constexpr int kMsgExpires = 1255;
constexpr int kMsgExpiryFormat = 1260;
constexpr int kMsgRead = 1294; // followed by reading aloud

constexpr int kLeastHeight = 120;
constexpr int kMostHeight = 450;
constexpr int kCardBarHeight = 29;
constexpr int kCardPitch = 25;
// A sheet of kLeastHeight shows this many lines; ShowItem adds kGrowthPerLine for each line beyond
// them.
constexpr int kLinesThatFit = 4;
constexpr int kGrowthPerLine = 18;
constexpr int kBytesPerLine = 26;
constexpr uint32_t kBlinkMs = 100;
constexpr int kCardType = 6;
constexpr int kDraggedAlpha = 128;
constexpr Point kFirstButton{6, 6};
// Out of sight: a button this item has no use for, and the view button of a card shown from beyond the item's slots.
constexpr int kPutAwayY = -94;
constexpr int kSecondaryAwayY = -100;

constexpr Bgr kComparisonPaper{0xF7DFC6};
constexpr Bgr kComparisonRule{0xDFBD9D};

struct Pair {
    WindowId leader;
    WindowId follower;
};

// Read in both directions: a leader finds the window to fade or delete, a follower finds the
// window to stand beside. A role in the second column is what makes a window a comparison.
constexpr Pair kPairs[] = {
    {WindowId::ItemDescription, WindowId::ItemComparison},
    {WindowId::CardDescription, WindowId::CardComparison},
};

// A slot word holds no more than an item id, so a record is built around it. Marking it identified
// matters, because names, pictures and the card bar depend on that flag.
ITEM_INFO CardItem(int id)
{
    ITEM_INFO card;
    card.SetItemId(id);
    card.m_itemType = kCardType;
    card.m_isIdentified = true;
    return card;
}

// Decides whether a second request for an item closes the window. Refining level and slots count
// too, so two swords of one name but with different cards are different items.
bool IsSameItem(const ITEM_INFO& a, const ITEM_INFO& b)
{
    return a.m_itemName == b.m_itemName && a.m_refiningLevel == b.m_refiningLevel && a.m_slot == b.m_slot;
}

// Made items are left out because their slot words name the maker and would otherwise be read as
// cards.
bool HasCardBar(const ITEM_INFO& item)
{
    return item.m_isIdentified && !item.IsIdIn9000Range() && item.IsSlottableType() && !item.IsMadeItem();
}

void ShowIn(WindowId id, const ITEM_INFO& item, bool isSecondary)
{
    WindowMgr().MakeAndSend(id, WindowMsg::ShowItem, &item, isSecondary);
}

} // namespace

bool UIItemCollectionWnd::IsComparison() const
{
    return FindRow(kPairs, &Pair::follower, m_role);
}

// Null for a comparison, which leads nobody, and also while the follower's window is not open.
UIWindow* UIItemCollectionWnd::Follower() const
{
    const Pair* pair = FindRow(kPairs, &Pair::leader, m_role);
    return pair ? WindowMgr().GetWindow(pair->follower) : nullptr;
}

// Puts the right edge of a follower against the left edge of its leader: with the leader at x 500
// and a follower 280 wide, the follower goes to x 220 at the same y. Does nothing for a leader or
// when the leader is gone.
void UIItemCollectionWnd::FollowLeader()
{
    const Pair* pair = FindRow(kPairs, &Pair::follower, m_role);
    if (const UIWindow* leader = pair ? WindowMgr().GetWindow(pair->leader) : nullptr)
        SetPosition(leader->Position() - Point{Width(), 0});
}

void UIItemCollectionWnd::OnCreate(int width, int height)
{
    m_viewer = AddChild<UITextViewer>({91, 31, width - 98, height - 40});
    m_viewer->m_background = IsComparison() ? kComparisonPaper : BodyColour();
    MakeCloseBtn("ESC")->SetActive(!IsComparison());
    m_viewButton = AddButton({"btn_view", ButtonId::View, kFirstButton});
    // Both book buttons wait off screen until PlaceButtons knows the item. Their ids and tooltips
    // are counted up from the first one, so the order of the array must match the order of the ids
    // and of the messages.
    for (int i = 0; i < CountOf(m_bookButtons); ++i) {
        UISpriteButton* button = m_bookButtons[i] = AddChild(std::make_unique<UISpriteButton>());
        button->SetSprite("book\\책읽기.spr"_ko);
        button->Create({button->GetImageWidth(), button->GetImageHeight()});
        button->Move(kOffScreen);
        button->SetId(ButtonId::Read + i);
        button->SetToolTip(GetMsgString(kMsgRead + i));
    }
    constexpr Size kGripSize{16, 16};
    m_resizer = AddChild<UIResizer>(Rect::Of({width - 17, height - 17}, kGripSize), ResizeEdge::BottomRight,
                                    m_role == WindowId::ItemComparison ? "basic_interface\\btn_coparison_resize.bmp"
                                                                       : "btn_resize.bmp");
}

// A comparison, or a window without a saved record, takes its place from the leader instead. A
// record that is not valid has its x centred and its y scaled to the screen, with y capped so that
// the bottom edge stays visible: a window 120 high on a screen of 768 starts at 648 at the lowest.
void UIItemCollectionWnd::PlaceByLayout(const MsgArg& record)
{
    const WNDINFO* saved = record.Ptr<WNDINFO>();
    if (IsComparison() || !saved)
        return FollowLeader();
    const bool fits = saved->IsValid();
    Point place = AdoptLayout(record)->rect.Origin();
    if (!fits)
        place = {CenterToScreenX(place.x), std::min(ScaleToScreenWidth(place.y), ScreenSize().height - Height())};
    Move(place);
}

MsgArg UIItemCollectionWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::ShowItem:
        // The fourth argument is a veto: true means that no comparison may be opened, hence the
        // negation.
        if (args[0].Ptr<const ITEM_INFO>())
            ShowItem(args[0].Record<ITEM_INFO>(), args[1].Bool(), !args[3].Bool());
        return {};
    // The sender fills m_petEgg beforehand. It must also come after ShowItem, which resets the pet
    // data.
    case WindowMsg::ShowPetEggState:
        PlaceButtons(true);
        FillText();
        return {};
    case WindowMsg::Resize:
        if (args[0].As<ResizeEdge>() == ResizeEdge::BottomRight)
            SetHeight(args[2].Int());
        return {};
    case WindowMsg::ApplyLayout:
        PlaceByLayout(args[0]);
        return {};
    case WindowMsg::Closing:
        if (const UIWindow* follower = Follower())
            WindowMgr().DeleteWindow(follower->Id());
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

void UIItemCollectionWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        Close();
    else if (id == ButtonId::View)
        WindowMgr().MakeAndSend(WindowId::CardIllust, WindowMsg::ShowPicture, m_item.m_itemName, m_item.m_isIdentified);
    else if (IsOneOf(id, ButtonId::Read, ButtonId::ReadAloud))
        OpenBook(id);
}

void UIItemCollectionWnd::OpenBook(ButtonId how) const
{
    // The book window reads the same file, so a book missing in the language's folder is not offered.
    const std::string folder = IsService(ServiceType::Germany) ? Language().LanguageFolder() : "";
    if (LoadFile(folder + "book\\" + m_item.m_itemName + ".txt"))
        WindowMgr().MakeAndSend(WindowId::Book, WindowMsg::OpenBook, m_item.m_itemName, how);
    else
        ShowAndPrintChat("책이 없습니다"_kotext, kChatRed);
}

// Asking for the item already shown closes the window, so the same click opens and shuts it.
// Secondary requests skip this test; otherwise refreshing a comparison with the same worn item
// would close it.
void UIItemCollectionWnd::ShowItem(const ITEM_INFO& item, bool isSecondary, bool mayCompare)
{
    if (!isSecondary && IsSameItem(item, m_item))
        return Close();
    m_item = item;
    m_petEgg.reset();
    m_hasCardBar = HasCardBar(item);
    PlaceButtons(!isSecondary);
    FillText();
    // Needs the flag and the text set above, since both decide the height. Seven lines with a card
    // bar give 120 + 29 + 18 * 3 = 203; forty lines without one give 768, which SetHeight cuts to
    // 450 and leaves to the scroll bar.
    SetHeight(kLeastHeight + (m_hasCardBar ? kCardBarHeight : 0) +
              kGrowthPerLine * std::max(m_viewer->LineCount() - kLinesThatFit, 0));
    if (isSecondary)
        SendToWindow(WindowId::ItemParamChange, WindowMsg::CompareItem, item.m_itemName, item.m_isIdentified);
    // Only this role goes on to open a comparison, so a comparison never asks for one of its own.
    if (m_role == WindowId::ItemDescription)
        UpdateComparison(mayCompare);
}

// Also runs when nothing is worn in that place or the option is off, and then removes a comparison
// left over from the previous item.
void UIItemCollectionWnd::UpdateComparison(bool mayCompare) const
{
    const ITEM_INFO* worn = Session().GetEquippedItemFor(m_item);
    if (worn && mayCompare && Session().m_options.compareItems)
        ShowIn(WindowId::ItemComparison, *worn, true);
    else
        WindowMgr().DeleteWindow(WindowId::ItemComparison);
}

// Buttons are hidden by moving them above the window, not by deactivating them. The view button
// and the first book button share the spot at 6, 6. Reading is offered only for a book the player
// carries, not for one merely looked at.
void UIItemCollectionWnd::PlaceButtons(bool withViewButton)
{
    const int id = m_item.GetItemId();
    const int viewY = !withViewButton ? kSecondaryAwayY : IsCardItem(id) ? kFirstButton.y : kPutAwayY;
    m_viewButton->Place({kFirstButton.x, viewY});
    const bool canRead = IsBookItem(id) && CGameMode::CheckItemCount(id);
    int x = kFirstButton.x;
    for (UISpriteButton* button : m_bookButtons) {
        button->Place({x, canRead ? kFirstButton.y : kPutAwayY});
        x += button->Width();
    }
    // OnProcess uses this flag as its sign to blink, so it has to be cleared for an item that
    // cannot be read.
    m_bookButtons[1]->m_isAnimated = canRead;
    m_blinkTime = Now();
}

// Rebuilds the text from nothing: pet lines first, then the expiry time, then the description. A
// time limit of 0 means that the item does not expire and gets no such line. The window is raised
// at the end, so new content also brings it to the front.
void UIItemCollectionWnd::FillText()
{
    constexpr int kNarrowLine = 24;
    constexpr int kExpiryLine = 32;
    const bool isTagged = Config().multiLanguage;
    const bool isNarrow = IsService(ServiceType::Indonesia);
    m_viewer->ClearItems();
    if (m_petEgg)
        AddPetLines(*m_petEgg);
    if (m_item.m_timeLimit != 0) {
        constexpr size_t kTimeBytes = 127; // the time is written into 128 bytes
        const std::string time = FormatTime(GetMsgStringRaw(kMsgExpiryFormat), LocalTime(m_item.m_timeLimit));
        m_viewer->AddText(FormatMsg(kMsgExpires, CutToBytes(time, kTimeBytes)), {isNarrow ? kNarrowLine : kExpiryLine});
    }
    const std::string tag = Language().GetCharsetTag(true);
    // The charset tag goes in front of every line, as each is added to the viewer on its own. The
    // narrow width applies only without multi-language mode.
    for (const std::string& line : m_item.GetDescLines())
        m_viewer->AddText(tag + line, {isNarrow && !isTagged ? kNarrowLine : kBytesPerLine});
    InvalidateAll();
    WindowMgr().BringToTop(this);
}

void UIItemCollectionWnd::AddPetLines(const PetEggState& pet)
{
    const std::string lines[] = {
        pet.name,
        pet.isRenamed ? "이름 변경됨"_kotext : "이름 변경되지않음"_kotext,
        "레벨 : "_kotext + std::to_string(pet.level),
        "만복도 : "_kotext + GetHungerStateText(pet.hunger),
        "친밀도 : "_kotext + GetIntimacyStateText(pet.intimacy),
        pet.hasAccessory ? "악세사리 : 장착됨"_kotext : "악세사리 : 장착안됨"_kotext,
    };
    for (const std::string& line : lines)
        m_viewer->AddText(line, {kBytesPerLine});
}

// The sheet is the part above the card bar, and text, frame and grip are laid out against it. A
// window 203 high with a bar has a sheet of 174.
int UIItemCollectionWnd::SheetHeight() const
{
    return Height() - (m_hasCardBar ? kCardBarHeight : 0);
}

// Serves both ShowItem and dragging the grip, so the limits hold for either. With a card bar the
// least height is 120 + 29 = 149, which keeps the sheet itself at 120. The window is resized first
// because SheetHeight reads the new height; the viewer and grip then follow it.
void UIItemCollectionWnd::SetHeight(int height)
{
    Resize({Width(), std::clamp(height, kLeastHeight + (m_hasCardBar ? kCardBarHeight : 0), kMostHeight)});
    m_viewer->Resize({Width() - 98, SheetHeight() - 40});
    m_viewer->UpdateScrollBar();
    m_resizer->Move({Width() - 17, SheetHeight() - 17});
    WindowMgr().UpdateSnapRect(this);
    InvalidateAll();
}

void UIItemCollectionWnd::OnProcess()
{
    // Repeated here so that a comparison keeps up while its leader is dragged.
    FollowLeader();
    if (m_bookButtons[1]->m_isAnimated && ElapsedSince(m_blinkTime) >= kBlinkMs) {
        m_blinkTime = Now();
        m_bookButtons[1]->Invalidate();
        Invalidate();
    }
}

void UIItemCollectionWnd::OnDraw()
{
    const Rect inner{3, 3, Width() - 6, SheetHeight() - 6};
    ClearDC();
    DrawFilledRoundBox({0, 0, Width(), SheetHeight()}, kWhite);
    if (IsComparison())
        FillRect(inner, kComparisonPaper);
    DrawBox(inner, IsComparison() ? kComparisonRule : Bgr(0xC0C0C0));
    DrawPicture({},
                IsComparison() ? "basic_interface\\collection_Coparison_bg.bmp" : "basic_interface\\collection_bg.bmp",
                Blit::Keyed);
    // Before the first item arrives there is only the empty frame to draw.
    if (m_item.m_itemName.empty())
        return;
    DrawPicture({10, 11}, "collection\\" + GetItemResName(m_item.m_itemName, m_item.m_isIdentified) + ".bmp",
                Blit::Keyed);
    DrawItemName(*this, {90, 10}, m_item, m_item.m_isIdentified ? kBlack : Bgr(0x808080));
    if (m_hasCardBar)
        DrawCardBar();
}

void UIItemCollectionWnd::DrawCardBar()
{
    const bool isTinted = m_role == WindowId::ItemComparison;
    const Rect bar{0, SheetHeight(), Width(), kCardBarHeight};
    if (isTinted)
        DrawSysBoxNamed("basic_interface\\sysbox_coparison_", bar, kComparisonPaper);
    else
        DrawSysBox(bar);
    const std::string stem = isTinted ? "basic_interface\\coparison_" : "";
    // Slots lie 25 apart from x 4, so slot 2 is at 54. A card is drawn even beyond the item's slot
    // count; without a card, the count decides between the empty and the disabled picture.
    for (int slot = 0; slot < ITEM_INFO::kSlotCount; ++slot) {
        const Point at{4 + kCardPitch * slot, Height() - 26};
        if (IsCardItem(m_item.m_slot[slot]))
            DrawItemIcon(*this, at, CardItem(m_item.m_slot[slot]));
        else
            DrawPicture(at, stem + (slot < m_item.GetSlotCount() ? "empty" : "disable") + "_card_slot.bmp",
                        Blit::Keyed);
    }
}

// Gives the slot whose word is not zero under the pointer. At x 30 the offset is 27, which is slot
// 1 with remainder 2. A remainder of 0 is the gap between slots, and a negative one, left of the
// row, fails the same test, which matters because -2 / 25 is 0 and would pass for slot 0.
std::optional<int> UIItemCollectionWnd::CardSlotAt(Point at) const
{
    const int x = at.x - 3;
    const int* word = ElementAt(m_item.m_slot, x / kCardPitch);
    const bool isHit = m_hasCardBar && at.y > Height() - 26 && x % kCardPitch > 0 && word && *word != 0;
    return isHit ? std::optional(x / kCardPitch) : std::nullopt;
}

void UIItemCollectionWnd::OnMouseHover(Point at)
{
    if (const std::optional<int> slot = CardSlotAt(at)) {
        // The tip stands 24 above the slot icons. A card beyond the item's slot count is told
        // apart by the colour of the item's name instead of white.
        ShowTooltip(CardItem(m_item.m_slot[*slot]).GetDisplayName(), {4 + kCardPitch * *slot, Height() - 50},
                    *slot < m_item.GetSlotCount() ? Rgb(0xFFFFFF) : ToRgb(GetItemNameColor(m_item)));
    }
}

void UIItemCollectionWnd::OnRBtnDown(Point at)
{
    const std::optional<int> slot = CardSlotAt(at);
    if (!slot)
        return;
    // A card beyond the slot count is sent as secondary, which hides its view button and keeps a
    // second click from closing it.
    ShowIn(WindowId::CardDescription, CardItem(m_item.m_slot[*slot]), *slot >= m_item.GetSlotCount());
    const auto* worn = WindowMgr().GetWindow<UIItemCollectionWnd>(WindowId::ItemComparison);
    // A made item's slot words hold its maker, not cards.
    const int wornCard = worn && !IsComparison() && !worn->m_item.IsMadeItem() ? worn->m_item.m_slot[*slot] : 0;
    // The open test must follow ShowIn: a second click on the same card may just have closed the
    // description, and the comparison then has to go as well. A click inside a comparison leaves
    // wornCard at 0 and ends in the same branch.
    if (!IsOneOf(wornCard, 0, 254, 255) && WindowMgr().IsOpen(WindowId::CardDescription))
        ShowIn(WindowId::CardComparison, CardItem(wornCard), true);
    else
        WindowMgr().DeleteWindow(WindowId::CardComparison);
}

// Dragging starts only on the title bar right of x 60, clear of the buttons in the left corner.
// The follower turns half transparent until OnLBtnUp sets it back to 255.
void UIItemCollectionWnd::OnLBtnDown(Point at)
{
    if (IsComparison() || at.x <= 60 || !IsOnTitleBar(at))
        return;
    UIFrameWnd::OnLBtnDown(at);
    if (UIWindow* follower = Follower())
        follower->SetFadeTarget(kDraggedAlpha);
}

void UIItemCollectionWnd::OnLBtnUp(Point at)
{
    UIFrameWnd::OnLBtnUp(at);
    if (UIWindow* follower = Follower())
        follower->SetFadeTarget(255);
}
