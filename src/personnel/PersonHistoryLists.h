#pragma once

#include "data/Database.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// The lists under the employee's personal data, one per tab, each read for
// one employee number: position history, education, training, good conduct,
// misconduct and the hobby row. Rows are column name (lower case) to value.
class PersonHistoryLists
{
public:
    struct Hobby
    {
        QString like;
        QString expert;
    };

    explicit PersonHistoryLists(const Database &db) : m_db(db) {}

    QList<QVariantMap> positions(const QString &perNo) const;
    QList<QVariantMap> education(const QString &perNo) const;
    QList<QVariantMap> training(const QString &perNo) const;
    // kind "1" good conduct and awards, "2" misconduct and penalties.
    QList<QVariantMap> conduct(const QString &kind, const QString &perNo) const;
    // The first hobby row of the employee; empty texts when there is none.
    Hobby hobby(const QString &perNo) const;

    // The text of the "สำหรับตำแหน่ง" column: "ใช่" for "1", "ไม่" for "0".
    static QString forPositionText(const QString &flag);

private:
    QList<QVariantMap> rows(const QString &statement, const QString &perNo) const;

    const Database &m_db;
};
