#pragma once

#include "common/report/PageModel.h"
#include "common/report/ReportDefinition.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// The one-line-per-employee lists of a pay period (the social-security
// remittance list, the overtime list, the bank transfer list): Letter
// portrait, 10 mm margins; on every page the title and the column
// captions; one line per row; at the end "รวมเป็นเงินทั้งสิ้น" with the sum
// of the amount column and "จำนวน" n "รายการ"; at the foot a rule, "หน้า"
// and the page number. Amounts print as "##,###,##0.00".
class PeriodListReport
{
public:
    struct Column
    {
        QString caption;
        QString key;   // the row's value; "#" is the running number
        qreal width;   // mm
        bool amount;   // right-aligned and formatted as money
    };
    struct Layout
    {
        QString title;
        QList<Column> columns;
        QString summedKey; // the amount summed at the end
    };

    explicit PeriodListReport(Layout layout) : m_layout(std::move(layout)) {}

    ReportDefinition definition() const;
    PageModel layout(const QList<QVariantMap> &rows) const;

    static QString amountFormat() { return QStringLiteral("##,###,##0.00"); }

private:
    Layout m_layout;
};
