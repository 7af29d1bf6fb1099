// Points, boxes and transforms. y is up and angles are clockwise degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    template <class X, class Y> constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    float length() const { return std::hypot(x, y); }
};

// A width in x and a height in y.
using Size = Vec2;

// A factor for each axis; one number stands for both.
struct Scale : Vec2 {
    using Vec2::Vec2;
    constexpr Scale(float both = 1) : Vec2(both, both) {}
    constexpr Scale(Vec2 factors) : Vec2(factors) {}
};

// Exact at both ends.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t)
{
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

constexpr float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

// An axis-aligned box, from its bottom-left corner. Its edges belong to it.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect from(Vec2 corner, Size size) { return {corner.x, corner.y, size.x, size.y}; }
    static constexpr Rect around(Vec2 centre, Size size) { return from(centre - size / 2, size); }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 corner() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return corner() + size() / 2; }

    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool meets(const Rect& other) const
    {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    // The smallest box that holds both.
    constexpr Rect joined(const Rect& other) const
    {
        const Vec2 low{std::min(x, other.x), std::min(y, other.y)};
        return from(low, Vec2{std::max(right(), other.right()), std::max(top(), other.top())} - low);
    }
    // The point of the box that is closest to `p`.
    constexpr Vec2 nearest(Vec2 p) const { return {std::clamp(p.x, x, right()), std::clamp(p.y, y, top())}; }
};

// Takes points from one space into another: where the axes and the origin land.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    // Scales and turns about `pivot`, and puts the pivot at `position`.
    static Affine placing(Vec2 position, float rotation, Vec2 scale, Vec2 pivot = {})
    {
        const float cos = rotation == 0 ? 1 : std::cos(radians(rotation));
        const float sin = rotation == 0 ? 0 : std::sin(radians(rotation));
        Affine result{Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, {}};
        result.origin = position - result(pivot);
        return result;
    }
    // Takes the unit square onto `box`.
    static constexpr Affine onto(const Rect& box) { return {{box.width, 0}, {0, box.height}, box.corner()}; }

    constexpr Vec2 operator()(Vec2 p) const { return direction(p) + origin; }
    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const
    {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    // Nothing when the transform squashes the plane flat.
    constexpr std::optional<Affine> inverse() const
    {
        const float det = determinant();
        if (det == 0)
            return std::nullopt;
        Affine result{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det, {}};
        result.origin = -result(origin);
        return result;
    }
    // The bounding box of the transformed box.
    constexpr Rect bounds(const Rect& box) const
    {
        Rect result = Rect::from((*this)(box.corner()), {});
        for (Vec2 corner : {Vec2{box.right(), box.y}, Vec2{box.x, box.top()}, Vec2{box.right(), box.top()}})
            result = result.joined(Rect::from((*this)(corner), {}));
        return result;
    }
};

struct Colour {
    std::uint8_t red = 255, green = 255, blue = 255;

    constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour white{}, black{0, 0, 0};
inline constexpr Rect unitSquare{0, 0, 1, 1};

} // namespace engine
