#include "data/DemoConduct.h"

#include "data/BulkInsert.h"

#include <vector>

namespace DemoData {
namespace {

QString pick(QRandomGenerator &random, const std::vector<const char *> &from)
{
    return QString::fromUtf8(from[random.bounded(int(from.size()))]);
}

// A year of the Buddhist era between joining and last year, as Thai offices
// write it in award names.
int yearWorked(const Learner &l, const QDate &today, QRandomGenerator &random)
{
    const int first = l.hired.year() + 1, last = today.year() - 1;
    return 543 + (first >= last ? last : first + int(random.bounded(last - first + 1)));
}

QString award(const Learner &l, int year, QRandomGenerator &random)
{
    switch (random.bounded(4)) {
    case 0: return QStringLiteral("พนักงานดีเด่นประจำปี %1").arg(year);
    case 1: return QStringLiteral("ไม่ขาด ไม่ลา ไม่มาสาย ตลอดปี %1").arg(year);
    case 2: return QStringLiteral("ข้อเสนอแนะปรับปรุงงานดีเด่น ปี %1").arg(year);
    default: break;
    }
    return l.department.contains(QStringLiteral("ขาย")) ? QStringLiteral("ยอดขายสูงสุดประจำปี %1").arg(year)
                                                        : QStringLiteral("ได้รับคำชมเชยจากลูกค้า ปี %1").arg(year);
}

}

void writeConductAndHobbies(const Database &db, const QList<Learner> &people, const QDate &today,
                            QRandomGenerator &random)
{
    BulkInsert conduct(db, QStringLiteral("good_t"), {"good_no", "good_name", "good_desp", "good_fg"});
    BulkInsert hobbies(db, QStringLiteral("hobby"), {"per_no", "like", "expert"});
    for (const Learner &l : people) {
        const bool longEnough = l.hired.daysTo(today) > 500;
        if (longEnough && random.bounded(100) < 8)
            conduct.add({l.perNo, award(l, yearWorked(l, today, random), random),
                         pick(random, {"ได้รับเงินรางวัล 1,000 บาท และประกาศนียบัตร", "มอบโดยผู้จัดการทั่วไป ในงานเลี้ยงปีใหม่",
                                       "ได้รับโล่รางวัลและเงินรางวัล 2,000 บาท"}),
                         "1"});
        if (longEnough && random.bounded(100) < 3)
            conduct.add({l.perNo,
                         pick(random, {"มาสายเกินกำหนดบ่อยครั้ง", "ขาดงานโดยไม่แจ้งล่วงหน้า",
                                       "ไม่สวมอุปกรณ์ป้องกันอันตรายขณะปฏิบัติงาน"}),
                         QStringLiteral("%1 ปี %2").arg(pick(random, {"ตักเตือนด้วยวาจา", "ตักเตือนเป็นลายลักษณ์อักษร ครั้งที่ 1"}))
                             .arg(yearWorked(l, today, random)),
                         "2"});
        if (random.bounded(100) < 40)
            hobbies.add({l.perNo,
                         pick(random, {"ฟังเพลงลูกทุ่ง ดูฟุตบอล", "ปลูกต้นไม้ เลี้ยงปลากัด", "สะสมพระเครื่อง",
                                       "ทำอาหาร ท่องเที่ยวต่างจังหวัด", "อ่านหนังสือ ดูภาพยนตร์", "ตกปลา", "สะสมแสตมป์",
                                       "วิ่งออกกำลังกาย ปั่นจักรยาน"}),
                         pick(random, {"ขับรถยนต์ได้ มีใบอนุญาตขับขี่", "ใช้คอมพิวเตอร์ Word Excel ได้ดี",
                                       "ภาษาอังกฤษสื่อสารได้", "ซ่อมเครื่องใช้ไฟฟ้าเบื้องต้น", "ร้องเพลง เล่นกีตาร์",
                                       "เล่นฟุตบอล ตะกร้อ", "ภาษาจีนกลางเบื้องต้น", "ปฐมพยาบาลเบื้องต้น"})});
    }
    conduct.finish();
    hobbies.finish();
}

}
