// The one table behind the layout records' defaults, their rules, and their names in the settings.
#include "ui/framework/SavedLayout.h"

#include "base/Numeric.h"
#include "platform/SettingsStore.h"
#include "session/CSession.h"
#include "ui/framework/ScreenLayout.h"

#include <algorithm>

namespace {

using enum LayoutId;

// Window records are given defaults, checked, loaded and saved from one table, in which each row
// ties an id to its stored name, default rectangle, size limits and extra fields. Loading and
// saving walk the same list of values, so a name or mask cannot differ between them. Loading does
// not check the rectangles: IsValid does that for a single record, against the screen as it is at
// that moment, and SetDefault gives it a fresh start. The navigation window is fitted by Clamp
// instead.
constexpr std::string_view kLayoutSettings = "UIRectInfo";
constexpr int kCollapsedHeight = 17;

// Both limits are inclusive, which is what lets Exact use the same size for the two. A rule that
// names only `least` has no upper limit of its own, but Fits still keeps the window within the
// screen.
struct SizeRule {
    Size least;
    Size most{INT32_MAX, INT32_MAX};
};

constexpr SizeRule Exact(int width, int height)
{
    return {{width, height}, {width, height}};
}

constexpr SizeRule AtLeast(int width, int height)
{
    return {{width, height}};
}

// The width is fixed and the height is free, for windows whose height changes, as when they
// collapse. IsValid then checks the heights of these windows by id.
constexpr SizeRule Wide(int width)
{
    return {{width, 0}, {width, INT32_MAX}};
}

constexpr SizeRule kPositive = AtLeast(1, 1);
constexpr SizeRule kAnySize = AtLeast(0, 0);

// A stored value besides the rectangle.
struct Field {
    const char* name;
    // Returns a reference, so that the same entry serves to read the value when saving and to
    // write it when loading.
    int& (*of)(WNDINFO&);
    // Applied in both directions. The default -1 keeps all 32 bits; 0xFF keeps the lowest byte, so
    // a stored 0x101 is read as 1.
    int mask = -1;
};

// Turns a member into a plain function. An element of curRadio has no member pointer of its own,
// so Radio does the same for an index, and Field can hold either kind.
template <int WNDINFO::*member> int& Member(WNDINFO& record)
{
    return record.*member;
}

template <int index> int& Radio(WNDINFO& record)
{
    return record.curRadio[index];
}

constexpr Field kOrgHeight{"ORGHEIGHT", Member<&WNDINFO::orgHeight>};
constexpr Field kTab{"CURTAB", Member<&WNDINFO::curTab>};
constexpr Field kRadio1{"CURRADIO1", Radio<0>};
constexpr Field kRadio2{"CURRADIO2", Radio<1>};
constexpr Field kRadio3{"CURRADIO3", Radio<2>};
constexpr Field kRadio{"RADIO", Member<&WNDINFO::radio>};
constexpr Field kShow{"SHOW", Member<&WNDINFO::show>};
constexpr Field kQuestDisplay{"QUESTDISPLAY", Member<&WNDINFO::questDisplay>};
constexpr Field kSubWnd{"subWnd", Member<&WNDINFO::subWnd>, 0xFF};
constexpr Field kFindWnd{"findWnd", Member<&WNDINFO::findWnd>, 0xFF};
constexpr Field kIsScreen{"ISSCREEN", Member<&WNDINFO::isScreen>, 0xFF};

// ForEachValue skips such a row, so it is neither read nor written.
constexpr int kMemoryOnly = 1; // not kept from run to run
// UIRECTINFO::SetDefault passes over such a row. FriendOption, for one, then still has a size of 0
// x 0, which its exact rule of 280 x 120 refuses.
constexpr int kStartsZero = 2; // gets its default only when its window first opens

struct Row {
    LayoutId id;
    const char* name;
    Rect rect; // the default; DefaultRect has those that depend on the screen
    SizeRule rule;
    int flags = 0;
    std::initializer_list<Field> fields = {};
};

// The names are the keys in the settings: renaming one loses what players have saved under it. A
// new window needs a row here, since without one IsValid accepts any record and SetDefault changes
// nothing.
const Row kRows[] = {
    {SayDialog, "SAYDIALOGWNDINFO", {200, 100, 280, 180}, Exact(280, 180)},
    {Choose, "CHOOSEWNDINFO", {200, 300, 280, 120}, Exact(280, 120)},
    {BasicInfo, "BASICINFOWNDINFO", {0, 0, 220, 134}, Wide(220)},
    {Item, "ITEMWNDINFO", {0, 120, 280, 120}, kAnySize, 0, {kOrgHeight, kTab, kRadio1, kRadio2, kRadio3, kShow}},
    {Quest, "QUESTWNDINFO", {0, 120, 280, 200}, kAnySize, 0, {kOrgHeight, kTab, kShow, kQuestDisplay}},
    {QuestDisp, "QUESTDISPWNDINFO", {}, kAnySize, kStartsZero, {kQuestDisplay}},
    {Status, "STATUSWNDINFO", {185, 300, 280, 120}, Wide(280), 0, {kOrgHeight, kShow}},
    {Equip, "EQUIPWNDINFO", {185, 300, 280, 167}, Wide(280), 0, {kOrgHeight, kShow}},
    {Option, "OPTIONWNDINFO", {185, 300, 250, 60}, kAnySize, 0, {kOrgHeight, kShow}},
    {ShortenItem, "SHORTENITEMWNDINFO", {185, 300, 140, 30}, kAnySize, 0, {kShow}},
    {Shortcut, "SHORTCUTWNDINFO", {185, 300, 280, 34}, Wide(280), 0, {kShow}},
    {ChatRoom, "CHATROOMWNDINFO", {500, 180, 280, 120}, AtLeast(280, 120)},
    {ItemStore, "ITEMSTOREWNDINFO", {360, 200, 280, 330}, AtLeast(280, 120), 0, {kSubWnd, kFindWnd}},
    {ItemStoreSub + 0, "ITEMSTOREWNDINFO_0", {210, 50, 140, 145}, AtLeast(140, 145)},
    {ItemStoreSub + 1, "ITEMSTOREWNDINFO_1", {60, 50, 140, 145}, AtLeast(140, 145)},
    {ItemStoreSub + 2, "ITEMSTOREWNDINFO_2", {210, 205, 140, 145}, AtLeast(140, 145)},
    {ItemStoreSub + 3, "ITEMSTOREWNDINFO_3", {60, 205, 140, 145}, AtLeast(140, 145)},
    {ItemStoreSub + 4, "ITEMSTOREWNDINFO_4", {210, 360, 140, 145}, AtLeast(140, 145)},
    {ItemStoreSub + 5, "ITEMSTOREWNDINFO_5", {60, 360, 140, 145}, AtLeast(140, 145)},
    {ItemStoreSub + 6, "ITEMSTOREWNDINFO_6", {360, 360, 140, 145}, AtLeast(140, 145)},
    {ItemStoreFind, "ITEMSTOREFINDWNDINFO", {510, 360, 280, 312}, AtLeast(140, 145)},
    {BookingList, "BOOKINGLISTWNDINFO", {510, 360, 550, 350}, AtLeast(550, 350)},
    {BookingMb, "BOOKINGMBWNDINFO", {510, 360, 360, 350}, AtLeast(360, 350)},
    {Booking, "BOOKINGWNDINFO", {510, 360, 152, 199}, AtLeast(152, 199)},
    {BookingMbCheck, "BOOKINGMBCHECKWNDINFO", {510, 360, 152, 199}, AtLeast(152, 199)},
    {ItemShop, "ITEMSHOPWNDINFO", {0, 120, 280, 312}, AtLeast(280, 120)},
    {ItemSell, "ITEMSELLWNDINFO", {280, 280, 280, 152}, AtLeast(280, 120)},
    {ItemPurchase, "ITEMPURCHASEWNDINFO", {280, 280, 280, 152}, AtLeast(280, 120)},
    {MessengerGroup, "MESSENGERGROUPWNDINFO", {300, 200, 140, 155}, AtLeast(140, 155), 0, {kShow, kRadio}},
    {ExchangeAccept, "EXCHANGEACCEPTWNDINFO", {200, 200, 280, 120}, Exact(280, 120)},
    {LayoutId::SkillList, "SKILLLISTWNDINFO", {360, 200, 280, 240}, AtLeast(280, 120), 0, {kShow}},
    {MerchantItem, "MERCHANTITEMWNDINFO", {200, 120, 280, 120}, AtLeast(280, 120), 0, {kShow}},
    {MerchantMirrorItem, "MERCHANTMIRRORITEMWNDINFO", {0, 120, 280, 120}, AtLeast(280, 120)},
    {MerchantShopMake, "MERCHANTSHOPMAKEWNDINFO", {0, 240, 280, 220}, Exact(280, 220)},
    {MerchantItemShop, "MERCHANTITEMSHOPWNDINFO", {0, 120, 280, 312}, AtLeast(280, 120)},
    {MerchantItemMyShop, "MERCHANTITEMMYSHOPWNDINFO", {200, 120, 280, 120}, AtLeast(280, 120)},
    {MerchantItemPurchase, "MERCHANTITEMPURCHASEWNDINFO", {280, 280, 280, 152}, AtLeast(280, 120)},
    {ItemCollection, "ITEMCOLLECTIONWNDINFO", {280, 126, 280, 120}, Exact(280, 120)},
    {CombinedCardItemCollection, "COMBINEDCARDITEMCOLLECTIONWNDINFO", {280, 278, 280, 120}, Exact(280, 120)},
    {ItemParamChangeDisplay, "ITEMPARAMCHANGEDISPLAYWNDINFO", {280, 246, 280, 34}, Exact(280, 34)},
    {PartySetting, "PARTYSETTINGWNDINFO", {280, 246, 280, 180}, Exact(280, 180)},
    {DetailLevel, "DETAILLEVELWNDINFO", {200, 200, 260, 175}, Exact(260, 175)},
    {Guild, "GUILDWNDINFO", {0, 34, 400, 317}, Exact(400, 317), kMemoryOnly},
    {Whisper, "WHISPERWNDINFO", {0, 347, 280, 120}, AtLeast(280, 120)},
    {FriendOption, "FRIENDOPTIONWNDINFO", {200, 120, 280, 120}, Exact(280, 120), kStartsZero},
    {ItemComposition, "ITEMCOMPOSITIONWNDINFO", {}, Exact(200, 200)},
    {ItemIdentify, "ITEMIDENTIFYWNDINFO", {}, Exact(200, 200)},
    {Emotion, "EMOTIONWNDINFO", {200, 150, 375, 280}, kPositive, kMemoryOnly},
    {EmotionList, "EMOTIONLISTWNDINFO", {200, 200, 246, 330}, kPositive, kMemoryOnly},
    {PetInfo, "PETINFOWNDINFO", {150, 100, 280, 200}, kPositive, kMemoryOnly},
    {HomunInfo, "HOMUNINFOWNDINFO", {150, 100, 280, 180}, kPositive, kMemoryOnly},
    {HomunSkillList, "HOMUNSKILLLISTWNDINFO", {360, 200, 280, 240}, AtLeast(280, 120), kMemoryOnly | kStartsZero},
    {MerInfo, "MERINFOWNDINFO", {150, 100, 280, 180}, kPositive, kMemoryOnly},
    {MerSkillList, "MERSKILLLISTWNDINFO", {360, 200, 280, 240}, AtLeast(280, 120), kMemoryOnly | kStartsZero},
    {SubChatSt, "SUBCHATWNDST", {}, kPositive},
    {SubChatBt, "SUBCHATWNDBT", {}, kPositive},
    {QuickSlot, "QUICKSLOTWNDINFO", {}, kPositive},
    {Battlefield, "BATTLEFIELDWNDINFO", {350, 150, 280, 360}, kPositive},
    {GuildHelper, "GUILDHELPERWNDINFO", {230, 0, 200, 150}, kPositive, kStartsZero},
    {Clan, "CLANWNDINFO", {0, 34, 400, 317}, Exact(400, 317), kMemoryOnly | kStartsZero},
    {NCash, "NCASHWNDINFO", {0, 30, 640, 508}, kPositive, kMemoryOnly},
    {BuyingStoreMake, "BUYINGSTOREMAKEWNDINFO", {0, 240, 280, 220}, Exact(280, 220)},
    {BuyingStoreMirrorItem, "BUYINGSTOREMIRRORITEMWNDINFO", {0, 120, 280, 120}, AtLeast(280, 120)},
    {BuyingStoreItemMyShop, "BUYINGSTOREITEMMYSHOPWNDINFO", {200, 120, 280, 120}, AtLeast(280, 120)},
    {BuyingStoreItemShop, "BUYINGSTOREITEMSHOPWNDINFO", {0, 120, 350, 312}, AtLeast(350, 120)},
    {BuyingStoreItemSell, "BUYINGSTOREITEMSELLWNDINFO", {280, 280, 280, 152}, AtLeast(280, 120)},
    {BuyingStoreMirrorSellList, "BUYINGSTOREMIRRORSELLLISTWNDINFO", {0, 120, 280, 120}, AtLeast(280, 120)},
    {ReplayRecControl, "REPLAYRECCONTROLWNDINFO", {259, 230, 194, 34}, kPositive},
    {Navigation, "NAVIGATIONWNDINFO", {}, kAnySize, 0, {kIsScreen}},
};

// The screen is asked at each call, so a default taken after a change of resolution fits the new
// size. Rows that are not listed in the switch use their constant rectangle.
Rect DefaultRect(const Row& row)
{
    const auto [width, height] = ScreenSize();
    switch (row.id) {
    case ItemComposition:
    case ItemIdentify:
        // The product comes first because 200 / 480 alone would be 0 in whole numbers. A screen of
        // 1024 x 768 gives x = 192 + 200 = 392 and y = 153600 / 480 = 320.
        return {(width - 640) / 2 + 200, height * 200 / 480, 200, 200};
    case SubChatSt:
    case SubChatBt:
        return {row.id == SubChatSt ? 0 : 300, height - 119, 300, 95};
    case QuickSlot:
        return {width - 124, 0, 77, 34};
    case Navigation:
        // Halved in floating point and then cut: on a screen narrower than 360 the window starts at 0, not at -1.
        return {static_cast<int>(width * 0.5 - 180), static_cast<int>(height * 0.5 - 87), 360, 174};
    default:
        return row.rect;
    }
}

// The whole window must lie on the screen: at 1024 wide, a window of 280 may have x from 0 to 744.
// One that is wider than the screen fails at any x, because the upper limit is then negative.
bool Fits(const Rect& rect, const SizeRule& rule)
{
    const Size screen = ScreenSize();
    return InRange(rect.width, rule.least.width, rule.most.width) &&
           InRange(rect.height, rule.least.height, rule.most.height) && InRange(rect.x, 0, screen.width - rect.width) &&
           InRange(rect.y, 0, screen.height - rect.height);
}

// Gives every stored value to `visit(name, field, mask)`.
void ForEachValue(UIRECTINFO& layout, auto visit)
{
    visit("M_ISDRAGALL", layout.dragAll, -1);
    visit("M_ISDRAWCOMPASS", layout.minimap.drawCompass, -1);
    visit("M_MINIMAPARGB", layout.minimap.colour.value, -1);
    visit("M_CHATWNDSTATUS", layout.chat.status, -1);
    visit("M_CHATWNDHEIGHT", layout.chat.height, -1);
    visit("M_CHATWNDX", layout.chat.position.x, -1);
    visit("M_CHATWNDY", layout.chat.position.y, -1);
    visit("M_CHATWNDSHOW", layout.chat.show, -1);
    visit("CHATWNDSTICKON", layout.chat.stickOn, 0xFF);
    visit("ONSTSUBCHAT", layout.chat.statusSubChatOn, 0xFF);
    visit("ONBTSUBCHAT", layout.chat.battleSubChatOn, 0xFF);
    // These two live in the session and not in the layout, so loading a layout changes the session
    // too, and saving takes them from there.
    visit("MEMORIALDUNWND.X", Session().m_dungeon.windowX, -1);
    visit("MEMORIALDUNWND.Y", Session().m_dungeon.windowY, -1);

    for (const Row& row : kRows) {
        if (row.flags & kMemoryOnly)
            continue;
        WNDINFO& record = layout[row.id];
        const std::string prefix = std::string(row.name) + '.';
        // The quest tracker stores only its QUESTDISPLAY field; its rectangle is not kept, and
        // IsValid does not check it either.
        if (row.id != QuestDisp) {
            visit(prefix + "X", record.rect.x, -1);
            visit(prefix + "Y", record.rect.y, -1);
            visit(prefix + "W", record.rect.width, -1);
            visit(prefix + "H", record.rect.height, -1);
        }
        for (const Field& field : row.fields)
            visit(prefix + field.name, field.of(record), field.mask);
    }
}

} // namespace

