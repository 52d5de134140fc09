#include "payroll/SlipService.h"

#include "common/FileModes.h"
#include "common/PersonTitle.h"
#include "common/report/ReportPainter.h"
#include "data/Sql.h"
#include "payroll/DeductionPlanService.h"
#include "payroll/PayPeriodService.h"
#include "payroll/PeriodOutputs.h"
#include "payroll/PayTableService.h"
#include "payroll/ProcessRow.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QPdfWriter>
#include <QSet>

namespace {

// Writes a model whole under `path`; the reason when it cannot (a refused
// target's reason is the whole message).
QString writePdf(const PageModel &model, const QString &path)
{
    const WholeFile::Outcome outcome = ReportPainter(model).writePdf(path);
    if (outcome.written())
        return {};
    return outcome.message.isEmpty() ? QStringLiteral("PDF") : outcome.message;
}

QString safePart(const QString &text)
{
    QString out;
    for (const QChar c : text.trimmed())
        out += c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') ? c : QLatin1Char('_');
    return out.isEmpty() ? QStringLiteral("_") : out;
}

// The name as a slip prints it: with the register's title in front.
QString titled(const QString &title, const QString &name)
{
    return title.trimmed().isEmpty() ? name : title.trimmed() + PersonTitle::withoutTitle(name);
}

}

QList<SlipLine> SlipService::withDepartments(QList<PayRecord> records) const
{
    QHash<QString, QPair<QString, QString>> people; // department, title
    if (!records.isEmpty()) {
        Sql q(m_db);
        q << " select per_no, posi_office1, per_title from person "
          << " where per_no in (select per_no from process where work_id =:pwork_id) ";
        q.bind("pwork_id", records.first().workId).exec();
        while (q.next())
            people.insert(q.string("per_no"), {q.string("posi_office1"), q.string("per_title")});
    }
    QList<SlipLine> lines;
    lines.reserve(records.size());
    for (PayRecord &r : records) {
        const auto [department, title] = people.value(r.perNo);
        r.perName = titled(title, r.perName);
        lines.append({std::move(r), department});
    }
    withPlanLines(lines);
    return lines;
}

// The deduction plans' lines of each record that has them.
void SlipService::withPlanLines(QList<SlipLine> &lines) const
{
    if (lines.isEmpty())
        return;
    const auto planLines = DeductionPlanService(m_db).recordLines(lines.first().record.workId);
    for (SlipLine &l : lines)
        for (const DeductionPlanService::RecordLine &p : planLines.value(l.record.processId))
            l.planLines.append(SlipPlanLine{p.caption(), p.amount});
}

QList<SlipLine> SlipService::period(int workId) const
{
    return withDepartments(PayPeriodService(m_db).records(workId));
}

QList<SlipLine> SlipService::record(int processId) const
{
    Sql q(m_db);
    q << " Select * from process " << " where process_id =:pprocess_id ";
    q.bind("pprocess_id", processId).exec();
    if (!q.next())
        return {};
    PayRecord r = ProcessRow::read(q);
    Sql dept(m_db);
    dept << " select posi_office1, per_title from person " << " where per_no =:pper_no ";
    dept.bind("pper_no", r.perNo).exec();
    const bool found = dept.next();
    if (found)
        r.perName = titled(dept.string("per_title"), r.perName);
    QList<SlipLine> lines{SlipLine{r, found ? dept.string("posi_office1") : QString()}};
    withPlanLines(lines);
    return lines;
}

SlipCompany SlipService::company() const
{
    Sql q(m_db, QStringLiteral(" select * from kastosys "));
    q.exec();
    SlipCompany c;
    if (q.next()) {
        c.name = q.string("of_name");
        c.address1 = q.string("of_add1");
        c.address2 = q.string("of_add2");
        c.address4 = q.string("of_add4");
        c.zip = q.string("of_zip");
        c.tel = q.string("of_tel");
        c.fax = q.string("of_fax");
        c.email = q.string("of_email");
    }
    return c;
}

// The same row of person_sys as the pay table reads, under the slip's names.
SlipService::Settings SlipService::settings() const
{
    const PayTableService::Settings read = PayTableService(m_db).settings();
    Settings s;
    s.top = read.printTop;
    s.left = read.printLeft;
    s.copies = read.printCopies;
    s.minusTax = read.minusTax;
    s.slipType = read.slipType;
    return s;
}

QString SlipService::fileName(const PayRecord &record)
{
    return QStringLiteral("slip-%1-%2.pdf").arg(record.workId).arg(safePart(record.perNo));
}

QString SlipService::folderError(const QString &folder)
{
    return QStringLiteral("ไม่สามารถสร้างหรือเขียนโฟลเดอร์ได้ : ") + QDir::toNativeSeparators(folder);
}

QString SlipService::fileError(const QString &file, const QString &reason)
{
    return QStringLiteral("ไม่สามารถบันทึกไฟล์ PDF ได้ : ") + QDir::toNativeSeparators(file) + QStringLiteral(" (") +
           reason + QLatin1Char(')');
}

SlipService::ExportResult SlipService::exportEach(const SlipCompany &company, const QList<SlipLine> &lines,
                                                  const SlipPrint &print, const QString &folder,
                                                  const Progress &progress)
{
    ExportResult result;
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        result.error = folderError(folder);
        return result;
    }
    QSet<QString> taken;
    for (const SlipLine &line : lines) {
        QString name = fileName(line.record);
        if (taken.contains(name))
            name = name.chopped(4) + QStringLiteral("-%1.pdf").arg(line.record.processId);
        taken.insert(name);
        const QString path = dir.filePath(name);
        const QString error = writePdf(SlipReport::layout(company, {line}, print), path);
        if (!error.isEmpty()) {
            result.error = fileError(path, error);
            return result;
        }
        ++result.written;
        if (progress && !progress(result.written, int(lines.size()))) {
            result.stopped = result.written < lines.size();
            return result;
        }
    }
    return result;
}

SlipService::ExportResult SlipService::exportAndNote(const SlipCompany &company, const QList<SlipLine> &lines,
                                                     const SlipPrint &print, const QString &folder,
                                                     const Progress &progress) const
{
    const ExportResult result = exportEach(company, lines, print, folder, progress);
    noteMade(lines.mid(0, result.written));
    return result;
}

void SlipService::noteMade(const QList<SlipLine> &lines) const
{
    QList<int> workIds;
    for (const SlipLine &line : lines)
        workIds << line.record.workId;
    PeriodOutputs::recordNow(m_db, workIds, PeriodOutputs::Kind::Slips);
}
