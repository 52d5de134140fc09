#include "payroll/FinalPayRule.h"

#include "common/MoneyFormat.h"
#include "data/DbError.h"

#include <algorithm>
#include <numeric>

namespace LeavingReasons {

std::optional<LeavingReason> fromName(const QString &name)
{
    if (name == QLatin1String("dismissal"))
        return LeavingReason::Dismissal;
    if (name == QLatin1String("s119"))
        return LeavingReason::DismissalS119;
    if (name == QLatin1String("resignation"))
        return LeavingReason::Resignation;
    if (name == QLatin1String("retirement"))
        return LeavingReason::Retirement;
    if (name == QLatin1String("fixed-term"))
        return LeavingReason::FixedTerm;
    return std::nullopt;
}

QString name(LeavingReason reason)
{
    switch (reason) {
    case LeavingReason::Dismissal:
        return QStringLiteral("dismissal");
    case LeavingReason::DismissalS119:
        return QStringLiteral("s119");
    case LeavingReason::Resignation:
        return QStringLiteral("resignation");
    case LeavingReason::Retirement:
        return QStringLiteral("retirement");
    case LeavingReason::FixedTerm:
        return QStringLiteral("fixed-term");
    }
    return {};
}

QString thaiName(LeavingReason reason)
{
    switch (reason) {
    case LeavingReason::Dismissal:
        return QStringLiteral("เลิกจ้าง");
    case LeavingReason::DismissalS119:
        return QStringLiteral("เลิกจ้างตามมาตรา 119");
    case LeavingReason::Resignation:
        return QStringLiteral("ลาออก");
    case LeavingReason::Retirement:
        return QStringLiteral("เกษียณอายุ");
    case LeavingReason::FixedTerm:
        return QStringLiteral("สิ้นสุดสัญญาจ้างมีกำหนดระยะเวลา");
    }
    return {};
}

}

namespace {

constexpr double kExemptCeiling = 600000;
constexpr int kExemptDays = 400;
constexpr double kSeparatePerYear = 7000;
constexpr int kSeparateMinimumYears = 5;

bool paysSeverance(LeavingReason r)
{
    return r == LeavingReason::Dismissal || r == LeavingReason::Retirement;
}

// A dismissal in the sense of s. 17 and s. 67: by the employer, not for a fault of s. 119.
bool isDismissal(LeavingReason r)
{
    return r == LeavingReason::Dismissal || r == LeavingReason::Retirement;
}

QDate monthEnd(const QDate &d)
{
    return QDate(d.year(), d.month(), d.daysInMonth());
}

QString money(double amount)
{
    return MoneyFormat::twoDecimals(amount);
}

}

QList<QPair<QString, double>> FinalPay::figures() const
{
    return {{QStringLiteral("service_days"), serviceDays},
            {QStringLiteral("daily_wage"), dailyWage},
            {QStringLiteral("severance"), severance},
            {QStringLiteral("notice_pay"), noticePay},
            {QStringLiteral("leave_pay"), leavePay},
            {QStringLiteral("severance_exempt"), severanceExempt},
            {QStringLiteral("severance_taxable"), severanceTaxable},
            {QStringLiteral("tax"), tax},
            {QStringLiteral("net"), net}};
}

FinalPayRule::FinalPayRule(IncomeTaxRule brackets) : m_brackets(std::move(brackets)) {}

int FinalPayRule::wholeYears(const QDate &first, const QDate &last)
{
    int years = 0;
    while (first.addYears(years + 1) <= last.addDays(1))
        ++years;
    return years;
}

int FinalPayRule::severanceDays(const QDate &first, const QDate &last)
{
    const qint64 days = first.daysTo(last) + 1;
    const int years = wholeYears(first, last);
    if (days < 120)
        return 0;
    if (years < 1)
        return 30;
    if (years < 3)
        return 90;
    if (years < 6)
        return 180;
    if (years < 10)
        return 240;
    if (years < 20)
        return 300;
    return 400;
}

