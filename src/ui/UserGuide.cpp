#include "ui/UserGuide.h"

#include "ui/UserGuideWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

namespace UserGuide {
namespace {

QPointer<UserGuideWindow> &window()
{
    static QPointer<UserGuideWindow> w;
    return w;
}

}

QUrl pageUrl()
{
    return QUrl(QStringLiteral("qrc:/guide/index.html"));
}

QString sectionFor(const QString &helpPath)
{
    const QFileInfo file(QString(helpPath).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (file.completeBaseName().compare(QLatin1String("index"), Qt::CaseInsensitive) == 0)
        return QFileInfo(file.path()).fileName();
    return file.completeBaseName();
}

QStringList sections()
{
    static const QStringList anchors = [] {
        QStringList found;
        QFile page(QStringLiteral(":/guide/index.html"));
        if (!page.open(QIODevice::ReadOnly))
            return found;
        static const QRegularExpression anchor(QStringLiteral("<a\\s+name=\"([^\"]+)\""));
        const QString html = QString::fromUtf8(page.readAll());
        for (auto it = anchor.globalMatch(html); it.hasNext();)
            found << it.next().captured(1);
        return found;
    }();
    return anchors;
}

bool hasSection(const QString &section)
{
    return sections().contains(section);
}

UserGuideWindow *show(const QString &section)
{
    if (!window())
        window() = new UserGuideWindow;
    window()->showSection(hasSection(section) ? section : QString());
    return window();
}

UserGuideWindow *openWindow()
{
    return window();
}

}
