#include "payroll/PeriodOutputs.h"

#include "data/AuditActor.h"
#include "data/Sql.h"
#include "data/Transaction.h"

#include <QSet>

namespace PeriodOutputs {
namespace {

const QString kStampFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

QString codeOf(Kind kind)
{
    return kind == Kind::Slips ? QStringLiteral("slips") : QStringLiteral("bank");
}

QString whatOf(Kind kind)
{
    return kind == Kind::Slips ? QStringLiteral("พิมพ์สลิปเงินเดือน") : QStringLiteral("สร้างแฟ้มส่งธนาคาร");
}

QString whenText(const QDateTime &at)
{
    return at.toString(QStringLiteral("dd/MM/")) + QString::number(at.date().year() + 543) +
           at.toString(QStringLiteral(" HH:mm"));
}

}

void record(const Database &db, const QList<int> &workIds, Kind kind)
{
    const QString now = QDateTime::currentDateTime().toString(kStampFormat);
    Sql q(db);
    q << " insert into pay_output (work_id, made_kind, made_at, made_by) "
      << " values (:pwork_id, :pmade_kind, :pmade_at, :pmade_by) ";
    QSet<int> done;
    for (int workId : workIds) {
        if (done.contains(workId))
            continue;
        done.insert(workId);
        q.bind("pwork_id", workId).bind("pmade_kind", codeOf(kind)).bind("pmade_at", now);
        q.bind("pmade_by", AuditActor::who()).exec();
    }
}

void recordNow(const Database &db, const QList<int> &workIds, Kind kind)
{
    if (workIds.isEmpty())
        return;
    Transaction tx(db);
    record(db, workIds, kind);
    tx.commit();
}

QList<Made> lastMade(const Database &db, int workId)
{
    QList<Made> made;
    for (Kind kind : {Kind::Slips, Kind::BankFile}) {
        Sql q(db);
        q << " select made_at, made_by from pay_output "
          << " where work_id =:pwork_id and made_kind =:pmade_kind " << " order by made_at desc ";
        q.bind("pwork_id", workId).bind("pmade_kind", codeOf(kind)).exec();
        if (q.next())
            made << Made{kind, QDateTime::fromString(q.string("made_at"), kStampFormat), q.string("made_by")};
    }
    return made;
}

QString madeBeforeWarning(int workId, const QList<Made> &made)
{
    if (made.isEmpty())
        return {};
    QStringList lines = {QStringLiteral("งวดเลขที่ %1 มีเอกสารที่ทำไปแล้วก่อนคำนวณภาษีหัก ณ ที่จ่ายครั้งนี้ :").arg(workId)};
    for (const Made &m : made) {
        QString line = QStringLiteral("- %1 เมื่อ %2").arg(whatOf(m.kind), whenText(m.at));
        if (!m.by.isEmpty())
            line += QStringLiteral(" โดย %1").arg(m.by);
        lines << line;
    }
    lines << QStringLiteral("ตัวเลขในเอกสารเหล่านั้นยังเป็นตัวเลขก่อนคำนวณภาษี ควรพิมพ์สลิปหรือสร้างแฟ้มส่งธนาคารใหม่");
    return lines.join(QLatin1Char('\n'));
}

void forgetPeriod(const Database &db, int workId)
{
    Sql q(db);
    q << " delete from pay_output " << " where work_id =:pwork_id ";
    q.bind("pwork_id", workId).exec();
}

}
