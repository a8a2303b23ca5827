#pragma once
#include "platform/ImageArea.h"
#include "platform/ListBox.h"
#include "platform/ScrollBox.h"
#include "platform/TrackBar.h"
#include "platform/UpDown.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>
#include <string>

// The controls of a window, found by the names its form gives them, as a test reaches them: the
// window keeps its form to itself. A name the window lacks, or a control of another kind, fails
// the test that asked for it.
class FormControls {
public:
    explicit FormControls(const QWidget* window) : window_(window) {}

    template <typename Control>
    Control* find(const char* name) const
    {
        auto* control = window_->findChild<Control*>(QLatin1String(name));
        if (control == nullptr)
            throw std::logic_error(window_->objectName().toStdString() + " has no " +
                                   Control::staticMetaObject.className() + " named " + name);
        return control;
    }

    ImageArea* image(const char* name) const { return find<ImageArea>(name); }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    UpDown* upDown(const char* name) const { return find<UpDown>(name); }
    QRadioButton* radio(const char* name) const { return find<QRadioButton>(name); }
    ScrollBox* scrollBox(const char* name) const { return find<ScrollBox>(name); }
    ListBox* list(const char* name) const { return find<ListBox>(name); }
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
    QLabel* label(const char* name) const { return find<QLabel>(name); }
    TrackBar* trackBar(const char* name) const { return find<TrackBar>(name); }
    QPlainTextEdit* memo(const char* name) const { return find<QPlainTextEdit>(name); }
    QWidget* widget(const char* name) const { return find<QWidget>(name); }

private:
    const QWidget* window_;
};
