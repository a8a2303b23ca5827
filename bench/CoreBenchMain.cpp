#include "bench/RatioTable.h"

int main(int argc, char** argv) { return runRatioBenchmarks(argc, argv); }
