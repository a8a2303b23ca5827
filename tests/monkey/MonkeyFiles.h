#pragma once
#include "MonkeyRandom.h"

#include <QString>
#include <QStringList>

// The files the monkey gives the program's file dialogs, all inside the run folder: pictures,
// icons and sounds made when the run starts, broken and misnamed files, names that lead nowhere,
// and the names it has saved under before.
class MonkeyFiles {
public:
    // Makes the fixtures in the run folder's "fixtures" and the empty "saves".
    explicit MonkeyFiles(const QString& runFolder);

    enum class Kind { Pictures, Icons, Sounds };
    // A file to open, mostly of the kind the dialog asks for.
    QString toOpen(MonkeyRandom& random, Kind wanted);
    // A name to save under: mostly in "saves", sometimes in a folder that is missing, or a folder.
    QString toSave(MonkeyRandom& random);

private:
    QString fixtures_;
    QString saves_;
    QStringList pictures_;
    QStringList icons_;
    QStringList sounds_;
    QStringList broken_;
};
