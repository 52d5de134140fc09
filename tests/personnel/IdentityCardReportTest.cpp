#include "common/report/PageModel.h"
#include "personnel/IdentityCardReport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QVariantMap cardRow(const QString &office2 = "สาขาลาดพร้าว")
{
    return {{"per_no", "E001"},          {"per_name", "สมหญิง รักงาน"},   {"posi_no", "P01"},
            {"posi_name", "พนักงานขาย"}, {"posi_office1", "ฝ่ายขาย"},      {"posi_office2", office2},
            {"card_begin", "02/01/2011"}, {"card_end", "01/01/2014"}};
}

QImage photo()
{
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

PageModel cardPages(const QString &type, const QVariantMap &row = cardRow())
{
    const auto pages = IdentityCardReport("บริษัท ตัวอย่าง จำกัด", row, photo()).layout(type);
    if (!pages)
        throw std::runtime_error("no card");
    return *pages;
}

QList<QRectF> rectsOf(const ReportPage &page, ReportItem::Kind kind)
{
    QList<QRectF> out;
    for (const PlacedItem &item : page.items)
        if (item.kind == kind)
            out << item.rectMm;
    return out;
}

const QString kCompany = "บริษัท ตัวอย่าง จำกัด";
const QStringList kBack = {kCompany, "วันที่ออกบัตร", "วันที่บัตรหมดอายุ", "02/01/2011", "01/01/2014", "ผู้อนุมัติ",
                           "เจ้าของบัตร"};

}

struct CardCase
{
    const char *type;
    QStringList front;
    QSizeF photoSize;
};

class IdentityCardLayout : public ::testing::TestWithParam<CardCase> {};

// Every layout: one A4 portrait page, the front and the back as two 80 x 50 mm
// outlines side by side, the company name on each, the front's texts top to
// bottom, the photo at the right of the front.
TEST_P(IdentityCardLayout, PrintsFrontAndBackSideBySide)
{
    const CardCase &c = GetParam();
    const PageModel pages = cardPages(c.type);
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_EQ(pages.pageSetup().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(pages.pageSetup().orientation(), QPageLayout::Portrait);
    const ReportPage &page = pages.page(0);

    const QList<QRectF> boxes = rectsOf(page, ReportItem::Kind::Box);
    ASSERT_GE(boxes.size(), 2);
    EXPECT_EQ(boxes[0].size(), QSizeF(80, 50));
    EXPECT_EQ(boxes[1].size(), QSizeF(80, 50));
    EXPECT_EQ(boxes[1].top(), boxes[0].top());
    EXPECT_GT(boxes[1].left(), boxes[0].right());

    QStringList expected = {kCompany, kCompany};
    expected << c.front << kBack.mid(1);
    EXPECT_EQ(page.texts(), expected);

    const PlacedItem *company = page.find(kCompany);
    EXPECT_EQ(company->font.family, "EucrosiaUPC");
    EXPECT_EQ(company->font.pointSize, 16);
    EXPECT_TRUE(company->font.bold);
    EXPECT_TRUE(page.find(c.front.first())->font.underline);
    EXPECT_EQ(page.find(c.front.first())->font.pointSize, 14);
    EXPECT_EQ(page.find("02/01/2011")->font.pointSize, 12);
    EXPECT_EQ(page.find("ผู้อนุมัติ")->font.pointSize, 10);

    const QList<QRectF> pictures = rectsOf(page, ReportItem::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0].size(), c.photoSize);
    EXPECT_TRUE(boxes[0].contains(pictures[0]));
    EXPECT_GT(pictures[0].center().x(), boxes[0].center().x());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, IdentityCardLayout,
    ::testing::Values(
        CardCase{"0", {"รหัสพนักงาน", "E001", "ชื่อ", "สมหญิง รักงาน"}, {25, 36}},
        CardCase{"1", {"เลขประจำตัว", "E001", "ชื่อ", "สมหญิง รักงาน", "สังกัด", "ฝ่ายขาย", "สาขาลาดพร้าว"}, {19, 25}},
        CardCase{"2",
                 {"เลขประจำตัว", "E001", "ชื่อ", "สมหญิง รักงาน", "ตำแหน่ง", "พนักงานขาย", "สังกัด", "ฝ่ายขาย",
                  " สาขาลาดพร้าว"},
                 {19, 25}}),
    [](const auto &info) { return std::string("card_type_") + info.param.type; });