QDate FinalPayRule::noticeTakesEffect(const QDate &notice)
{
    const QDate firstPayDay = monthEnd(notice);
    return monthEnd(firstPayDay.addDays(1));
}

// The wages from the day after the last day to the day the notice takes
// effect: a whole salary for each whole month of pay, a thirtieth of it a day
// for part of one; a daily wage a day for piece and daily workers.
double FinalPayRule::noticePay(const FinalPayTerms &terms, double dailyWage) const
{
    const QDate notice = terms.noticeDay.isValid() ? terms.noticeDay : terms.lastDay;
    const QDate effect = noticeTakesEffect(notice);
    if (terms.lastDay >= effect)
        return 0;
    double owed = 0;
    for (QDate from = terms.lastDay.addDays(1); from <= effect;) {
        const QDate to = std::min(monthEnd(from), effect);
        const bool wholeMonth = from.day() == 1 && to == monthEnd(from);
        owed += terms.monthlySalary > 0 && wholeMonth ? terms.monthlySalary : dailyWage * (from.daysTo(to) + 1);
        from = to.addDays(1);
    }
    return MoneyFormat::roundedToSatang(owed);
}

// s. 48(5): less 7,000 a year of service (a part of 183 days or more counts as
// a year), less half of what remains, the rest taxed at the brackets alone.
double FinalPayRule::separateTax(double taxable, const FinalPayTerms &terms) const
{
    int years = wholeYears(terms.firstDay, terms.lastDay);
    if (terms.firstDay.addYears(years).daysTo(terms.lastDay) + 1 >= 183)
        ++years;
    const double afterYears = std::max(0.0, taxable - kSeparatePerYear * years);
    return MoneyFormat::roundedToSatang(m_brackets.taxOn(afterYears / 2));
}

