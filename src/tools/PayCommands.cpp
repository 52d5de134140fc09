// The pay family: pay periods, attendance into pay, withholding, and what a
// period prints and exports (the payroll list, the bank file, the slips), with
// the amount in Thai words as on a cheque.
#include "common/BahtText.h"
#include "common/MoneyFormat.h"
#include "common/PlainAmount.h"
#include "common/WholeFile.h"
#include "data/AuditActor.h"
#include "data/DbError.h"
#include "payroll/AttendanceToPayService.h"
#include "payroll/AuditLogService.h"
#include "payroll/BankFileService.h"
#include "data/GarnishmentExempt.h"
#include "payroll/DeductionPlanService.h"
#include "payroll/FinalPayService.h"
#include "payroll/PayPeriodService.h"
#include "payroll/PayTableService.h"
#include "payroll/PayrollListReport.h"
#include "payroll/PeriodClosingService.h"
#include "payroll/SlipService.h"
#include "payroll/WithholdingService.h"
#include "personnel/RatesFromSalary.h"
#include "tools/AdminCommand.h"
#include "tools/AdminConsole.h"

#include <QDir>
#include <QFileInfo>

using AdminConsole::err;
using AdminConsole::out;

namespace {

QString notFound(int workId)
{
    return QStringLiteral("ไม่พบข้อมูลนี้ ... (งวด %1)").arg(workId);
}

// A new pay period for every eligible employee, by the service of the
// pay-period screen; the screen's question about a last day before the
// first cannot be asked here, so such a period is refused, and so is one
// whose days overlap another period unless --allow-overlap says it is meant.
int payPeriod(AdminCall &call)
{
    const bool allowOverlap = call.flag(QStringLiteral("--allow-overlap"));
    const QStringList &args = call.positional(3);
    const QDate first = AdminCall::date(args[1]);
    const QDate last = AdminCall::date(args[2]);
    if (last < first)
        throw InputError(QStringLiteral("วันสิ้นสุด %1 อยู่ก่อนวันเริ่มต้น %2 ไม่ได้สร้างตาราง").arg(args[2], args[1]));
    const auto created = PayPeriodService(call.db()).createForAll(
        first, last,
        [](int done, int total) {
            if (done == total || done % 500 == 0)
                AdminConsole::progress(done, total);
            return true;
        },
        allowOverlap ? PayPeriodService::Overlap::Allow : PayPeriodService::Overlap::Refuse);
    err() << "\n";
    if (!created->fixedSocialLeftOut.isEmpty())
        err() << PayPeriodService::fixedSocialMessage(created->fixedSocialLeftOut) << "\n";
    if (!created->planShortfalls.isEmpty())
        err() << PlanDeductions::shortfallLines(created->planShortfalls) << "\n";
    out() << "pay period " << created->workId << ": " << created->records << " records\n";
    return 0;
}

// Attendance into the pay records of a period, as the pay table's preview
// and its confirmation do: lists per record and kind what is counted and
// what the amount becomes (tab-separated: per_no, kind, counted units, rate,
// amount now, amount after, note) and, without --dry-run, writes it in one
// transaction. Amounts typed by hand are kept unless --overwrite is given.
int attendanceToPay(AdminCall &call)
{
    const bool dryRun = call.flag(QStringLiteral("--dry-run"));
    const bool overwrite = call.flag(QStringLiteral("--overwrite"));
    const int workId = AdminCall::period(call.positional(2)[1]);
    const AttendanceToPayService service(call.db());
    const TypedAmounts typed = overwrite ? TypedAmounts::Overwrite : TypedAmounts::Keep;
    const AttendanceToPayPlan plan = dryRun ? service.preview(workId, typed) : *service.apply(workId, typed);
    if (plan.lines.isEmpty())
        throw InputError(QStringLiteral("ไม่พบข้อมูลนี้ ... (งวดเลขที่ %1)").arg(workId));
    for (const AttendanceToPayLine &l : plan.lines)
        for (const QString &kind : AttendanceToPayPlan::listing(l))
            out() << kind << "\n";
    err() << (dryRun ? "dry run, nothing written: " : "written: ") << plan.changing() << " of " << plan.lines.size()
          << " records change, " << plan.changedByHand() << " with amounts typed by hand"
          << (overwrite ? " (written over)" : " (kept)") << "\n";
    return 0;
}

// How one employee's withholding of a period was arrived at: one figure a
// line, its name, a tab and the amount.
int explainWithholding(const WithholdingService &service, int workId, const QString &perNo)
{
    for (const auto &c : service.computePeriod(workId))
        if (c.perNo == perNo) {
            for (const QString &line : c.withholding.figures())
                out() << line << "\n";
            return 0;
        }
    throw InputError(QStringLiteral("ไม่พบพนักงานรหัส %1 ในงวดเลขที่ %2").arg(perNo).arg(workId));
}

// Each employee's income-tax withholding of a pay period (per_no, a tab, the
// amount); with --apply stored as the pay table's command stores it, figures
// typed by hand kept; with --explain PER_NO the figures of one employee.
int withholding(AdminCall &call)
{
    const bool apply = call.flag(QStringLiteral("--apply"));
    const std::optional<QString> explained = call.option(QStringLiteral("--explain"));
    const int workId = AdminCall::period(call.positional(2)[1]);
    if (apply && explained)
        throw AdminUsage();
    const WithholdingService service(call.db());
    if (explained)
        return explainWithholding(service, workId, *explained);
    if (apply) {
        const auto result = service.fillPeriod(workId);
        err() << "stored " << result.filled << ", kept as typed " << result.kept << "\n";
    }
    for (const auto &c : service.computePeriod(workId))
        out() << c.perNo << "\t" << MoneyFormat::twoDecimals(apply && c.handTyped ? c.stored : c.withholding.amount)
              << "\n";
    return 0;
}

// The payroll list of one period as a PDF file, as the pay table previews
// it, written page by page as the records are read a chunk at a time (the
// same pages for any size of firm, in the same memory). The file is written
// whole under its name or not at all.
int payrollList(AdminCall &call)
{
    const QStringList &args = call.positional(3);
    const int workId = AdminCall::period(args[1]);
    const QString file = args[2];
    const PayTableService service(call.db());
    AdminCall::refuseTarget(file);
    const PeriodRecordChunks records(call.db(), workId);
    if (records.count() == 0)
        throw InputError(notFound(workId));
    int pages = 0;
    const WholeFile::Outcome written = PayrollListReport::writePdf(service.companyName(), records, file, &pages);
    if (written.kind == WholeFile::Outcome::Kind::Refused)
        throw InputError(written.message);
    if (!written.written())
        throw InputError(QStringLiteral("เขียนแฟ้ม %1 ไม่ได้ : %2").arg(file, written.message));
    out() << "payroll list of period " << workId << ": " << records.count() << " records, " << pages << " pages\n";
    return 0;
}

// The pay table's Report_Bank.csv of one period (every bank, or the one
// bank of --bank) written to FILE, byte for byte as its export page writes
// it into the data folder. An empty set writes nothing, as on the screen.
int bankFile(AdminCall &call)
{
    const std::optional<QString> bankCode = call.option(QStringLiteral("--bank"));
    const QStringList &args = call.positional(3);
    const int workId = AdminCall::period(args[1]);
    const QString file = args[2];
    const BankFileService service(call.db(), call.dir());
    AdminCall::refuseTarget(file);
    BankFiles::Bank bank;
    if (bankCode) {
        const std::optional<BankFiles::Bank> found = service.bank(*bankCode);
        if (!found)
            throw InputError(QStringLiteral("ไม่พบธนาคารรหัส %1").arg(*bankCode));
        bank = *found;
    }
    const QList<PayRecord> records = service.periodRecords(workId, bankCode ? std::optional(bank.code) : std::nullopt);
    if (records.isEmpty())
        throw InputError(QStringLiteral("ไม่มีรายการ... (งวด %1)").arg(workId));
    // As on the screen: a net of 0 or less is left out of the file and
    // listed before it is written.
    const QList<PayRecord> leftOut = BankFiles::notTransferable(records);
    if (!leftOut.isEmpty())
        err() << BankFiles::notTransferableMessage(records) << "\n";
    if (leftOut.size() == records.size())
        throw InputError(QStringLiteral("ไม่มีรายการที่โอนเงินได้ จึงไม่ได้เขียนแฟ้มส่งธนาคาร"));
    BankFileService::writeWhole(file, BankFiles::payTableCsv(records, bank));
    out() << "Report_Bank.csv of period " << workId << ": " << records.size() - leftOut.size() << " records -> "
          << QFileInfo(file).absoluteFilePath() << "\n";
    return 0;
}

// The pay slips of one period, one PDF file per record in FOLDER, in the
// layout of slip_type, as the pay table's "สลิปทั้งหมด" saves them.
int slips(AdminCall &call)
{
    const QStringList &args = call.positional(3);
    const int workId = AdminCall::period(args[1]);
    const QString folder = args[2];
    const SlipService service(call.db());
    AdminCall::refuseTargetFolder(folder);
    const QList<SlipLine> lines = service.period(workId);
    if (lines.isEmpty())
        throw InputError(notFound(workId));
    const SlipService::Settings s = service.settings();
    SlipPrint print;
    print.layout = SlipReport::layoutFor(s.slipType);
    print.top = s.top;
    print.left = s.left;
    print.copies = s.copies;
    const SlipService::ExportResult result = SlipService::exportEach(service.company(), lines, print, folder);
    if (!result.error.isEmpty()) {
        err() << result.error << "\n";
        out() << "slips of period " << workId << ": " << result.written << " files written\n";
        return 1;
    }
    out() << "slips of period " << workId << ": " << result.written << " files written in "
          << QDir::toNativeSeparators(QDir(folder).absolutePath()) << "\n";
    return 0;
}

// The amount in Thai words. A negative amount has no words of its own (they
// would read "ศูนย์บาทถ้วน"), so it is refused.
int words(AdminCall &call)
{
    const QString amount = call.positional(1)[0];
    bool ok = false;
    const double value = QString(amount).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
    if (ok && value < 0 && MoneyFormat::roundedToSatang(value) != 0)
        throw InputError(QStringLiteral("จำนวนเงินติดลบ เขียนเป็นตัวหนังสือไม่ได้ : %1").arg(amount));
    out() << BahtText(amount) << "\n";
    return 0;
}

// The deduction plans, a line each, tab-separated: per_no, kind, reference,
// amount (baht a period, or the share), total ("-" when open-ended),
// deducted so far, balance.
int deductions(AdminCall &call)
{
    const QStringList &args = call.positional(1, 2);
    for (const DeductionPlanService::Balance &b : DeductionPlanService(call.db()).balances(args.value(1)))
        out() << DeductionPlanService::listingLine(b) << "\n";
    return 0;
}

PlanKind planKind(const QString &word)
{
    const auto kind = PlanKinds::fromWord(word);
    if (!kind)
        throw InputError(QStringLiteral("ประเภทต้องเป็น advance, loan, student-loan, garnishment หรือ other : %1").arg(word));
    return *kind;
}

double planAmount(const QString &text, const QString &what)
{
    const auto amount = PlainAmount::read(text);
    if (!amount)
        throw InputError(QStringLiteral("%1ต้องเป็นตัวเลขทศนิยมธรรมดา (เช่น 1500 หรือ 2500.50) : %2").arg(what, text));
    return *amount;
}

// Adds one deduction plan, as the plan screen's "เพิ่มแผน" does.
int deductionAdd(AdminCall &call)
{
    DeductionPlan plan;
    plan.reference = call.option(QStringLiteral("--ref")).value_or(QString());
    if (const auto total = call.option(QStringLiteral("--total")))
        plan.total = planAmount(*total, QStringLiteral("ยอดที่ต้องหักทั้งหมด"));
    const auto from = call.option(QStringLiteral("--from"));
    plan.from = from ? AdminCall::date(*from) : QDate::currentDate();
    if (const auto to = call.option(QStringLiteral("--to")))
        plan.to = AdminCall::date(*to);
    if (const auto consent = call.option(QStringLiteral("--consent")))
        plan.consent = AdminCall::date(*consent);
    const QStringList &args = call.positional(4);
    plan.perNo = args[1];
    plan.kind = planKind(args[2]);
    const QString &amount = args[3];
    if (amount.endsWith(QLatin1Char('%')))
        plan.share = planAmount(amount.chopped(1), QStringLiteral("สัดส่วนที่หัก"));
    else
        plan.amount = planAmount(amount, QStringLiteral("จำนวนเงินที่หักต่องวด"));
    const int planId = DeductionPlanService(call.db()).add(plan);
    out() << "deduction plan " << planId << " added\n";
    return 0;
}

// A period's remittance list of one kind of plan (the student-loan fund's,
// the courts'): per_no, name, reference, amount, as CSV.
int deductionList(AdminCall &call)
{
    const QStringList &args = call.positional(4);
    const int workId = AdminCall::period(args[1]);
    const PlanKind kind = planKind(args[2]);
    AdminCall::refuseTarget(args[3]);
    const DeductionPlanService service(call.db());
    service.writeRemittanceCsv(workId, kind, args[3]);
    err() << service.remittance(workId, kind).size() << " lines written\n";
    return 0;
}

// The garnishment exempt amount by date, or a new one from a date.
int garnishExempt(AdminCall &call)
{
    const QStringList &args = call.positional(1, 3);
    if (args.size() == 2)
        throw AdminUsage();
    Database &db = call.db();
    if (args.size() == 3) {
        const double amount = planAmount(args[2], QStringLiteral("จำนวนเงินที่ยกเว้นการอายัด"));
        if (amount < 0)
            throw InputError(QStringLiteral("จำนวนเงินที่ยกเว้นการอายัดต้องไม่ติดลบ : %1").arg(args[2]));
        GarnishmentExempt::setRow(db, {AdminCall::date(args[1]), amount});
    }
    for (const GarnishmentExempt::Row &r : GarnishmentExempt::rows(db))
        out() << r.from.toString(Qt::ISODate) << "  " << MoneyFormat::twoDecimals(r.amount) << "\n";
    return 0;
}

// The per-unit rates from each employee's salary, as the rates screen's
// "คำนวณอัตราจากเงินเดือน ทุกคน" does: only the rates that are 0, or all with
// --all; one employee with --per-no.
int rates(AdminCall &call)
{
    if (!call.flag(QStringLiteral("--from-salary")))
        throw AdminUsage();
    const bool all = call.flag(QStringLiteral("--all"));
    const std::optional<QString> perNo = call.option(QStringLiteral("--per-no"));
    call.positional(1);
    const RatesFromSalary::Result r =
        RatesFromSalary(call.db()).apply(perNo.value_or(QString()), all ? RatesFromSalary::All : RatesFromSalary::OnlyUnset);
    out() << "Employees: " << r.employees << "\n";
    out() << "Rates set: " << r.ratesWritten << "\n";
    if (!r.noSalary.isEmpty())
        out() << "Without a salary (left as they were): " << r.noSalary.join(QStringLiteral(", ")) << "\n";
    return 0;
}

// The admin tool's user holds the database file itself: it acts as level 1,
// and the change log names the operating-system user.
PeriodClosingService::Actor adminActor()
{
    return {AuditActor::adminTool(), 1};
}

// Closes a paid pay period ("ปิดงวด"), as the pay table's button does.
int closePeriod(AdminCall &call)
{
    const int workId = AdminCall::period(call.positional(2)[1]);
    PeriodClosingService(call.db()).close(workId, adminActor());
    err() << "closed period " << workId << "\n";
    return 0;
}

// Reopens a closed pay period; the reason is kept in the change log.
int reopenPeriod(AdminCall &call)
{
    const std::optional<QString> reason = call.option(QStringLiteral("--reason"));
    const int workId = AdminCall::period(call.positional(2)[1]);
    if (!reason)
        throw AdminUsage();
    PeriodClosingService(call.db()).reopen(workId, *reason, adminActor());
    err() << "reopened period " << workId << "\n";
    return 0;
}

// The change log, a line per changed column: when, user, workstation, table,
// key, column, old, new (tab-separated), oldest first.
int audit(AdminCall &call)
{
    AuditLogService::Filter filter;
    if (const auto since = call.option(QStringLiteral("--since")))
        filter.since = AdminCall::date(*since);
    if (const auto perNo = call.option(QStringLiteral("--employee")))
        filter.perNo = *perNo;
    if (const auto period = call.option(QStringLiteral("--period")))
        filter.workId = AdminCall::period(*period);
    call.positional(1);
    for (const AuditLogService::Line &line : AuditLogService(call.db()).lines(filter))
        out() << AuditLogService::tabLine(line) << "\n";
    return 0;
}

// A leaver's final pay, as the retirement screen's final-pay page computes
// it: one figure a line (name, a tab, the amount) and, without --dry-run,
// the record of its own kind written in the period given or in one of its
// own. The way each figure was reached goes to the error stream.
int finalPay(AdminCall &call)
{
    FinalPayService::Request request;
    const bool dryRun = call.flag(QStringLiteral("--dry-run"));
    request.separate = call.flag(QStringLiteral("--separate"));
    if (const auto notice = call.option(QStringLiteral("--notice")))
        request.noticeDay = AdminCall::date(*notice);
    if (const auto period = call.option(QStringLiteral("--period")))
        request.workId = AdminCall::period(*period);
    const QStringList &args = call.positional(4);
    request.perNo = args[1];
    request.lastDay = AdminCall::date(args[2]);
    const std::optional<LeavingReason> reason = LeavingReasons::fromName(args[3]);
    if (!reason)
        throw InputError(QStringLiteral("เหตุที่ออกจากงาน \"%1\" ไม่ถูกต้อง ใช้ได้ : dismissal, s119, resignation, "
                                        "retirement, fixed-term")
                             .arg(args[3]));
    request.reason = *reason;
    const FinalPayService service(call.db());
    const FinalPayService::Result result = dryRun ? service.preview(request) : service.write(request);
    for (const auto &[name, amount] : result.pay.figures())
        out() << name << "\t"
              << (name == QLatin1String("service_days") ? QString::number(qRound(amount)) : MoneyFormat::twoDecimals(amount))
              << "\n";
    for (const QString &line : result.how())
        err() << line << "\n";
    err() << (dryRun ? "dry run, nothing written\n" : "written: record ")
          << (dryRun ? QString() : QStringLiteral("%1 in period %2\n").arg(result.record.processId).arg(result.record.workId));
    return 0;
}

}

