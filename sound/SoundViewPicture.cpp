/*
 * Draws the sound window's two pictures: a close view of a stretch of the clip with its digitised
 * samples, and an overview of the whole clip with that stretch marked. Both put sample values on
 * rows through rowOfValue; the close view puts time on columns through columnAt. Each picture is
 * drawn back to front, so later layers paint over earlier ones.
 */
#include "sound/SoundViewPicture.h"

#include "platform/TextRasteriser.h"

#include <algorithm>
#include <limits>

namespace {
constexpr ColorValue kSoundBackground = 0xFFFFFF;
constexpr ColorValue kZeroLineColour = 0xA0A0A0;
constexpr ColorValue kStretchColour = 0xB8F0FF;      // light yellow
constexpr ColorValue kStretchEdgeColour = 0x0090E0;  // orange
constexpr int kCodeTextHeight = 12;
constexpr int kSamplePointRadius = 2;
// Above and below the loudest samples, so that a full-scale line stays inside the picture.
constexpr int kSoundMargin = 4;

// The row of a 16-bit sample value: the greatest at the top.
int rowOfValue(int value, int height)
{
    // With height 100, span is 91, and 32767, 0 and −32768 land on rows 4, 49 and 95, leaving
    // kSoundMargin rows clear above and below.
    const int span = std::max(1, height - 2 * kSoundMargin - 1);
    return kSoundMargin + static_cast<int>((static_cast<std::int64_t>(std::numeric_limits<std::int16_t>::max()) - value) *
                                           span / 65535);
}

void horizontalLine(Bitmap& picture, int y, int from, int to, ColorValue colour)
{
    picture.pen() = Pen{colour, 1, PenMode::Copy};
    picture.moveTo(from, y);
    picture.lineTo(to, y);
}
}  // namespace

