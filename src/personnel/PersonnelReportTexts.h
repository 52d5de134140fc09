#pragma once

#include <QString>
#include <QVariantMap>

// The texts that every personnel report and list builds the same way from a
// row: the company line, an employee's address, contact and affiliation, a
// position's kind of employment and its monthly sum.
namespace PersonnelReportTexts {

// Printed where the company has no name yet in "สถานประกอบการ - หน่วยงาน".
QString placeholderCompany();
// The company name as a report prints it: the name, or the placeholder.
QString companyLine(const QString &officeName);

// per_add1 trimmed, then per_add2, per_add4 and per_zip, each trimmed and
// added after two blanks when not empty.
QString addressText(const QVariantMap &person);
// "โทร. " + telephone + two blanks when there is one, then "แฟกซ์. " + fax
// when there is one.
QString contactText(const QVariantMap &person);
// posi_office1, two blanks and posi_office2; posi_office2 alone when the
// first is empty.
QString affiliationText(const QString &office1, const QString &office2);
// "รายชิ้น", "รายวัน", "รายกะ", "รายเดือน" for type_work "0" to "3"; empty otherwise.
QString workStatusText(const QString &typeWork);
// salary and the allowances for_posi .. for_etc2 of a position (not for_etc3).
double positionSum(const QVariantMap &position);

}
