#include "payroll/AttendanceToPayPlan.h"

#include "common/MoneyFormat.h"

#include <algorithm>

namespace {

using Item = AttendanceUnits::Item;

double satang(double amount)
{
    return MoneyFormat::roundedToSatang(amount);
}

// The columns a transfer writes, compared to tell whether it changes a record.
std::array<double, 10> writtenFigures(const PayRecord &r)
{
    return {r.minLate, r.minLeave, r.minLost, r.ot[0], r.ot[1], r.sumPiece, r.sumPlus, r.sumMin, r.total,
            r.grandTotal};
}

bool sameRecord(const PayRecord &a, const PayRecord &b)
{
    return a.processId == b.processId && a.perNo == b.perNo && a.salaryDateBeg == b.salaryDateBeg
        && a.salaryDateEnd == b.salaryDateEnd && writtenFigures(a) == writtenFigures(b);
}

QString count(double units)
{
    return MoneyFormat::plainDecimal(units);
}

}

AttendanceAmounts AttendanceToPayLine::amountsOf(const PayRecord &r)
{
    return {r.minLate, r.minLeave, r.minLost, r.ot[0], r.ot[1]};
}

void AttendanceToPayLine::putAmounts(PayRecord &r, const AttendanceAmounts &a)
{
    r.minLate = a[Item::Late];
    r.minLeave = a[Item::Leave];
    r.minLost = a[Item::Absent];
    r.ot[0] = a[Item::OvertimeOrdinary];
    r.ot[1] = a[Item::OvertimeHoliday];
}

AttendanceToPayLine AttendanceToPayLine::make(const PayRecord &record, const std::optional<AttendanceAmounts> &rates,
                                              const std::optional<AttendanceUnits> &units)
{
    AttendanceToPayLine line;
    line.before = record;
    line.after = record;
    line.stored = amountsOf(record);
    line.counted = line.stored;
    if (!rates) {
        line.state = State::NoEmployee;
        return line;
    }
    line.rates = *rates;
    if (!units) {
        line.state = State::NoAttendance;
        return line;
    }
    line.units = *units;
    for (int i = 0; i < AttendanceUnits::ItemCount; ++i) {
        const auto item = Item(i);
        line.counted[i] = satang(units->of(item) * line.rates[i]);
        const double stored = satang(line.stored[i]);
        if (stored != 0 && stored != satang(line.rates[i]) && stored != line.counted[i])
            line.changedByHand = true;
    }
    putAmounts(line.after, line.counted);
    line.after.computeTotals();
    return line;
}

bool AttendanceToPayLine::changesRecord() const
{
    return applies() && writtenFigures(before) != writtenFigures(after);
}

int AttendanceToPayPlan::applying() const
{
    return int(std::count_if(lines.begin(), lines.end(), [](const auto &l) { return l.applies(); }));
}

int AttendanceToPayPlan::changing() const
{
    return int(std::count_if(lines.begin(), lines.end(), [](const auto &l) { return l.changesRecord(); }));
}

int AttendanceToPayPlan::changedByHand() const
{
    return int(std::count_if(lines.begin(), lines.end(),
                             [](const auto &l) { return l.applies() && l.changedByHand; }));
}

bool AttendanceToPayPlan::sameAs(const AttendanceToPayPlan &other) const
{
    if (workId != other.workId || lines.size() != other.lines.size())
        return false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const AttendanceToPayLine &a = lines[i], &b = other.lines[i];
        if (a.state != b.state || !(a.units == b.units) || a.rates != b.rates || !sameRecord(a.before, b.before)
            || !sameRecord(a.after, b.after))
            return false;
    }
    return true;
}

QStringList AttendanceToPayPlan::captions()
{
    return {QStringLiteral("รหัสพนักงาน"),       QStringLiteral("ชื่อพนักงาน"),
            QStringLiteral("สาย\n(นาที)"),      QStringLiteral("หักสาย\nใหม่"),
            QStringLiteral("หักสาย\nเดิม"),      QStringLiteral("ลา\n(วัน)"),
            QStringLiteral("หักลา\nใหม่"),       QStringLiteral("หักลา\nเดิม"),
            QStringLiteral("ขาด\n(วัน)"),       QStringLiteral("หักขาด\nใหม่"),
            QStringLiteral("หักขาด\nเดิม"),      QStringLiteral("OT (1)\n(ชั่วโมง)"),
            QStringLiteral("OT (1)\nใหม่"),     QStringLiteral("OT (1)\nเดิม"),
            QStringLiteral("OT (2)\n(ชั่วโมง)"), QStringLiteral("OT (2)\nใหม่"),
            QStringLiteral("OT (2)\nเดิม"),     QStringLiteral("รับสุทธิ\nใหม่"),
            QStringLiteral("รับสุทธิ\nเดิม"),    QStringLiteral("หมายเหตุ")};
}

QStringList AttendanceToPayPlan::cells(const AttendanceToPayLine &line)
{
    QStringList c{line.before.perNo, line.before.perName};
    for (int i = 0; i < AttendanceUnits::ItemCount; ++i) {
        const bool counted = line.applies();
        c << (counted ? count(line.units.of(Item(i))) : QString())
          << (counted ? MoneyFormat::money(line.counted[i]) : QString()) << MoneyFormat::money(line.stored[i]);
    }
    c << (line.applies() ? MoneyFormat::money(line.after.grandTotal) : QString())
      << MoneyFormat::money(line.before.grandTotal);
    switch (line.state) {
    case AttendanceToPayLine::State::Applies:
        c << (line.changedByHand ? QStringLiteral("แก้ไขด้วยมือ จะถูกเขียนทับ") : QString());
        break;
    case AttendanceToPayLine::State::NoAttendance:
        c << QStringLiteral("ไม่มีข้อมูลเวลาทำงาน ไม่เปลี่ยน");
        break;
    case AttendanceToPayLine::State::NoEmployee:
        c << QStringLiteral("ไม่พบพนักงานในทะเบียน ไม่เปลี่ยน");
        break;
    }
    return c;
}