bool WNDINFO::IsValid() const
{
    const Row* row = FindRow(kRows, &Row::id, id);
    if (!row || id == QuestDisp)
        return true;
    if (!Fits(rect, row->rule))
        return false;

    // Reached only with a rectangle that fits; the cases add what the size rule cannot say, such
    // as separate allowed heights or the range of a tab. A new tab or radio choice must widen its
    // range here, or a record that uses it is refused.
    switch (id) {
    case BasicInfo:
        return IsOneOf(rect.height, 55, 134);
    case Item:
        return InRange(curTab, 0, 3) && InRange(curRadio[0], 0, 3) && InRange(curRadio[1], 0, 3) &&
               InRange(curRadio[2], 0, 4);
    case Quest:
        return InRange(curTab, 0, 2);
    case Status: // the default record says 120, the window itself 103
        // The height must be the restored one or the collapsed 17. With an orgHeight of 103, a
        // height of 103 or 17 passes and 120 does not.
        return IsOneOf(orgHeight, 103, 120) && IsOneOf(rect.height, orgHeight, kCollapsedHeight);
    case Equip:
        // Unlike the status window, the two heights are checked apart, so a height of 187 with an
        // orgHeight of 167 passes.
        return IsOneOf(rect.height, 167, 187, kCollapsedHeight) && IsOneOf(orgHeight, 167, 187);
    case Option:
        return false; // always opens in its default place
    case Shortcut:
        return rect.height <= 136;
    case MessengerGroup:
        return InRange(radio, 0, 1);
    case Guild:
        return InRange(curTab, 0, 6);
    default:
        return true;
    }
}

