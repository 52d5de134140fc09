#pragma once

// The bare SQLite C API reading the employee list: the same select as the
// register, the same columns, into the same row structs.
#include "personnel/Person.h"
#include "personnel/PersonService.h"

#include <QCollator>
#include <QDate>
#include <QLocale>
#include <QHash>
#include <QList>
#include <QString>
#include <sqlite3.h>

namespace {

// A statement's result read by column name, the names looked up once.
class CRows
{
public:
    CRows(sqlite3 *db, const char *sql)
    {
        sqlite3_prepare_v2(db, sql, -1, &m_st, nullptr);
        for (int i = 0; i < sqlite3_column_count(m_st); ++i)
            m_index.insert(QString::fromUtf8(sqlite3_column_name(m_st, i)).toLower(), i);
    }
    ~CRows() { sqlite3_finalize(m_st); }
    int column(const char *name) const { return m_index.value(QString::fromLatin1(name), -1); }
    bool next() { return sqlite3_step(m_st) == SQLITE_ROW; }
    QString text(int c) const
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_st, c)),
                                 sqlite3_column_bytes(m_st, c));
    }
    double number(int c) const { return sqlite3_column_double(m_st, c); }
    int integer(int c) const { return sqlite3_column_int(m_st, c); }
    // yyyy-MM-dd text, read digit by digit.
    QDate date(int c) const
    {
        const char *s = reinterpret_cast<const char *>(sqlite3_column_text(m_st, c));
        if (!s || sqlite3_column_bytes(m_st, c) < 10)
            return {};
        auto n = [s](int from, int len) {
            int v = 0;
            for (int i = from; i < from + len; ++i)
                v = v * 10 + (s[i] - '0');
            return v;
        };
        return QDate(n(0, 4), n(5, 2), n(8, 2));
    }

private:
    sqlite3_stmt *m_st = nullptr;
    QHash<QString, int> m_index;
};

inline QList<Person> bareEmployees(sqlite3 *db)
{
    CRows q(db, "select * from person order by per_no");
    const int id = q.column("per_id"), perNo = q.column("per_no"), pass = q.column("per_pass"),
              pict = q.column("per_pict"), idCard = q.column("per_idcard"), name = q.column("per_name"),
              birth = q.column("per_birth"), sex = q.column("per_sex"), nation = q.column("per_nation"),
              religion = q.column("per_religion"), status = q.column("per_status"), add1 = q.column("per_add1"),
              add2 = q.column("per_add2"), add4 = q.column("per_add4"), zip = q.column("per_zip"),
              tel = q.column("per_tel"), fax = q.column("per_fax"), email = q.column("per_email"),
              cardBegin = q.column("card_begin"), cardEnd = q.column("card_end"), payType = q.column("pay_type"),
              roundNo = q.column("round_no"), bankNo = q.column("per_bank_no"),
              account = q.column("per_bank_account"), personIn = q.column("person_in"),
              firstName = q.column("posi_first_name"), firstLev = q.column("posi_first_lev"),
              firstOffice1 = q.column("posi_first_office1"), firstOffice2 = q.column("posi_first_office2");
    int cfg[Person::cfgCount];
    for (int i = 0; i < Person::cfgCount; ++i)
        cfg[i] = q.column(PersonService::cfgColumns()[i].toLatin1().constData());
    QList<Person> rows;
    while (q.next()) {
        Person p;
        p.id = q.integer(id);
        p.perNo = q.text(perNo);
        p.passHash = q.text(pass);
        p.pict = q.text(pict);
        p.idCard = q.text(idCard);
        p.name = q.text(name);
        p.birth = q.date(birth);
        p.sex = q.text(sex);
        p.nation = q.text(nation);
        p.religion = q.text(religion);
        p.status = q.text(status);
        p.add1 = q.text(add1);
        p.add2 = q.text(add2);
        p.add4 = q.text(add4);
        p.zip = q.text(zip);
        p.tel = q.text(tel);
        p.fax = q.text(fax);
        p.email = q.text(email);
        p.cardBegin = q.date(cardBegin);
        p.cardEnd = q.date(cardEnd);
        for (int i = 0; i < Person::cfgCount; ++i)
            p.cfg[i] = q.number(cfg[i]);
        p.payType = q.text(payType);
        p.roundNo = q.text(roundNo);
        p.bankNo = q.text(bankNo);
        p.bankAccount = q.text(account);
        p.personIn = q.date(personIn);
        p.posiFirstName = q.text(firstName);
        p.posiFirstLev = q.text(firstLev);
        p.posiFirstOffice1 = q.text(firstOffice1);
        p.posiFirstOffice2 = q.text(firstOffice2);
        rows.append(p);
    }
    return rows;
}

// Thai dictionary order on a bare connection: Qt's collator of the Thai
// locale, registered through the C API as the collation THAI.
inline int bareThaiCompare(void *collator, int lengthA, const void *a, int lengthB, const void *b)
{
    return static_cast<const QCollator *>(collator)->compare(
        QStringView(static_cast<const char16_t *>(a), lengthA / 2),
        QStringView(static_cast<const char16_t *>(b), lengthB / 2));
}

inline void bareRegisterThai(sqlite3 *db)
{
    static const QCollator thai(QLocale(QLocale::Thai, QLocale::Thailand));
    sqlite3_create_collation_v2(db, "THAI", SQLITE_UTF16_ALIGNED, const_cast<QCollator *>(&thai), bareThaiCompare,
                                nullptr);
}

// Number and name of every employee in Thai name order, equal names by
// number, as the register's name list reads them.
inline QList<Person> bareNames(sqlite3 *db)
{
    CRows q(db, "select per_no, per_name from person order by per_name collate THAI, per_no");
    QList<Person> rows;
    while (q.next()) {
        Person p;
        p.perNo = q.text(0);
        p.name = q.text(1);
        rows.append(p);
    }
    return rows;
}

}
