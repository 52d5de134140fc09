#include "common/WholeFile.h"

#include "common/FileModes.h"
#include "common/ProtectedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace WholeFile {

QString refusal(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("ไม่เขียนแฟ้ม %1 เพราะชื่อนี้เป็นลิงก์ไปยังแฟ้มอื่น (%2) กรุณาเลือกชื่อแฟ้มอื่น")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(info.symLinkTarget()));
    return ProtectedFiles::refusal(path);
}

Outcome write(const QString &path, const QByteArray &bytes)
{
    return write(path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); });
}

Outcome write(const QString &path, const std::function<bool(QIODevice &)> &fill)
{
    const QString refused = refusal(path);
    if (!refused.isEmpty())
        return {Outcome::Kind::Refused, refused};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !FileModes::restrict(file))
        return {Outcome::Kind::Failed, file.errorString()};
    if (!fill(file)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {Outcome::Kind::Failed, reason};
    }
    if (!file.commit())
        return {Outcome::Kind::Failed, file.errorString()};
    return {};
}

bool renameWithoutReplacing(const QString &from, const QString &to, QString *reason)
{
#ifdef Q_OS_WIN
    // Without MOVEFILE_REPLACE_EXISTING the move fails on anything at `to`.
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                    reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()), MOVEFILE_WRITE_THROUGH))
        return true;
    if (reason)
        *reason = qt_error_string(int(GetLastError()));
    return false;
#else
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // A hard link fails on any name that exists, a dangling link included,
    // and follows nothing.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    const int linkError = errno;
    if (linkError == EEXIST) {
        if (reason)
            *reason = QStringLiteral("มีแฟ้มหรือลิงก์ชื่อนี้อยู่แล้ว");
        return false;
    }
    // A file system without hard links (some network shares): a plain
    // rename after seeing that nothing stands at the name.
    struct stat st;
    if (::lstat(target.constData(), &st) == 0) {
        if (reason)
            *reason = QStringLiteral("มีแฟ้มหรือลิงก์ชื่อนี้อยู่แล้ว");
        return false;
    }
    if (::rename(source.constData(), target.constData()) == 0)
        return true;
    if (reason)
        *reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
#endif
}

}
