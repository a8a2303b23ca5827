#pragma once
#include "platform/Bitmap.h"

#include <random>
#include <set>
#include <utility>
#include <vector>

// Pictures of random colours, of sizes larger and smaller than the 405-pixel square.
inline Bitmap randomPicture(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, random() & 0xFFFFFF);
    return picture;
}

// A picture and a scroll origin: the square lies inside, ends exactly at the edge, runs past
// the right and bottom edges, or covers a picture smaller than itself.
struct Scrolled {
    Bitmap picture;
    int originX;
    int originY;
};

inline std::vector<Scrolled> scrolledPictures()
{
    return {
        {randomPicture(500, 450, 1), 37, 21},
        {randomPicture(500, 450, 2), 95, 45},
        {randomPicture(420, 300, 3), 60, 30},
        {randomPicture(100, 130, 4), 0, 0},
        {randomPicture(1, 1, 5), 0, 0},
    };
}

// What a window shows before it is drawn on: a pattern, so a pixel left alone is told apart.
inline Bitmap resultArea()
{
    Bitmap area(405, 405);
    for (int y = 0; y < 405; ++y)
        for (int x = 0; x < 405; ++x) area.setPixel(x, y, 0x010203 * ((x + y) % 7));
    return area;
}

inline bool samePixels(const Bitmap& a, const Bitmap& b)
{
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// The pixels that differ between two bitmaps of the same size, as (x, y).
inline std::set<std::pair<int, int>> changedPixels(const Bitmap& before, const Bitmap& after)
{
    std::set<std::pair<int, int>> changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) changed.insert({x, y});
    return changed;
}
