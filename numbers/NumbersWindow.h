#pragma once
#include "platform/FileDialogs.h"

#include "numbers/NumbersTextSize.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QWidget>

class PixenForm;
class QPlainTextEdit;
class QPushButton;

// The numbers behind the picture: a window beside the exercise that opened it with F2, showing the
// numbers of what that window shows as text that follows every change. It belongs to its window:
// it stays above it, can be used while that window runs modally, and hides when it closes; it
// never changes it. "コピー" puts the text on the clipboard and "画像を保存…" saves a picture of
// the window as PNG, for worksheets; Ctrl+C in the window copies that picture. The user may
// resize it and enlarge its text for the back row; moved or resized beside a window, it comes
// back there beside that window.
class NumbersWindow : public QWidget {
    Q_OBJECT
public:
    NumbersWindow();

    // From now on F2 in window opens and closes its numbers, and Ctrl+C copies a picture of it,
    // except in an edit box with selected text, which copies the text as ever.
    void serve(PixenForm* window);
    // Opens the numbers of window beside it, or closes them when they are open for it already.
    void toggleFor(PixenForm* window);

    PixenForm* owner() const { return owner_; }
    QString text() const;
    // The text's height in pixels, one of kNumbersTextSizes, the same for every window.
    int textSize() const;
    void setTextSize(int pixelSize);

    SavePictureDialog savePictureDialog{this};

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refreshSoon();
    void refresh();
    void showText(const QString& numbers);
    void placeBeside(const QWidget* window);
    void keepPlaceLeftByUser();
    void enableTextSizeKeys(bool enabled);
    void copyText();
    void savePicture();

    QPointer<PixenForm> owner_;
    QMetaObject::Connection followsOwner_;
    QPlainTextEdit* text_;
    QPushButton* copyButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QString shown_;
    bool refreshScheduled_ = false;
    int textSize_ = kNumbersDefaultTextSize;
    int wheelTurn_ = 0;
    QRect placedFrame_;
    bool placing_ = false;
    QHash<const QWidget*, QRect> keptFrames_;
};

// The one numbers window, made by the start-up.
extern NumbersWindow* numbersWindow;
