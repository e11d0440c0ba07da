// What a click on a link in a text does.
#pragma once

#include "base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

// The link's hidden "<INFO>" section, cut at its commas. A missing number counts as 0.
using LinkParts = std::vector<std::string>;

// address, width, height, whether to show the address bar
struct WebLink {
    std::string address;
    Size size;
    bool showsAddressBar = false;

    bool operator==(const WebLink&) const = default;
};

// name, x, y [, kind, options as decimal digits or -222 for a search, whether to open the window, extra]
struct RouteLink {
    std::string name;
    int kind = 2;
    int flags = 5;
    bool withoutWindow = false;
    Point cell;
    int extra = 1002;
    bool isSearch = false; // then the name is the search text

    bool operator==(const RouteLink&) const = default;
};

std::optional<WebLink> ParseWebLink(const LinkParts& parts);
std::optional<RouteLink> ParseRouteLink(const LinkParts& parts);

void FollowWebLink(const LinkParts& parts);
void FollowRouteLink(const LinkParts& parts);
void FollowItemLink(const LinkParts& parts); // item id, item type
