#include "common/report/PageModel.h"

PageModel::PageModel(const ReportPageSetup &setup)
    : m_setup(setup)
{
}

ReportPage &PageModel::appendPage()
{
    m_pages.append(ReportPage());
    return m_pages.last();
}

QStringList PageModel::texts(int page) const
{
    return m_pages.at(page).texts();
}

int PageModel::pageOf(const QString &text) const
{
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i).find(text))
            return i;
    }
    return -1;
}

int PageModel::count(const QString &text) const
{
    int n = 0;
    for (const ReportPage &page : m_pages)
        n += int(page.texts().count(text));
    return n;
}

namespace {

QString kindText(const PlacedItem &item)
{
    switch (item.kind) {
    case ReportItem::Kind::Rule:
        return QStringLiteral("rule");
    case ReportItem::Kind::Box:
        return QStringLiteral("box");
    case ReportItem::Kind::Picture:
        return QStringLiteral("picture");
    default:
        return item.text;
    }
}

}

QString PageModel::dump() const
{
    QString out;
    for (int i = 0; i < m_pages.size(); ++i) {
        out += QStringLiteral("page %1\n").arg(i + 1);
        for (const PlacedItem &item : m_pages.at(i).items) {
            const QRectF &r = item.rectMm;
            out += QStringLiteral("  [%1,%2 %3x%4] %5\n")
                       .arg(r.x(), 0, 'f', 1).arg(r.y(), 0, 'f', 1)
                       .arg(r.width(), 0, 'f', 1).arg(r.height(), 0, 'f', 1)
                       .arg(kindText(item));
        }
    }
    return out;
}
