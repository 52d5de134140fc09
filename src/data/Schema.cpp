#include "data/Schema.h"

namespace {

Column text(const char *name, int width) { return {QString::fromLatin1(name), ColumnType::Text, width}; }
Column real(const char *name) { return {QString::fromLatin1(name), ColumnType::Float, 0}; }
Column integer(const char *name) { return {QString::fromLatin1(name), ColumnType::Integer, 0}; }
Column small(const char *name) { return {QString::fromLatin1(name), ColumnType::SmallInt, 0}; }
Column date(const char *name) { return {QString::fromLatin1(name), ColumnType::Date, 0}; }
Column time(const char *name) { return {QString::fromLatin1(name), ColumnType::Time, 0}; }
Column picture(const char *name) { return {QString::fromLatin1(name), ColumnType::Picture, 0}; }
Column memo(const char *name) { return {QString::fromLatin1(name), ColumnType::Memo, 0}; }
Column autoId(const char *name) { return {QString::fromLatin1(name), ColumnType::AutoId, 0}; }

// Long enough for a libsodium argon2id hash string (crypto_pwhash_STRBYTES).
constexpr int PasswordHashWidth = 128;

void addNumbered(QList<Column> &cols, const char *prefix, int first, int last, ColumnType type, int width = 0)
{
    for (int i = first; i <= last; ++i)
        cols.append({QString::fromLatin1(prefix) + QString::number(i), type, width});
}

QList<Column> allowances()
{
    return {real("for_posi"), real("for_edu"), real("for_house"), real("for_transport"),
            real("for_communication"), real("for_etc1"), real("for_etc2"), real("for_etc3")};
}

QList<Column> fixedDeductions()
{
    return {real("min_social"), real("min_tax91"), real("min_etc1"), real("min_etc2"), real("min_etc3")};
}

// The company columns that kastosys and person_sys share, up to of_state.
QList<Column> officeColumns(bool withMenuPicture)
{
    QList<Column> c = {text("of_name", 80), text("of_social_no", 13), text("of_social_branch", 6),
                       text("of_add0", 40), text("of_add1", 80), text("of_add2", 80), text("of_add3", 80),
                       text("of_add4", 80), text("of_add5", 1), text("of_zip", 5), text("of_taxid", 13),
                       text("of_tel", 25), text("of_fax", 25), text("of_email", 50)};
    if (withMenuPicture)
        c.append(picture("of_menu"));
    c << text("of_phead", 1) << text("of_state", 1);
    addNumbered(c, "prefix", 0, 9, ColumnType::Text, 4);
    addNumbered(c, "line", 0, 9, ColumnType::Text, 1);
    addNumbered(c, "view", 0, 9, ColumnType::Text, 1);
    addNumbered(c, "head", 0, 9, ColumnType::Text, 80);
    addNumbered(c, "foot", 0, 9, ColumnType::Text, 80);
    return c;
}

QList<Column> printFlags()
{
    return {text("prn_preview", 1), text("prn_head", 1), text("prn_office", 1), text("prn_logo", 1),
            text("prn_form", 1)};
}

Table bank()
{
    return {"bank", {autoId("bank_id"), text("bank_code", 10), text("bank_name", 40), text("bank_branch", 40),
                     text("bank_type", 1)}, "bank_code"};
}

Table eduHis()
{
    return {"edu_his", {autoId("edu_id"), small("item_no"), text("edu_no", 10), text("edu_name", 40),
                        text("edu_desc", 40), text("edu_person", 10), date("begin_date"), date("end_date"),
                        text("edu_grade", 5), text("school", 40), text("edu_rem", 40), text("tag", 1),
                        text("for_posi", 1)}, "edu_id"};
}

Table trainHis()
{
    return {"train_his", {autoId("edu_id"), small("item_no"), text("edu_no", 10), text("edu_name", 40),
                          text("for_posi", 1), text("edu_person", 10), text("edu_desc", 40), date("begin_date"),
                          date("end_date"), text("edu_grade", 5), text("school", 40), text("tag", 1),
                          text("edu_rem", 40)}, "edu_id"};
}

Table course(const char *name)
{
    return {QString::fromLatin1(name), {autoId("edu_id"), text("edu_no", 10), text("edu_name", 40),
                                        text("grade", 1), text("for_posi", 1), text("tag", 1)}, "edu_no"};
}

Table goodT()
{
    return {"good_t", {autoId("good_id"), text("good_no", 10), text("good_code", 5), text("good_name", 50),
                       text("good_desp", 200), text("good_date_beg", 10), text("good_date_end", 10),
                       text("good_fg", 1)}, "good_id"};
}

Table hobby()
{
    return {"hobby", {text("per_no", 10), text("like", 255), text("expert", 255)}, "per_no"};
}

Table kastosys()
{
    QList<Column> c = {text("of_id", 1)};
    c << officeColumns(true);
    c << picture("of_logo") << text("tax_status", 1);
    c << printFlags();
    c << real("prn_top") << real("prn_left") << text("com_port", 1) << real("cheque_top") << real("cheque_left")
      << integer("prn_copy");
    return {"kastosys", c, "of_id"};
}

Table market()
{
    QList<Column> c = {text("usrname", 16), text("passwd", PasswordHashWidth), text("name", 40),
                       text("position", 20)};
    addNumbered(c, "ac", 1, 30, ColumnType::SmallInt);
    c << text("tag", 1);
    return {"market", c, "usrname", true};
}

Table nation()
{
    return {"nation", {text("nation_no", 3), text("nation_name", 40)}, "nation_no"};
}

Table person()
{
    QList<Column> c = {text("per_no", 10), autoId("per_id"), text("per_pict", 14),
                       text("per_pass", PasswordHashWidth), text("pass_group", 1), text("per_idcard", 13),
                       date("per_birth"), text("per_name", 50), text("per_sex", 4), text("per_nation", 3),
                       text("per_religion", 3), text("per_status", 5), text("per_add1", 80), text("per_add2", 80),
                       text("per_add4", 80), text("per_zip", 5), text("per_tel", 25), text("per_fax", 25),
                       text("per_email", 80), date("person_in"), text("posi_first_no", 13),
                       text("posi_first_name", 40), text("posi_first_lev", 2), text("posi_first_branch", 2),
                       text("posi_first_office1", 40), text("posi_first_office2", 20), real("posi_first_salary"),
                       text("group", 1), memo("per_remark"), text("posi_no", 10), text("posi_name", 50),
                       date("posi_in"), text("type_work", 1), text("posi_office1", 40), text("posi_office2", 40),
                       text("posi_level", 2), text("posi_branch", 2), real("salary"), real("per_minute")};
    c << allowances() << fixedDeductions();
    c << text("posi_status", 1) << date("card_begin") << date("card_end") << text("tag", 1);
    c << real("cfg_late") << real("cfg_leave") << real("cfg_lost") << real("cfg_etc1") << real("cfg_etc2")
      << real("cfg_etc3");
    addNumbered(c, "cfg_ot", 1, 6, ColumnType::Float);
    c << text("round_no", 1) << text("pay_type", 1) << text("per_bank_no", 3) << text("per_bank_account", 10)
      << text("atm_no", 10) << text("per_train", 40) << text("per_education", 40) << text("retire_no", 3)
      << date("retire_date");
    c << text("per_title", 20); // คำนำหน้าชื่อ, as the filings print it
    return {"person", c, "per_id"};
}

Table personSys()
{
    QList<Column> c = {text("of_id", 10)};
    c << officeColumns(false);
    c << picture("of_logo");
    c << printFlags();
    c << real("prn_top") << real("prn_left") << real("cheque_top") << real("cheque_left") << text("tax_status", 1)
      << real("tax_rate") << text("app_path", 30) << text("com_port", 1) << text("skin", 1) << text("skin1", 1)
      << text("skin2", 1) << text("type_business", 1);
    c << time("begin_time") << time("rest_begin_time") << time("rest_end_time") << time("end_time");
    c << time("begin_ho_time") << time("rest_begin_ho_time") << time("rest_end_ho_time") << time("end_ho_time");
    c << time("bot1_time") << time("eot1_time") << time("bot2_time") << time("eot2_time");
    c << text("card_type", 1) << text("slip_type", 1) << integer("minute_day") << real("minus_tax")
      << real("minus_public") << integer("prn_copy");
    // The firm's weekly days off: the ISO weekday digits ("1" Monday .. "7"
    // Sunday); empty or null is Sunday alone.
    c << text("week_off", 7);
    return {"person_sys", c, "of_id"};
}

Table posi()
{
    QList<Column> c = {autoId("posi_id"), text("posi_no", 10), text("posi_name", 50), text("type_work", 1),
                       text("posi_office1", 40), text("posi_office2", 40), text("posi_office3", 40),
                       text("posi_level", 2), text("posi_range", 5), text("posi_branch", 2), real("salary")};
    c << allowances() << fixedDeductions();
    c << text("posi_status", 1) << text("posi_person", 10) << text("tag", 1);
    return {"posi", c, "posi_no"};
}

Table posiHis()
{
    return {"posi_his", {autoId("posi_id"), text("posi_person", 10), text("posi_no", 10), text("posi_name", 50),
                         text("posi_office1", 40), text("posi_office2", 40), text("posi_level", 2),
                         text("posi_branch", 2), real("salary"), date("posi_date_in"), date("posi_date_out"),
                         text("tag", 1)}, "posi_id"};
}

Table process()
{
    QList<Column> c = {autoId("process_id"), text("process_no", 10), integer("work_id"), date("salary_date_beg"),
                       date("salary_date_end"), text("salary_round", 1), text("salary_day", 1),
                       text("pay_type", 1), text("per_no", 10), text("per_name", 40), text("per_bank_no", 3),
                       text("per_bank_account", 10), text("posi_no", 10), text("posi_name", 40), real("salary"),
                       real("per_piece"), real("qty_piece"), real("sum_piece"), real("commission"),
                       real("min_late"), real("min_leave"), real("min_lost"), real("min_l_etc1"),
                       real("min_l_etc2"), real("min_l_etc3")};
    addNumbered(c, "ot_", 1, 6, ColumnType::Float);
    c << allowances() << fixedDeductions();
    c << real("sum_min") << real("tax_min") << real("tax_plus") << real("sum_plus") << real("total")
      << real("sum_tax") << real("grandtotal") << real("aft_public");
    c << real("bonus"); // one-off pay (โบนัส), counted in sum_plus
    c << real("min_plan"); // the record's deduction-plan lines together (deduction_line)
    // The welfare-fund and provident-fund shares (FundShares): the rates the
    // record was made with, so that the totals rule can count them again,
    // the employee's shares (deducted) and the employer's (paid on top).
    c << real("welfare_rate") << real("welfare_er_rate") << real("welfare_ceiling") << real("provident_rate")
      << real("provident_er_rate") << real("min_welfare") << real("min_provident") << real("er_welfare")
      << real("er_provident");
    // A leaver's final pay (FinalPayService): its kind ("1" taxed with the
    // year's withholding, "2" taxed apart under s. 48(5), empty in every
    // other record), severance, wages in place of notice, pay for leave not
    // taken, the exempt part of severance, and the employment's last day and
    // reason. The three amounts count in sum_plus.
    c << text("final_pay", 1) << real("severance") << real("notice_pay") << real("leave_pay")
      << real("severance_exempt") << date("final_last_day") << text("final_reason", 12);
    return {"process", c, "process_id"};
}

Table religion()
{
    return {"religion", {text("relig_no", 3), text("relig_name", 40)}, "relig_no"};
}

Table retire()
{
    return {"retire", {text("retire_no", 3), text("retire_name", 30)}, "retire_no"};
}

// The social-security wage base by date (SocialSecurityBase).
Table socialBase()
{
    return {"social_base", {date("base_from"), real("wage_floor"), real("wage_ceiling")}, "base_from"};
}

// The Employee Welfare Fund's rates by date (WelfareFundRates): from
// `rate_from` on, the employee's and the employer's percentages of the wage,
// held at `wage_ceiling` when it is above 0.
Table welfareRate()
{
    return {"welfare_rate", {date("rate_from"), real("employee_rate"), real("employer_rate"), real("wage_ceiling")},
            "rate_from"};
}

// The one row of the firm's fund choices (FundSettings): whether it runs a
// provident fund ("1"), which frees it from the welfare fund, and whether it
// joined the welfare fund of its own will ("1") while the law does not
// require it.
Table fundSetting()
{
    return {"fund_setting", {text("of_id", 1), text("has_provident", 1), text("welfare_voluntary", 1)}, "of_id"};
}

// Each employee's provident-fund membership (ProvidentMembers): a spell from
// `joined_from` to `left_at` (none while still a member) with the member's
// and the employer's percentages of the wage.
Table providentMember()
{
    return {"provident_member", {autoId("member_id"), text("per_no", 10), date("joined_from"), date("left_at"),
                                 real("employee_rate"), real("employer_rate")},
            "member_id"};
}

// Income-tax withholding (IncomeTaxTables): the rate brackets by date, the
// allowance kinds with their legal caps by tax year, the allowances each
// employee declared for a year, and how each record's tax was arrived at.
Table taxBracket()
{
    return {"tax_bracket", {date("bracket_from"), real("lower_bound"), real("tax_rate")}, "bracket_from"};
}

Table taxAllowanceCap()
{
    return {"tax_allowance_cap", {text("allow_code", 10), text("allow_name", 60), integer("year_from"),
                                  real("cap_amount"), real("default_amount"), integer("sort_no"),
                                  real("cap_share"), text("cap_group", 10)},
            "allow_code"};
}

// The book and number of each employee's 50 Tawi certificate of a tax year,
// given when it is first printed and kept, so that one printed again keeps
// its number.
Table tawi50Number()
{
    return {"tawi50_number", {integer("tax_year"), text("per_no", 10), integer("book_no"), integer("cert_no")},
            "tax_year"};
}

// The cap of a group of allowance kinds counted together, by tax year.
Table taxAllowanceGroup()
{
    return {"tax_allowance_group", {text("group_code", 10), integer("year_from"), real("cap_amount")}, "group_code"};
}

Table taxAllowance()
{
    return {"tax_allowance", {text("per_no", 10), integer("tax_year"), text("allow_code", 10), real("amount")},
            "per_no"};
}

// What an employee was paid, withheld and contributed in a tax year before
// the firm's first record of the year (ยอดยกมา): a firm that starts after
// January, or an employee who joined from another employer.
Table taxOpening()
{
    return {"tax_opening", {text("per_no", 10), integer("tax_year"), real("income"), real("tax"), real("sso")},
            "per_no"};
}

Table processTax()
{
    // work_id and per_no tie a row to its record: a record deleted and a new
    // one given the same process_id later must not inherit its mark.
    return {"process_tax", {integer("process_id"), integer("work_id"), text("per_no", 10), real("computed_share"),
                            real("offered_tax"), text("hand_typed", 1)}, "process_id"};
}

// What attendance into pay last wrote into each of the attendance amounts of
// a record (pay_column min_late, min_leave, min_lost, ot_1 or ot_2): the units
// it counted and the amount they gave, so that an amount changed by hand
// since is told exactly. work_id and per_no tie a row to its record, as for
// process_tax.
Table processAttendance()
{
    return {"process_attendance", {integer("process_id"), integer("work_id"), text("per_no", 10),
                                   text("pay_column", 10), real("units"), real("amount")},
            "process_id"};
}

// The employer's social-security account and branch as the monthly
// contribution filing needs them: the account's 10 digits and the branch's 6,
// kept apart from the free-text company columns of kastosys.
Table ssoEmployer()
{
    return {"sso_employer", {text("of_id", 1), text("sso_account", 10), text("sso_branch", 6)}, "of_id"};
}

// Wrong passwords in a row, per login name or employee number, and until
// when the next attempt must wait: kept in the database so that every
// workstation counts the same attempts.
Table loginFail()
{
    return {"login_fail", {text("who", 40), integer("fails"), text("wait_until", 30)}, "who"};
}

// Deductions on a schedule, per employee (DeductionPlanService): a salary
// advance, a staff loan, a student-loan notice, a garnishment order or
// another deduction. plan_amount is baht a period, or none when plan_share (a
// percentage of the period's gross pay) is given; plan_total is none for an
// open-ended order; plan_to none while it runs on; consent_date is the day of
// the employee's written consent where the law asks for one.
Table deductionPlan()
{
    return {"deduction_plan", {autoId("plan_id"), text("per_no", 10), text("plan_kind", 1), text("plan_ref", 40),
                               real("plan_amount"), real("plan_share"), real("plan_total"), date("plan_from"),
                               date("plan_to"), date("consent_date")},
            "plan_id"};
}

// What each plan deducted in one pay record: line_due is what the period
// itself owed (its instalment or share), line_amount what the record took.
// A plan's balance and arrears are summed from these lines of the records
// that still exist; work_id and per_no tie a line to its record, as for
// process_tax.
Table deductionLine()
{
    return {"deduction_line", {autoId("line_id"), integer("plan_id"), integer("process_id"), integer("work_id"),
                               text("per_no", 10), real("line_due"), real("line_amount")},
            "line_id"};
}

// The amount of a month's pay that a garnishment order may never reach, by
// date (GarnishmentExempt).
Table garnishExempt()
{
    return {"garnish_exempt", {date("exempt_from"), real("exempt_amount")}, "exempt_from"};
}

// The paid days of each kind of leave by date, the law's and the firm's
// (LeavePolicyTable).
Table leavePolicy()
{
    return {"leave_policy", {text("leave_kind", 2), date("policy_from"), real("paid_days"), text("set_by", 1)},
            "leave_kind"};
}

// The firm's annual holidays (HolidayCalendar): one row a date.
Table holiday()
{
    return {"holiday", {date("hol_date"), text("hol_name", 60)}, "hol_date"};
}

// Closed pay periods: a period closed once its bank file went out and its
// slips were handed out is not written again until a level-1 user reopens
// it with a reason (ClosedPeriod). One row per period that was ever closed;
// reopening keeps the row with closed "0", so the last close and the last
// reopening stay told.
Table payClose()
{
    return {"pay_close", {integer("work_id"), text("closed", 1), text("closed_by", 60), text("closed_at", 19),
                          text("reopened_by", 60), text("reopened_at", 19), text("reopen_reason", 200)},
            "work_id"};
}

// The change log of pay and of what pay is computed from, written only by
// the triggers of AuditTriggers (for the program and for plain SQL alike):
// who, when and where, the table and the row's key, the employee and the
// period where the row has them, and per changed column the old and the new
// value. An insert is one line without values; a delete is one line whose
// old value holds the deleted row.
Table auditLog()
{
    return {"audit_log", {autoId("audit_id"), text("changed_at", 19), text("who", 60), text("workstation", 60),
                          text("table_name", 30), text("row_key", 60), text("per_no", 10), integer("work_id"),
                          text("action", 1), text("column_name", 30), memo("old_value"), memo("new_value")},
            "audit_id"};
}

// Who writes in the open transaction, read by the audit triggers. The
// program's Transaction puts its one row in after BEGIN and takes it out
// before COMMIT, so the committed table is always empty and a plain SQL
// session is told as such.
Table auditActor()
{
    return {"audit_actor", {text("who", 60), text("workstation", 60)}, "who"};
}

Table workDay()
{
    return {"work_day", {autoId("work_id"), date("wk_day"), text("per_no", 10), text("per_name", 50),
                         text("wk_type", 1), time("wk_in"), time("wk_in_out"), time("wk_out_in"), time("wk_out"),
                         time("wk_start"), time("wk_end"), time("rest_start"), time("rest_end"), real("wk_unit"),
                         real("per_unit"), text("ot_type", 1), time("ot_start"), time("ot_end"),
                         text("status1", 1), text("status2", 1), text("fg_day", 1), text("fg_ot", 1),
                         text("fg_round", 1), text("fg_arrive", 2), text("fg_out", 2), time("count_early"),
                         time("count_late"), time("count_before"), time("count_after"), time("count_ot"),
                         text("fg_minus", 1), text("type_work", 1), time("count_work"), text("rem", 20),
                         // A leave of half a day: 0 the whole day, 1 the morning, 2 the afternoon.
                         integer("leave_half"),
                         // Under "ลาอื่น ๆ" (fg_arrive "9"), the kind of our own taken (LeaveKinds).
                         text("leave_kind", 2)},
            "work_id"};
}

} // namespace

