#include "numbers/NumbersWindow.h"

#include "numbers/NumbersPlacement.h"
#include "numbers/NumbersTextSize.h"
#include "numbers/WindowPicture.h"
#include "platform/FileNameExtension.h"
#include "platform/Handler.h"
#include "platform/PixenForm.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>

NumbersWindow* numbersWindow = nullptr;

namespace {
// At its usual size, wide enough for the longest lines of every report at 6 pixels a half-width
// column, narrow enough to stand beside most windows on a 1280-pixel screen. The text fills the
// window but for its margin and the row of buttons, which keep to the bottom right corner.
constexpr int kMargin = 8;
constexpr int kButtonRowHeight = 41;
constexpr QSize kButtonSize{80, 25};
constexpr QSize kSaveButtonSize{87, 25};
constexpr int kButtonSpacing = 8;
constexpr int kNotch = 120;  // a wheel's notch, in its eighths of a degree

// The keys that make the numbers' text larger, smaller and its usual size again. "+" is Shift
// and ";" on a Japanese keyboard, Shift and "=" on others, so their unshifted keys count too.
const QList<QKeySequence> kLargerKeys{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Semicolon),
                                      QKeySequence(Qt::CTRL | Qt::Key_Equal)};
const QList<QKeySequence> kSmallerKeys{QKeySequence(Qt::CTRL | Qt::Key_Minus)};
const QList<QKeySequence> kUsualSizeKeys{QKeySequence(Qt::CTRL | Qt::Key_0)};
const QString kTextSizeKey = QStringLiteral("NumbersTextSizeKey");

// Lays out the text as a plain text box does, but asks to repaint only the lines that changed: the
// box's own layout repaints all of it for any change, which for numbers that follow every drag
// would redraw every line each time. Lines that come or go change the text's height, and the
// rest is repainted then.
class ChangedLinesLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        const int linesBefore = lines_;
        {
            const QSignalBlocker quiet(this);
            QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        }
        lines_ = document()->blockCount();
        // A line keeps its shaped glyphs for its paints until it changes again.
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            block.layout()->setCacheEnabled(true);
        if (const QSizeF size = documentSize(); size != size_) {
            size_ = size;
            emit documentSizeChanged(size);
        }
        if (lines_ != linesBefore) {
            emit update();
            return;
        }
        for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= from + charsAdded;
             block = block.next())
            emit updateBlock(block);
    }

private:
    int lines_ = 1;
    QSizeF size_;
};

// A fixed-width face in which a full-width character is exactly two half-width ones, so that
// the columns of numbers and bits line up.
QFont numbersFont(int pixelSize)
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    // Digits, kana and kanji side by side need no shaping; leaving it out makes each change
    // cheaper to lay out and paint.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A Wayland compositor gives the keyboard to every window it shows, whatever the window asks. A
// tooltip-type window is instead a popup of the window it belongs to there, which never takes the
// keyboard and moves with that window; it has no frame, and neither dialogs nor menus can stand on it.
bool compositorFocusesEveryWindow()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

Qt::WindowFlags windowKind()
{
    return (compositorFocusesEveryWindow() ? Qt::ToolTip : Qt::Tool) | Qt::WindowDoesNotAcceptFocus;
}

Rect asRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
QRect asQRect(const Rect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }
}  // namespace

