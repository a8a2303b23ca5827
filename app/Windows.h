#pragma once
#include <array>

// The ten windows, each created once at start-up and reached through the pointer of its name.
// Only forward declarations: a unit that names a window includes that window's own header.
class TForm1;
class TColorForm;
class TMojiForm;
class TGazouForm;
class TColorSetteiForm;
class TWaitForm;
class TIconForm;
class TGradForm;
class TColorBunkaiForm;
class THelpForm;

extern TForm1* Form1;
extern TColorForm* ColorForm;
extern TMojiForm* MojiForm;
extern TGazouForm* GazouForm;
extern TColorSetteiForm* ColorSetteiForm;
extern TWaitForm* WaitForm;
extern TIconForm* IconForm;
extern TGradForm* GradForm;
extern TColorBunkaiForm* ColorBunkaiForm;
extern THelpForm* HelpForm;

class PixenForm;

// The windows the launcher opens, as the forms they are. The exercises come in the order of the
// launcher's buttons Button3 .. Button8, which is also the order of the start key's tens digits
// 0 .. 5. Defined where the windows are created.
std::array<PixenForm*, 6> exerciseWindows();
PixenForm* settingsWindow();
PixenForm* helpWindow();
