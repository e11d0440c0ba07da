// Arithmetic and indexing that stay defined whatever a server or a data file supplies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

// Truncates towards zero and saturates; a NaN gives 0. Use it in place of every float-to-integer cast.
constexpr int ToInt(double value)
{
    if (value >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return value == value ? static_cast<int>(value) : 0;
}

// Narrows a wide sum to the nearest 32-bit value.
constexpr int Saturate(int64_t value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return value < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min() : static_cast<int>(value);
}

// The remainder in 0..modulus-1, also for negative values; 0 when the modulus is not positive.
constexpr int Wrap(int value, int modulus)
{
    if (modulus <= 0)
        return 0;
    const int rest = value % modulus;
    return rest < 0 ? rest + modulus : rest;
}

// Integer division that gives 0 for a divisor of 0.
constexpr int Divide(int64_t dividend, int divisor)
{
    return divisor == 0 ? 0 : Saturate(dividend / divisor);
}

// Both ends included.
constexpr bool InRange(int64_t value, int64_t first, int64_t last)
{
    return value >= first && value <= last;
}

template <class T, class... Choices> constexpr bool IsOneOf(const T& value, const Choices&... choices)
{
    return ((value == choices) || ...);
}

// The number behind an enumerator.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr auto Raw(Enum value)
{
    return static_cast<std::underlying_type_t<Enum>>(value);
}

// The size of a container as the signed number that the game counts in.
template <class Container> constexpr int CountOf(const Container& container)
{
    return static_cast<int>(std::size(container));
}

// The element at an index, or null when there is none.
template <class Container> constexpr auto ElementAt(Container& container, int64_t index) -> decltype(&container[0])
{
    return index >= 0 && static_cast<size_t>(index) < std::size(container) ? &container[index] : nullptr;
}

// The value stored under a key of a map, or null when there is none.
template <class Map, class Key> auto FindValue(Map& map, const Key& key) -> decltype(&map.begin()->second)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The first table row whose field equals the value, or null: FindRow(kRefusals, &Refusal::code, code).
template <class Rows, class Field, class Value>
constexpr auto FindRow(Rows& rows, Field field, const Value& value) -> decltype(&*std::begin(rows))
{
    for (auto& row : rows) {
        if (row.*field == value)
            return &row;
    }
    return nullptr;
}
