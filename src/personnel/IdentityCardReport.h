#pragma once

#include "common/report/PageModel.h"
#include "common/report/ReportDefinition.h"

#include <QImage>
#include <QString>
#include <QVariantMap>
#include <optional>

// The employee's identity card: one card at the top of an A4 portrait sheet,
// the front and the back side by side, each an outlined 80 x 50 mm rectangle
// with the company name at the top. The back holds the issue and expiry dates
// and the two signature lines; the front the number, name (and by layout the
// affiliation and position) and the photo. card_type "0", "1" and "2" are the
// three fronts; any other value has no card.
//
//     IdentityCardReport card(companyName, service.cardRow(perNo), photo);
//     if (auto pages = card.layout(cardType)) ReportPreview(*pages).exec();
class IdentityCardReport
{
public:
    static constexpr qreal cardWidth = 80;
    static constexpr qreal cardHeight = 50;
    static constexpr qreal gap = 5;

    // row: per_no, per_name, posi_name, posi_office1, posi_office2 and the
    // card_begin and card_end texts.
    IdentityCardReport(QString companyName, QVariantMap row, QImage photo);

    static bool hasLayout(const QString &cardType);
    std::optional<ReportDefinition> definition(const QString &cardType) const;
    std::optional<PageModel> layout(const QString &cardType) const;

private:
    void addOutlines(ReportBand &band) const;
    void addBack(ReportBand &band) const;
    void addFrontNumberAndName(ReportBand &band) const;
    void addFrontWithOffice(ReportBand &band) const;
    void addFrontWithPosition(ReportBand &band) const;
    void addPhoto(ReportBand &band, const QRectF &rect) const;

    QString m_companyName;
    QVariantMap m_row;
    QImage m_photo;
};
