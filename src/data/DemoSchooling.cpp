#include "data/DemoSchooling.h"

#include "data/BulkInsert.h"

#include <vector>

namespace DemoData {
namespace {

struct Course
{
    const char *no; // edu_t.edu_no
    const char *name;
    const char *forPosition;
    int years;      // how long it takes
    int finishAge;  // the age at which it is finished
};

const Course LowerSecondary{"02", "มัธยมศึกษาตอนต้น", "0", 3, 15};
const Course UpperSecondary{"03", "มัธยมศึกษาตอนปลาย", "1", 3, 18};
const Course Vocational{"04", "ประกาศนียบัตรวิชาชีพ (ปวช.)", "1", 3, 18};
const Course HigherVocational{"05", "ประกาศนียบัตรวิชาชีพชั้นสูง (ปวส.)", "1", 2, 20};
const Course Bachelor{"06", "ปริญญาตรี", "1", 4, 22};
const Course Master{"07", "ปริญญาโท", "1", 2, 26};

bool is(const Course &c, const Course &kind) { return QLatin1String(c.no) == QLatin1String(kind.no); }

QString pick(QRandomGenerator &random, const std::vector<const char *> &from)
{
    return QString::fromUtf8(from[random.bounded(int(from.size()))]);
}

QString school(const Course &c, QRandomGenerator &random)
{
    if (is(c, LowerSecondary) || is(c, UpperSecondary))
        return pick(random, {"โรงเรียนบางพลีราษฎร์บำรุง", "โรงเรียนสมุทรปราการ", "โรงเรียนราชวินิตบางแก้ว",
                             "โรงเรียนมัธยมวัดด่านสำโรง", "โรงเรียนเบญจมราชรังสฤษฎิ์", "โรงเรียนบางบ่อวิทยาคม",
                             "โรงเรียนนครราชสีมาวิทยาลัย", "โรงเรียนขอนแก่นวิทยายน", "โรงเรียนสุรวิทยาคาร"});
    if (is(c, Vocational) || is(c, HigherVocational))
        return pick(random, {"วิทยาลัยเทคนิคสมุทรปราการ", "วิทยาลัยการอาชีพบางพลี", "วิทยาลัยเทคนิคฉะเชิงเทรา",
                             "วิทยาลัยเทคนิคนครราชสีมา", "วิทยาลัยพณิชยการบางนา"});
    return pick(random, {"มหาวิทยาลัยรามคำแหง", "มหาวิทยาลัยเกษตรศาสตร์", "มหาวิทยาลัยศรีนครินทรวิโรฒ",
                         "มหาวิทยาลัยราชภัฏสวนสุนันทา", "มหาวิทยาลัยเทคโนโลยีราชมงคลกรุงเทพ",
                         "มหาวิทยาลัยธรรมศาสตร์", "มหาวิทยาลัยหัวเฉียวเฉลิมพระเกียรติ"});
}

// The qualification (edu_desc) a course gave, in the field the position needs.
QString qualification(const Course &c, const Learner &l, QRandomGenerator &random)
{
    const QString d = l.department;
    const bool technical = l.positionName.startsWith(QStringLiteral("ช่าง")) || d.contains(QStringLiteral("ผลิต"))
                           || d.contains(QStringLiteral("คุณภาพ"));
    if (is(c, LowerSecondary))
        return QStringLiteral("ม.3");
    if (is(c, UpperSecondary))
        return QStringLiteral("ม.6");
    if (is(c, Vocational) || is(c, HigherVocational)) {
        const QString level = is(c, Vocational) ? QStringLiteral("ปวช.") : QStringLiteral("ปวส.");
        return level + QLatin1Char(' ')
               + (technical ? pick(random, {"ช่างไฟฟ้ากำลัง", "ช่างกลโรงงาน", "ช่างยนต์", "ช่างอิเล็กทรอนิกส์"})
                            : pick(random, {"การบัญชี", "การตลาด", "คอมพิวเตอร์ธุรกิจ"}));
    }
    const bool master = is(c, Master);
    if (d.contains(QStringLiteral("บัญชี")))
        return master ? QStringLiteral("บัญชีมหาบัณฑิต") : QStringLiteral("บัญชีบัณฑิต");
    if (d.contains(QStringLiteral("สารสนเทศ")))
        return master ? QStringLiteral("วิทยาศาสตรมหาบัณฑิต") : QStringLiteral("วิทยาศาสตรบัณฑิต (คอมพิวเตอร์)");
    if (technical)
        return master ? QStringLiteral("วิศวกรรมศาสตรมหาบัณฑิต") : QStringLiteral("วิศวกรรมศาสตรบัณฑิต");
    if (d.contains(QStringLiteral("บุคคล")))
        return master ? QStringLiteral("ศิลปศาสตรมหาบัณฑิต") : QStringLiteral("ศิลปศาสตรบัณฑิต");
    return master ? QStringLiteral("บริหารธุรกิจมหาบัณฑิต") : QStringLiteral("บริหารธุรกิจบัณฑิต");
}

std::vector<Course> schooling(const Learner &l, QRandomGenerator &random)
{
    const int r = int(random.bounded(100));
    const bool technician = l.positionName.startsWith(QStringLiteral("ช่าง"));
    if (l.level >= 7)
        return r < 45 ? std::vector<Course>{Bachelor, Master} : std::vector<Course>{Bachelor};
    if (l.level >= 4)
        return r < 30 ? std::vector<Course>{HigherVocational} : std::vector<Course>{Bachelor};
    if (technician)
        return r < 40 ? std::vector<Course>{Vocational} : std::vector<Course>{Vocational, HigherVocational};
    if (l.level == 3)
        return r < 15 ? std::vector<Course>{HigherVocational} : std::vector<Course>{Bachelor};
    if (l.level == 2)
        return r < 40 ? std::vector<Course>{UpperSecondary} : r < 70 ? std::vector<Course>{Vocational}
                                                              : std::vector<Course>{HigherVocational};
    return r < 55 ? std::vector<Course>{LowerSecondary} : std::vector<Course>{UpperSecondary};
}

QString grade(QRandomGenerator &random) { return QString::number(2.0 + random.bounded(180) / 100.0, 'f', 2); }

// Training the firm gives: the safety course on joining for the shop floor,
// forklift, customer-service and ISO courses for the jobs that need them, a
// course for new supervisors, fire drills and Excel for some.
std::vector<int> training(const Learner &l, QRandomGenerator &random)
{
    std::vector<int> courses;
    const QString d = l.department;
    const bool floor = d.contains(QStringLiteral("ผลิต")) || d.contains(QStringLiteral("คลัง"))
                       || d.contains(QStringLiteral("คุณภาพ"));
    if (floor)
        courses.push_back(0);
    if (l.positionName.contains(QStringLiteral("โฟล์คลิฟท์")))
        courses.push_back(1);
    if (random.bounded(3) == 0)
        courses.push_back(2);
    if (d.contains(QStringLiteral("คุณภาพ")) && random.bounded(2))
        courses.push_back(3);
    if (d.contains(QStringLiteral("ขาย")))
        courses.push_back(4);
    if (l.level >= 4)
        courses.push_back(5);
    if (!floor && random.bounded(3) == 0)
        courses.push_back(6);
    return courses;
}

const char *const TrainingNames[] = {"ความปลอดภัยในการทำงานสำหรับลูกจ้าง", "การขับรถโฟล์คลิฟท์อย่างปลอดภัย",
                                     "การดับเพลิงขั้นต้น", "ระบบบริหารคุณภาพ ISO 9001", "การบริการลูกค้า",
                                     "หัวหน้างานยุคใหม่", "Microsoft Excel สำหรับงานสำนักงาน"};
const char *const TrainingForPosition[] = {"1", "1", "0", "0", "0", "1", "0"};

}

void writeSchooling(const Database &db, const QList<Learner> &people, const QDate &today, QRandomGenerator &random)
{
    const QStringList columns = {"edu_person", "edu_no", "edu_name", "for_posi", "edu_desc", "school",
                                 "begin_date", "end_date", "edu_grade", "edu_rem"};
    BulkInsert education(db, QStringLiteral("edu_his"), columns);
    for (const Learner &l : people) {
        // Latest course first: each ends by the March before the next one
        // began, and schooling ends by the March before joining the firm (a
        // master's degree may be studied later, while working).
        const std::vector<Course> courses = schooling(l, random);
        QDate limit = l.hired.addDays(-1);
        std::vector<QVariantList> rows;
        for (auto c = courses.rbegin(); c != courses.rend(); ++c) {
            const int extra = is(*c, Master) ? int(random.bounded(8)) : 0;
            QDate end(l.birth.year() + c->finishAge + extra, 3, 31);
            const QDate bound = is(*c, Master) ? today.addDays(-1) : limit;
            if (end > bound)
                end = QDate(bound.month() > 3 ? bound.year() : bound.year() - 1, 3, 31);
            const QDate begin(end.year() - c->years, 5, 16);
            rows.push_back({l.perNo, QString::fromLatin1(c->no), QString::fromUtf8(c->name),
                            QString::fromLatin1(c->forPosition), qualification(*c, l, random), school(*c, random), begin,
                            end, grade(random), QString()});
            limit = std::min(limit, begin.addDays(-1));
        }
        for (auto r = rows.rbegin(); r != rows.rend(); ++r)
            education.add(*r);
    }
    education.finish();

    BulkInsert courses(db, QStringLiteral("train_his"), columns);
    for (const Learner &l : people) {
        for (int k : training(l, random)) {
            const int span = std::max(1, int(l.hired.daysTo(today)));
            const QDate day = k == 0 ? l.hired.addDays(int(random.bounded(1, 10)))
                                     : l.hired.addDays(int(random.bounded(span)));
            if (day > today)
                continue;
            courses.add({l.perNo, QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0')), QString::fromUtf8(TrainingNames[k]),
                         QString::fromLatin1(TrainingForPosition[k]), QStringLiteral("วุฒิบัตร"),
                         k == 0 || k == 2 ? QStringLiteral("ฝึกอบรมภายในบริษัท") : QStringLiteral("สมาคมส่งเสริมเทคโนโลยี (ไทย-ญี่ปุ่น)"),
                         day, k >= 5 ? day.addDays(1) : day, QStringLiteral("ผ่าน"), QString()});
        }
    }
    courses.finish();
}

}
