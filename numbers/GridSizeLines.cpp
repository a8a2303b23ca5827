/*
 * Only formats the figures passed in and divides nothing itself.
 */
#include "numbers/GridSizeLines.h"

std::vector<std::string> gridSizeLines(int squareSide, int gridCount, int cellSide, int cellsPerSide)
{
    const std::string square = std::to_string(squareSide);
    const std::string n = std::to_string(gridCount);
    const std::string side = std::to_string(cellSide);
    const std::string cells = std::to_string(cellsPerSide);
    std::vector<std::string> lines{"1 マスの大きさ  " + square + " ÷ " + n + " = " + side + " 画素（切り捨て）",
                                   "1 辺のマスの数  " + square + " ÷ " + side + " = " + cells + " 個"};
    // With 320 pixels and N = 30, the side is 10 and 32 cells fit per side, so a third line says
    // 32 × 32.
    if (cellsPerSide != gridCount)
        lines.push_back("N = " + n + " ですが、マスは " + cells + " × " + cells + " 個並びます");
    return lines;
}
