#pragma once
#include <QPixmap>
#include <QWidget>

class QLabel;

// The picture of a file, fitted into a fixed square box, with its size in pixels beneath it.
// Large pictures are reduced smoothly; small ones are enlarged by the largest whole factor that
// fits, so that pixel art stays crisp. A path that is not a readable picture (a folder, nothing,
// a damaged file) leaves the box empty, and a picture too large to decode quickly shows only its
// size. A JPEG is shown upright as its EXIF says, its size too, and a PNG's transparency over
// white, as the picture windows load them. It never fails: whatever the file holds, the worst is
// an empty box.
class PicturePreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBoxSide = 160;
    // Pictures a reader must decode at full size are skipped above this many pixels.
    static constexpr qint64 kMaxFullDecodePixels = 40'000'000;
    // Readers that decode straight to a reduced size (JPEG: down to 1/8 a side) are allowed this
    // many pixels in the file: a reduced decode of at most about 4 million pixels.
    static constexpr qint64 kMaxReducedDecodePixels = 64 * 4'000'000;

    explicit PicturePreview(QWidget* parent = nullptr);

    void showFile(const QString& path);
    void clear();

    // What the box shows (a null pixmap when empty) and the caption beneath it.
    QPixmap picture() const;
    QString caption() const;

private:
    QLabel* picture_;
    QLabel* caption_;
};
