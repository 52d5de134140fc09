#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// The one way a file of ours is written: whole under its name or not at all
// (QSaveFile writes a temporary file with a name of its own and renames it
// over the target only when every byte is on disk), with the data's private
// file modes (FileModes), never over a protected
// file of the data folder (ProtectedFiles), and never through a symbolic
// link planted at the target's name.
namespace WholeFile {

struct Outcome
{
    enum class Kind { Written, Refused, Failed };
    Kind kind = Kind::Written;
    // Refused: the Thai message to show, naming the file. Failed: the
    // system's reason, for the caller's own message.
    QString message;

    bool written() const { return kind == Kind::Written; }
};

// Why `path` may not be written at all (a link, a protected file); empty when
// it may.
QString refusal(const QString &path);

Outcome write(const QString &path, const QByteArray &bytes);
// `fill` writes the content into the device and says whether it could.
Outcome write(const QString &path, const std::function<bool(QIODevice &)> &fill);

// Gives the finished file `from` the name `to` without ever replacing what
// stands there (a file, a link, a link to nowhere) and without copying
// through it; false with the reason when it cannot.
bool renameWithoutReplacing(const QString &from, const QString &to, QString *reason);

}
