#include "FirstVersionFolder.h"

#include "data/Schema.h"
#include "data/SchemaVersion.h"
#include "data/Sql.h"

#include <QSqlQuery>

namespace {

// The tables of the program's first version as it created them, frozen
// here: later versions change the schema only by numbered steps, and an
// upgrade must bring exactly this to today's schema. "text40" is text of 40
// characters, "small" a small integer, "autoid" the row id the database
// assigns.
const char *const kFirstTables[] = {
    "bank: bank_id autoid, bank_code text10, bank_name text40, bank_branch text40, bank_type text1",
    "edu_his: edu_id autoid, item_no small, edu_no text10, edu_name text40, edu_desc text40, edu_person "
    "text10, begin_date date, end_date date, edu_grade text5, school text40, edu_rem text40, tag text1, "
    "for_posi text1",
    "edu_t: edu_id autoid, edu_no text10, edu_name text40, grade text1, for_posi text1, tag text1",
    "good_t: good_id autoid, good_no text10, good_code text5, good_name text50, good_desp text200, "
    "good_date_beg text10, good_date_end text10, good_fg text1",
    "hobby: per_no text10, like text255, expert text255",
    "kastosys: of_id text1, of_name text80, of_social_no text13, of_social_branch text6, of_add0 text40, "
    "of_add1 text80, of_add2 text80, of_add3 text80, of_add4 text80, of_add5 text1, of_zip text5, "
    "of_taxid text13, of_tel text25, of_fax text25, of_email text50, of_menu picture, of_phead text1, "
    "of_state text1, prefix0 text4, prefix1 text4, prefix2 text4, prefix3 text4, prefix4 text4, prefix5 "
    "text4, prefix6 text4, prefix7 text4, prefix8 text4, prefix9 text4, line0 text1, line1 text1, line2 "
    "text1, line3 text1, line4 text1, line5 text1, line6 text1, line7 text1, line8 text1, line9 text1, "
    "view0 text1, view1 text1, view2 text1, view3 text1, view4 text1, view5 text1, view6 text1, view7 "
    "text1, view8 text1, view9 text1, head0 text80, head1 text80, head2 text80, head3 text80, head4 "
    "text80, head5 text80, head6 text80, head7 text80, head8 text80, head9 text80, foot0 text80, foot1 "
    "text80, foot2 text80, foot3 text80, foot4 text80, foot5 text80, foot6 text80, foot7 text80, foot8 "
    "text80, foot9 text80, of_logo picture, tax_status text1, prn_preview text1, prn_head text1, "
    "prn_office text1, prn_logo text1, prn_form text1, prn_top real, prn_left real, com_port text1, "
    "cheque_top real, cheque_left real, prn_copy integer",
    "market: usrname text16, passwd text128, name text40, position text20, ac1 small, ac2 small, ac3 "
    "small, ac4 small, ac5 small, ac6 small, ac7 small, ac8 small, ac9 small, ac10 small, ac11 small, "
    "ac12 small, ac13 small, ac14 small, ac15 small, ac16 small, ac17 small, ac18 small, ac19 small, ac20"
    " small, ac21 small, ac22 small, ac23 small, ac24 small, ac25 small, ac26 small, ac27 small, ac28 "
    "small, ac29 small, ac30 small, tag text1 ; primary key usrname",
    "nation: nation_no text3, nation_name text40",
    "person: per_no text10, per_id autoid, per_pict text14, per_pass text128, pass_group text1, "
    "per_idcard text13, per_birth date, per_name text50, per_sex text4, per_nation text3, per_religion "
    "text3, per_status text5, per_add1 text80, per_add2 text80, per_add4 text80, per_zip text5, per_tel "
    "text25, per_fax text25, per_email text80, person_in date, posi_first_no text13, posi_first_name "
    "text40, posi_first_lev text2, posi_first_branch text2, posi_first_office1 text40, posi_first_office2"
    " text20, posi_first_salary real, group text1, per_remark memo, posi_no text10, posi_name text50, "
    "posi_in date, type_work text1, posi_office1 text40, posi_office2 text40, posi_level text2, "
    "posi_branch text2, salary real, per_minute real, for_posi real, for_edu real, for_house real, "
    "for_transport real, for_communication real, for_etc1 real, for_etc2 real, for_etc3 real, min_social "
    "real, min_tax91 real, min_etc1 real, min_etc2 real, min_etc3 real, posi_status text1, card_begin "
    "date, card_end date, tag text1, cfg_late real, cfg_leave real, cfg_lost real, cfg_etc1 real, "
    "cfg_etc2 real, cfg_etc3 real, cfg_ot1 real, cfg_ot2 real, cfg_ot3 real, cfg_ot4 real, cfg_ot5 real, "
    "cfg_ot6 real, round_no text1, pay_type text1, per_bank_no text3, per_bank_account text10, atm_no "
    "text10, per_train text40, per_education text40, retire_no text3, retire_date date",
    "person_sys: of_id text10, of_name text80, of_social_no text13, of_social_branch text6, of_add0 "
    "text40, of_add1 text80, of_add2 text80, of_add3 text80, of_add4 text80, of_add5 text1, of_zip text5,"
    " of_taxid text13, of_tel text25, of_fax text25, of_email text50, of_phead text1, of_state text1, "
    "prefix0 text4, prefix1 text4, prefix2 text4, prefix3 text4, prefix4 text4, prefix5 text4, prefix6 "
    "text4, prefix7 text4, prefix8 text4, prefix9 text4, line0 text1, line1 text1, line2 text1, line3 "
    "text1, line4 text1, line5 text1, line6 text1, line7 text1, line8 text1, line9 text1, view0 text1, "
    "view1 text1, view2 text1, view3 text1, view4 text1, view5 text1, view6 text1, view7 text1, view8 "
    "text1, view9 text1, head0 text80, head1 text80, head2 text80, head3 text80, head4 text80, head5 "
    "text80, head6 text80, head7 text80, head8 text80, head9 text80, foot0 text80, foot1 text80, foot2 "
    "text80, foot3 text80, foot4 text80, foot5 text80, foot6 text80, foot7 text80, foot8 text80, foot9 "
    "text80, of_logo picture, prn_preview text1, prn_head text1, prn_office text1, prn_logo text1, "
    "prn_form text1, prn_top real, prn_left real, cheque_top real, cheque_left real, tax_status text1, "
    "tax_rate real, app_path text30, com_port text1, skin text1, skin1 text1, skin2 text1, type_business "
    "text1, begin_time time, rest_begin_time time, rest_end_time time, end_time time, begin_ho_time time,"
    " rest_begin_ho_time time, rest_end_ho_time time, end_ho_time time, bot1_time time, eot1_time time, "
    "bot2_time time, eot2_time time, card_type text1, slip_type text1, minute_day integer, minus_tax "
    "real, minus_public real, prn_copy integer",
    "posi: posi_id autoid, posi_no text10, posi_name text50, type_work text1, posi_office1 text40, "
    "posi_office2 text40, posi_office3 text40, posi_level text2, posi_range text5, posi_branch text2, "
    "salary real, for_posi real, for_edu real, for_house real, for_transport real, for_communication "
    "real, for_etc1 real, for_etc2 real, for_etc3 real, min_social real, min_tax91 real, min_etc1 real, "
    "min_etc2 real, min_etc3 real, posi_status text1, posi_person text10, tag text1",
    "posi_his: posi_id autoid, posi_person text10, posi_no text10, posi_name text50, posi_office1 text40,"
    " posi_office2 text40, posi_level text2, posi_branch text2, salary real, posi_date_in date, "
    "posi_date_out date, tag text1",
    "process: process_id autoid, process_no text10, work_id integer, salary_date_beg date, "
    "salary_date_end date, salary_round text1, salary_day text1, pay_type text1, per_no text10, per_name "
    "text40, per_bank_no text3, per_bank_account text10, posi_no text10, posi_name text40, salary real, "
    "per_piece real, qty_piece real, sum_piece real, commission real, min_late real, min_leave real, "
    "min_lost real, min_l_etc1 real, min_l_etc2 real, min_l_etc3 real, ot_1 real, ot_2 real, ot_3 real, "
    "ot_4 real, ot_5 real, ot_6 real, for_posi real, for_edu real, for_house real, for_transport real, "
    "for_communication real, for_etc1 real, for_etc2 real, for_etc3 real, min_social real, min_tax91 "
    "real, min_etc1 real, min_etc2 real, min_etc3 real, sum_min real, tax_min real, tax_plus real, "
    "sum_plus real, total real, sum_tax real, grandtotal real, aft_public real",
    "religion: relig_no text3, relig_name text40",
    "retire: retire_no text3, retire_name text30",
    "train_his: edu_id autoid, item_no small, edu_no text10, edu_name text40, for_posi text1, edu_person "
    "text10, edu_desc text40, begin_date date, end_date date, edu_grade text5, school text40, tag text1, "
    "edu_rem text40",
    "train_t: edu_id autoid, edu_no text10, edu_name text40, grade text1, for_posi text1, tag text1",
    "work_day: work_id autoid, wk_day date, per_no text10, per_name text50, wk_type text1, wk_in time, "
    "wk_in_out time, wk_out_in time, wk_out time, wk_start time, wk_end time, rest_start time, rest_end "
    "time, wk_unit real, per_unit real, ot_type text1, ot_start time, ot_end time, status1 text1, status2"
    " text1, fg_day text1, fg_ot text1, fg_round text1, fg_arrive text2, fg_out text2, count_early time, "
    "count_late time, count_before time, count_after time, count_ot time, fg_minus text1, type_work "
    "text1, count_work time, rem text20",
};

// Its indexes, with the columns they had then.
const char *const kFirstIndexes[] = {
    "idx_person_per_no: person (per_no)",
    "idx_work_day_day: work_day (wk_day, fg_day, fg_round)",
    "idx_work_day_per_no: work_day (per_no)",
    "idx_process_work_id: process (work_id)",
    "idx_posi_posi_no: posi (posi_no)",
    "idx_posi_posi_person: posi (posi_person)",
    "idx_posi_his_person: posi_his (posi_person)",
    "idx_edu_his_person: edu_his (edu_person)",
    "idx_train_his_person: train_his (edu_person)",
};

Column columnOf(const QString &definition)
{
    const QString name = definition.section(QLatin1Char(' '), 0, 0);
    const QString kind = definition.section(QLatin1Char(' '), 1, 1);
    if (kind.startsWith(QLatin1String("text")))
        return {name, ColumnType::Text, kind.mid(4).toInt()};
    static const QList<QPair<QString, ColumnType>> kinds = {
        {"real", ColumnType::Float},  {"integer", ColumnType::Integer}, {"small", ColumnType::SmallInt},
        {"date", ColumnType::Date},   {"time", ColumnType::Time},       {"picture", ColumnType::Picture},
        {"memo", ColumnType::Memo},   {"autoid", ColumnType::AutoId}};
    for (const auto &k : kinds)
        if (k.first == kind)
            return {name, k.second, 0};
    throw std::runtime_error("unknown column kind in the first version's tables");
}

QString createStatement(const SqlDialect &dialect, const QString &definition)
{
    const QString table = definition.section(QLatin1Char(':'), 0, 0);
    QString columns = definition.section(QLatin1Char(':'), 1).trimmed();
    const QString key = columns.section(QStringLiteral(" ; primary key "), 1);
    columns = columns.section(QStringLiteral(" ; primary key "), 0, 0);
    QStringList defs;
    for (const QString &c : columns.split(QStringLiteral(", ")))
        defs << Schema::quoted(columnOf(c).name) + QLatin1Char(' ') + dialect.columnDefinition(columnOf(c));
    if (!key.isEmpty())
        defs << QStringLiteral("PRIMARY KEY (%1)").arg(key);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table, defs.join(QStringLiteral(", ")));
}

