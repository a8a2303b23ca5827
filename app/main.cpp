#include "app/PixenStartup.h"
#include "app/QtPlatformChoice.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    // Qt reads the variable when the application object is made; a -platform argument still wins.
    if (const auto platform = requestedQtPlatform(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY")))
        setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
    return runPixen(argc, argv);
}
