#include "personnel/IdentityCardReport.h"

#include "common/report/VariantMapRows.h"

namespace {

const QString kFont = QStringLiteral("EucrosiaUPC");
constexpr qreal kFront = 0;
constexpr qreal kBack = IdentityCardReport::cardWidth + IdentityCardReport::gap;
constexpr qreal kLine = 6.5;
// The room of the texts left of the small photo, and of the captions that
// stand beside their values (bold 14 point, with a little space after).
constexpr qreal kText = 54;
constexpr qreal kNumberCaption = 31;
constexpr qreal kNameCaption = 10;
constexpr qreal kPositionCaption = 19;
constexpr qreal kOfficeCaption = 15;

ReportItem caption(const QString &text, const QRectF &rect)
{
    return ReportItem::label(text, rect).setFont(kFont, 14).setBold().setUnderline();
}

ReportItem value(const QString &column, const QRectF &rect)
{
    return ReportItem::field(column, rect).setFont(kFont, 14);
}

}

IdentityCardReport::IdentityCardReport(QString companyName, QVariantMap row, QImage photo)
    : m_companyName(std::move(companyName)), m_row(std::move(row)), m_photo(std::move(photo))
{
}

bool IdentityCardReport::hasLayout(const QString &cardType)
{
    return cardType == QLatin1String("0") || cardType == QLatin1String("1") || cardType == QLatin1String("2");
}

std::optional<ReportDefinition> IdentityCardReport::definition(const QString &cardType) const
{
    if (!hasLayout(cardType))
        return std::nullopt;
    ReportDefinition report(ReportPageSetup::a4().setMargins(15, 15, 15, 15));
    report.setDocumentName(QStringLiteral("บัตรพนักงาน"));
    ReportBand &band = report.detail();
    band.setHeight(cardHeight);
    addOutlines(band);
    if (cardType == QLatin1String("0"))
        addFrontNumberAndName(band);
    else if (cardType == QLatin1String("1"))
        addFrontWithOffice(band);
    else
        addFrontWithPosition(band);
    addBack(band);
    return report;
}

std::optional<PageModel> IdentityCardReport::layout(const QString &cardType) const
{
    const auto report = definition(cardType);
    if (!report)
        return std::nullopt;
    return report->layout(VariantMapRows({m_row}));
}

void IdentityCardReport::addOutlines(ReportBand &band) const
{
    for (const qreal left : {kFront, kBack}) {
        band.add(ReportItem::box({left, 0, cardWidth, cardHeight}).setLineWidth(0.3));
        band.add(ReportItem::label(m_companyName, {left + 2, 1.5, cardWidth - 4, 8})
                     .setFont(kFont, 16).setBold().setAlign(ReportAlign::Centre));
    }
}

void IdentityCardReport::addBack(ReportBand &band) const
{
    const qreal left = kBack;
    const qreal half = (cardWidth - 8) / 2;
    band.add(ReportItem::box({left + 4, 11, cardWidth - 8, 17}));
    band.add(ReportItem::rule({left + 4 + half, 11}, {left + 4 + half, 28}));
    band.add(ReportItem::label(QStringLiteral("วันที่ออกบัตร"), {left + 4, 12, half, 6})
                 .setFont(kFont, 12).setBold().setAlign(ReportAlign::Centre));
    band.add(ReportItem::label(QStringLiteral("วันที่บัตรหมดอายุ"), {left + 4 + half, 12, half, 6})
                 .setFont(kFont, 12).setBold().setAlign(ReportAlign::Centre));
    band.add(ReportItem::field(QStringLiteral("card_begin"), {left + 4, 20, half, 6})
                 .setFont(kFont, 12).setAlign(ReportAlign::Centre));
    band.add(ReportItem::field(QStringLiteral("card_end"), {left + 4 + half, 20, half, 6})
                 .setFont(kFont, 12).setAlign(ReportAlign::Centre));

    const qreal signLeft[] = {left + 5, left + cardWidth / 2 + 5};
    const QString signCaption[] = {QStringLiteral("ผู้อนุมัติ"), QStringLiteral("เจ้าของบัตร")};
    for (int i = 0; i < 2; ++i) {
        const qreal w = cardWidth / 2 - 10;
        band.add(ReportItem::rule({signLeft[i], 41}, {signLeft[i] + w, 41}).setPenStyle(Qt::DotLine));
        band.add(ReportItem::label(signCaption[i], {signLeft[i], 42, w, 5})
                     .setFont(kFont, 10).setBold().setAlign(ReportAlign::Centre));
    }
}

