#pragma once
#include "platform/Bitmap.h"
#include "sound/SoundClip.h"
#include "sound/SoundDigitisation.h"
#include "sound/SoundOverview.h"

#include <cstdint>
#include <vector>

// The pictures of the sound window, drawn into bitmaps of the image areas' sizes, in colours
// (0x00BBGGRR) strong enough to tell apart on a projector.
constexpr ColorValue kSoundLevelLineColour = 0xE0D8D0;
constexpr ColorValue kSoundClipColour = 0xC07820;         // blue
constexpr ColorValue kSoundStaircaseColour = 0x1C1CD8;    // red
constexpr ColorValue kSoundSamplePointColour = 0x101080;  // dark red

// The stretch of the clip from clip sample viewStart that a view widthMs wide spans: the clip as
// a thin line through every one of its samples, the digitised samples as points at their
// instants on it, the staircase of the values they stand for held until the next sample, and,
// while there are at most kMostLevelLinesDrawn levels, each level's line with its code.
void drawSoundView(Bitmap& picture, const SoundClip& clip, const DigitisedSound& sound, std::int64_t viewStart,
                   int widthMs);

// The whole clip, a column for each pixel from its least to its greatest sample, and the
// stretch the view shows marked on it.
void drawSoundOverview(Bitmap& picture, const std::vector<SampleRange>& columns, std::int64_t clipLength,
                       std::int64_t viewStart, std::int64_t viewLength);
