#pragma once
class QWidget;

// Applies what a form in forms/ states through dynamic properties, which Qt Designer has no
// field for:
//   on a window:   centredOnDesktop (bool) or designedPosition (point): where it is shown;
//   on a control:  pixelFontHeight (int), fontBold (bool), textColor (colour);
//   on an UpDown:  associate (the object name of the edit box it is bound to).
// Scroll boxes start following their content.
void setUpForm(QWidget* window);

// Moves a window to its place: centred on the desktop, or at its designed position.
void placeWindow(QWidget* window);
