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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

NumbersWindow* numbersWindow = nullptr;

namespace {
// Wide enough for the longest lines of every report at 6 pixels a half-width column, narrow
// enough to stand beside most windows on a 1280-pixel screen. Its controls have fixed places, as
// every window of the program has.
constexpr QSize kSize{400, 520};
constexpr QRect kTextPlace{8, 8, 384, 471};
constexpr QRect kCopyButtonPlace{217, 487, 80, 25};
constexpr QRect kSaveButtonPlace{305, 487, 87, 25};

// A fixed-width face in which a full-width character is exactly two half-width ones, so that
// the columns of numbers and bits line up.
QFont numbersFont()
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    return font;
}
}  // namespace

// It never takes the keyboard, so the pupil goes on typing in the exercise; its text is still
// selected with the mouse, and its buttons clicked.
NumbersWindow::NumbersWindow()
    : QWidget(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus), text_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("NumbersWindow"));
    setWindowTitle(QStringLiteral("　数値で見る"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kSize);

    text_->setObjectName(QStringLiteral("NumbersText"));
    text_->setGeometry(kTextPlace);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(numbersFont());
    text_->setAccessibleName(windowTitle().trimmed());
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

QString NumbersWindow::text() const { return text_->toPlainText(); }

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
    const auto asRect = [](const QRect& r) { return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; };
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

// The pupil's place in the text stays where it was when the numbers change under it.
void NumbersWindow::refresh()
{
    refreshScheduled_ = false;
    if (!owner_) return;
    const QString numbers = QString::fromStdString(owner_->numbersReport());
    if (numbers == text_->toPlainText()) return;
    QScrollBar* across = text_->horizontalScrollBar();
    QScrollBar* down = text_->verticalScrollBar();
    const int acrossAt = across->value();
    const int downAt = down->value();
    text_->setPlainText(numbers);
    across->setValue(acrossAt);
    down->setValue(downAt);
}

void NumbersWindow::copyText() { QGuiApplication::clipboard()->setText(text_->toPlainText()); }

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
