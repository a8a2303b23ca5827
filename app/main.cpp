#include "app/PixenStartup.h"

int main(int argc, char** argv) { return runPixen(argc, argv); }
