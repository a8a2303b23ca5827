#pragma once
#include <string>
#include <vector>

// How a square of squareSide pixels is cut into cells for the grid count N asked, with the cell
// side and the cells per side that the exercise worked out: the side squareSide ÷ N truncated,
// the cells per side squareSide ÷ side, and, when those are not N, how many cells there are.
std::vector<std::string> gridSizeLines(int squareSide, int gridCount, int cellSide, int cellsPerSide);