void WNDINFO::SetDefault()
{
    const Row* row = FindRow(kRows, &Row::id, id);
    if (!row)
        return;
    // These windows keep their open state through a reset. The assignment below replaces the whole
    // record, and fields it does not name, such as curTab and subWnd, become 0. The old values it
    // names are read before the record is overwritten.
    const bool keepsShow = IsOneOf(id, LayoutId::SkillList, HomunSkillList, MerSkillList, MerchantItem);
    *this = {.id = id,
             .rect = DefaultRect(*row),
             .show = keepsShow ? show : 0,
             .questDisplay = questDisplay,
             .findWnd = findWnd};
    // These windows can be collapsed, so they also need the height to return to. It is taken from
    // the default rectangle just set.
    if (IsOneOf(id, Item, Quest, Status, Equip, Option))
        orgHeight = rect.height;
    // Each is the highest value that IsValid accepts for its radio group.
    if (id == Item)
        curRadio = {3, 3, 4};
    // A comparison stored as a number: 1 for the messenger, 0 for every other window.
    radio = id == MessengerGroup;
    isScreen = id == Navigation;
}

void WNDINFO::Clamp()
{
    const Size screen = ScreenSize();
    rect.height = std::clamp(rect.height, 174, 500);
    // The width is set before x is limited, because the limit for x depends on it: at 1024 wide,
    // the wide form may start at 664 at most.
    rect.width = isScreen ? 360 : 228;
    // std::clamp would need its lower limit to be no greater than its upper one, which fails on a
    // screen narrower than the window. Here the upper limit simply wins.
    rect.x = std::min(std::max(rect.x, 0), screen.width - rect.width);
    rect.y = std::min(std::max(rect.y, 0), screen.height - rect.height);
}

