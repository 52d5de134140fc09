#pragma once

#include "attendance/WorkDayRow.h"
#include "data/Sql.h"

#include <QDate>
#include <QTime>

// A few employees over a few days of work_day, written directly as the
// attendance entry and the clock-in station leave them. A01 and A03 share a
// name. Of the range 1 to 3 December, ordinary days, normal hours:
//   A01  1st on time, left on time; 2nd late 00:15 and left 00:30 early;
//        3rd absent
//   A02  1st and 2nd late 13:00 each (26:00 together); 3rd on business leave
//   A03  1st on time and not yet clocked out; 2nd absent
//   A04  1st sick
// and outside it: A04 on a holiday (2nd), in overtime hours (3rd), and on
// the 4th.
namespace AttendanceReportFixture {

inline const QDate kFirst(2026, 12, 1);
inline const QDate kLast(2026, 12, 3);
inline const QString kTwinName = QStringLiteral("สมชาย ใจดี");

inline void store(const Database &db, const WorkDayRow &r)
{
    Sql q(db);
    q << "insert into work_day (wk_day, per_no, per_name, fg_day, fg_round, fg_arrive, fg_out, wk_in, wk_out,"
      << "count_late, count_before)"
      << "values (:pday, :pno, :pname, :pfg_day, :pround, :parrive, :pout, :pin, :pwk_out, :plate, :pbefore)";
    q.bind("pday", r.wkDay).bind("pno", r.perNo).bind("pname", r.perName).bind("pfg_day", r.fgDay)
        .bind("pround", r.fgRound).bind("parrive", r.fgArrive).bind("pout", r.fgOut).bind("pin", r.wkIn)
        .bind("pwk_out", r.wkOut).bind("plate", r.countLate).bind("pbefore", r.countBefore).exec();
}

inline WorkDayRow row(const QDate &day, const QString &perNo, const QString &name, const QString &arrive,
                      const QString &out = QStringLiteral("0"))
{
    WorkDayRow r;
    r.wkDay = day;
    r.perNo = perNo;
    r.perName = name;
    r.fgDay = QStringLiteral("0");
    r.fgRound = QStringLiteral("0");
    r.fgArrive = arrive;
    r.fgOut = out;
    if (arrive == QStringLiteral("1") || arrive == QStringLiteral("2"))
        r.wkIn = QTime(8, 0);
    return r;
}

inline void fill(const Database &db)
{
    const QString a01 = kTwinName, a02 = QStringLiteral("มานะ ขยัน"), a04 = QStringLiteral("วิไล งามตา");
    WorkDayRow r = row(kFirst, "A01", a01, "1", "1");
    r.wkOut = QTime(17, 0);
    store(db, r);
    r = row(kFirst.addDays(1), "A01", a01, "2", "0");
    r.wkIn = QTime(8, 15);
    r.wkOut = QTime(16, 30);
    r.countLate = QTime(0, 15);
    r.countBefore = QTime(0, 30);
    store(db, r);
    store(db, row(kLast, "A01", a01, "0"));
    for (int d = 0; d < 2; ++d) {
        r = row(kFirst.addDays(d), "A02", a02, "2", "1");
        r.wkIn = QTime(21, 0);
        r.wkOut = QTime(23, 0);
        r.countLate = QTime(13, 0);
        store(db, r);
    }
    store(db, row(kLast, "A02", a02, "3"));
    store(db, row(kFirst, "A03", kTwinName, "1")); // came, no departure yet
    store(db, row(kFirst.addDays(1), "A03", kTwinName, "0"));
    store(db, row(kFirst, "A04", a04, "4"));
    r = row(kFirst.addDays(1), "A04", a04, "1", "1");
    r.fgDay = "1";
    store(db, r);
    r = row(kLast, "A04", a04, "1", "1");
    r.fgRound = "5";
    store(db, r);
    store(db, row(kLast.addDays(1), "A04", a04, "1", "1"));
}

}
