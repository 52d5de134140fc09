#include "payroll/Pnd1Service.h"

#include "common/WholeFile.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "data/Transaction.h"
#include "payroll/Pnd1File.h"
#include "payroll/ProcessRow.h"
#include "payroll/TaxAllowanceService.h"
#include "payroll/WithholdingService.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

const QString kProvident = QStringLiteral("provident");

struct PersonFacts
{
    QString name, taxId, address, title;
};

QHash<QString, PersonFacts> people(const Database &db)
{
    Sql q(db, QStringLiteral(" select per_no, per_name, per_idcard, per_add1, per_add2, per_add4, per_zip, per_title "
                             " from person "));
    q.exec();
    QHash<QString, PersonFacts> all;
    while (q.next()) {
        const QString perNo = q.string("per_no");
        if (all.contains(perNo))
            continue;
        all.insert(perNo, {q.string("per_name"), q.string("per_idcard").trimmed(),
                           IncomeTaxPayee::addressLine({q.string("per_add1"), q.string("per_add2"),
                                                        q.string("per_add4"), q.string("per_zip")}),
                           q.string("per_title").trimmed()});
    }
    return all;
}

}

Pnd1Service::Payer Pnd1Service::payer() const
{
    Sql q(m_db, QStringLiteral(" select * from kastosys "));
    q.exec();
    if (!q.next())
        return {};
    return {q.string("of_name"), q.string("of_taxid").trimmed(),
            IncomeTaxPayee::addressLine({q.string("of_add0"), q.string("of_add1"), q.string("of_add2"),
                                         q.string("of_add3"), q.string("of_add4"), q.string("of_zip")})};
}

QList<Pnd1Service::Period> Pnd1Service::periods() const
{
    Sql q(m_db, QStringLiteral(" select work_id, min(salary_date_beg) as first_day, max(salary_date_end) as last_day "
                               " from process group by work_id order by work_id "));
    q.exec();
    QList<Period> all;
    while (q.next())
        all.append({q.integer("work_id"), q.date("first_day"), q.date("last_day")});
    return all;
}

QList<int> Pnd1Service::taxYears() const
{
    QList<int> years;
    for (const Period &p : periods())
        if (p.last.isValid() && !years.contains(p.last.year()))
            years << p.last.year();
    std::sort(years.begin(), years.end());
    return years;
}

QList<Pnd1Service::Line> Pnd1Service::linesOf(const QString &where, const QVariant &first, const QVariant &last) const
{
    // Read before the records: a second statement run while a result is read
    // would cut it short on PostgreSQL.
    const QHash<QString, PersonFacts> facts = people(m_db);
    Sql q(m_db);
    q << " select * from process " << where << " order by per_no, salary_date_end, process_id ";
    q.bind("pfirst", first);
    if (last.isValid())
        q.bind("plast", last);
    q.exec();
    QList<Line> lines;
    while (q.next()) {
        const PayRecord r = ProcessRow::read(q);
        // A final pay is income of its own kind, on a line of its own
        // beside the employee's salary.
        const QString code = QString::fromLatin1(r.isFinalPay() ? kLeavingCode : kSalaryCode);
        qsizetype at = -1;
        for (qsizetype i = lines.size() - 1; i >= 0 && lines[i].payee.perNo == r.perNo; --i)
            if (lines[i].incomeCode == code)
                at = i;
        if (at < 0) {
            const PersonFacts f = facts.value(r.perNo, {q.string("per_name"), {}, {}, {}});
            Line line;
            line.seq = int(lines.size()) + 1;
            line.incomeCode = code;
            line.payee = IncomeTaxPayee::withName(r.perNo, f.name.isEmpty() ? q.string("per_name") : f.name);
            // The register's title; a name that starts with one gives it
            // where the register has none.
            if (!f.title.isEmpty())
                line.payee.title = f.title;
            line.payee.taxId = f.taxId;
            line.payee.address = f.address;
            lines << line;
            at = lines.size() - 1;
        }
        Line &line = lines[at];
        line.paid = std::max(line.paid, q.date("salary_date_end"));
        line.amount += r.isFinalPay() ? r.finalPayIncome() : WithholdingService::income(r);
        line.tax += q.number("sum_tax");
        line.socialSecurity += r.socialSecurity();
        line.providentFund += q.number("min_provident");
    }
    return lines;
}

QList<Pnd1Service::Line> Pnd1Service::periodLines(int workId) const
{
    const QList<Line> lines = linesOf(QStringLiteral(" where work_id =:pfirst "), workId, {});
    if (lines.isEmpty())
        throw InputError(QStringLiteral("ไม่พบข้อมูลงวดจ่ายเงินเลขที่ %1").arg(workId));
    return lines;
}

