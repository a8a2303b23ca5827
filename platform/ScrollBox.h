#pragma once
#include <QScrollArea>

// A scroll box: its content is every control placed in it, and it scrolls over the rectangle
// that the visible ones cover. While nothing in it is visible there is nothing to scroll, so
// both scroll positions read 0. The bars follow the content at once, so a position set right
// after the content changes is kept whenever it is valid for the new content.
class ScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollBox(QWidget* parent = nullptr);

    // Follows the controls of the content widget from now on; called once the form is built.
    void watchContent();

    int horizontalPosition() const;
    int verticalPosition() const;
    void setHorizontalPosition(int position);
    void setVerticalPosition(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitContent();
};
