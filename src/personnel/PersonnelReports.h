#pragma once

#include "common/report/PageModel.h"
#include "personnel/PersonnelReportService.h"

#include <QImage>
#include <QString>

// The printed personnel reports, each a page model of the rows that its
// screen lists (PersonnelReportService), in the shared frame
// (PersonnelReportFrame). `company` is the company line as printed,
// `printedDate` the date as printed.
namespace PersonnelReports {

enum class PersonBlock { WithAddress, WithoutAddress };

// "รายงานทะเบียนพนักงาน": per employee number, name, position number and
// name, then level, step and salary, then the affiliation, and with the
// address the address and contact lines; "จำนวน" at the end.
PageModel personList(const PersonnelRows &persons, PersonBlock block, const QString &company,
                     const QString &printedDate);
// "รายงานทะเบียนพนักงาน", one line per employee: position number and name,
// employee name, level, step, salary.
PageModel personLines(const PersonnelRows &persons, const QString &company, const QString &printedDate);

QString positionTitle(PositionStatusChoice status);
// The position register by status; with a chart, the pie and its counts
// follow the list.
PageModel positionList(const PersonnelRows &positions, PositionStatusChoice status, const QString &company,
                       const QString &printedDate, const QImage &chart = {}, const PositionCounts &counts = {});

QString courseTitle();
PageModel courseHistory(const PersonnelRows &rows, const QString &printedDate);

// Kind 1 good conduct, 2 misconduct.
QString conductTitle(int kind);
PageModel conduct(const PersonnelRows &rows, int kind, const QString &printedDate);

QString hobbyTitle(HobbyField field);
PageModel hobbies(const PersonnelRows &rows, HobbyField field, const QString &searchText, const QString &printedDate);

// The one-page sheet of an employee.
PageModel employeeSheet(const EmployeeSheet &sheet, const QString &printedDate);

}
