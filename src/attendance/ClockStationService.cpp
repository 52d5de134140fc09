#include "attendance/ClockStationService.h"

#include "attendance/AttendanceStampService.h"
#include "attendance/WorkDayRowReader.h"
#include "common/PasswordHash.h"
#include "common/TypedDate.h"
#include "data/DbError.h"
#include "data/Sql.h"

std::optional<ClockStationService::OpenedDay> ClockStationService::open(const Day &day) const
{
    Sql q(m_db);
    q << " Select per_no, wk_start, wk_end from work_day " << " where wk_day =:q_work_day "
      << " and fg_day =:q_fg_day " << " and fg_round =:q_fg_round " << " order by work_id ";
    q.bind("q_work_day", day.day).bind("q_fg_day", day.fgDay).bind("q_fg_round", day.fgRound).exec();
    OpenedDay opened;
    while (q.next()) {
        if (opened.rows == 0) {
            opened.start = q.time("wk_start");
            opened.end = q.time("wk_end");
        }
        ++opened.rows;
    }
    if (opened.rows == 0)
        return std::nullopt;
    return opened;
}

std::optional<ClockStationService::Employee> ClockStationService::employee(const QString &perNo) const
{
    Sql q(m_db);
    q << " Select per_no , per_name , per_pass from person where per_no = :mPer_No";
    q.bind("mPer_No", perNo).exec();
    if (!q.next())
        return std::nullopt;
    return Employee{q.string("per_no"), q.string("per_name"), !q.string("per_pass").isEmpty()};
}

bool ClockStationService::passwordMatches(const QString &perNo, const QString &typed) const
{
    Sql q(m_db);
    q << "Select per_no, per_pass from person where per_no =:q_per_no";
    q.bind("q_per_no", perNo).exec();
    return q.next() && PasswordHash::verify(q.string("per_pass"), typed);
}

std::optional<WorkDayRow> ClockStationService::findRow(const Day &day, const QString &perNo) const
{
    Sql q(m_db);
    q << "select * from work_day where " << " wk_day =:q_wk_day " << " and per_no =:q_per_no "
      << " and fg_round =:q_fg_round " << " order by work_id ";
    q.bind("q_wk_day", day.day).bind("q_per_no", perNo).bind("q_fg_round", day.fgRound).exec();
    std::optional<WorkDayRow> first;
    while (q.next()) {
        const WorkDayRow r = WorkDayRowReader::read(q);
        if (r.fgDay == day.fgDay)
            return r;
        if (!first)
            first = r;
    }
    return first;
}

QString ClockStationService::notTodayMessage(const QDate &stationDay, const QDate &today)
{
    return QStringLiteral("หน้าลงเวลานี้เปิดไว้สำหรับวันที่ %1 แต่วันนี้คือวันที่ %2 ... ยังไม่ได้บันทึกเวลา "
                          "กรุณาเปิดหน้าลงเวลาใหม่สำหรับวันนี้ (กลับ / ใช้ข้อมูลนี้)")
        .arg(TypedDate::text(stationDay), TypedDate::text(today));
}

WorkDayRow ClockStationService::stamp(const Day &day, int workId, int clockMode, const QDateTime &now) const
{
    if (now.date() != day.day)
        throw InputError(notTodayMessage(day.day, now.date()));
    const AttendanceStampService stamps(m_db);
    const QTime time = now.time();
    return clockMode == 4 ? stamps.latestDeparture(workId, time) : stamps.firstArrival(workId, time);
}

QString ClockStationService::banner() const
{
    Sql q(m_db, QStringLiteral(" select of_name, of_add0, of_add1, of_add2, of_add4, of_zip, of_tel from kastosys "));
    q.exec();
    if (!q.next())
        return {};
    return bannerOf(q.string("of_name"), q.string("of_add0"), q.string("of_add1"), q.string("of_add2"),
                    q.string("of_add4"), q.string("of_zip"), q.string("of_tel"));
}

QString ClockStationService::bannerOf(const QString &name, const QString &add0, const QString &add1,
                                      const QString &add2, const QString &add4, const QString &zip,
                                      const QString &tel)
{
    QString text = name + QStringLiteral("  เลขที่ ") + add0 + QStringLiteral(" ");
    if (!add1.isEmpty())
        text += add1;
    for (const QString &part : {add2, add4, zip})
        if (!part.isEmpty())
            text += QStringLiteral("  ") + part;
    if (!tel.isEmpty())
        text += QStringLiteral(" โทร. ") + tel;
    return text;
}