FinalPay FinalPayRule::compute(const FinalPayTerms &terms, const DifferenceTax &differenceTax) const
{
    if (!terms.firstDay.isValid())
        throw InputError(QStringLiteral("ไม่มีวันที่เริ่มงาน จึงคำนวณอายุงานและค่าชดเชยไม่ได้"));
    if (!terms.lastDay.isValid() || terms.lastDay < terms.firstDay)
        throw InputError(QStringLiteral("วันทำงานวันสุดท้ายต้องไม่ก่อนวันที่เริ่มงาน %1").arg(terms.firstDay.toString(Qt::ISODate)));
    FinalPay pay;
    pay.serviceDays = int(terms.firstDay.daysTo(terms.lastDay) + 1);
    pay.serviceYears = wholeYears(terms.firstDay, terms.lastDay);
    pay.how << QStringLiteral("อายุงาน %1 ถึง %2 : %3 วัน (%4 ปีเต็ม)")
                   .arg(terms.firstDay.toString(Qt::ISODate), terms.lastDay.toString(Qt::ISODate))
                   .arg(pay.serviceDays)
                   .arg(pay.serviceYears);

    if (terms.monthlySalary > 0) {
        pay.dailyWage = terms.monthlySalary / 30;
        pay.how << QStringLiteral("ค่าจ้างรายวัน = เงินเดือน %1 / 30 = %2").arg(money(terms.monthlySalary), money(pay.dailyWage));
    } else if (!terms.lastWorkingDaysWages.isEmpty()) {
        const double sum = std::accumulate(terms.lastWorkingDaysWages.begin(), terms.lastWorkingDaysWages.end(), 0.0);
        pay.dailyWage = sum / terms.lastWorkingDaysWages.size();
        pay.how << QStringLiteral("ค่าจ้างรายวัน = ค่าจ้าง %1 วันทำงานสุดท้าย %2 / %1 = %3")
                       .arg(terms.lastWorkingDaysWages.size())
                       .arg(money(sum), money(pay.dailyWage));
    } else {
        throw InputError(QStringLiteral("ไม่มีเงินเดือนหรือค่าจ้างของวันทำงานสุดท้าย จึงคำนวณค่าจ้างรายวันไม่ได้"));
    }

    if (paysSeverance(terms.reason)) {
        pay.severanceDaysOfWages = severanceDays(terms.firstDay, terms.lastDay);
        pay.severance = MoneyFormat::roundedToSatang(pay.dailyWage * pay.severanceDaysOfWages);
        pay.how << QStringLiteral("ค่าชดเชย (มาตรา 118) = ค่าจ้าง %1 วัน x %2 = %3")
                       .arg(pay.severanceDaysOfWages)
                       .arg(money(pay.dailyWage), money(pay.severance));
    } else {
        pay.how << QStringLiteral("ค่าชดเชย : ไม่มี (%1)").arg(LeavingReasons::thaiName(terms.reason));
    }

    if (terms.reason == LeavingReason::Dismissal) {
        pay.noticePay = noticePay(terms, pay.dailyWage);
        const QDate notice = terms.noticeDay.isValid() ? terms.noticeDay : terms.lastDay;
        pay.how << QStringLiteral("ค่าจ้างแทนการบอกกล่าวล่วงหน้า (มาตรา 17, 17/1) : บอกกล่าว %1 มีผล %2 = %3")
                       .arg(notice.toString(Qt::ISODate), noticeTakesEffect(notice).toString(Qt::ISODate),
                            money(pay.noticePay));
    }

    double leaveDays = terms.carriedLeaveDays;
    if (isDismissal(terms.reason)) {
        const QDate yearStart = std::max(QDate(terms.lastDay.year(), 1, 1), terms.firstDay);
        const double served = double(yearStart.daysTo(terms.lastDay) + 1) / terms.lastDay.daysInYear();
        leaveDays += std::max(0.0, terms.annualLeaveDays * served - terms.annualLeaveTaken);
    }
    pay.leavePay = MoneyFormat::roundedToSatang(leaveDays * pay.dailyWage);
    pay.how << QStringLiteral("ค่าจ้างวันหยุดพักผ่อนที่ไม่ได้ใช้ (มาตรา 67) : %1 วัน x %2 = %3")
                   .arg(QString::number(leaveDays, 'f', 2), money(pay.dailyWage), money(pay.leavePay));

    if (terms.reason != LeavingReason::Retirement) {
        const double cap = std::min(kExemptCeiling, MoneyFormat::roundedToSatang(pay.dailyWage * kExemptDays));
        pay.severanceExempt = std::min(pay.severance, cap);
    }
    pay.severanceTaxable = MoneyFormat::roundedToSatang(pay.severance - pay.severanceExempt);
    pay.how << QStringLiteral("ค่าชดเชยที่ได้รับยกเว้นภาษี = %1, ที่ต้องเสียภาษี = %2")
                   .arg(money(pay.severanceExempt), money(pay.severanceTaxable));

    const double taxable = pay.severanceTaxable + pay.noticePay + pay.leavePay;
    if (terms.separate) {
        if (pay.serviceYears < kSeparateMinimumYears)
            throw InputError(QStringLiteral("แยกคำนวณภาษีตามมาตรา 48(5) ได้เมื่อทำงานครบ 5 ปีขึ้นไป (อายุงาน %1 ปี)")
                                 .arg(pay.serviceYears));
        pay.tax = separateTax(taxable, terms);
        pay.how << QStringLiteral("ภาษี (แยกคำนวณตามมาตรา 48(5)) = %1").arg(money(pay.tax));
    } else {
        pay.tax = differenceTax ? MoneyFormat::roundedToSatang(std::max(0.0, differenceTax(taxable))) : 0;
        pay.how << QStringLiteral("ภาษี (ส่วนต่างที่เงินได้ %1 ทำให้ภาษีทั้งปีเพิ่ม) = %2").arg(money(taxable), money(pay.tax));
    }
    pay.net = MoneyFormat::roundedToSatang(pay.severance + pay.noticePay + pay.leavePay - pay.tax);
    pay.how << QStringLiteral("รับสุทธิ = %1").arg(money(pay.net));
    return pay;
}