TEST(IdentityCard, LayoutTwoPrintsTheSecondAffiliationLineOnlyWhenThereIsOne)
{
    const QStringList texts = cardPages("2", cardRow("")).texts(0);
    EXPECT_TRUE(texts.contains("ฝ่ายขาย"));
    EXPECT_EQ(texts.indexOf("ฝ่ายขาย") + 1, texts.indexOf("วันที่ออกบัตร"));
}

TEST(IdentityCard, AnyOtherCardTypeHasNoCard)
{
    for (const char *type : {"3", "", "9", "00"}) {
        EXPECT_FALSE(IdentityCardReport::hasLayout(type)) << type;
        EXPECT_FALSE(IdentityCardReport("x", cardRow(), photo()).layout(type).has_value()) << type;
    }
}

// Captions and values never touch, and no text runs into a frame, in the
// fonts installed here: each text prints inside its own place with room to
// spare, no two places on a card overlap, and every text stands at least
// 1.5 mm clear of the card's outline and of the date table's lines.
TEST(IdentityCard, NoTextTouchesAnotherTextOrAFrame)
{
    // Long values, as a real firm has them, beside the short ones.
    QVariantMap longRow = cardRow("แผนกการตลาดต่างประเทศและลูกค้าสัมพันธ์");
    longRow["posi_name"] = "เจ้าหน้าที่การตลาดอาวุโสประจำภาคตะวันออก";
    longRow["posi_office1"] = "ฝ่ายขายและการตลาดต่างประเทศ";
    longRow["per_name"] = "ชูชาติ คงสวัสดิ์ศรีประเสริฐวงศ์";
    const struct
    {
        const char *company;
        QVariantMap row;
    } cards[] = {{"บริษัท ตัวอย่าง จำกัด", cardRow()}, {"บริษัท สยามรุ่งเรือง อินดัสทรี จำกัด (มหาชน)", longRow}};
    for (const auto &card : cards)
    for (const char *type : {"0", "1", "2"}) {
        SCOPED_TRACE(std::string(type) + " " + card.company);
        const auto laid = IdentityCardReport(card.company, card.row, photo()).layout(type);
        ASSERT_TRUE(laid.has_value());
        const PageModel &pages = *laid;
        const ReportPage &page = pages.page(0);
        const QList<QRectF> frames = rectsOf(page, ReportItem::Kind::Box);
        ASSERT_GE(frames.size(), 3); // two cards and the back's date table
        QList<const PlacedItem *> texts;
        for (const PlacedItem &item : page.items)
            if (item.hasText())
                texts << &item;
        for (const PlacedItem *t : texts) {
            const std::string what = t->text.toStdString();
            const qreal ink = t->font.textWidthMm(t->text);
            if (!t->wordWrap) {
                EXPECT_LE(ink + 0.5, t->rectMm.width()) << what << " overflows its place";
            }
            for (const PlacedItem *other : texts) {
                const QRectF common = other->rectMm.intersected(t->rectMm);
                if (other != t && common.width() > 0.01 && common.height() > 0.01)
                    ADD_FAILURE() << what << " overlaps " << other->text.toStdString();
            }
            // The ink of the text, where its alignment puts it.
            QRectF inked = t->rectMm;
            inked.setWidth(qMin(ink, t->rectMm.width()));
            if (t->align == ReportAlign::Centre)
                inked.moveCenter(QPointF(t->rectMm.center().x(), inked.center().y()));
            for (const QRectF &frame : frames) {
                if (!frame.intersects(inked))
                    continue;
                EXPECT_TRUE(frame.adjusted(1.5, 0.5, -1.5, -0.5).contains(inked)) << what << " touches a frame";
                // Inside the date table, clear of its middle line too.
                const qreal middle = frame.center().x();
                if (frame.width() < IdentityCardReport::cardWidth) {
                    EXPECT_FALSE(inked.left() < middle + 1.5 && inked.right() > middle - 1.5)
                        << what << " touches the table's middle line";
                }
            }
        }
    }
}