// "0": number and name each under its caption, a large photo.
void IdentityCardReport::addFrontNumberAndName(ReportBand &band) const
{
    const qreal l = kFront + 3;
    band.add(caption(QStringLiteral("รหัสพนักงาน"), {l, 11, 46, kLine}));
    band.add(value(QStringLiteral("per_no"), {l, 11 + kLine, 46, kLine}));
    band.add(caption(QStringLiteral("ชื่อ"), {l, 11 + 2 * kLine, 46, kLine}));
    band.add(value(QStringLiteral("per_name"), {l, 11 + 3 * kLine, 47, 2 * kLine}).setWordWrap());
    addPhoto(band, {kFront + 52, 11, 25, 36});
}

// "1": number beside its caption, the name under it, the two affiliation
// lines beside "สังกัด", a small photo.
void IdentityCardReport::addFrontWithOffice(ReportBand &band) const
{
    const qreal l = kFront + 3;
    band.add(caption(QStringLiteral("เลขประจำตัว"), {l, 11, kNumberCaption, kLine}));
    band.add(value(QStringLiteral("per_no"), {l + kNumberCaption, 11, kText - kNumberCaption, kLine}));
    band.add(caption(QStringLiteral("ชื่อ"), {l, 11 + kLine, kNameCaption, kLine}));
    band.add(value(QStringLiteral("per_name"), {l, 11 + 2 * kLine, kText, kLine}));
    band.add(caption(QStringLiteral("สังกัด"), {l, 11 + 3 * kLine, kOfficeCaption, kLine}));
    band.add(value(QStringLiteral("posi_office1"), {l + kOfficeCaption, 11 + 3 * kLine, kText - kOfficeCaption, kLine}));
    band.add(value(QStringLiteral("posi_office2"), {l + kOfficeCaption, 11 + 4 * kLine, kText - kOfficeCaption, kLine}));
    addPhoto(band, {kFront + 58, 11, 19, 25});
}

// "2": number, name and position each beside its caption, the affiliation
// beside "สังกัด" with its second line only when there is one, a small photo.
void IdentityCardReport::addFrontWithPosition(ReportBand &band) const
{
    const qreal l = kFront + 3;
    band.add(caption(QStringLiteral("เลขประจำตัว"), {l, 11, kNumberCaption, kLine}));
    band.add(value(QStringLiteral("per_no"), {l + kNumberCaption, 11, kText - kNumberCaption, kLine}));
    band.add(caption(QStringLiteral("ชื่อ"), {l, 11 + kLine, kNameCaption, kLine}));
    band.add(value(QStringLiteral("per_name"), {l + kNameCaption, 11 + kLine, kText - kNameCaption, kLine}));
    band.add(caption(QStringLiteral("ตำแหน่ง"), {l, 11 + 2 * kLine, kPositionCaption, kLine}));
    band.add(value(QStringLiteral("posi_name"), {l + kPositionCaption, 11 + 2 * kLine, kText - kPositionCaption, kLine}));
    band.add(caption(QStringLiteral("สังกัด"), {l, 11 + 3 * kLine, kOfficeCaption, kLine}));
    band.add(value(QStringLiteral("posi_office1"), {l + kOfficeCaption, 11 + 3 * kLine, kText - kOfficeCaption, kLine}));
    if (!m_row.value(QStringLiteral("posi_office2")).toString().isEmpty())
        band.add(ReportItem::field(
                     [](const ReportRow &row) { return QStringLiteral(" ") + row.text(QStringLiteral("posi_office2")); },
                     {l + kOfficeCaption, 11 + 4 * kLine, kText - kOfficeCaption, kLine})
                     .setFont(kFont, 14));
    addPhoto(band, {kFront + 58, 11, 19, 25});
}

void IdentityCardReport::addPhoto(ReportBand &band, const QRectF &rect) const
{
    band.add(ReportItem::picture(m_photo, rect));
}