void dropEverything(const Database &db)
{
    for (const QString &t : db.connection().tables())
        if (!t.startsWith(QLatin1String("sqlite_")))
            Sql(db, QStringLiteral("DROP TABLE %1").arg(t)).exec();
    if (db.backend() == SqlDialect::Backend::Sqlite)
        SchemaVersion::write(db, 0);
}

// A few rows of the kind the first version wrote, in the tables every later
// version reads.
void insertFirstRows(const Database &db)
{
    const QStringList rows = {
        "insert into person_sys (of_id, begin_time, end_time, minute_day, minus_public, prn_copy, com_port)"
        " values ('1', '08:00:00', '17:00:00', 480, 5, 1, '0')",
        "insert into kastosys (of_id, of_name, of_social_no, of_social_branch, prn_copy, com_port)"
        " values ('1', 'บริษัท ทดสอบรุ่นแรก จำกัด', '1000234567', '000001', 1, '0')",
        "insert into market (usrname, passwd, name, ac1) values ('boss', 'x', 'เจ้าของ', 1)",
        "insert into person (per_no, per_name, salary, posi_no, posi_status, round_no)"
        " values ('001', 'สมชาย ใจดี', 15000, 'P01', '1', '0')",
        "insert into person (per_no, per_name, salary, posi_no, posi_status, round_no)"
        " values ('002', 'สมหญิง รักงาน', 12000.5, 'P02', '1', '0')",
        "insert into posi (posi_no, posi_name, salary, posi_status, posi_person) values ('P01', 'เสมียน', 15000, '1', '001')",
        "insert into work_day (wk_day, per_no, per_name, fg_day, fg_round, fg_arrive, wk_start, wk_end)"
        " values ('2026-12-01', '001', 'สมชาย ใจดี', '0', '0', '1', '08:00:00', '17:00:00')",
        "insert into process (work_id, salary_date_beg, salary_date_end, per_no, per_name, salary, grandtotal)"
        " values (1, '2026-12-01', '2026-12-31', '001', 'สมชาย ใจดี', 15000, 14250)",
        "insert into hobby (per_no, \"like\", expert) values ('001', 'อ่านหนังสือ', 'บัญชี')",
        "insert into nation (nation_no, nation_name) values ('099', 'ไทย')",
    };
    for (const QString &row : rows)
        Sql(db, row).exec();
}

}

const QStringList &FirstVersion::tableNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const char *definition : kFirstTables)
            n << QString::fromUtf8(definition).section(QLatin1Char(':'), 0, 0);
        return n;
    }();
    return names;
}

void FirstVersion::make(const Database &db)
{
    dropEverything(db);
    for (const char *definition : kFirstTables)
        Sql(db, createStatement(db.dialect(), QString::fromUtf8(definition))).exec();
    for (const char *definition : kFirstIndexes) {
        const QString s = QString::fromUtf8(definition);
        Sql(db, QStringLiteral("CREATE INDEX %1 ON %2").arg(s.section(QLatin1Char(':'), 0, 0), s.section(QStringLiteral(": "), 1)))
            .exec();
    }
    insertFirstRows(db);
}
