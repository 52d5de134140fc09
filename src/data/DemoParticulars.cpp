#include "data/DemoParticulars.h"

#include "common/ThaiNationalId.h"
#include "data/BulkInsert.h"
#include "data/Database.h"
#include "data/Sql.h"
#include "data/SsoEmployer.h"

#include <vector>

namespace DemoData {
namespace {

using ThaiNationalId::checkDigit;

QString digits(QRandomGenerator &random, int count)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += QChar('0' + int(random.bounded(10)));
    return s;
}

struct Area
{
    const char *line2;
    const char *province;
    const char *zip;
    const char *street;
    bool village; // addresses there carry a village number (หมู่)
};

// Where the people of a factory on Bang Na-Trat road live.
const std::vector<Area> &areas()
{
    static const std::vector<Area> all = {
        {"ตำบลบางพลีใหญ่ อำเภอบางพลี", "สมุทรปราการ", "10540", "ถนนบางนา-ตราด", true},
        {"ตำบลบางแก้ว อำเภอบางพลี", "สมุทรปราการ", "10540", "ถนนกิ่งแก้ว", true},
        {"ตำบลราชาเทวะ อำเภอบางพลี", "สมุทรปราการ", "10540", "ถนนกิ่งแก้ว", true},
        {"ตำบลบางโฉลง อำเภอบางพลี", "สมุทรปราการ", "10540", "ถนนบางนา-ตราด", true},
        {"ตำบลบางเมือง อำเภอเมืองสมุทรปราการ", "สมุทรปราการ", "10270", "ถนนศรีนครินทร์", true},
        {"ตำบลเทพารักษ์ อำเภอเมืองสมุทรปราการ", "สมุทรปราการ", "10270", "ถนนเทพารักษ์", true},
        {"ตำบลสำโรงเหนือ อำเภอเมืองสมุทรปราการ", "สมุทรปราการ", "10270", "ถนนปู่เจ้าสมิงพราย", false},
        {"ตำบลบางเสาธง อำเภอบางเสาธง", "สมุทรปราการ", "10570", "ถนนเทพารักษ์", true},
        {"ตำบลสำโรง อำเภอพระประแดง", "สมุทรปราการ", "10130", "ถนนปู่เจ้าสมิงพราย", false},
        {"แขวงบางนาใต้ เขตบางนา", "กรุงเทพมหานคร", "10260", "ถนนสรรพาวุธ", false},
        {"แขวงบางนาเหนือ เขตบางนา", "กรุงเทพมหานคร", "10260", "ถนนสุขุมวิท", false},
        {"แขวงบางจาก เขตพระโขนง", "กรุงเทพมหานคร", "10260", "ถนนสุขุมวิท", false},
        {"แขวงหนองบอน เขตประเวศ", "กรุงเทพมหานคร", "10250", "ถนนศรีนครินทร์", false},
        {"แขวงดอกไม้ เขตประเวศ", "กรุงเทพมหานคร", "10250", "ถนนเฉลิมพระเกียรติ ร.9", false},
        {"แขวงสวนหลวง เขตสวนหลวง", "กรุงเทพมหานคร", "10250", "ถนนอ่อนนุช", false},
        {"แขวงลาดกระบัง เขตลาดกระบัง", "กรุงเทพมหานคร", "10520", "ถนนลาดกระบัง", false},
        {"ตำบลหน้าเมือง อำเภอเมืองฉะเชิงเทรา", "ฉะเชิงเทรา", "24000", "ถนนมรุพงษ์", false},
    };
    return all;
}

// District codes at the front of identity numbers: where people were first
// registered, many of them in the provinces they came from.
const char *const RegisteredAt[] = {"1001", "1012", "1101", "1102", "1103", "2401", "3001", "3002",
                                    "3101", "3201", "3301", "3401", "4001", "4101", "4501", "5001",
                                    "6001", "6501", "7001", "8001", "9001", "1801", "1901", "2001"};

struct Branch
{
    const char *code;
    const char *bank;
    const char *branch;
    const char *prefix; // the branch number that opens its account numbers, and the savings type
    int weight;         // how many employees bank there
};

// The firm pays salaries mostly through one bank near the factory; others
// bank where they live.
const std::vector<Branch> &branches()
{
    static const std::vector<Branch> all = {
        {"001", "ธนาคารกสิกรไทย", "บางนา-ตราด กม.18", "6512", 30},
        {"002", "ธนาคารกสิกรไทย", "เมกา บางนา", "7242", 12},
        {"003", "ธนาคารกสิกรไทย", "บางพลี", "0872", 10},
        {"004", "ธนาคารกรุงเทพ", "บางนา", "2180", 8},
        {"005", "ธนาคารกรุงเทพ", "สำโรง", "1410", 5},
        {"006", "ธนาคารกรุงไทย", "บางพลี", "3350", 8},
        {"007", "ธนาคารกรุงไทย", "สมุทรปราการ", "1040", 4},
        {"008", "ธนาคารไทยพาณิชย์", "เซ็นทรัล บางนา", "2592", 8},
        {"009", "ธนาคารไทยพาณิชย์", "เทพารักษ์", "4082", 4},
        {"010", "ธนาคารกรุงศรีอยุธยา", "บางนา", "5171", 5},
        {"011", "ธนาคารทหารไทยธนชาต", "ศรีนครินทร์", "2912", 4},
        {"012", "ธนาคารออมสิน", "บางพลี", "0203", 2},
    };
    return all;
}

void insertPairs(const Database &db, const QString &table, const QStringList &columns,
                 const std::vector<std::pair<const char *, const char *>> &rows)
{
    BulkInsert insert(db, table, columns);
    for (const auto &[code, name] : rows)
        insert.add({QString::fromUtf8(code), QString::fromUtf8(name)});
    insert.finish();
}

void insertCourses(const Database &db, const QString &table,
                   const std::vector<std::tuple<const char *, const char *, const char *>> &rows)
{
    BulkInsert insert(db, table, {"edu_no", "edu_name", "for_posi"});
    for (const auto &[code, name, forPosition] : rows)
        insert.add({QString::fromUtf8(code), QString::fromUtf8(name), QString::fromLatin1(forPosition)});
    insert.finish();
}

}

