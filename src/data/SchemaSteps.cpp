#include "data/SchemaSteps.h"

#include "common/PersonTitle.h"
#include "data/GarnishmentExempt.h"
#include "data/AuditTriggers.h"
#include "data/IncomeTaxTables.h"
#include "data/LeavePolicyTable.h"
#include "data/SchemaVersion.h"
#include "data/SocialSecurityBase.h"
#include "data/Sql.h"
#include "data/SsoEmployer.h"
#include "data/WelfareFundRates.h"

namespace SchemaSteps {
namespace {

// The tables and indexes of the first version of the program, which every
// data folder made before versions were kept has.
void firstTables(const SchemaChange &c)
{
    for (const char *table : {"bank", "edu_his", "edu_t", "good_t", "hobby", "kastosys", "market", "nation", "person",
                              "person_sys", "posi", "posi_his", "process", "religion", "retire", "train_his",
                              "train_t", "work_day"})
        c.createTable(QString::fromLatin1(table));
    c.buildIndexes({"idx_person_per_no", "idx_work_day_day", "idx_work_day_per_no", "idx_process_work_id",
                    "idx_posi_posi_no", "idx_posi_posi_person", "idx_posi_his_person", "idx_edu_his_person",
                    "idx_train_his_person"});
}

void socialSecurityBase(const SchemaChange &c)
{
    if (c.createTable(QStringLiteral("social_base")))
        SocialSecurityBase::insertLegalBands(c.db());
}

// The indexes of the per-record lookups; the clock-in station's index of an
// employee's day gains wk_day.
void lookupIndexes(const SchemaChange &c)
{
    c.buildIndexes({"idx_person_posi_no", "idx_work_day_per_no", "idx_process_period", "idx_good_t_good_no",
                    "idx_hobby_per_no", "idx_nation_no", "idx_religion_no", "idx_bank_code"});
}

void incomeTax(const SchemaChange &c)
{
    for (const char *table : {"tax_bracket", "tax_allowance_cap"})
        if (c.createTable(QString::fromLatin1(table)))
            IncomeTaxTables::insertLegalRowsOf(c.db(), QString::fromLatin1(table));
    c.createTable(QStringLiteral("tax_allowance"));
    c.createTable(QStringLiteral("process_tax"));
}

void ssoEmployer(const SchemaChange &c)
{
    if (c.createTable(QStringLiteral("sso_employer")))
        SsoEmployer::insertFirstRow(c.db());
}

// What attendance into pay last wrote into each record, with its lookups.
void attendanceIntoPay(const SchemaChange &c)
{
    c.createTable(QStringLiteral("process_attendance"));
    c.buildIndexes({"idx_process_attendance_work_id", "idx_process_attendance_process_id"});
}

// Wrong passwords in a row per login name or employee number, shared by
// every workstation.
void loginFailures(const SchemaChange &c)
{
    c.createTable(QStringLiteral("login_fail"));
}

// Deduction plans, the lines they deducted, the records' sum of them and the
// garnishment exempt amount by date.
void deductionPlans(const SchemaChange &c)
{
    c.createTable(QStringLiteral("deduction_plan"));
    c.createTable(QStringLiteral("deduction_line"));
    c.addColumn(QStringLiteral("process"), QStringLiteral("min_plan"));
    if (c.createTable(QStringLiteral("garnish_exempt")))
        GarnishmentExempt::insertLegalRows(c.db());
    c.buildIndexes({"idx_deduction_plan_per_no", "idx_deduction_line_plan_id", "idx_deduction_line_work_id"});
}

}

// A one-off amount of a pay record (โบนัส), 0 in the records made before.
void processBonus(const SchemaChange &c)
{
    if (c.addColumn(QStringLiteral("process"), QStringLiteral("bonus")))
        Sql(c.db(), QStringLiteral(" update process set bonus = 0 ")).exec();
}

// The withholding reads each employee's tax year and each record's mark by
// these, so a period costs the same in December as in January.
void withholdingIndexes(const SchemaChange &c)
{
    c.buildIndexes({"idx_process_per_no_end", "idx_process_tax_process_id"});
}

// The income, tax and social security brought forward into a tax year.
void taxOpening(const SchemaChange &c)
{
    c.createTable(QStringLiteral("tax_opening"));
}

// Allowance caps that act together: a share of the year's wages beside a
// kind's cap, and the cap of a group of kinds.
void allowanceShareAndGroupCaps(const SchemaChange &c)
{
    const bool share = c.addColumn(QStringLiteral("tax_allowance_cap"), QStringLiteral("cap_share"));
    c.addColumn(QStringLiteral("tax_allowance_cap"), QStringLiteral("cap_group"));
    if (share)
        IncomeTaxTables::addShareAndGroupCaps(c.db());
    if (c.createTable(QStringLiteral("tax_allowance_group")))
        IncomeTaxTables::insertLegalRowsOf(c.db(), QStringLiteral("tax_allowance_group"));
}

// The employee's title (คำนำหน้าชื่อ), filled once for the employees already
// registered: the title their name starts with, or else the one of their
// sex and marital status.
void personTitle(const SchemaChange &c)
{
    if (!c.addColumn(QStringLiteral("person"), QStringLiteral("per_title")))
        return;
    Sql people(c.db(), QStringLiteral(" select per_id, per_name, per_sex, per_status from person "));
    people.exec();
    QList<QPair<qlonglong, QString>> titles;
    while (people.next())
        titles.append({people.value("per_id").toLongLong(),
                       PersonTitle::initial(people.string("per_name"), people.string("per_sex"),
                                            people.string("per_status"))});
    for (const auto &[id, title] : std::as_const(titles)) {
        Sql set(c.db(), QStringLiteral(" update person set per_title =:pper_title where per_id =:pper_id "));
        set.bind("pper_title", title.isNull() ? QStringLiteral("") : title).bind("pper_id", id).exec();
    }
}

// The kept book and number of the 50 Tawi certificates.
void tawi50Numbers(const SchemaChange &c)
{
    c.createTable(QStringLiteral("tawi50_number"));
}

// The paid days of each kind of leave, with the law's rows.
void leavePolicy(const SchemaChange &c)
{
    if (c.createTable(QStringLiteral("leave_policy")))
        LeavePolicyTable::insertLegalRows(c.db());
}

// Half days of leave on the work-day rows.
void leaveHalfDays(const SchemaChange &c)
{
    c.addColumn(QStringLiteral("work_day"), QStringLiteral("leave_half"));
}

// The kind of our own of a "ลาอื่น ๆ" row.
void otherLeaveKind(const SchemaChange &c)
{
    c.addColumn(QStringLiteral("work_day"), QStringLiteral("leave_kind"));
}

// The days of leave of a year, read among the many days of work.
void leaveDaysIndex(const SchemaChange &c)
{
    c.buildIndex(QStringLiteral("idx_work_day_leave"));
}

// The firm's holiday calendar and its weekly days off, which the work tables
// of a range of days follow.
void holidayCalendar(const SchemaChange &c)
{
    c.createTable(QStringLiteral("holiday"));
    c.buildIndex(QStringLiteral("idx_holiday_date"));
    c.addColumn(QStringLiteral("person_sys"), QStringLiteral("week_off"));
}

// Closed pay periods and the change log of pay, with who writes it. The
// log's triggers are made at the end of every upgrade (applyFrom), from the
// list of audited tables as it then stands.
void closingAndAudit(const SchemaChange &c)
{
    for (const char *table : {"pay_close", "audit_log", "audit_actor"})
        c.createTable(QString::fromLatin1(table));
    c.buildIndexes({"idx_pay_close_work_id", "idx_audit_log_changed_at", "idx_audit_log_per_no",
                    "idx_audit_log_work_id"});
}

// The Employee Welfare Fund and the provident fund: the dated rates, the
// firm's choices, the members, and the shares of each pay record (0 in the
// records made before, which deducted none).
void funds(const SchemaChange &c)
{
    if (c.createTable(QStringLiteral("welfare_rate")))
        WelfareFundRates::insertLegalRates(c.db());
    c.createTable(QStringLiteral("fund_setting"));
    c.createTable(QStringLiteral("provident_member"));
    c.buildIndex(QStringLiteral("idx_provident_member_per_no"));
    const QStringList columns = {"welfare_rate", "welfare_er_rate", "welfare_ceiling", "provident_rate",
                                 "provident_er_rate", "min_welfare", "min_provident", "er_welfare", "er_provident"};
    for (const QString &column : columns)
        if (c.addColumn(QStringLiteral("process"), column))
            Sql(c.db(), QStringLiteral(" update process set %1 = 0 where %1 is null ").arg(column)).exec();
}

// A leaver's final pay as a record of its own kind: the kind, its amounts
// (0 in the records made before) and the employment's last day and reason.
void finalPay(const SchemaChange &c)
{
    if (c.addColumn(QStringLiteral("process"), QStringLiteral("final_pay")))
        Sql(c.db(), QStringLiteral(" update process set final_pay = '' where final_pay is null ")).exec();
    for (const char *column : {"severance", "notice_pay", "leave_pay", "severance_exempt"})
        if (c.addColumn(QStringLiteral("process"), QString::fromLatin1(column)))
            Sql(c.db(), QStringLiteral(" update process set %1 = 0 where %1 is null ").arg(QString::fromLatin1(column)))
                .exec();
    c.addColumn(QStringLiteral("process"), QStringLiteral("final_last_day"));
    c.addColumn(QStringLiteral("process"), QStringLiteral("final_reason"));
}

// When the slips and the bank files of each pay period were made.
void payOutputs(const SchemaChange &c)
{
    c.createTable(QStringLiteral("pay_output"));
    c.buildIndex(QStringLiteral("idx_pay_output_work_id"));
}

// The plan lines of the records taken again are removed by record: without
// an index each removal reads every line of every period.
void deductionLineIndex(const SchemaChange &c)
{
    c.buildIndex(QStringLiteral("idx_deduction_line_process_id"));
}

// HOW TO ADD A STEP (every change of the schema is one):
//  1. Describe the new table, column or index in Schema.cpp; a new column
//     goes at the end of its table.
//  2. Append one entry here with the next number, whose function makes it
//     through SchemaChange: c.createTable("leave_policy") (and, when that
//     returns true, fill its first rows), c.addColumn("person", "new_col"),
//     c.buildIndex("idx_..."), or a statement of its own on c.db() that fills
//     a new column. Never change or renumber a step that has been released:
//     folders out there are at its number.
// New folders and upgraded ones both come through this list, in one
// transaction after a backup (SchemaUpgrade); a test compares the two.
const QList<SchemaStep> &all()
{
    static const QList<SchemaStep> steps = {
        {1, "the first version's tables and indexes", firstTables},
        {2, "social-security wage base (social_base)", socialSecurityBase},
        {3, "indexes of the per-record lookups", lookupIndexes},
        {4, "income-tax withholding tables", incomeTax},
        {5, "employer's social-security account (sso_employer)", ssoEmployer},
        {6, "what attendance last wrote into each pay record (process_attendance)", attendanceIntoPay},
        {7, "wrong passwords in a row (login_fail)", loginFailures},
        {8, "one-off pay of a record (process.bonus)", processBonus},
        {9, "indexes of the withholding's reads", withholdingIndexes},
        {10, "amounts brought forward into a tax year (tax_opening)", taxOpening},
        {11, "allowance caps by share of wages and by group", allowanceShareAndGroupCaps},
        {12, "the employee's title (person.per_title)", personTitle},
        {13, "book and number of the 50 Tawi certificates (tawi50_number)", tawi50Numbers},
        {14, "deduction plans (deduction_plan, deduction_line, garnish_exempt)", deductionPlans},
        {15, "paid days of leave by kind and date (leave_policy)", leavePolicy},
        {16, "half days of leave (work_day.leave_half)", leaveHalfDays},
        {17, "the kind of an other leave (work_day.leave_kind)", otherLeaveKind},
        {18, "index of the days of leave (idx_work_day_leave)", leaveDaysIndex},
        {19, "holiday calendar (holiday) and weekly days off (person_sys.week_off)", holidayCalendar},
        {20, "closed pay periods and the change log (pay_close, audit_log)", closingAndAudit},
        {21, "the welfare fund and the provident fund (welfare_rate, fund_setting, provident_member)", funds},
        {22, "a leaver's final pay as a record of its own kind (process.final_pay, severance, notice_pay, leave_pay)",
         finalPay},
        {23, "when the slips and bank files of a period were made (pay_output)", payOutputs},
        {24, "index of a record's plan lines (idx_deduction_line_process_id)", deductionLineIndex},
    };
    return steps;
}

int latest()
{
    return all().isEmpty() ? 0 : all().last().version;
}

void applyFrom(const Database &db, int from, const std::function<void(int)> &beforeStep)
{
    const SchemaChange change(db);
    for (const SchemaStep &step : all()) {
        if (step.version <= from)
            continue;
        if (beforeStep)
            beforeStep(step.version);
        step.apply(change);
    }
    // Tables audited since the folder's version (a new line in
    // AuditedTables) get their triggers here, the others theirs again.
    AuditTriggers::install(db);
    SchemaVersion::write(db, latest());
}

}
