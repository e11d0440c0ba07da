// Opens the web page, the route guide or the item that a link names.
#include "ui/controls/TextLinks.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "guide/CNaviMgr.h"
#include "script/ItemInfo.h"
#include "ui/framework/CWebBrowser.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

// Turns the text parts of a clicked link into an action. The parse functions build a typed link
// and return nothing when its parts cannot name a target. The follow functions hand the result to
// the browser, the route guide or the item window, and do nothing without a target. All numbers
// pass through one reader that takes a missing part as 0, so short links need no checks of their
// own.
int NumberAt(const LinkParts& parts, int index)
{
    const std::string* part = ElementAt(parts, index);
    return part ? ParseInt(*part) : 0;
}

} // namespace

std::optional<WebLink> ParseWebLink(const LinkParts& parts)
{
    if (parts.empty() || parts[0].empty())
        return {};
    return WebLink{parts[0], {NumberAt(parts, 1), NumberAt(parts, 2)}, NumberAt(parts, 3) > 0};
}

std::optional<RouteLink> ParseRouteLink(const LinkParts& parts)
{
    constexpr size_t kLeastPartsWithOptions = 4;
    constexpr int kSearchCode = -222;
    if (parts.empty())
        return {};
    RouteLink link{.name = parts[0], .cell = {NumberAt(parts, 1), NumberAt(parts, 2)}};
    // Up to three parts keep the defaults of RouteLink, such as kind 2 and extra 1002. From four
    // parts on each option is read, so with exactly four a missing sixth part counts as 0 and sets
    // withoutWindow.
    if (parts.size() < kLeastPartsWithOptions)
        return link;
    link.kind = NumberAt(parts, 3);
    link.isSearch = NumberAt(parts, 4) == kSearchCode;
    link.flags = NaviOptions::BitsFromDigits(NumberAt(parts, 4));
    link.withoutWindow = NumberAt(parts, 5) == 0;
    link.extra = NumberAt(parts, 6);
    if (link.isSearch)
        link.name.insert(0, "$$DB ");
    return link;
}

void FollowWebLink(const LinkParts& parts)
{
    const std::optional<WebLink> link = ParseWebLink(parts);
    if (!link)
        return;
    // The size comes from the text, so it is held to the screen.
    const Size screen = WindowMgr().GetScreenSize();
    // On a 1024 by 768 screen, 2000 by -5 becomes 1024 by 0.
    const Size size{std::clamp(link->size.width, 0, screen.width), std::clamp(link->size.height, 0, screen.height)};
    if (CWebBrowser* browser = WindowMgr().MakeWebBrowser(size)) {
        browser->Navigate(link->address);
        browser->ShowAddressBar(link->showsAddressBar);
    }
}

void FollowRouteLink(const LinkParts& parts)
{
    if (const std::optional<RouteLink> link = ParseRouteLink(parts)) {
        // A search uses only the text and the kind; cell, flags and extra are dropped.
        if (link->isSearch)
            NaviMgr().SetSearch({.text = link->name, .kind = link->kind});
        else
            NaviMgr().Navigate({.name = link->name,
                                .kind = link->kind,
                                .flags = link->flags,
                                .quiet = link->withoutWindow,
                                .x = link->cell.x,
                                .y = link->cell.y,
                                .value = link->extra});
    }
}

void FollowItemLink(const LinkParts& parts)
{
    if (parts.empty())
        return;
    // The item lives on the stack, so the pointer sent below is valid only until this function
    // returns.
    ITEM_INFO item;
    item.m_itemName = parts[0];
    item.m_itemType = NumberAt(parts, 1);
    item.m_isIdentified = true;
    WindowMgr().MakeAndSend(WindowId::ItemDescription, WindowMsg::ShowItem, &item);
}
