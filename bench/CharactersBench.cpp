#include "bench/RatioRow.h"
#include "characters/Digitisation.h"
#include "characters/Mojiunit.h"
#include "tests/widget/FormControls.h"

#include <string>

namespace {
// The pixels "デジタル化" clears and counts: the 295 × 295 clear of the outline, the same clear of
// the result as far as the area reaches, and the counted cells; the text and the grid come on top.
std::size_t digitisedPixels(int gridCount)
{
    const int counted = digitisationCellsPerSide(gridCount) * digitisationCellSize(gridCount);
    return std::size_t{295} * 295 + std::size_t{289} * 295 + static_cast<std::size_t>(counted) * counted;
}

// The whole handler: the outline of "あ" at 267 pixels, the counting of every cell and the grid.
// Drawing the large glyph anew dominates at small N and the grid's lines at large N; the aim keeps
// every N far inside one 60 Hz frame, which is several hundred copies of these pixels.
bool addDigitiseRow(int gridCount)
{
    return addPixelRow({"Button4Click N=" + std::to_string(gridCount), "copying the same pixels", 100},
                       digitisedPixels(gridCount), [gridCount] {
                           FormControls(MojiForm).edit("Edit1")->setText("あ");
                           FormControls(MojiForm).upDown("UpDown1")->setPosition(gridCount);
                           MojiForm->Button4Click();
                       });
}

const bool registered = addDigitiseRow(2) && addDigitiseRow(20) && addDigitiseRow(99);
}  // namespace
