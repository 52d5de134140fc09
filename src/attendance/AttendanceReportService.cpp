#include "attendance/AttendanceReportService.h"

#include "attendance/AttendanceReportKinds.h"
#include "attendance/AttendanceReportTotals.h"
#include "data/Sql.h"

#include <QHash>

namespace {

// The columns of a listed row, in the order readRow reads them.
const QString kColumns = QStringLiteral(
    "select work_id, wk_day, per_no, per_name, fg_day, fg_round, fg_arrive, fg_out, wk_in, wk_out, count_late, "
    "count_before from work_day");
const QString kRange = QStringLiteral("where wk_day between :mBegin and :mEnd");

// A month of a large firm is tens of thousands of rows: the columns are
// read by their place in kColumns.
WorkDayRow readRow(const Sql &q)
{
    WorkDayRow r;
    r.workId = q.integer(0);
    r.wkDay = q.date(1);
    r.perNo = q.string(2);
    r.perName = q.string(3);
    r.fgDay = q.string(4);
    r.fgRound = q.string(5);
    r.fgArrive = q.string(6);
    r.fgOut = q.string(7);
    r.wkIn = q.time(8);
    r.wkOut = q.time(9);
    r.countLate = q.time(10);
    r.countBefore = q.time(11);
    return r;
}

QList<WorkDayRow> readRows(Sql &q)
{
    q.exec();
    QList<WorkDayRow> rows;
    while (q.next())
        rows.append(readRow(q));
    return rows;
}

void bindRange(Sql &q, const QDate &from, const QDate &to)
{
    q.bind("mBegin", from).bind("mEnd", to);
}

// The range and types that every list and the summary share.
void addSelection(Sql &q, const AttendanceReportFilter &f)
{
    q << kRange << "and fg_day = :p_fg_day" << "and fg_round = :p_fg_round";
    bindRange(q, f.from, f.to);
    q.bind("p_fg_day", f.fgDay).bind("p_fg_round", f.fgRound);
}

void addSummaryStatus(AttendanceReportSummary::Line &line, const QString &fgArrive, const QTime &late, int days)
{
    bool numeric = false;
    const int status = fgArrive.trimmed().toInt(&numeric);
    switch (numeric ? status : -1) {
    case 0: line.absent += days; break;
    case 1: line.normal += days; break;
    case 2: line.lateSeconds += AttendanceReportTotals::seconds(late) * days; break;
    case 3: line.business += days; break;
    case 4: line.sick += days; break;
    default: line.other += days; break;
    }
}

}

AttendanceReportService::AttendanceReportService(const Database &db, Rows rule) : m_db(db), m_rule(rule) {}

QString AttendanceReportService::kindCondition(int kind) const
{
    if (m_rule == Rows::CameByDeparture)
        return QStringLiteral("and (fg_arrive = :p_came or fg_arrive = :p_came_late) and fg_out = :p_fg_out");
    if (AttendanceReportKinds::isArrival(kind))
        return QStringLiteral("and fg_arrive = :p_fg_arrive");
    if (AttendanceReportKinds::isDeparture(kind))
        return QStringLiteral("and fg_out = :p_fg_out");
    return {}; // every status
}

void AttendanceReportService::bindKind(Sql &q, int kind) const
{
    if (m_rule == Rows::CameByDeparture) {
        q.bind("p_came", QStringLiteral("1")).bind("p_came_late", QStringLiteral("2"));
        q.bind("p_fg_out", kind == 11 ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (AttendanceReportKinds::isArrival(kind)) {
        q.bind("p_fg_arrive", QString::number(kind));
    } else if (AttendanceReportKinds::isDeparture(kind)) {
        q.bind("p_fg_out", QString::number(kind - 10));
    }
}

QList<WorkDayRow> AttendanceReportService::rows(const AttendanceReportFilter &filter, int kind) const
{
    Sql q(m_db);
    q << kColumns;
    addSelection(q, filter);
    if (filter.selectedOnly) {
        q << "and per_name = :p_per_name";
        q.bind("p_per_name", filter.perName);
    }
    q << kindCondition(kind);
    AttendanceReportFilter::orderBy(q, filter.sort);
    bindKind(q, kind);
    return readRows(q);
}

QList<AttendanceReportSummary::Line> AttendanceReportService::summary(const AttendanceReportFilter &filter, int kind,
                                                                      const QList<WorkDayRow> &listed) const
{
    QList<AttendanceReportSummary::Line> lines;
    QHash<QString, qsizetype> lineOf;
    for (const WorkDayRow &r : listed) {
        if (lineOf.contains(r.perNo))
            continue;
        lineOf.insert(r.perNo, lines.size());
        lines.append({r.perNo, r.perName});
    }
    if (lines.isEmpty())
        return lines;

    // Without a name filter the list already holds every row the summary
    // counts: a second read of the month would only take as long again.
    if (!filter.selectedOnly) {
        for (const WorkDayRow &r : listed)
            addSummaryStatus(lines[lineOf.value(r.perNo)], r.fgArrive, r.countLate, 1);
        return lines;
    }

    // Filtered by name, an employee's rows under another name (the name a
    // row was made with, before a change of name) count too. Rows of one
    // status and one lateness are counted together: the time type cannot be
    // summed in SQL the same way on every backend.
    Sql q(m_db);
    q << "select per_no, fg_arrive, count_late, count(*) as days from work_day";
    addSelection(q, filter);
    q << kindCondition(kind) << "group by per_no, fg_arrive, count_late";
    bindKind(q, kind);
    q.exec();
    while (q.next()) {
        const auto at = lineOf.constFind(q.string(0));
        if (at != lineOf.constEnd())
            addSummaryStatus(lines[*at], q.string(1), q.time(2), q.integer(3));
    }
    return lines;
}

QStringList AttendanceReportService::employeeNames(const QDate &from, const QDate &to, const QString &fgDay) const
{
    Sql q(m_db);
    // Grouped rather than distinct: a server orders a distinct select only
    // by its columns as they stand, not by them in another collation.
    q << "select per_name from work_day" << kRange << "and fg_day = :p_fg_day"
      << "and per_name is not null" << "group by per_name";
    q.orderBy({Sql::thai("per_name")});
    bindRange(q, from, to);
    q.bind("p_fg_day", fgDay);
    q.exec();
    QStringList names;
    while (q.next())
        names << q.string(0);
    return names;
}

QList<WorkDayRow> AttendanceReportService::personRows(const QDate &from, const QDate &to, const QString &fgDay,
                                                      const QString &perName) const
{
    Sql q(m_db);
    q << kColumns << kRange << "and fg_day = :p_fg_day" << "and per_name = :p_per_name";
    q.orderBy({Sql::thai("per_name"), Sql::plain("per_no"), Sql::plain("wk_day"), Sql::plain("work_id")});
    bindRange(q, from, to);
    q.bind("p_fg_day", fgDay).bind("p_per_name", perName);
    return readRows(q);
}
