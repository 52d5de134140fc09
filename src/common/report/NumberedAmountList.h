#pragma once

#include "common/report/ReportItem.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class ReportBand;

// The shape of a printed list of amounts, one line a row: a running number
// in the first column, the row's values read by column name in the others,
// the last column an amount summed at the end; "หน้า" and the page number at
// the foot of every page. All texts in one font at 12 points, captions bold.
// A list keeps its own header above the captions and its own summary texts.
class NumberedAmountList
{
public:
    struct Column
    {
        QString caption;
        QString column; // empty for the running number
        qreal left = 0;
        qreal width = 0;
    };

    NumberedAmountList(QList<Column> columns, const QString &font, const QString &amountFormat, qreal lineHeight);

    const QString &font() const { return m_font; }
    qreal lineHeight() const { return m_line; }
    // A column's place on a line at this height.
    QRectF cell(const Column &c, qreal top) const;
    const Column &amountColumn() const { return m_columns.last(); }
    QStringList captions() const;

    // A text of the list's font, 12 points unless told.
    ReportItem text(const QString &s, const QRectF &rect, qreal size = 12) const;
    // The captions of the columns on one line, the amount's to the right.
    void addCaptions(ReportBand &header, qreal top) const;
    // The detail line: the running number, the values, the amount formatted.
    void fillDetail(ReportBand &detail) const;
    // The sum of the amounts under their column, bold.
    void addSum(ReportBand &summary, qreal top) const;
    // "หน้า" and the page number at the right of a page `width` wide.
    void fillPageFooter(ReportBand &footer, qreal width) const;

private:
    QList<Column> m_columns;
    QString m_font;
    QString m_amountFormat;
    qreal m_line;
};
