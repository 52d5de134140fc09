#pragma once

#include <QDate>
#include <QList>

class Database;

// The wage base of the social-security contribution by date: from `base_from`
// on, the contribution is a percentage of the wage held between `wage_floor`
// and `wage_ceiling`. The bands live in the table social_base, so a new
// ceiling set by law is one more row, added by an administrator without a new
// program (quorvistaff-admin social-base DIR FROM FLOOR CEILING).
namespace SocialSecurityBase {

struct Band
{
    QDate from;
    double floor = 0;
    double ceiling = 0;
};

// The bands of the law as this program knows them: the ministerial
// regulation of 2025 raises the ceiling from 15,000 baht to 17,500 (2026),
// 20,000 (2029) and 23,000 (2032); the floor stays 1,650.
const QList<Band> &legalBands();

// Writes the legal bands into an empty social_base (a new data folder, or
// one whose table was just added).
void insertLegalBands(const Database &db);

// Adds a band, or replaces the one that starts on the same day.
void setBand(const Database &db, const Band &band);

// Every band, earliest first.
QList<Band> bands(const Database &db);

}
