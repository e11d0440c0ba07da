// Sets of ids written as single ids and inclusive ranges: {0, 23, {4088, 4096}}.
#pragma once

#include <initializer_list>

// Tests an id against inclusive ranges in turn; the one-argument constructor is implicit, so that
// a bare 23 in a list becomes the range 23 to 23.
struct IdRange {
    int first;
    int last;

    constexpr IdRange(int only) : first(only), last(only) {}
    constexpr IdRange(int from, int to) : first(from), last(to) {}
    constexpr bool Contains(int id) const { return id >= first && id <= last; }
};

using IdSet = std::initializer_list<IdRange>;

constexpr bool Contains(IdSet set, int id)
{
    for (const IdRange& range : set) {
        if (range.Contains(id))
            return true;
    }
    return false;
}
