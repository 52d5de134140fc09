#include "personnel/IdentityCardReport.h"

#include "common/report/VariantMapRows.h"

namespace {

const QString kFont = QStringLiteral("EucrosiaUPC");
constexpr qreal kFront = 0;
constexpr qreal kBack = IdentityCardReport::cardWidth + IdentityCardReport::gap;
constexpr qreal kLine = 6.5;
// The room of the texts left of the small photo.
constexpr qreal kText = 54;
// Space between a caption and the value beside it, and between a text and
// the frame round it.
constexpr qreal kCaptionSpace = 1.5;
constexpr qreal kFramePadding = 1;

// Room left at the end of a text's place, so that it never touches what
// stands next to it.
constexpr qreal kSpare = 0.5;
// The smallest size a card's text is printed at.
constexpr qreal kSmallest = 10;

// The largest size up to the font's own at which a text fits a width, with
// a little to spare; kSmallest at the least.
qreal fittingPointSize(const QString &text, ReportFont font, qreal widthMm)
{
    while (font.pointSize > kSmallest && font.textWidthMm(text) + kSpare > widthMm)
        font.pointSize -= 0.5;
    return font.pointSize;
}

ReportFont captionFont()
{
    return ReportFont{kFont, 14, true, true};
}

ReportItem caption(const QString &text, const QRectF &rect)
{
    const ReportFont font = captionFont();
    return ReportItem::label(text, rect).setFont(font.family, font.pointSize).setBold().setUnderline();
}

// The room a caption takes beside its value: its printed width and a space,
// so that no value touches its caption in any installed font.
qreal captionRoom(const QString &text)
{
    return captionFont().textWidthMm(text) + kCaptionSpace;
}

// A value at 14 point, or as much smaller as its place needs: a long name or
// affiliation prints smaller rather than run under the photo or off the
// card, and one too long even at the smallest size is cut with an ellipsis.
ReportItem value(const QVariantMap &row, const QString &column, const QRectF &rect, const QString &prefix = {})
{
    const QString text = prefix + row.value(column).toString();
    ReportFont font{kFont, 14, false, false};
    font.pointSize = fittingPointSize(text, font, rect.width());
    if (prefix.isEmpty() && font.textWidthMm(text) + kSpare <= rect.width())
        return ReportItem::field(column, rect).setFont(kFont, font.pointSize);
    const qreal room = rect.width() - kSpare;
    return ReportItem::field([=](const ReportRow &r) { return font.elided(prefix + r.text(column), room); }, rect)
        .setFont(kFont, font.pointSize);
}

// A caption with its value on the same line, from the left edge l.
void addCaptionAndValue(ReportBand &band, const QVariantMap &row, const QString &text, const QString &column, qreal l,
                        qreal top)
{
    const qreal room = captionRoom(text);
    band.add(caption(text, {l, top, room, kLine}));
    band.add(value(row, column, {l + room, top, kText - room, kLine}));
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
        // A long company name prints smaller rather than run over the outline.
        const QRectF place(left + 2, 1.5, cardWidth - 4, 8);
        ReportFont font{kFont, 16, true, false};
        font.pointSize = fittingPointSize(m_companyName, font, place.width() - 2);
        band.add(ReportItem::label(font.elided(m_companyName, place.width() - 2), place)
                     .setFont(kFont, font.pointSize)
                     .setBold()
                     .setAlign(ReportAlign::Centre));
    }
}