const Company &company()
{
    static const Company c = {QStringLiteral("บริษัท สยามรุ่งเรือง อินดัสทรี จำกัด"), QStringLiteral("สยามรุ่งเรือง"),
                              QStringLiteral("SIAM RUNGRUENG INDUSTRY")};
    return c;
}

void writeOffice(const Database &db)
{
    const QString taxId = [] {
        const QString twelve = QStringLiteral("011555801234");
        return twelve + checkDigit(twelve);
    }();
    const QVariantMap values = {{"pname", company().name},
                                {"ptaxid", taxId},
                                {"psocial_no", "1100234567"},
                                {"psocial_branch", "000000"},
                                {"padd1", "99/9 หมู่ 4 ถนนบางนา-ตราด กม.18"},
                                {"padd2", "ตำบลบางโฉลง อำเภอบางพลี"},
                                {"padd4", "สมุทรปราการ"},
                                {"pzip", "10540"},
                                {"ptel", "02-312-4567"},
                                {"pfax", "02-312-4568"},
                                {"pemail", "hr@siamrungrueng.co.th"},
                                {"pof_id", "1"}};
    for (const char *table : {"kastosys", "person_sys"}) {
        Sql q(db);
        q << QStringLiteral("update %1 set").arg(QLatin1String(table))
          << " of_name = :pname, of_taxid = :ptaxid, of_social_no = :psocial_no, of_social_branch = :psocial_branch,"
          << " of_add1 = :padd1, of_add2 = :padd2, of_add4 = :padd4, of_zip = :pzip, of_tel = :ptel,"
          << " of_fax = :pfax, of_email = :pemail"
          << "where of_id = :pof_id";
        for (auto it = values.begin(); it != values.end(); ++it)
            q.bind(it.key(), it.value());
        q.exec();
    }
    SsoEmployer::write(db, {values.value("psocial_no").toString(), values.value("psocial_branch").toString()});
}