// It never takes the keyboard, so the pupil goes on typing in the exercise; its text is still
// selected with the mouse, and its buttons clicked.
NumbersWindow::NumbersWindow()
    : QWidget(nullptr, windowKind()), text_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("NumbersWindow"));
    setWindowTitle(QStringLiteral("　数値で見る"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMinimumSize(kNumbersNarrowestWidth, kNumbersLowestHeight);

    text_->document()->setDocumentLayout(new ChangedLinesLayout(text_->document()));
    text_->setObjectName(QStringLiteral("NumbersText"));
    text_->setReadOnly(true);
    text_->setUndoRedoEnabled(false);
    // Tables stay aligned: a wider window shows more of each line instead.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(numbersFont(textSize_));
    text_->setAccessibleName(windowTitle().trimmed());
    text_->viewport()->installEventFilter(this);
    // A menu cannot open on a popup there: the compositor would end the program's connection.
    if (compositorFocusesEveryWindow()) text_->setContextMenuPolicy(Qt::NoContextMenu);
    copyButton_ = new QPushButton(QStringLiteral("コピー"), this);
    copyButton_->setObjectName(QStringLiteral("CopyButton"));
    saveButton_ = new QPushButton(QStringLiteral("画像を保存…"), this);
    saveButton_->setObjectName(QStringLiteral("SaveButton"));
    savePictureDialog.setFilter(QStringLiteral("PNG画像 (*.png)|*.png"));
    resize(kNumbersWidth, kNumbersHeight);

    connectHandler(copyButton_, &QPushButton::clicked, this, &NumbersWindow::copyText);
    connectHandler(saveButton_, &QPushButton::clicked, this, &NumbersWindow::savePicture);
}

int NumbersWindow::textSize() const { return textSize_; }

void NumbersWindow::setTextSize(int pixelSize)
{
    if (pixelSize == textSize_) return;
    textSize_ = pixelSize;
    text_->setFont(numbersFont(textSize_));
}

void NumbersWindow::resizeEvent(QResizeEvent* event)
{
    const QSize area = size();
    text_->setGeometry(kMargin, kMargin, area.width() - 2 * kMargin, area.height() - kMargin - kButtonRowHeight);
    const int buttonsTop = area.height() - kButtonRowHeight + kMargin;
    const int saveLeft = area.width() - kMargin - kSaveButtonSize.width();
    saveButton_->setGeometry(QRect(QPoint(saveLeft, buttonsTop), kSaveButtonSize));
    copyButton_->setGeometry(
        QRect(QPoint(saveLeft - kButtonSpacing - kButtonSize.width(), buttonsTop), kButtonSize));
    keepPlaceLeftByUser();
    QWidget::resizeEvent(event);
}

void NumbersWindow::moveEvent(QMoveEvent* event)
{
    keepPlaceLeftByUser();
    QWidget::moveEvent(event);
}

// Where the numbers stand once the user has moved or resized them is where they come back beside
// that window; where the program put them is no choice of the user's.
void NumbersWindow::keepPlaceLeftByUser()
{
    if (placing_ || !isVisible() || !owner_ || frameGeometry() == placedFrame_) return;
    keptFrames_[owner_] = frameGeometry();
}

QString NumbersWindow::text() const { return shown_; }

void NumbersWindow::serve(PixenForm* window)
{
    auto* toggle = new QShortcut(QKeySequence(Qt::Key_F2), window);
    connectHandler(toggle, &QShortcut::activated, this, [this, window] { toggleFor(window); });
    // The text size keys reach the numbers through the window that has the keyboard; they take no
    // key from it while its numbers are closed.
    const auto sizeKeys = [this, window](const QList<QKeySequence>& keys, auto nextSize) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, window);
            shortcut->setObjectName(kTextSizeKey);
            shortcut->setEnabled(false);
            connectHandler(shortcut, &QShortcut::activated, this, [this, nextSize] { setTextSize(nextSize(textSize_)); });
        }
    };
    sizeKeys(kLargerKeys, largerNumbersTextSize);
    sizeKeys(kSmallerKeys, smallerNumbersTextSize);
    sizeKeys(kUsualSizeKeys, [](int) { return kNumbersDefaultTextSize; });
    auto* copy = new QShortcut(QKeySequence::Copy, window);
    connectHandler(copy, &QShortcut::activated, this, [window] { copyWindowPicture(window); });
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) edit->installEventFilter(this);
    window->installEventFilter(this);
}

void NumbersWindow::toggleFor(PixenForm* window)
{
    if (isVisible() && owner_ == window) {
        hide();
        return;
    }
    if (owner_ != window) {
        enableTextSizeKeys(false);
        disconnect(followsOwner_);
        // Its own window: above it, and not held back while it runs modally.
        setParent(window, windowFlags());
        if (compositorFocusesEveryWindow()) savePictureDialog.setOwner(window);
        owner_ = window;
        followsOwner_ = connect(window, &PixenForm::numbersChanged, this, &NumbersWindow::refreshSoon);
    }
    refresh();
    placing_ = true;
    placeBeside(window);
    show();
    placing_ = false;
    enableTextSizeKeys(true);
}