void IdentityCardReport::addBack(ReportBand &band) const
{
    const qreal left = kBack;
    const qreal tableLeft = left + 2;
    const qreal half = (cardWidth - 4) / 2;
    band.add(ReportItem::box({tableLeft, 11, 2 * half, 17}));
    band.add(ReportItem::rule({tableLeft + half, 11}, {tableLeft + half, 28}));
    // The texts keep clear of the table's lines: a caption too wide for its
    // cell in the installed font prints a little smaller.
    const qreal inner = half - 2 * kFramePadding;
    const QString captions[] = {QStringLiteral("วันที่ออกบัตร"), QStringLiteral("วันที่บัตรหมดอายุ")};
    const QString columns[] = {QStringLiteral("card_begin"), QStringLiteral("card_end")};
    auto cell = [&](int i) { return tableLeft + i * half + kFramePadding; };
    for (int i = 0; i < 2; ++i) {
        const qreal size = fittingPointSize(captions[i], ReportFont{kFont, 12, true, false}, inner);
        band.add(ReportItem::label(captions[i], {cell(i), 12, inner, 6})
                     .setFont(kFont, size).setBold().setAlign(ReportAlign::Centre));
    }
    for (int i = 0; i < 2; ++i)
        band.add(ReportItem::field(columns[i], {cell(i), 20, inner, 6}).setFont(kFont, 12).setAlign(ReportAlign::Centre));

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
    band.add(value(m_row, QStringLiteral("per_no"), {l, 11 + kLine, 46, kLine}));
    band.add(caption(QStringLiteral("ชื่อ"), {l, 11 + 2 * kLine, 46, kLine}));
    band.add(ReportItem::field(QStringLiteral("per_name"), {l, 11 + 3 * kLine, 47, 2 * kLine})
                 .setFont(kFont, 14)
                 .setWordWrap());
    addPhoto(band, {kFront + 52, 11, 25, 36});
}

// "1": number beside its caption, the name under it, the two affiliation
// lines beside "สังกัด", a small photo.
void IdentityCardReport::addFrontWithOffice(ReportBand &band) const
{
    const qreal l = kFront + 3;
    addCaptionAndValue(band, m_row, QStringLiteral("เลขประจำตัว"), QStringLiteral("per_no"), l, 11);
    band.add(caption(QStringLiteral("ชื่อ"), {l, 11 + kLine, captionRoom(QStringLiteral("ชื่อ")), kLine}));
    band.add(value(m_row, QStringLiteral("per_name"), {l, 11 + 2 * kLine, kText, kLine}));
    const QString office = QStringLiteral("สังกัด");
    addCaptionAndValue(band, m_row, office, QStringLiteral("posi_office1"), l, 11 + 3 * kLine);
    const qreal room = captionRoom(office);
    band.add(value(m_row, QStringLiteral("posi_office2"), {l + room, 11 + 4 * kLine, kText - room, kLine}));
    addPhoto(band, {kFront + 58, 11, 19, 25});
}

// "2": number, name and position each beside its caption, the affiliation
// beside "สังกัด" with its second line only when there is one, a small photo.
void IdentityCardReport::addFrontWithPosition(ReportBand &band) const
{
    const qreal l = kFront + 3;
    addCaptionAndValue(band, m_row, QStringLiteral("เลขประจำตัว"), QStringLiteral("per_no"), l, 11);
    addCaptionAndValue(band, m_row, QStringLiteral("ชื่อ"), QStringLiteral("per_name"), l, 11 + kLine);
    addCaptionAndValue(band, m_row, QStringLiteral("ตำแหน่ง"), QStringLiteral("posi_name"), l, 11 + 2 * kLine);
    const QString office = QStringLiteral("สังกัด");
    addCaptionAndValue(band, m_row, office, QStringLiteral("posi_office1"), l, 11 + 3 * kLine);
    const qreal room = captionRoom(office);
    if (!m_row.value(QStringLiteral("posi_office2")).toString().isEmpty())
        band.add(value(m_row, QStringLiteral("posi_office2"), {l + room, 11 + 4 * kLine, kText - room, kLine},
                       QStringLiteral(" ")));
    addPhoto(band, {kFront + 58, 11, 19, 25});
}

void IdentityCardReport::addPhoto(ReportBand &band, const QRectF &rect) const
{
    band.add(ReportItem::picture(m_photo, rect));
}
