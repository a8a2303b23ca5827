#pragma once
#include "platform/Bitmap.h"

#include <QWidget>

// An image area: blank (showing the window behind it) until its canvas is first used, then a
// white bitmap of the area's size shown 1:1 at its top-left corner. Drawing into the canvas
// repaints only the changed rectangle, once control returns to the event loop.
// Mouse presses, moves and releases are reported in bitmap coordinates; while a button pressed
// on the area is held, moves and the release keep arriving even outside the area.
class ImageArea : public QWidget {
    Q_OBJECT
public:
    explicit ImageArea(QWidget* parent = nullptr);

    Bitmap& canvas();
    bool hasPicture() const { return hasPicture_; }
    // The picture to read without using the canvas, which would create one: nothing while the
    // area is blank.
    const Bitmap* picture() const { return hasPicture_ ? &bitmap_ : nullptr; }
    // Gives a blank area its white bitmap of the area's size; an area with a picture keeps it.
    void createPicture();
    // Empties the area: the next use of the canvas creates a new bitmap of the area's size then.
    void clearPicture();
    // Shows the picture unscaled, the area taking exactly its size.
    void setPicture(Bitmap picture);

    // From now on the pointer moving over the area with no button held is reported as hovered,
    // and its leaving as hoverLeft; mouseMoved still comes only while a button pressed on the
    // area is held, so the area's handlers see nothing new.
    void reportHovering();

signals:
    void mousePressed(Qt::MouseButton button, int x, int y);
    void mouseMoved(int x, int y);
    void mouseReleased(Qt::MouseButton button, int x, int y);
    void clicked();
    void hovered(int x, int y);
    void hoverLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void scheduleRepaint();
    void repaintDamage();

    Bitmap bitmap_;
    bool hasPicture_ = false;
    bool repaintScheduled_ = false;
};
