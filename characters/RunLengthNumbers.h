#pragma once
#include <string>
#include <vector>

// The run-length coding of the picture the characters window shows, given as its rows of "0"
// and "1": each row with its runs beside it when the rows are shown, then the number of runs
// R, the data amount R × b bits against W × H bits, and the compression ratio. No rows give
// no lines.
std::vector<std::string> runLengthLines(const std::vector<std::string>& rows, bool rowsShown);
