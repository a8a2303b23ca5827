/*
 * Implements the bitmap's pixel store and drawing on rectangles whose right and bottom edges are
 * excluded. Every write path clips to the bounds, masks colours to 24 bits and records its change
 * through markDamaged, which merges rectangles when that adds no pixels and collapses them into
 * one once there are too many. Lines use the pen state set by moveTo, fills use the brush, and
 * copyRect scales by nearest neighbour.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

Rect Rect::intersected(const Rect& other) const
{
    // Disjoint rectangles give right ≤ left or bottom ≤ top, which isEmpty reports; the result is
    // not normalised.
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Rect Rect::united(const Rect& other) const
{
    // Empty rectangles are ignored so that a default Rect{} cannot stretch a union to the origin;
    // markDamaged starts its total from one.
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Built on forOverwrite so the size clamping lives in one place; every pixel then gets the masked
// fill.
Bitmap::Bitmap(int width, int height, ColorValue fill) : Bitmap(forOverwrite(width, height))
{
    std::fill(pixels_.begin(), pixels_.end(), fill & kColorMask);
}

Bitmap Bitmap::forOverwrite(int width, int height)
{
    Bitmap bitmap;
    bitmap.width_ = std::max(width, 0);
    bitmap.height_ = std::max(height, 0);
    bitmap.pixels_.resize(static_cast<std::size_t>(bitmap.width_) * bitmap.height_);
    return bitmap;
}

ColorValue Bitmap::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFFFFFFFF;
    return *(scanLine(y) + x);
}

void Bitmap::plot(int x, int y, ColorValue color)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    *(scanLine(y) + x) = color & kColorMask;
    markDamaged({x, y, x + 1, y + 1});
}

void Bitmap::setPixel(int x, int y, ColorValue color) { plot(x, y, color); }

namespace {
long long area(const Rect& r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height(); }

// A few rectangles keep a sweep's two far-apart lines apart; beyond that they become one.
constexpr std::size_t kMostDamageRectangles = 8;
}  // namespace

// A new rectangle joins one already damaged when their union covers no pixel beyond the two, as
// the pixels of one line or one row of a fill do; otherwise it is kept apart.
void Bitmap::markDamaged(const Rect& rect)
{
    const Rect clipped = rect.intersected(bounds());
    if (clipped.isEmpty()) return;
    for (Rect& damaged : damage_) {
        const Rect joined = damaged.united(clipped);
        // The test holds when the union adds no pixel. For example, damaged {0,0,10,1} and new
        // {10,0,11,1} give a joined area of 11 = 10 + 1 − 0, so they merge, while {0,0,1,1} and
        // {5,5,6,6} give 36 > 2 and stay apart.
        if (area(joined) <= area(damaged) + area(clipped) - area(damaged.intersected(clipped))) {
            damaged = joined;
            return;
        }
    }
    damage_.push_back(clipped);
    // Past eight rectangles, all are replaced by their bounding union, which may cover unwritten
    // pixels but keeps the repaint list short.
    if (damage_.size() > kMostDamageRectangles) {
        Rect all;
        for (const Rect& damaged : damage_) all = all.united(damaged);
        damage_.assign(1, all);
    }
}

std::vector<Rect> Bitmap::takeDamage() { return std::exchange(damage_, {}); }

void Bitmap::moveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void Bitmap::applyPen(int x, int y)
{
    // Invert takes the complement of the current pixel, and plot masks it to 24 bits, so inverting
    // twice restores the pixel.
    if (pen_.mode == PenMode::Invert)
        plot(x, y, ~pixel(x, y));
    else
        plot(x, y, pen_.color);
}

// Bresenham from the pen position, stopping before the end point. A 2-pixel pen adds the
// neighbour one pixel above (mostly horizontal lines) or to the left (mostly vertical lines),
// so every pixel of one line is covered exactly once and an inverting line undoes itself.
void Bitmap::lineTo(int x, int y)
{
    const int dx = std::abs(x - penX_);
    const int dy = std::abs(y - penY_);
    const int stepX = penX_ < x ? 1 : -1;
    const int stepY = penY_ < y ? 1 : -1;
    const bool mostlyHorizontal = dx >= dy;
    const int steps = std::max(dx, dy);
    int px = penX_;
    int py = penY_;
    // Starting the error at half the major delta centres the steps on the minor axis along the
    // line.
    int error = (mostlyHorizontal ? dx : dy) / 2;
    // Only `steps` pixels are plotted, from the start up to but not including (x, y); equal points
    // plot nothing.
    for (int i = 0; i < steps; ++i) {
        applyPen(px, py);
        if (pen_.width >= 2) {
            if (mostlyHorizontal)
                applyPen(px, py - 1);
            else
                applyPen(px - 1, py);
        }
        if (mostlyHorizontal) {
            px += stepX;
            error -= dy;
            if (error < 0) {
                py += stepY;
                error += dx;
            }
        } else {
            py += stepY;
            error -= dx;
            if (error < 0) {
                px += stepX;
                error += dy;
            }
        }
    }
    penX_ = x;
    penY_ = y;
}

void Bitmap::fillRect(const Rect& rect)
{
    const Rect clipped = rect.intersected(bounds());
    if (clipped.isEmpty()) return;
    for (int y = clipped.top; y < clipped.bottom; ++y)
        std::fill(scanLine(y) + clipped.left, scanLine(y) + clipped.right, brush_);
    markDamaged(clipped);
}

void Bitmap::fillRect(const Rect& rect, ColorValue color)
{
    setBrushColor(color);
    fillRect(rect);
}

void Bitmap::copyRect(const Rect& target, const Bitmap& source, const Rect& sourceRect)
{
    if (target.isEmpty() || sourceRect.isEmpty()) return;
    if (&source == this) {
        // Reading from this bitmap while writing it would mix new and old pixels, so the source is
        // copied first.
        const Bitmap copy = source;
        copyRect(target, copy, sourceRect);
        return;
    }
    const Rect clipped = target.intersected(bounds());
    if (clipped.isEmpty()) return;
    const long long targetWidth = target.width();
    const long long targetHeight = target.height();
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        // The source row is computed in 64-bit arithmetic; target height 4 from source height 2
        // maps rows 0, 1, 2, 3 to 0, 0, 1, 1.
        const int sy = sourceRect.top + static_cast<int>((y - target.top) * static_cast<long long>(sourceRect.height()) / targetHeight);
        ColorValue* out = scanLine(y);
        for (int x = clipped.left; x < clipped.right; ++x) {
            const int sx = sourceRect.left + static_cast<int>((x - target.left) * static_cast<long long>(sourceRect.width()) / targetWidth);
            // Source coordinates outside the source read as 0xFFFFFFFF, which the mask turns into
            // white.
            out[x] = source.pixel(sx, sy) & kColorMask;
        }
    }
    markDamaged(clipped);
}

void Bitmap::draw(int x, int y, const Bitmap& source)
{
    copyRect({x, y, x + source.width(), y + source.height()}, source, source.bounds());
}
