#pragma once
class QWidget;

// Once the window's first paint is done, writes "painted" to standard output and ends the event
// loop, so that a parent process can time a start-up to the moment the window is on screen.
void exitAfterFirstPaint(QWidget* window);
