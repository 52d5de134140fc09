#include "data/DemoData.h"

#include "data/Database.h"
#include "data/Sql.h"
#include "data/Transaction.h"

#include <QRandomGenerator>
#include <QStringList>

namespace DemoData {
namespace {

const QStringList FirstNames = {"สมชาย", "สมหญิง", "วิชัย", "สุดา", "ประเสริฐ", "กาญจนา", "อนันต์", "พรทิพย์",
                                "ธนพล", "ศิริพร", "ชัยวัฒน์", "นภา", "สุรชัย", "วันเพ็ญ", "เกียรติศักดิ์", "มาลี",
                                "ปิยะ", "รัตนา", "สมศักดิ์", "จันทร์เพ็ญ"};
const QStringList LastNames = {"ใจดี", "สุขสวัสดิ์", "ศรีสุข", "มั่นคง", "รุ่งเรือง", "แก้วมณี", "บุญมา",
                               "ทองคำ", "วงศ์สวัสดิ์", "พานิช", "เจริญผล", "สายทอง", "อินทร์แก้ว", "ชัยมงคล"};

struct PositionKind
{
    const char *name;
    const char *office1;
    double salary;
    double positionAllowance;
};

const PositionKind Kinds[] = {
    {"ผู้จัดการ", "สำนักงานใหญ่", 45000, 5000},  {"หัวหน้าฝ่ายบัญชี", "ฝ่ายบัญชี", 28000, 2000},
    {"พนักงานบัญชี", "ฝ่ายบัญชี", 16500, 0},    {"พนักงานขาย", "ฝ่ายขาย", 12500, 500},
    {"ช่างเทคนิค", "ฝ่ายผลิต", 14000, 800},      {"พนักงานผลิต", "ฝ่ายผลิต", 10500, 0},
    {"พนักงานขับรถ", "ฝ่ายขนส่ง", 11000, 300},  {"เจ้าหน้าที่ธุรการ", "สำนักงานใหญ่", 13500, 0},
};

void run(const Database &db, const QString &statement, const QVariantMap &values)
{
    Sql q(db, statement);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
}

void codeTables(const Database &db)
{
    const QString nation = QStringLiteral("insert into nation (nation_no, nation_name) values (:pno, :pname)");
    for (auto [no, name] : {std::pair{"099", "ไทย"}, {"044", "จีน"}, {"071", "ลาว"}, {"048", "พม่า"}, {"022", "กัมพูชา"}})
        run(db, nation, {{"pno", no}, {"pname", name}});
    const QString religion = QStringLiteral("insert into religion (relig_no, relig_name) values (:pno, :pname)");
    for (auto [no, name] : {std::pair{"1", "พุทธ"}, {"2", "คริสต์"}, {"3", "อิสลาม"}})
        run(db, religion, {{"pno", no}, {"pname", name}});
    const QString retire = QStringLiteral("insert into retire (retire_no, retire_name) values (:pno, :pname)");
    for (auto [no, name] : {std::pair{"01", "ลาออก"}, {"02", "เกษียณอายุ"}, {"03", "เลิกจ้าง"}})
        run(db, retire, {{"pno", no}, {"pname", name}});
    for (const char *table : {"edu_t", "train_t"}) {
        const QString course = QStringLiteral("insert into %1 (edu_no, edu_name, for_posi) values (:pno, :pname, :pfor)").arg(table);
        const bool edu = QLatin1String(table) == QLatin1String("edu_t");
        const QStringList names = edu ? QStringList{"มัธยมศึกษาตอนปลาย", "ปวช.", "ปวส.", "ปริญญาตรี", "ปริญญาโท"}
                                      : QStringList{"ความปลอดภัยในการทำงาน", "การบริการลูกค้า", "การใช้คอมพิวเตอร์"};
        for (int i = 0; i < names.size(); ++i)
            run(db, course, {{"pno", QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'))}, {"pname", names[i]}, {"pfor", i % 2 ? "1" : "0"}});
    }
    const QString bank = QStringLiteral("insert into bank (bank_code, bank_name, bank_branch) values (:pcode, :pname, :pbranch)");
    for (auto [code, name, branch] : {std::tuple{"002", "ธนาคารกรุงเทพ", "สีลม"}, {"004", "ธนาคารกสิกรไทย", "ราษฎร์บูรณะ"},
                                      {"006", "ธนาคารกรุงไทย", "บางนา"}, {"014", "ธนาคารไทยพาณิชย์", "รัชโยธิน"}})
        run(db, bank, {{"pcode", code}, {"pname", name}, {"pbranch", branch}});
}

void office(const Database &db)
{
    run(db,
        QStringLiteral("update kastosys set of_name = :pname, of_add1 = :padd1, of_add2 = :padd2, of_add4 = :padd4, "
                       "of_zip = :pzip, of_tel = :ptel, of_taxid = :ptax where of_id = '1'"),
        {{"pname", "บริษัท สยามตัวอย่าง จำกัด"}, {"padd1", "99/9 ถนนสุขุมวิท"}, {"padd2", "แขวงบางนา เขตบางนา"},
         {"padd4", "กรุงเทพมหานคร"}, {"pzip", "10260"}, {"ptel", "02-123-4567"}, {"ptax", "0105551234567"}});
    run(db, QStringLiteral("update person_sys set of_name = :pname where of_id = '1'"), {{"pname", "บริษัท สยามตัวอย่าง จำกัด"}});
}

QString number(int i, int width) { return QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0')); }

}

void fill(const Database &db, const Options &options)
{
    Transaction tx(db);
    QRandomGenerator random(20261231); // the same demo every time
    codeTables(db);
    office(db);

    const int n = options.employees;
    const int width = std::max(4, int(QString::number(n).size()));
    const int positions = n + std::max(2, n / 10); // a few stay vacant
    const int kinds = int(std::size(Kinds));
    Sql posi(db);
    posi << "insert into posi (posi_no, posi_name, type_work, posi_office1, posi_office2, posi_level, posi_range,"
         << " salary, for_posi, for_house, for_transport, posi_person, posi_status)"
         << "values (:pno, :pname, :ptype, :poffice1, :poffice2, :plevel, :prange, :psalary, :pfor_posi,"
         << " :pfor_house, :pfor_transport, :pperson, :pstatus)";
    Sql person(db);
    person << "insert into person (per_no, per_pict, per_idcard, per_name, per_nation, per_religion, per_birth,"
           << " per_sex, per_status, per_add1, per_add4, per_zip, per_tel, person_in, posi_first_no, posi_first_name,"
           << " posi_first_salary, posi_no, posi_name, posi_in, type_work, posi_office1, posi_level, salary,"
           << " per_minute, posi_status, round_no, pay_type, per_bank_no, per_bank_account, card_begin, card_end,"
           << " cfg_late, cfg_leave, cfg_lost, cfg_etc1, cfg_etc2, cfg_etc3, cfg_ot1, cfg_ot2, cfg_ot3, cfg_ot4,"
           << " cfg_ot5, cfg_ot6)"
           << "values (:pper_no, :ppict, :pidcard, :pname, '099', :preligion, :pbirth, :psex, :pstatus,"
           << " :padd1, :padd4, :pzip, :ptel, :pin, :pposi_no, :pposi_name, :pfirst_salary, :pposi_no, :pposi_name,"
           << " :pposi_in, :ptype, :poffice1, :plevel, :psalary, :pminute, '1', '0', '0', :pbank, :paccount,"
           << " :pcard_begin, :pcard_end, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)";
    Sql history(db);
    history << "insert into posi_his (posi_person, posi_no, posi_name, posi_office1, posi_level, salary,"
            << " posi_date_in, posi_date_out)"
            << "values (:pperson, :pno, :pname, :poffice1, :plevel, :psalary, :pin, :pout)";
    const QStringList banks = {"002", "004", "006", "014"};

    for (int p = 1; p <= positions; ++p) {
        const PositionKind &k = Kinds[p == 1 ? 0 : 1 + (p % (kinds - 1))];
        const bool held = p <= n;
        posi.bind("pno", "P" + number(p, width))
            .bind("pname", QString::fromUtf8(k.name))
            .bind("ptype", p % 7 == 0 ? "2" : "1")
            .bind("poffice1", QString::fromUtf8(k.office1))
            .bind("poffice2", "")
            .bind("plevel", QString::number(1 + p % 5))
            .bind("prange", "")
            .bind("psalary", k.salary)
            .bind("pfor_posi", k.positionAllowance)
            .bind("pfor_house", p % 3 == 0 ? 1000.0 : 0.0)
            .bind("pfor_transport", p % 2 == 0 ? 600.0 : 0.0)
            .bind("pperson", held ? number(p, width) : QString())
            .bind("pstatus", held ? "1" : "0")
            .exec();
    }

    for (int i = 1; i <= n; ++i) {
        const PositionKind &k = Kinds[i == 1 ? 0 : 1 + (i % (kinds - 1))];
        const QString perNo = number(i, width);
        const QString name = QStringLiteral("%1 %2").arg(FirstNames[random.bounded(FirstNames.size())],
                                                         LastNames[random.bounded(LastNames.size())]);
        const QDate in = QDate(2015 + random.bounded(10), 1 + random.bounded(12), 1);
        const QDate raise = in.addYears(1);
        const double firstSalary = k.salary;
        const double salary = k.salary + 500.0 * random.bounded(1, 6);
        const bool hasRaise = raise < options.month;
        QString idcard;
        for (int d = 0; d < 13; ++d)
            idcard += QChar('0' + (d == 0 ? 1 + random.bounded(8) : random.bounded(10)));
        const QString posiNo = "P" + number(i, width);
        person.bind("pper_no", perNo)
            .bind("ppict", perNo + ".jpg")
            .bind("pidcard", idcard)
            .bind("pname", name)
            .bind("preligion", i % 11 == 0 ? "3" : "1")
            .bind("pbirth", QDate(1970 + random.bounded(30), 1 + random.bounded(12), 1 + random.bounded(28)))
            .bind("psex", random.bounded(2) ? "ชาย" : "หญิง")
            .bind("pstatus", random.bounded(2) ? "โสด" : "สมรส")
            .bind("padd1", QStringLiteral("%1 หมู่ %2 ถนนเทพารักษ์").arg(random.bounded(1, 300)).arg(random.bounded(1, 12)))
            .bind("padd4", "สมุทรปราการ")
            .bind("pzip", "10270")
            .bind("ptel", QStringLiteral("08%1").arg(random.bounded(10000000, 99999999)))
            .bind("pin", in)
            .bind("pposi_no", posiNo)
            .bind("pposi_name", QString::fromUtf8(k.name))
            .bind("pfirst_salary", firstSalary)
            .bind("pposi_in", hasRaise ? raise : in)
            .bind("ptype", i % 7 == 0 ? "2" : "1")
            .bind("poffice1", QString::fromUtf8(k.office1))
            .bind("plevel", QString::number(1 + i % 5))
            .bind("psalary", hasRaise ? salary : firstSalary)
            .bind("pminute", (hasRaise ? salary : firstSalary) / 30.0 / 480.0)
            .bind("pbank", banks[i % banks.size()])
            .bind("paccount", number(random.bounded(1000000000), 10))
            .bind("pcard_begin", QDate(2022, 1, 1).addDays(random.bounded(700)))
            .bind("pcard_end", QDate(2030, 1, 1).addDays(random.bounded(700)))
            .exec();
        auto appoint = [&](double pay, const QDate &from, const QDate &to) {
            history.bind("pperson", perNo).bind("pno", posiNo).bind("pname", QString::fromUtf8(k.name))
                .bind("poffice1", QString::fromUtf8(k.office1)).bind("plevel", QString::number(1 + i % 5))
                .bind("psalary", pay).bind("pin", from).bind("pout", to).exec();
        };
        appoint(firstSalary, in, hasRaise ? raise.addDays(-1) : QDate());
        if (hasRaise)
            appoint(salary, raise, QDate());
        if (options.progress && i % 100 == 0)
            options.progress(i, n);
    }

    Sql day(db);
    day << "insert into work_day (wk_day, per_no, per_name, fg_day, fg_round, fg_minus, fg_ot, fg_arrive, fg_out,"
        << " wk_start, wk_end, rest_start, rest_end, wk_unit, per_unit, type_work, wk_in, wk_out)"
        << "values (:pday, :pper_no, :pname, :pfg_day, '0', '0', '0', :parrive, :pout, :pstart, :pend,"
        << " :prest_start, :prest_end, 480, :punit, '1', :pin, :pwk_out)";
    const int dayEmployees = std::min(n, 200); // a month for the first employees is enough to show
    for (QDate d = options.month; d.month() == options.month.month(); d = d.addDays(1)) {
        if (d.dayOfWeek() == 7)
            continue;
        for (int i = 1; i <= dayEmployees; ++i) {
            const bool late = random.bounded(10) == 0;
            const QTime in = late ? QTime(8, 5 + random.bounded(40)) : QTime(7, 30 + random.bounded(29));
            day.bind("pday", d).bind("pper_no", number(i, width)).bind("pname", QString())
                .bind("pfg_day", d.dayOfWeek() == 6 ? "1" : "0").bind("parrive", late ? "2" : "1").bind("pout", "1")
                .bind("pstart", QTime(8, 0)).bind("pend", QTime(17, 0)).bind("prest_start", QTime(12, 0))
                .bind("prest_end", QTime(13, 0)).bind("punit", 0.5).bind("pin", in).bind("pwk_out", QTime(17, random.bounded(30)))
                .exec();
        }
    }
    Sql(db, "update work_day set per_name = (select per_name from person where person.per_no = work_day.per_no)").exec();
    tx.commit();
}

}
