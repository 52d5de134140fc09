#include "data/IncomeTaxTables.h"

#include "data/Sql.h"
#include "data/Transaction.h"

#include <QMap>

namespace IncomeTaxTables {
namespace {

void insertBracket(const Database &db, const Bracket &b)
{
    Sql q(db);
    q << " insert into tax_bracket (bracket_from, lower_bound, tax_rate) "
      << " values (:pbracket_from, :plower_bound, :ptax_rate) ";
    q.bind("pbracket_from", b.from).bind("plower_bound", b.lowerBound).bind("ptax_rate", b.rate).exec();
}

void insertKind(const Database &db, const AllowanceKind &k)
{
    Sql q(db);
    q << " insert into tax_allowance_cap (allow_code, allow_name, year_from, cap_amount, default_amount, sort_no) "
      << " values (:pallow_code, :pallow_name, :pyear_from, :pcap_amount, :pdefault_amount, :psort_no) ";
    q.bind("pallow_code", k.code).bind("pallow_name", k.name).bind("pyear_from", k.yearFrom);
    q.bind("pcap_amount", k.cap ? QVariant(*k.cap) : QVariant(QMetaType(QMetaType::Double)));
    q.bind("pdefault_amount", k.defaultAmount).bind("psort_no", k.sortNo).exec();
}

}

const QList<Bracket> &legalBrackets()
{
    static const QDate from(2017, 1, 1);
    static const QList<Bracket> all = {
        {from, 0, 0},         {from, 150000, 5},   {from, 300000, 10},  {from, 500000, 15},
        {from, 750000, 20},   {from, 1000000, 25}, {from, 2000000, 30}, {from, 5000000, 35},
    };
    return all;
}

const QList<AllowanceKind> &legalAllowanceKinds()
{
    // Children have no overall cap: the law allows 30,000 a child (60,000 for
    // a second child born from 2018 on) with no limit on their number, so the
    // employee declares the total. Parents: 30,000 each, at most four.
    static const QList<AllowanceKind> all = {
        {QStringLiteral("personal"), QStringLiteral("ส่วนตัว"), 2017, 60000.0, 60000, 1},
        {QStringLiteral("spouse"), QStringLiteral("คู่สมรส"), 2017, 60000.0, 0, 2},
        {QStringLiteral("children"), QStringLiteral("บุตร"), 2017, std::nullopt, 0, 3},
        {QStringLiteral("parents"), QStringLiteral("อุปการะเลี้ยงดูบิดามารดา"), 2017, 120000.0, 0, 4},
        {QStringLiteral("life_ins"), QStringLiteral("เบี้ยประกันชีวิต"), 2017, 100000.0, 0, 5},
        {QStringLiteral("health_ins"), QStringLiteral("เบี้ยประกันสุขภาพ"), 2017, 25000.0, 0, 6},
        {QStringLiteral("provident"), QStringLiteral("เงินสะสมกองทุนสำรองเลี้ยงชีพ"), 2017, 500000.0, 0, 7},
        {QStringLiteral("other"), QStringLiteral("ค่าลดหย่อนอื่น ๆ"), 2017, std::nullopt, 0, 8},
    };
    return all;
}

void insertLegalRows(const Database &db)
{
    insertLegalRowsOf(db, QStringLiteral("tax_bracket"));
    insertLegalRowsOf(db, QStringLiteral("tax_allowance_cap"));
}

void insertLegalRowsOf(const Database &db, const QString &table)
{
    if (table == QLatin1String("tax_bracket"))
        for (const Bracket &b : legalBrackets())
            insertBracket(db, b);
    if (table == QLatin1String("tax_allowance_cap"))
        for (const AllowanceKind &k : legalAllowanceKinds())
            insertKind(db, k);
}

QList<Bracket> bracketsOn(const Database &db, const QDate &day)
{
    Sql q(db);
    q << " select bracket_from, lower_bound, tax_rate from tax_bracket "
      << " where bracket_from = (select max(bracket_from) from tax_bracket where bracket_from <=:pday) "
      << " order by lower_bound ";
    q.bind("pday", day).exec();
    QList<Bracket> all;
    while (q.next())
        all.append({q.date("bracket_from"), q.number("lower_bound"), q.number("tax_rate")});
    return all;
}

QList<AllowanceKind> allowanceKinds(const Database &db, int taxYear)
{
    Sql q(db);
    q << " select allow_code, allow_name, year_from, cap_amount, default_amount, sort_no from tax_allowance_cap "
      << " where year_from <=:pyear order by allow_code, year_from ";
    q.bind("pyear", taxYear).exec();
    QMap<QString, AllowanceKind> latest; // the row of the latest year wins
    while (q.next()) {
        AllowanceKind k{q.string("allow_code"), q.string("allow_name"), q.integer("year_from"), std::nullopt,
                        q.number("default_amount"), q.integer("sort_no")};
        if (!q.isNull("cap_amount"))
            k.cap = q.number("cap_amount");
        latest.insert(k.code, k);
    }
    QList<AllowanceKind> all = latest.values();
    std::stable_sort(all.begin(), all.end(),
                     [](const AllowanceKind &a, const AllowanceKind &b) { return a.sortNo < b.sortNo; });
    return all;
}

QList<AllowanceKind> allowanceKindRows(const Database &db)
{
    Sql q(db);
    q << " select allow_code, allow_name, year_from, cap_amount, default_amount, sort_no from tax_allowance_cap "
      << " order by sort_no, allow_code, year_from ";
    q.exec();
    QList<AllowanceKind> all;
    while (q.next()) {
        AllowanceKind k{q.string("allow_code"), q.string("allow_name"), q.integer("year_from"), std::nullopt,
                        q.number("default_amount"), q.integer("sort_no")};
        if (!q.isNull("cap_amount"))
            k.cap = q.number("cap_amount");
        all << k;
    }
    return all;
}

void setAllowanceKind(const Database &db, const QString &code, const QString &name, int yearFrom,
                      std::optional<double> cap)
{
    Transaction tx(db);
    tx.serializeWritersOf(QStringLiteral("tax_allowance_cap"));
    AllowanceKind kind{code, name, yearFrom, cap, 0, 0};
    int lastSort = 0;
    for (const AllowanceKind &k : allowanceKindRows(db)) {
        lastSort = std::max(lastSort, k.sortNo);
        if (k.code == code) {
            kind.defaultAmount = k.defaultAmount;
            kind.sortNo = k.sortNo;
        }
    }
    if (kind.sortNo == 0)
        kind.sortNo = lastSort + 1;
    Sql remove(db, QStringLiteral(" delete from tax_allowance_cap where allow_code =:pallow_code and year_from =:pyear_from "));
    remove.bind("pallow_code", code).bind("pyear_from", yearFrom).exec();
    insertKind(db, kind);
    tx.commit();
}

}