const Column *Table::column(const QString &name) const
{
    for (const Column &c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QString Table::autoIdColumn() const
{
    for (const Column &c : columns)
        if (c.type == ColumnType::AutoId)
            return c.name;
    return {};
}

namespace Schema {

// When the slips or a bank file of a pay period were made, one row each
// time, so that a withholding applied later can say that what went out was
// made before it. `made_kind` is "slips" or "bank".
Table payOutput()
{
    return {"pay_output", {integer("work_id"), text("made_kind", 10), text("made_at", 19), text("made_by", 60)},
            "work_id"};
}

// A table added here, a column added to a table or an index added below is
// made in folders by a numbered step of SchemaSteps.cpp.
const QList<Table> &tables()
{
    static const QList<Table> all = {bank(), eduHis(), course("edu_t"), goodT(), hobby(), kastosys(), market(),
                                     nation(), person(), personSys(), posi(), posiHis(), process(), religion(),
                                     retire(), trainHis(), course("train_t"), workDay(),
                                     socialBase(), ssoEmployer(), taxBracket(), taxAllowanceCap(), taxAllowance(),
                                     processTax(), processAttendance(), loginFail(), taxOpening(),
                                     taxAllowanceGroup(), tawi50Number(), deductionPlan(), deductionLine(),
                                     garnishExempt(), leavePolicy(), holiday(),
                                     payClose(), auditLog(), auditActor(), welfareRate(), fundSetting(),
                                     providentMember(), payOutput()};
    return all;
}

const Table *table(const QString &name)
{
    for (const Table &t : tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const QList<IndexDef> &indexes()
{
    // Every column that a screen looks up per record shown or per row
    // listed, and those the lists are read by. An index is added, or its
    // columns changed, by a numbered step (SchemaSteps.cpp).
    static const QList<IndexDef> all = {
        {"idx_person_per_no", "person", {"per_no"}},
        {"idx_person_posi_no", "person", {"posi_no"}},             // the position register's holder line
        {"idx_work_day_day", "work_day", {"wk_day", "fg_day", "fg_round"}},
        {"idx_work_day_per_no", "work_day", {"per_no", "wk_day"}}, // the clock-in station's day of one employee
        {"idx_work_day_leave", "work_day", {"fg_arrive", "wk_day"}}, // the days of leave of a year, few among many
        {"idx_process_work_id", "process", {"work_id"}},
        {"idx_process_attendance_work_id", "process_attendance", {"work_id"}},
        {"idx_process_attendance_process_id", "process_attendance", {"process_id"}},
        {"idx_process_period", "process", {"salary_date_end", "salary_round"}},
        {"idx_process_per_no_end", "process", {"per_no", "salary_date_end"}}, // an employee's tax year
        {"idx_process_tax_process_id", "process_tax", {"process_id"}},
        {"idx_posi_posi_no", "posi", {"posi_no"}},
        {"idx_posi_posi_person", "posi", {"posi_person"}},
        {"idx_posi_his_person", "posi_his", {"posi_person"}},
        {"idx_edu_his_person", "edu_his", {"edu_person"}},
        {"idx_train_his_person", "train_his", {"edu_person"}},
        {"idx_good_t_good_no", "good_t", {"good_no"}},
        {"idx_hobby_per_no", "hobby", {"per_no"}},
        {"idx_nation_no", "nation", {"nation_no"}},
        {"idx_religion_no", "religion", {"relig_no"}},
        {"idx_bank_code", "bank", {"bank_code"}},
        {"idx_deduction_plan_per_no", "deduction_plan", {"per_no"}},
        {"idx_deduction_line_plan_id", "deduction_line", {"plan_id"}},
        {"idx_deduction_line_work_id", "deduction_line", {"work_id"}},
        {"idx_holiday_date", "holiday", {"hol_date"}},
        {"idx_pay_close_work_id", "pay_close", {"work_id"}},
        {"idx_audit_log_changed_at", "audit_log", {"changed_at"}},
        {"idx_audit_log_per_no", "audit_log", {"per_no"}},
        {"idx_audit_log_work_id", "audit_log", {"work_id"}},
        {"idx_provident_member_per_no", "provident_member", {"per_no"}},
        {"idx_pay_output_work_id", "pay_output", {"work_id"}},
        {"idx_deduction_line_process_id", "deduction_line", {"process_id"}}, // a record's plan lines, taken again
    };
    return all;
}

bool isReserved(const QString &column)
{
    static const QStringList reserved = {"like", "group"};
    return reserved.contains(column.toLower());
}

QString quoted(const QString &column)
{
    return isReserved(column) ? QLatin1Char('"') + column + QLatin1Char('"') : column;
}

}
