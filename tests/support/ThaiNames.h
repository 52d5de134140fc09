#pragma once

#include <QList>
#include <algorithm>
#include <QString>
#include <QStringList>

// Employees whose names exercise Thai dictionary order, listed in that order:
// leading vowels (เ แ โ ใ ไ) among their consonants, a tone mark after the
// letters, ฤ after ร and ฦ after ล, equal names by number, and a Latin name,
// which the Thai locale puts after the Thai ones.
struct ThaiName
{
    QString perNo;
    QString name;
};

inline QList<ThaiName> thaiNamesInOrder()
{
    return {{"T10", "กมล"},    {"T03", "กอง"},   {"T15", "ก้อง"},  {"T07", "เกง"},    {"T01", "เก่ง"},
            {"T12", "เกศินี"},  {"T05", "แก้ว"},   {"T16", "ไก่"},    {"T02", "ขวัญ"},   {"T04", "ใจดี"},
            {"T14", "ใจดี"},    {"T09", "โชค"},   {"T11", "รัก"},    {"T06", "ฤดี"},    {"T13", "ลักษณ์"},
            {"T17", "ฦาสา"},   {"T08", "อรุณ"},  {"T18", "Somchai"}};
}

// The same employees in the order of their numbers, as they are stored.
inline QList<ThaiName> thaiNamesByNumber()
{
    QList<ThaiName> names = thaiNamesInOrder();
    std::sort(names.begin(), names.end(), [](const ThaiName &a, const ThaiName &b) { return a.perNo < b.perNo; });
    return names;
}

inline QStringList numbersOf(const QList<ThaiName> &names)
{
    QStringList out;
    for (const ThaiName &n : names)
        out << n.perNo;
    return out;
}
