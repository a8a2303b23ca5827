#include "platform/PicturePreview.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

namespace {
// The picture's size as its header states it; a bitmap stored top-down reports its height negative.
std::optional<QSize> statedSize(const QImageReader& reader)
{
    const QSize stated = reader.size();
    const qint64 height = std::abs(qint64{stated.height()});
    if (stated.width() <= 0 || height <= 0 || height > INT_MAX) return std::nullopt;
    return QSize(stated.width(), static_cast<int>(height));
}

// Larger pictures shrink to fit the box keeping their shape; smaller ones grow by a whole factor.
QSize fittedSize(QSize picture)
{
    constexpr int box = PicturePreview::kBoxSide;
    if (picture.width() <= box && picture.height() <= box) {
        const int factor = std::max(1, std::min(box / picture.width(), box / picture.height()));
        return picture * factor;
    }
    return picture.scaled(box, box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// The picture at the fitted size, or a null image when it cannot be read or would cost too much.
// Both sizes are the picture's as shown; a reader that turns the picture a quarter reduces it
// before turning, so it is asked for the fitted size with the sides swapped.
QImage readFitted(QImageReader& reader, QSize full, QSize fitted, bool quarterTurn)
{
    const qint64 pixels = qint64{full.width()} * full.height();
    const bool reducing = fitted.width() < full.width() || fitted.height() < full.height();
    const bool readerReduces = reducing && reader.supportsOption(QImageIOHandler::ScaledSize);
    if (pixels > (readerReduces ? PicturePreview::kMaxReducedDecodePixels : PicturePreview::kMaxFullDecodePixels))
        return {};
    if (readerReduces) reader.setScaledSize(quarterTurn ? fitted.transposed() : fitted);
    QImage image;
    if (!reader.read(&image) || image.isNull()) return {};
    if (image.size() == fitted) return image;
    return image.scaled(fitted, Qt::IgnoreAspectRatio, reducing ? Qt::SmoothTransformation : Qt::FastTransformation);
}

QImage overWhite(const QImage& image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    return flat;
}
}  // namespace

PicturePreview::PicturePreview(QWidget* parent)
    : QWidget(parent), picture_(new QLabel(this)), caption_(new QLabel(this))
{
    picture_->setObjectName(QStringLiteral("previewPicture"));
    picture_->setFrameShape(QFrame::StyledPanel);
    picture_->setAlignment(Qt::AlignCenter);
    const int frame = 2 * picture_->frameWidth();
    picture_->setFixedSize(kBoxSide + frame, kBoxSide + frame);
    caption_->setObjectName(QStringLiteral("previewCaption"));
    caption_->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    layout->addWidget(caption_);
    layout->addStretch();
}

void PicturePreview::clear()
{
    picture_->clear();
    caption_->clear();
}

QPixmap PicturePreview::picture() const { return picture_->pixmap(); }

QString PicturePreview::caption() const { return caption_->text(); }

void PicturePreview::showFile(const QString& path)
{
    clear();
    // Only a plain file: a folder has no picture, and a pipe or device could block the read.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    QImageReader reader(path);
    // The windows load a JPEG turned upright as its EXIF says and a PNG's transparency laid over
    // white; the preview shows them as they will load.
    const QByteArray format = reader.format();
    const bool upright = format == "jpeg";
    reader.setAutoTransform(upright);
    const std::optional<QSize> stored = statedSize(reader);
    if (!stored) return;
    const bool quarterTurn = upright && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize full = quarterTurn ? stored->transposed() : *stored;
    caption_->setText(QStringLiteral("%1 × %2").arg(full.width()).arg(full.height()));
    QImage fitted = readFitted(reader, full, fittedSize(full), quarterTurn);
    if (fitted.isNull()) return;
    if (format == "png" && fitted.hasAlphaChannel()) fitted = overWhite(fitted);
    picture_->setPixmap(QPixmap::fromImage(fitted));
}
