#pragma once
// A point of integer (logical or device) drawing coordinates.

#include <cstdint>

struct TPoint {
    int32_t x = 0;
    int32_t y = 0;
    constexpr TPoint() = default;
    constexpr TPoint(int32_t px, int32_t py) : x(px), y(py) {}
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};
