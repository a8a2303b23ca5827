#include "numbers/NumbersWindow.h"

#include "numbers/NumbersPlacement.h"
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

#include <algorithm>

NumbersWindow* numbersWindow = nullptr;

namespace {
// Wide enough for the longest lines of every report at 6 pixels a half-width column, narrow
// enough to stand beside most windows on a 1280-pixel screen. Its controls have fixed places, as
// every window of the program has.
constexpr QSize kSize{400, 520};
constexpr QRect kTextPlace{8, 8, 384, 471};
constexpr QRect kCopyButtonPlace{217, 487, 80, 25};
constexpr QRect kSaveButtonPlace{305, 487, 87, 25};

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
QFont numbersFont()
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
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
}  // namespace

// It never takes the keyboard, so the pupil goes on typing in the exercise; its text is still
// selected with the mouse, and its buttons clicked.
NumbersWindow::NumbersWindow()
    : QWidget(nullptr, windowKind()), text_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("NumbersWindow"));
    setWindowTitle(QStringLiteral("　数値で見る"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kSize);

    text_->document()->setDocumentLayout(new ChangedLinesLayout(text_->document()));
    text_->setObjectName(QStringLiteral("NumbersText"));
    text_->setGeometry(kTextPlace);
    text_->setReadOnly(true);
    text_->setUndoRedoEnabled(false);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(numbersFont());
    text_->setAccessibleName(windowTitle().trimmed());
    // A menu cannot open on a popup there: the compositor would end the program's connection.
    if (compositorFocusesEveryWindow()) text_->setContextMenuPolicy(Qt::NoContextMenu);
    auto* copy = new QPushButton(QStringLiteral("コピー"), this);
    copy->setObjectName(QStringLiteral("CopyButton"));
    copy->setGeometry(kCopyButtonPlace);
    auto* save = new QPushButton(QStringLiteral("画像を保存…"), this);
    save->setObjectName(QStringLiteral("SaveButton"));
    save->setGeometry(kSaveButtonPlace);
    savePictureDialog.setFilter(QStringLiteral("PNG画像 (*.png)|*.png"));

    connectHandler(copy, &QPushButton::clicked, this, &NumbersWindow::copyText);
    connectHandler(save, &QPushButton::clicked, this, &NumbersWindow::savePicture);
}

QString NumbersWindow::text() const { return shown_; }

void NumbersWindow::serve(PixenForm* window)
{
    auto* toggle = new QShortcut(QKeySequence(Qt::Key_F2), window);
    connectHandler(toggle, &QShortcut::activated, this, [this, window] { toggleFor(window); });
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
        disconnect(followsOwner_);
        // Its own window: above it, and not held back while it runs modally.
        setParent(window, windowFlags());
        if (compositorFocusesEveryWindow()) savePictureDialog.setOwner(window);
        owner_ = window;
        followsOwner_ = connect(window, &PixenForm::numbersChanged, this, &NumbersWindow::refreshSoon);
    }
    refresh();
    placeBeside(window);
    show();
}

// Its own frame is taken to be as thick as its window's, which the window system has drawn already.
void NumbersWindow::placeBeside(const QWidget* window)
{
    const auto asRect = [](const QRect& r) {
        return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    };
    const QSize outer = size() + window->frameGeometry().size() - window->size();
    const WindowPlace place = numbersWindowPlace(asRect(window->frameGeometry()), outer.width(), outer.height(),
                                                 asRect(window->screen()->availableGeometry()));
    move(place.left, place.top);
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
    // The numbers belong to their window and go when it closes; they do not come back by themselves.
    if (watched == owner_ && event->type() == QEvent::Hide) hide();
    // An edit box takes Ctrl+C for itself; it keeps it only while it has text selected to copy.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
        if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && !edit->hasSelectedText()) return true;
    return QWidget::eventFilter(watched, event);
}
