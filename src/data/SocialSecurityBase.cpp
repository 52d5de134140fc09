/*
 * Stores the wage bands in social_base and reads them back by start date. Both writers go through
 * insert(), but only setBand() opens a transaction of its own.
 */
#include "data/SocialSecurityBase.h"

#include "data/Sql.h"
#include "data/Transaction.h"

namespace SocialSecurityBase {
namespace {

void insert(const Database &db, const Band &band)
{
    Sql q(db);
    q << " insert into social_base (base_from, wage_floor, wage_ceiling) "
      << " values (:pbase_from, :pwage_floor, :pwage_ceiling) ";
    q.bind("pbase_from", band.from).bind("pwage_floor", band.floor).bind("pwage_ceiling", band.ceiling).exec();
}

}

// A band has no end date; it holds until the next one starts, so 31 December 2028 still falls
// under the ceiling of 17,500.
const QList<Band> &legalBands()
{
    // The first band reaches back to the start of the social-security fund.
    static const QList<Band> all = {
        {QDate(1991, 1, 1), 1650, 15000},
        {QDate(2026, 1, 1), 1650, 17500},
        {QDate(2029, 1, 1), 1650, 20000},
        {QDate(2032, 1, 1), 1650, 23000},
    };
    return all;
}

void insertLegalBands(const Database &db)
{
    for (const Band &band : legalBands())
        insert(db, band);
}

void setBand(const Database &db, const Band &band)
{
    // Delete and insert share one transaction, so a failed insert does not leave the day without
    // its band.
    Transaction tx(db);
    Sql remove(db, QStringLiteral(" delete from social_base where base_from =:pbase_from "));
    remove.bind("pbase_from", band.from).exec();
    insert(db, band);
    tx.commit();
}

QList<Band> bands(const Database &db)
{
    Sql q(db, QStringLiteral(" select * from social_base order by base_from "));
    q.exec();
    QList<Band> all;
    while (q.next())
        all.append({q.date("base_from"), q.number("wage_floor"), q.number("wage_ceiling")});
    return all;
}

}