namespace AdminCommands {

QList<AdminCommand> pay()
{
    using Needs = AdminCommand::Needs;
    return {
        {QStringLiteral("pay-period"), QStringLiteral("DIR FIRST LAST [--allow-overlap]"),
         QStringLiteral("a pay period (dates YYYY-MM-DD) for every eligible employee"), Needs::Database, payPeriod},
        {QStringLiteral("attendance-to-pay"), QStringLiteral("DIR PERIOD [--dry-run] [--overwrite]"),
         QStringLiteral("a period's lateness, leave, absence and OT amounts from the work days (--dry-run: listed "
                        "only; --overwrite: over amounts typed by hand)"),
         Needs::Database, attendanceToPay},
        {QStringLiteral("withholding"), QStringLiteral("DIR PERIOD [--apply | --explain PER_NO]"),
         QStringLiteral("each employee's income-tax withholding of a period (stored with --apply; --explain: one "
                        "employee's A0, A1, tax_A0, tax_A1, withheld_before, payments_left, withholding)"),
         Needs::Database, withholding},
        {QStringLiteral("payroll-list"), QStringLiteral("DIR PERIOD FILE.pdf"),
         QStringLiteral("the payroll list of a pay period, as the pay table prints it"), Needs::Database, payrollList},
        {QStringLiteral("bank-file"), QStringLiteral("DIR PERIOD FILE [--bank CODE]"),
         QStringLiteral("the pay table's bank export (Report_Bank.csv) of a period"), Needs::Database, bankFile},
        {QStringLiteral("slips"), QStringLiteral("DIR PERIOD FOLDER"),
         QStringLiteral("one PDF pay slip per record of a period (slip-PERIOD-PER_NO.pdf)"), Needs::Database, slips},
        {QStringLiteral("words"), QStringLiteral("AMOUNT"), QStringLiteral("the amount in Thai words, as on a cheque"),
         Needs::Nothing, words},
        {QStringLiteral("deductions"), QStringLiteral("DIR [PER_NO]"),
         QStringLiteral("the deduction plans: per_no, kind, reference, amount, total, deducted so far, balance"),
         Needs::Database, deductions},
        {QStringLiteral("deduction-add"),
         QStringLiteral("DIR PER_NO KIND AMOUNT [--total T] [--from DATE] [--to DATE] [--ref TEXT] [--consent DATE]"),
         QStringLiteral("adds a deduction plan (KIND advance, loan, student-loan, garnishment or other; AMOUNT baht a "
                        "period or a share of the gross pay such as 30%)"),
         Needs::Database, deductionAdd},
        {QStringLiteral("deduction-list"), QStringLiteral("DIR PERIOD KIND FILE.csv"),
         QStringLiteral("a period's remittance list of one kind of plan: per_no, name, reference, amount"),
         Needs::Database, deductionList},
        {QStringLiteral("garnish-exempt"), QStringLiteral("DIR [FROM AMOUNT]"),
         QStringLiteral("the monthly pay a garnishment order must leave, by date, or a new amount from a date"),
         Needs::Database, garnishExempt},
        {QStringLiteral("rates"), QStringLiteral("DIR --from-salary [--per-no PER_NO] [--all]"),
         QStringLiteral("per-unit rates of lateness, leave, absence and OT from the salaries by the law's hourly wage "
                        "(only the rates that are 0 unless --all)"),
         Needs::Database, rates},
        {QStringLiteral("close-period"), QStringLiteral("DIR PERIOD"),
         QStringLiteral("closes a paid period (\"ปิดงวด\"): its records can no longer be changed"), Needs::Database,
         closePeriod},
        {QStringLiteral("reopen-period"), QStringLiteral("DIR PERIOD --reason TEXT"),
         QStringLiteral("reopens a closed period; the reason is kept in the change log"), Needs::Database,
         reopenPeriod},
        {QStringLiteral("audit"), QStringLiteral("DIR [--since YYYY-MM-DD] [--employee PER_NO] [--period N]"),
         QStringLiteral("the change log, a line per changed column (when, user, workstation, table, key, column, "
                        "old, new)"),
         Needs::Database, audit},
        {QStringLiteral("final-pay"),
         QStringLiteral("DIR PER_NO LAST_DAY REASON [--notice DATE] [--period N] [--separate] [--dry-run]"),
         QStringLiteral("a leaver's final pay (REASON dismissal, s119, resignation, retirement or fixed-term): "
                        "severance, notice and leave pay and their tax, written as a record of its own kind"),
         Needs::Database, finalPay},
    };
}

}