QList<Pnd1Service::Line> Pnd1Service::yearLines(int year) const
{
    QList<Line> lines = linesOf(QStringLiteral(" where salary_date_end >=:pfirst and salary_date_end <=:plast "),
                                QDate(year, 1, 1), QDate(year, 12, 31));
    if (lines.isEmpty())
        throw InputError(QStringLiteral("ไม่พบการจ่ายเงินในปีภาษี %1").arg(year + 543));
    const TaxAllowanceService allowances(m_db);
    // What was brought forward into the year counts as earlier records do.
    const QHash<QString, TaxAllowanceService::Opening> openings = allowances.openings(year);
    QSet<QString> salaried;
    for (const Line &line : std::as_const(lines))
        if (line.incomeCode == QLatin1String(kSalaryCode))
            salaried.insert(line.payee.perNo);
    for (Line &line : lines) {
        // What was brought forward is salary: on the salary line, or on the
        // only line of one paid nothing else in the year.
        if (line.incomeCode != QLatin1String(kSalaryCode) && salaried.contains(line.payee.perNo))
            continue;
        // The savings deducted in the year; an amount declared stands only
        // for one who had none deducted.
        if (line.providentFund == 0)
            for (const auto &a : allowances.lines(line.payee.perNo, year))
                if (a.kind.code == kProvident)
                    line.providentFund = a.amount();
        const TaxAllowanceService::Opening o = openings.value(line.payee.perNo);
        line.amount += o.income;
        line.tax += o.tax;
        line.socialSecurity += o.socialSecurity;
    }
    return lines;
}

QList<Pnd1Service::Line> Pnd1Service::certificateLines(int year) const
{
    // One certificate per employee: a final pay joins the salary's line.
    QList<Line> lines;
    for (const Line &l : yearLines(year)) {
        const bool leaving = l.incomeCode == QLatin1String(kLeavingCode);
        if (!lines.isEmpty() && lines.last().payee.perNo == l.payee.perNo) {
            Line &joined = lines.last();
            joined.paid = std::max(joined.paid, l.paid);
            (leaving ? joined.leavingAmount : joined.amount) += l.amount;
            (leaving ? joined.leavingTax : joined.tax) += l.tax;
            joined.socialSecurity += l.socialSecurity;
            joined.providentFund = std::max(joined.providentFund, l.providentFund);
            continue;
        }
        Line line = l;
        line.seq = int(lines.size()) + 1;
        line.incomeCode = QString::fromLatin1(kSalaryCode);
        if (leaving) {
            line.leavingAmount = l.amount;
            line.leavingTax = l.tax;
            line.amount = line.tax = 0;
        }
        lines << line;
    }
    Transaction tx(m_db);
    tx.serializeWritersOf(QStringLiteral("tawi50_number"));
    Sql q(m_db, QStringLiteral(" select per_no, book_no, cert_no from tawi50_number where tax_year =:ptax_year "));
    q.bind("ptax_year", year).exec();
    QHash<QString, QPair<int, int>> kept;
    int last = 0;
    while (q.next()) {
        kept.insert(q.string("per_no"), {q.integer("book_no"), q.integer("cert_no")});
        last = std::max(last, q.integer("cert_no"));
    }
    for (Line &line : lines) {
        if (!kept.contains(line.payee.perNo)) {
            ++last;
            kept.insert(line.payee.perNo, {1 + (last - 1) / kCertificatesPerBook, last});
            Sql insert(m_db);
            insert << " insert into tawi50_number (tax_year, per_no, book_no, cert_no) "
                   << " values (:ptax_year, :pper_no, :pbook_no, :pcert_no) ";
            insert.bind("ptax_year", year).bind("pper_no", line.payee.perNo);
            insert.bind("pbook_no", kept.value(line.payee.perNo).first).bind("pcert_no", last).exec();
        }
        line.book = kept.value(line.payee.perNo).first;
        line.number = kept.value(line.payee.perNo).second;
    }
    tx.commit();
    return lines;
}

void Pnd1Service::writeImportFile(int workId, const QString &file) const
{
    const QList<Line> lines = Pnd1File::filed(periodLines(workId));
    if (lines.isEmpty())
        throw InputError(QStringLiteral("งวดเลขที่ %1 ไม่มีเงินได้หรือภาษีที่ต้องยื่น จึงไม่ได้เขียนแฟ้ม").arg(workId));
    const QString refused = Pnd1File::refusal(lines);
    if (!refused.isEmpty())
        throw InputError(refused);
    const WholeFile::Outcome outcome = WholeFile::write(file, Pnd1File::text(lines));
    if (outcome.kind == WholeFile::Outcome::Kind::Refused)
        throw InputError(outcome.message);
    if (!outcome.written())
        throw InputError(QStringLiteral("ไม่สามารถเขียนแฟ้ม %1 : %2")
                             .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()), outcome.message));
}
