#pragma once
#include <QByteArray>
#include <QString>

// Why replacing a file failed, with the system's reason. opened tells whether the file could be
// opened for writing at all, so callers can tell "cannot create" from "writing stopped".
struct FileReplacementFailure {
    bool opened;
    QString reason;
};

// Makes bytes the whole content of the file at path, so that a failed write leaves the old file
// byte for byte. The bytes go to a temporary file in the same folder that then takes the name;
// where the folder is not writable but an existing file is, they are written over the old file
// in place, which is never cut off first. Throws FileReplacementFailure.
void replaceFileContent(const QString& path, const QByteArray& bytes);
