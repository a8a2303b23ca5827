#include "app/PixenStartup.h"
#include "bench/PaintCycle.h"
#include "bench/RatioTable.h"
#include "platform/PixenApplication.h"

// The windows exist for the whole run, as in the program, on Qt's offscreen platform; the
// start-up probes it spawns inherit the platform.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PixenApplication app(argc, argv);
    createWindows();
    const int result = runRatioBenchmarks(argc, argv);
    destroyScenes();
    destroyWindows();
    return result;
}
