#pragma once

// Small fixtures of the attendance entry and clock-in station tests: an
// employee (with a clock-in password when one is given) and a work_day row
// with its scheduled times.
#include "TestDataFolder.h"

#include "common/PasswordHash.h"
#include "data/Sql.h"

#include <QDate>
#include <QTime>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QTime &t, std::ostream *os)
{
    *os << t.toString("HH:mm:ss.zzz").toStdString();
}

namespace AttendanceFixture {

inline const QDate kDay(2026, 12, 1);
inline const QTime kStart(8, 0);
inline const QTime kEnd(17, 0);

inline void addEmployee(const Database &db, const QString &perNo, const QString &name,
                        const QString &password = {})
{
    Sql q(db);
    q << "insert into person (per_no, per_name, per_pass, posi_status, round_no, salary, type_work)"
      << "values (:pno, :pname, :ppass, '1', '1', 15000, '3')";
    q.bind("pno", perNo).bind("pname", name)
        .bind("ppass", password.isEmpty() ? QString() : PasswordHash::hash(password)).exec();
}

// A made row as the work table makes it: absent, left early, counts zero.
inline int addRow(const Database &db, const QString &perNo, const QString &name, const QString &fgDay = "0",
                  const QString &fgRound = "0", const QDate &day = kDay)
{
    Sql q(db);
    q << "insert into work_day (wk_day, per_no, per_name, fg_day, fg_round, wk_start, wk_end, fg_arrive, fg_out,"
      << " count_early, count_late, count_before, count_after)"
      << "values (:pday, :pno, :pname, :pfg_day, :pround, :pstart, :pend, '0', '0', :pz1, :pz2, :pz3, :pz4)";
    q.bind("pday", day).bind("pno", perNo).bind("pname", name).bind("pfg_day", fgDay).bind("pround", fgRound)
        .bind("pstart", kStart).bind("pend", kEnd).bind("pz1", QTime(0, 0)).bind("pz2", QTime(0, 0))
        .bind("pz3", QTime(0, 0)).bind("pz4", QTime(0, 0)).exec();
    return q.lastInsertId().toInt();
}

}
