#include "common/ProtectedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMutex>

namespace {

struct Entry
{
    QString path;
    QString what;
    bool folder;
};

QMutex g_lock;
QList<Entry> g_entries;

Qt::CaseSensitivity pathCase()
{
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

// The canonical path is taken once, when the folder is opened: a check then
// costs string comparisons only, however many folders a process opened.
void add(const QString &path, const QString &what, bool folder)
{
    const QString absolute = ProtectedFiles::canonicalTarget(path);
    QMutexLocker locker(&g_lock);
    for (const Entry &e : std::as_const(g_entries))
        if (e.folder == folder && e.path.compare(absolute, pathCase()) == 0)
            return;
    g_entries.append({absolute, what, folder});
}

}

void ProtectedFiles::protectFile(const QString &file, const QString &what)
{
    add(file, what, false);
}

void ProtectedFiles::protectFolder(const QString &folder, const QString &what)
{
    add(folder, what, true);
}

QString ProtectedFiles::canonicalTarget(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return QDir(folder).filePath(info.fileName());
}

QString ProtectedFiles::refusal(const QString &target)
{
    const QString reached = canonicalTarget(target);
    QList<Entry> entries;
    {
        QMutexLocker locker(&g_lock);
        entries = g_entries;
    }
    for (const Entry &e : std::as_const(entries)) {
        const QString &protectedPath = e.path;
        const bool hit = e.folder ? reached.startsWith(protectedPath + QLatin1Char('/'), pathCase())
                                        || reached.compare(protectedPath, pathCase()) == 0
                                  : reached.compare(protectedPath, pathCase()) == 0;
        if (hit)
            return QStringLiteral("ไม่เขียนแฟ้ม %1 เพราะเป็น%2ของโปรแกรม (%3) กรุณาเลือกชื่อแฟ้มอื่น")
                .arg(QDir::toNativeSeparators(target), e.what, QDir::toNativeSeparators(protectedPath));
    }
    return {};
}

void ProtectedFiles::clear()
{
    QMutexLocker locker(&g_lock);
    g_entries.clear();
}