void writeCodeTables(const Database &db)
{
    insertPairs(db, "nation", {"nation_no", "nation_name"},
                {{"099", "ไทย"}, {"044", "จีน"}, {"071", "ลาว"}, {"048", "พม่า"}, {"022", "กัมพูชา"}});
    insertPairs(db, "religion", {"relig_no", "relig_name"}, {{"1", "พุทธ"}, {"2", "คริสต์"}, {"3", "อิสลาม"}});
    insertPairs(db, "retire", {"retire_no", "retire_name"},
                {{"01", "ลาออก"}, {"02", "เกษียณอายุ"}, {"03", "เลิกจ้าง"}, {"04", "ถึงแก่กรรม"}, {"05", "หมดสัญญาจ้าง"}});
    insertCourses(db, "edu_t",
                  {{"01", "ประถมศึกษา", "0"}, {"02", "มัธยมศึกษาตอนต้น", "0"}, {"03", "มัธยมศึกษาตอนปลาย", "1"},
                   {"04", "ประกาศนียบัตรวิชาชีพ (ปวช.)", "1"}, {"05", "ประกาศนียบัตรวิชาชีพชั้นสูง (ปวส.)", "1"},
                   {"06", "ปริญญาตรี", "1"}, {"07", "ปริญญาโท", "1"}});
    insertCourses(db, "train_t",
                  {{"01", "ความปลอดภัยในการทำงานสำหรับลูกจ้าง", "1"}, {"02", "การขับรถโฟล์คลิฟท์อย่างปลอดภัย", "1"},
                   {"03", "การดับเพลิงขั้นต้น", "0"}, {"04", "ระบบบริหารคุณภาพ ISO 9001", "0"},
                   {"05", "การบริการลูกค้า", "0"}, {"06", "หัวหน้างานยุคใหม่", "1"}, {"07", "Microsoft Excel สำหรับงานสำนักงาน", "0"}});
    BulkInsert bank(db, QStringLiteral("bank"), {"bank_code", "bank_name", "bank_branch"});
    for (const Branch &b : branches())
        bank.add({QString::fromLatin1(b.code), QString::fromUtf8(b.bank), QString::fromUtf8(b.branch)});
    bank.finish();
}

QString idCardNumber(const QDate &birth, QRandomGenerator &random)
{
    const QString first = birth.year() >= 1984 ? QStringLiteral("1") : QStringLiteral("3");
    const int places = int(std::size(RegisteredAt));
    const QString twelve = first + QLatin1String(RegisteredAt[random.bounded(places)]) + digits(random, 7);
    return twelve + checkDigit(twelve);
}

Address address(QRandomGenerator &random)
{
    const Area &a = areas()[random.bounded(int(areas().size()))];
    QString line1 = QString::number(1 + random.bounded(400));
    if (random.bounded(3) == 0)
        line1 += QLatin1Char('/') + QString::number(1 + random.bounded(150));
    if (a.village)
        line1 += QStringLiteral(" หมู่ %1").arg(1 + random.bounded(15));
    else if (random.bounded(2))
        line1 += QStringLiteral(" ซอย %1").arg(1 + random.bounded(120));
    line1 += QLatin1Char(' ') + QString::fromUtf8(a.street);
    return {line1, QString::fromUtf8(a.line2), QString::fromUtf8(a.province), QString::fromLatin1(a.zip)};
}

QString mobileNumber(QRandomGenerator &random)
{
    static const char *const starts[] = {"081", "082", "083", "084", "086", "087", "089", "091", "092", "094",
                                         "095", "096", "097", "098", "061", "062", "063", "064", "065"};
    const QString d = digits(random, 7);
    return QStringLiteral("%1-%2-%3").arg(QLatin1String(starts[random.bounded(int(std::size(starts)))]), d.left(3), d.mid(3));
}

BankAccount bankAccount(QRandomGenerator &random)
{
    int total = 0;
    for (const Branch &b : branches())
        total += b.weight;
    int pick = int(random.bounded(total));
    for (const Branch &b : branches()) {
        if (pick < b.weight)
            return {QString::fromLatin1(b.code), QLatin1String(b.prefix) + digits(random, 6)};
        pick -= b.weight;
    }
    return {};
}

}
