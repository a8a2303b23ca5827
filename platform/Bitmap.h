#pragma once
#include "platform/ColorValue.h"
#include "platform/PixelStorage.h"

#include <vector>

// A rectangle (left, top, right, bottom): right and bottom are excluded.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    Rect intersected(const Rect& other) const;
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

enum class PenMode { Copy, Invert };

struct Pen {
    ColorValue color = kBlack;
    int width = 1;  // 1 or 2
    PenMode mode = PenMode::Copy;
};

// The picture of an image area and the drawing state of its canvas (pen, pen position, brush).
// Reads outside the bitmap give 0xFFFFFFFF; every write is clipped and keeps the low 24 bits.
// Each write adds to the damage: a few rectangles that the widget showing the bitmap repaints.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, ColorValue fill = kWhite);
    // A bitmap whose every pixel the caller writes through scanLine() before it is read, such as
    // a decoded picture: its pixels are not filled first.
    static Bitmap forOverwrite(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return width_ <= 0 || height_ <= 0; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    ColorValue pixel(int x, int y) const;
    void setPixel(int x, int y, ColorValue color);

    // Direct row access for loops that write whole areas. Callers write colours within 24 bits
    // and report what they changed with markDamaged().
    ColorValue* scanLine(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const ColorValue* scanLine(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const ColorValue* data() const { return pixels_.data(); }
    void markDamaged(const Rect& rect);
    // The damage since it was last taken: rectangles, each written pixel in at least one.
    std::vector<Rect> takeDamage();

    Pen& pen() { return pen_; }
    const Pen& pen() const { return pen_; }
    void moveTo(int x, int y);
    // Draws from the pen position to (x, y) without the end point, then moves the pen there.
    void lineTo(int x, int y);

    ColorValue brushColor() const { return brush_; }
    void setBrushColor(ColorValue color) { brush_ = color & kColorMask; }
    void fillRect(const Rect& rect);
    void fillRect(const Rect& rect, ColorValue color);

    // Copies source onto target; a size difference scales by nearest neighbour.
    void copyRect(const Rect& target, const Bitmap& source, const Rect& sourceRect);
    // Draws the whole of source unscaled with its top-left corner at (x, y).
    void draw(int x, int y, const Bitmap& source);

private:
    void plot(int x, int y, ColorValue color);
    void applyPen(int x, int y);

    int width_ = 0;
    int height_ = 0;
    PixelVector<ColorValue> pixels_;
    Pen pen_;
    int penX_ = 0;
    int penY_ = 0;
    ColorValue brush_ = kWhite;
    std::vector<Rect> damage_;
};
