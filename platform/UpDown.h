#pragma once
#include <QWidget>

class QLineEdit;
class QToolButton;

// An up-down control bound to an edit box. Its position is the box's number when that is a
// whole number within the range, otherwise the last such number. The arrows, and the up and
// down keys in the box, step by one and stop at the limits. A new position is written into the
// box, whose change event then runs; setting the position it already has does nothing. It
// takes the focus by Tab, and then the up and down keys step it too.
class UpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int position READ position WRITE setPosition)
public:
    explicit UpDown(QWidget* parent = nullptr);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }
    void setMinimum(int value) { minimum_ = value; }
    void setMaximum(int value) { maximum_ = value; }
    void setPosition(int value);

    void bindTo(QLineEdit* edit);
    QLineEdit* boundEdit() const { return edit_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(int delta);
    bool stepByKey(int key);
    void takeTextOfEdit();

    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    QLineEdit* edit_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
};
