/*
 * Handles Up, Down, PageUp and PageDown as step actions before QSlider sees them; every other key
 * gets QSlider's usual handling.
 */
#include "platform/TrackBar.h"

#include <QKeyEvent>

#include <utility>

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void TrackBar::keyPressEvent(QKeyEvent* event)
{
    static constexpr std::pair<int, SliderAction> kPlatformKeys[] = {
        {Qt::Key_Up, SliderSingleStepSub},
        {Qt::Key_Down, SliderSingleStepAdd},
        {Qt::Key_PageUp, SliderPageStepSub},
        {Qt::Key_PageDown, SliderPageStepAdd},
    };
    for (const auto& [key, action] : kPlatformKeys) {
        if (event->key() == key) {
            triggerAction(action);
            // Returning here keeps QSlider's own handling of these keys from also running.
            event->accept();
            return;
        }
    }
    QSlider::keyPressEvent(event);
}