// Only the window records are reset; the minimap and chat options keep the values they have.
void UIRECTINFO::SetDefault()
{
    for (const Row& row : kRows) {
        if (!(row.flags & kStartsZero))
            (*this)[row.id].SetDefault();
    }
    (*this)[QuestDisp].questDisplay = 1; // the tracker is shown until the player hides it
}

void UIRECTINFO::LoadFromReg()
{
    const SettingsKey key(kLayoutSettings);
    // Defaults are given only when nothing was ever saved. Past this point SetDefault is not run,
    // so a value missing from the settings leaves its field as it was, apart from the three set
    // just below.
    if (!key.Exists()) {
        SetDefault();
        return;
    }

    // What a layout saved without these values means by them.
    dragAll = 1;
    minimap.drawCompass = 0;
    (*this)[MessengerGroup].radio = 1;

    // The fields differ in type, from a byte to 32 bits, so the visitor is a template that casts
    // to whatever it is given. The mask is applied to the stored number before the cast.
    ForEachValue(*this, [&]<class T>(const std::string& name, T& field, int mask) {
        if (const std::optional<int32_t> value = key.GetInt(name))
            field = static_cast<T>(*value & mask);
    });
    // A float, so it is read apart from the whole numbers. The range test further down is a
    // negated one, which makes a NaN fail it too and fall back to the default zoom of 4.
    minimap.zoom = key.GetFloat("m_minimapZoomWnd").value_or(minimap.zoom);
    // Reduces any non-zero value to 1, so that is also what the next save writes.
    dragAll = dragAll != 0;
    if (minimap.colour != MinimapOptions::kOpaque)
        minimap.colour = MinimapOptions::kTranslucent;

    // A damaged file must not size the chat window or scale the minimap beyond reason.
    if (!(minimap.zoom > 0 && minimap.zoom <= 64))
        minimap.zoom = MinimapOptions().zoom;
    if (!InRange(chat.height, 1, ScreenSize().height))
        chat.height = ChatPlacement().height;
}

void UIRECTINFO::SaveToReg() const
{
    SettingsKey key(kLayoutSettings);
    key.SetFloat("m_minimapZoomWnd", minimap.zoom);
    // ForEachValue hands out references that can be written to, which a const layout cannot give,
    // so it walks a copy.
    UIRECTINFO copy = *this;
    ForEachValue(copy, [&](const std::string& name, auto field, int mask) {
        // A colour such as 0xAAFFFFFF becomes a negative number here, but its 32 bits are
        // unchanged and loading restores them.
        key.SetInt(name, static_cast<int32_t>(field) & mask);
    });
}
