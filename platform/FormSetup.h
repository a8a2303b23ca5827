#pragma once
class QWidget;

// A form in forms/ states through dynamic properties what Qt Designer has no field for:
//   on a window:   centredOnDesktop (bool) or designedPosition (point): where it is shown;
//   on a control:  pixelFontHeight (int), fontBold (bool), textColor (colour);
//   on an UpDown:  associate (the object name of the edit box it is bound to).

// What the window's controls do: up-downs bound to their edit boxes, scroll boxes following
// their content, and Return clicking only the focused button. Done when the window is built.
void setUpForm(QWidget* window);

// How the window looks: fonts and text colours, and labels as wide as their text. Done when
// the window is first shown, since every font size costs a font load that a window nobody
// opens need not pay for at start-up.
void applyDesignedLook(QWidget* window);

// Moves a window to its place: centred on the desktop, or at its designed position.
void placeWindow(QWidget* window);
