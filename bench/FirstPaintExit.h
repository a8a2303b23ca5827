#pragma once
class QWidget;

// Once the window's first paint is done, writes "painted", the processor seconds this process has
// used and its peak memory in KiB to standard output, one line, and ends the event loop, so that
// a parent process can time a start-up to the moment the window is on screen and see what it cost.
void exitAfterFirstPaint(QWidget* window);
