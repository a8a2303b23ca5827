#pragma once
#include <QSlider>

// A horizontal track bar whose keys go the desktop-platform way the windows were designed for:
// Up and PageUp move the thumb left, towards the lower position; Down and PageDown move it right.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
