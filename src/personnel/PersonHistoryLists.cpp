#include "personnel/PersonHistoryLists.h"

#include "data/Sql.h"

QList<QVariantMap> PersonHistoryLists::rows(const QString &statement, const QString &perNo) const
{
    Sql q(m_db, statement);
    q.bind("q_per_no", perNo).exec();
    return q.rows();
}

QList<QVariantMap> PersonHistoryLists::positions(const QString &perNo) const
{
    return rows(QStringLiteral(" select * from posi_his where posi_person =:q_per_no order by posi_date_in "), perNo);
}

QList<QVariantMap> PersonHistoryLists::education(const QString &perNo) const
{
    return rows(QStringLiteral(" select * from edu_his where edu_person =:q_per_no order by Begin_Date "), perNo);
}

QList<QVariantMap> PersonHistoryLists::training(const QString &perNo) const
{
    return rows(QStringLiteral(" select * from train_his where edu_person =:q_per_no order by Begin_Date "), perNo);
}

QList<QVariantMap> PersonHistoryLists::conduct(const QString &kind, const QString &perNo) const
{
    const QString statement = kind == QLatin1String("2")
        ? QStringLiteral(" select * from  good_t where good_fg = '2' and good_no =:q_per_no ")
        : QStringLiteral(" select * from  good_t where good_fg = '1' and good_no =:q_per_no ");
    return rows(statement, perNo);
}

PersonHistoryLists::Hobby PersonHistoryLists::hobby(const QString &perNo) const
{
    const QList<QVariantMap> found = rows(QStringLiteral(" select * from  hobby where per_no =:q_per_no "), perNo);
    if (found.isEmpty())
        return {};
    return {found.first().value("like").toString(), found.first().value("expert").toString()};
}

QString PersonHistoryLists::forPositionText(const QString &flag)
{
    if (flag == QLatin1String("1"))
        return QStringLiteral("ใช่");
    if (flag == QLatin1String("0"))
        return QStringLiteral("ไม่");
    return {};
}
