#pragma once
#include "platform/ModalDialog.h"

#include <QFileDialog>
#include <QString>
#include <QStringList>

// A file dialog as the windows set it up: a title, a filter in the form
// "description|pattern;pattern|description|pattern…", and the file name, which it keeps
// between uses so that it reopens at the last choice. It is Qt's own dialog, so it looks and
// behaves the same on every desktop; its patterns match names in any case. A picture dialog shows
// a preview of the current file beside the file list.
class FileDialog : public ModalDialog {
public:
    const QString& title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }
    const QString& filter() const { return filter_; }
    void setFilter(const QString& filter) { filter_ = filter; }
    const QString& fileName() const { return fileName_; }
    void setFileName(const QString& fileName) { fileName_ = fileName; }
    // The window the dialog stands over and holds back while it is open.
    void setOwner(QWidget* owner) { owner_ = owner; }
    // Whether it asks for a name to save under rather than a file to open.
    bool savesFile() const { return mode_ == QFileDialog::AcceptSave; }

    // The filter as Qt's dialog takes it: each description unchanged, followed by its patterns.
    QStringList qtNameFilters() const;

protected:
    enum class Preview { Picture, None };
    FileDialog(QWidget* owner, QFileDialog::AcceptMode mode, QString filter, Preview preview = Preview::Picture);
    bool run() override;

private:
    QWidget* owner_;
    QFileDialog::AcceptMode mode_;
    Preview preview_;
    QString title_;
    QString filter_;
    QString fileName_;
};

// Opening a picture. A typed name need not exist: opening it then fails with its own message.
class OpenPictureDialog : public FileDialog {
public:
    explicit OpenPictureDialog(QWidget* owner);
};

// Saving a picture: no default extension, and an existing file is replaced without a question.
class SavePictureDialog : public FileDialog {
public:
    explicit SavePictureDialog(QWidget* owner);
};

// Opening a sound file, of the formats the sound reader takes; there is no preview.
class OpenSoundDialog : public FileDialog {
public:
    explicit OpenSoundDialog(QWidget* owner);
};

// Saving a WAV file; an existing file is replaced without a question.
class SaveSoundDialog : public FileDialog {
public:
    explicit SaveSoundDialog(QWidget* owner);
};

// A pattern such as "*.BMP" made to match any case of its letters: "*.[bB][mM][pP]".
QString anyCasePattern(const QString& pattern);