void NumbersWindow::hideEvent(QHideEvent* event)
{
    enableTextSizeKeys(false);
    QWidget::hideEvent(event);
}

void NumbersWindow::enableTextSizeKeys(bool enabled)
{
    if (!owner_) return;
    for (QShortcut* key : owner_->findChildren<QShortcut*>(kTextSizeKey, Qt::FindDirectChildrenOnly))
        key->setEnabled(enabled);
}

// Its own frame is taken to be as thick as its window's, which the window system has drawn already.
void NumbersWindow::placeBeside(const QWidget* window)
{
    const QSize frame = window->frameGeometry().size() - window->size();
    const Rect screen = asRect(window->screen()->availableGeometry());
    const auto kept = keptFrames_.constFind(window);
    const QRect place = asQRect(kept != keptFrames_.cend()
                                    ? keptOnScreen(asRect(*kept), screen)
                                    : numbersWindowPlace(asRect(window->frameGeometry()),
                                                         kNumbersWidth + frame.width(), kNumbersHeight + frame.height(),
                                                         kNumbersNarrowestWidth + frame.width(), screen));
    placedFrame_ = place;
    resize(place.size() - frame);
    move(place.topLeft());
}

void NumbersWindow::refreshSoon()
{
    if (refreshScheduled_ || !isVisible()) return;
    refreshScheduled_ = true;
    QMetaObject::invokeMethod(this, &NumbersWindow::refresh, Qt::QueuedConnection);
}

void NumbersWindow::refresh()
{
    refreshScheduled_ = false;
    if (owner_) showText(QString::fromStdString(owner_->numbersReport()));
}

// Only the lines that changed are replaced, so only they are laid out and painted again, and the
// pupil's place in the text and a selection elsewhere stay as they were.
void NumbersWindow::showText(const QString& numbers)
{
    if (numbers == shown_) return;
    const QStringList lines = numbers.split(QLatin1Char('\n'));
    const QStringList before = shown_.split(QLatin1Char('\n'));
    QTextDocument* document = text_->document();
    // Each line its own change, so the lines left alone between two changed ones are not repainted.
    QTextCursor cursor(document);
    const qsizetype kept = std::min(lines.size(), before.size());
    for (qsizetype i = 0; i < kept; ++i) {
        if (lines[i] == before[i]) continue;
        const QTextBlock block = document->findBlockByNumber(static_cast<int>(i));
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        cursor.insertText(lines[i]);
    }
    if (lines.size() > kept) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QLatin1Char('\n') + lines.mid(kept).join(QLatin1Char('\n')));
    } else if (before.size() > kept) {
        const QTextBlock last = document->findBlockByNumber(static_cast<int>(kept - 1));
        cursor.setPosition(last.position() + last.length() - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    shown_ = numbers;
}

void NumbersWindow::copyText() { QGuiApplication::clipboard()->setText(shown_); }

void NumbersWindow::savePicture()
{
    if (!owner_ || !savePictureDialog.execute()) return;
    const std::string path = withExtension(savePictureDialog.fileName().toStdString(), ".png");
    saveWindowPicture(owner_, QString::fromStdString(path));
}

// Some window systems activate every window they show; the keyboard goes back to the exercise.
bool NumbersWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && owner_) owner_->activateWindow();
    return QWidget::event(event);
}

bool NumbersWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl and the wheel over the text change its size a step a notch, rather than the text box's own zoom.
    if (watched == text_->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            wheelTurn_ += wheel->angleDelta().y();
            for (; wheelTurn_ >= kNotch; wheelTurn_ -= kNotch) setTextSize(largerNumbersTextSize(textSize_));
            for (; wheelTurn_ <= -kNotch; wheelTurn_ += kNotch) setTextSize(smallerNumbersTextSize(textSize_));
            return true;
        }
    }
    // The numbers belong to their window and go when it closes; they do not come back by themselves.
    if (watched == owner_ && event->type() == QEvent::Hide) hide();
    // An edit box takes Ctrl+C for itself; it keeps it only while it has text selected to copy.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
        if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && !edit->hasSelectedText()) return true;
    return QWidget::eventFilter(watched, event);
}
