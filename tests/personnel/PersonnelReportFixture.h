/*
 * Writes a fixed set of rows into a database whose tables already exist, and reads one column back
 * out of a result as texts. fill describes each row as a map from column name to value and hands
 * it to insert, which builds and runs one statement for it. A column missing from a map is missing
 * from the statement too, which is how an employee comes to have no sex entry. The rows refer to
 * one another by plain keys such as per_no and posi_no, and the service tests expect exact keys,
 * orders and sums, so a changed value here usually changes an expected list there.
 */
#pragma once

#include "data/Database.h"
#include "data/Sql.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>

// A small firm for the personnel reports: four employees (one without a sex
// entry, one with a photo name that points outside the photo folder), five
// positions (one of no status, one of an unknown kind of employment), a
// position history, courses, conduct entries and hobbies.
namespace PersonnelReportFixture {

// The names go into the statement as text and the values are bound: a map with only per_no gives
// "insert into hobby (per_no) values (:p_per_no)". Table and column names must therefore be
// literals from the tests, and the map needs at least one entry.
inline void insert(const Database &db, const QString &table, const QVariantMap &values)
{
    QStringList columns, parameters;
    // Both lists grow in the same pass, so the nth parameter belongs to the nth column.
    for (auto it = values.begin(); it != values.end(); ++it) {
        // LIKE is an SQL keyword and has to be quoted as a column name; its parameter gets by
        // without quotes because of the p_ prefix.
        columns << (it.key() == QLatin1String("like") ? QStringLiteral("\"like\"") : it.key());
        parameters << QStringLiteral(":p_") + it.key();
    }
    Sql q(db);
    q << QStringLiteral("insert into ") + table + QStringLiteral(" (") + columns.join(QLatin1Char(',')) +
             QStringLiteral(") values (") + parameters.join(QLatin1Char(',')) + QStringLiteral(")");
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bind(QStringLiteral("p_") + it.key(), it.value());
    q.exec();
}

// Call it once on tables that do not hold these rows yet, as a second call would insert them all
// again.
inline void fill(const Database &db)
{
    const auto person = [&](QVariantMap v) { insert(db, QStringLiteral("person"), v); };
    // The spaces around per_add1 and the empty per_add4 and per_fax are deliberate input for the
    // joined address and contact texts.
    person({{"per_no", "E01"}, {"per_name", "สมหญิง ใจดี"}, {"per_sex", "หญิง"}, {"posi_no", "P02"},
            {"posi_name", "ผู้จัดการฝ่ายขาย"}, {"posi_office1", "ฝ่ายขาย"}, {"posi_office2", "สาขาเชียงใหม่"},
            {"posi_level", "5"}, {"posi_branch", "2"}, {"salary", 25000.5}, {"per_add1", " 12 ถ.นิมมาน "},
            {"per_add2", "ต.สุเทพ"}, {"per_add4", ""}, {"per_zip", "50200"}, {"per_tel", "053-111222"},
            {"per_fax", ""}, {"per_nation", "01"}, {"per_religion", "01"}, {"per_birth", QDate(1980, 5, 10)},
            {"per_idcard", "3500100012345"}, {"per_status", "โสด"}, {"per_pict", "E01.jpg"}});
    // Nation 99 has no row in nation, and there is no religion at all; both are expected as
    // "-----" on the sheet.
    person({{"per_no", "E02"}, {"per_name", "กมล รักงาน"}, {"per_sex", "ชาย"}, {"posi_no", "P01"},
            {"posi_name", "พนักงานขาย"}, {"posi_office1", ""}, {"posi_office2", "ฝ่ายขาย"}, {"salary", 12000.0},
            {"per_fax", "053-999"}, {"per_nation", "99"}, {"per_pict", "../secret.jpg"}});
    person({{"per_no", "E03"}, {"per_name", "บุญมี มีสุข"}, {"posi_no", "P03"}, {"posi_name", "ผู้ช่วยผู้จัดการ"},
            {"salary", 18000.0}});
    // Inserted last although its number sorts first, so a list by number cannot come out right by
    // insertion order alone.
    person({{"per_no", "E00"}, {"per_name", "ชไมพร แสงทอง"}, {"per_sex", "หญิง"}, {"posi_no", "P05"},
            {"posi_name", "เลขานุการผู้บริหาร"}, {"salary", 15000.0}});

    const auto position = [&](QVariantMap v) { insert(db, QStringLiteral("posi"), v); };
    // The expected m_sum is 10000 + 1000 + 50 = 11050; the 999 in for_etc3 would show up if it
    // were added.
    position({{"posi_no", "P01"}, {"posi_name", "พนักงานขาย"}, {"posi_status", "1"}, {"type_work", "0"},
              {"posi_office1", "ฝ่ายขาย"}, {"salary", 10000.0}, {"for_posi", 1000.0}, {"for_etc2", 50.0},
              {"for_etc3", 999.0}, {"posi_person", "E02"}});
    position({{"posi_no", "P02"}, {"posi_name", "ผู้จัดการฝ่ายขาย"}, {"posi_status", "1"}, {"type_work", "3"},
              {"posi_person", "E01"}});
    position({{"posi_no", "P03"}, {"posi_name", "ผู้ช่วยผู้จัดการ"}, {"type_work", "1"}});
    position({{"posi_no", "P04"}, {"posi_name", "คนสวน"}, {"posi_status", "0"}, {"type_work", "9"}});
    position({{"posi_no", "P05"}, {"posi_name", "เลขานุการผู้บริหาร"}, {"posi_status", "0"}, {"type_work", "2"}});

    const auto history = [&](QVariantMap v) { insert(db, QStringLiteral("posi_his"), v); };
    // The later entry goes in before the earlier one, so the first position has to be found by
    // date.
    history({{"posi_person", "E01"}, {"posi_no", "P02"}, {"posi_name", "ผู้จัดการฝ่ายขาย"},
             {"posi_date_in", QDate(2018, 1, 1)}, {"salary", 25000.5}});
    history({{"posi_person", "E01"}, {"posi_no", "P01"}, {"posi_name", "พนักงานขาย"}, {"posi_office1", "ฝ่ายขาย"},
             {"posi_office2", "สาขาลำปาง"}, {"posi_level", "1"}, {"posi_branch", "1"}, {"salary", 9000.0},
             {"posi_date_in", QDate(2010, 6, 1)}});

    insert(db, "nation", {{"nation_no", "01"}, {"nation_name", "ไทย"}});
    insert(db, "religion", {{"relig_no", "01"}, {"relig_name", "พุทธ"}});

    const auto course = [&](const QString &table, QVariantMap v) { insert(db, table, v); };
    course("edu_his", {{"edu_person", "E01"}, {"edu_no", "01"}, {"edu_name", "ปริญญาตรี"}, {"for_posi", "1"},
                       {"begin_date", QDate(2001, 6, 1)}, {"end_date", QDate(2005, 3, 31)}, {"edu_grade", "3.25"},
                       {"edu_rem", "เกียรตินิยม"}});
    course("edu_his", {{"edu_person", "E02"}, {"edu_no", "02"}, {"edu_name", "มัธยม"}, {"for_posi", "0"},
                       {"begin_date", QDate(1995, 5, 16)}});
    course("edu_his", {{"edu_person", "E03"}, {"edu_no", "03"}, {"edu_name", "ปวช"}, {"begin_date", QDate(1999, 5, 1)}});
    // With for_posi "2" this course is expected neither among the general courses nor among those
    // for the position.
    course("edu_his", {{"edu_person", "E01"}, {"edu_no", "04"}, {"edu_name", "ปริญญาโท"}, {"for_posi", "2"},
                       {"begin_date", QDate(2007, 6, 1)}});
    course("train_his", {{"edu_person", "E02"}, {"edu_no", "T1"}, {"edu_name", "ความปลอดภัย"}, {"for_posi", "1"},
                         {"begin_date", QDate(2021, 2, 1)}});

    const auto good = [&](QVariantMap v) { insert(db, QStringLiteral("good_t"), v); };
    good({{"good_no", "E01"}, {"good_name", "พนักงานดีเด่น"}, {"good_desp", "โล่รางวัล"}, {"good_fg", "1"}});
    good({{"good_no", "E02"}, {"good_name", "ขยันขันแข็ง"}, {"good_fg", "1"}});
    good({{"good_no", "E02"}, {"good_name", "มาสาย"}, {"good_fg", "2"}});
    // No employee has the number X99, so this entry is expected in no conduct list.
    good({{"good_no", "X99"}, {"good_name", "ไม่มีตัว"}, {"good_fg", "1"}});

    // The word "แสตมป์" stands in the like column here and in the expert column of E02, which
    // shows whether a search keeps to its own field.
    insert(db, "hobby", {{"per_no", "E01"}, {"like", "สะสมแสตมป์ และเหรียญ"}, {"expert", "ภาษาจีน"}});
    insert(db, "hobby", {{"per_no", "E02"}, {"like", "ฟังเพลง"}, {"expert", "ขับรถ ซ่อมแสตมป์"}});
}

// A missing key and a null value both come out as an empty string, so the list keeps one entry per
// row.
inline QStringList column(const QList<QVariantMap> &rows, const char *name)
{
    QStringList out;
    for (const QVariantMap &r : rows)
        out << r.value(QString::fromLatin1(name)).toString();
    return out;
}

}