void drawSoundView(Bitmap& picture, const SoundClip& clip, const DigitisedSound& sound, std::int64_t viewStart,
                   int widthMs)
{
    const int width = picture.width();
    const int height = picture.height();
    picture.fillRect(picture.bounds(), kSoundBackground);
    if (clip.samples.empty() || clip.rate <= 0 || width <= 0) return;
    // span is never below 1 because columnAt divides by it.
    const std::int64_t span = std::max<std::int64_t>(1, viewSampleCount(widthMs, clip.rate));
    const auto length = static_cast<std::int64_t>(clip.samples.size());
    // The column of a point on the clip's time axis, counted in clip samples times fs so that a
    // digitised sample's instant k × R ÷ fs needs no rounding.
    const std::int64_t fs = sound.samplingRate;
    // With viewStart 0, span 800, width 400, clip rate 8000 and fs 4000, digitised sample 3 sits
    // at 3 × 8000 = 24000, column 24000 × 400 ÷ 3200000 = 3, the same column as clip sample 6 at 6
    // × 4000.
    const auto columnAt = [&](std::int64_t timeTimesFs) {
        return static_cast<int>((timeTimesFs - viewStart * fs) * width / (span * fs));
    };

    if (drawsLevelLines(sound.bits)) {
        const int levels = 1 << sound.bits;
        for (int level = 0; level < levels; ++level)
            horizontalLine(picture, rowOfValue(levelValue(level, sound.bits), height), 0, width, kSoundLevelLineColour);
    }
    horizontalLine(picture, rowOfValue(0, height), 0, width, kZeroLineColour);
    if (drawsLevelLines(sound.bits)) {
        picture.setBrushColor(kSoundBackground);
        const int levels = 1 << sound.bits;
        // Codes closer together than a line of text would overlap: only every so many are written.
        const int step = std::max(1, (kCodeTextHeight + 2) * levels / std::max(1, height));
        for (int level = 0; level < levels; level += step) {
            const int y = rowOfValue(levelValue(level, sound.bits), height);
            textOut(picture, 2, y - kCodeTextHeight / 2, levelCode(level, sound.bits), kCodeTextHeight, false);
        }
    }

    // The clip: a line through every sample of the stretch, and one beyond it at each side.
    const std::int64_t first = std::max<std::int64_t>(0, viewStart - 1);
    // Running one sample past each end of the stretch, clamped to the clip, carries the line into
    // the picture's edges.
    const std::int64_t last = std::min(length - 1, viewStart + span);
    picture.pen() = Pen{kSoundClipColour, 1, PenMode::Copy};
    picture.moveTo(columnAt(first * fs), rowOfValue(clip.samples[static_cast<std::size_t>(first)], height));
    for (std::int64_t i = first + 1; i <= last; ++i)
        picture.lineTo(columnAt(i * fs), rowOfValue(clip.samples[static_cast<std::size_t>(i)], height));

    // The staircase and the sample points, from the last sample before the stretch on.
    const auto count = static_cast<std::int64_t>(sound.levels.size());
    // Starting one sample early draws the step that enters from the left edge.
    std::int64_t k = std::max<std::int64_t>(0, firstSampleFrom(viewStart, clip.rate, sound.samplingRate) - 1);
    picture.pen() = Pen{kSoundStaircaseColour, 2, PenMode::Copy};
    for (; k < count; ++k) {
        const int x = columnAt(k * clip.rate);
        if (x > width) break;
        // Capping nextX at width + 1 carries the last step past the right edge. Each step is a
        // flat run at its level, then a rise or fall to the next level; the last sample has no
        // rise.
        const int nextX = std::min(width + 1, columnAt((k + 1) * clip.rate));
        const int y = rowOfValue(levelValue(sound.levels[static_cast<std::size_t>(k)], sound.bits), height);
        picture.moveTo(x, y);
        picture.lineTo(nextX, y);
        if (k + 1 < count) {
            const int nextY =
                rowOfValue(levelValue(sound.levels[static_cast<std::size_t>(k + 1)], sound.bits), height);
            picture.lineTo(nextX, nextY);
        }
    }
    // The points are drawn last, so they sit on top of the staircase and the clip line.
    k = std::max<std::int64_t>(0, firstSampleFrom(viewStart, clip.rate, sound.samplingRate));
    for (; k < count; ++k) {
        const int x = columnAt(k * clip.rate);
        if (x >= width) break;
        const std::int64_t index = sampledClipIndex(k, clip.rate, sound.samplingRate);
        const int y = rowOfValue(clip.samples[static_cast<std::size_t>(std::min(index, length - 1))], height);
        picture.fillRect({x - kSamplePointRadius, y - kSamplePointRadius, x + kSamplePointRadius + 1,
                          y + kSamplePointRadius + 1},
                         kSoundSamplePointColour);
    }
}

void drawSoundOverview(Bitmap& picture, const std::vector<SampleRange>& columns, std::int64_t clipLength,
                       std::int64_t viewStart, std::int64_t viewLength)
{
    const int width = picture.width();
    const int height = picture.height();
    picture.fillRect(picture.bounds(), kSoundBackground);
    if (clipLength <= 0 || width <= 0) return;
    // The marked stretch runs to one past the column of the view's last sample, clamped to the
    // clip, and is at least one column wide.
    const int stretchLeft = overviewColumnOf(viewStart, clipLength, width);
    const int stretchRight =
        std::max(stretchLeft + 1, overviewColumnOf(std::min(clipLength - 1, viewStart + viewLength - 1), clipLength, width) + 1);
    picture.fillRect({stretchLeft, 0, stretchRight, height}, kStretchColour);
    horizontalLine(picture, rowOfValue(0, height), 0, width, kZeroLineColour);
    // The column is filled from the greatest value's row down to the least's, inclusive, so a
    // column holding a single value is still one pixel tall.
    for (int x = 0; x < static_cast<int>(columns.size()) && x < width; ++x) {
        const int top = rowOfValue(columns[static_cast<std::size_t>(x)].greatest, height);
        const int bottom = rowOfValue(columns[static_cast<std::size_t>(x)].least, height);
        picture.fillRect({x, top, x + 1, bottom + 1}, kSoundClipColour);
    }
    // The edges are drawn after the columns, so the clip cannot hide them.
    picture.fillRect({stretchLeft, 0, stretchLeft + 1, height}, kStretchEdgeColour);
    picture.fillRect({stretchRight - 1, 0, stretchRight, height}, kStretchEdgeColour);
}
