#pragma once

#include <QString>
#include <QStringView>

class QCollator;

// The one order of Thai text in the program: Thai dictionary order as ICU
// gives it for the Thai locale (a leading vowel sorts after its consonant,
// tone marks count after the letters). The database backends order by the
// same rules (SqlDialect); lists that are ordered in the program use this.
namespace ThaiOrder {

// The collator of the Thai locale, one per thread (a collator is not safe to
// share between threads).
const QCollator &collator();
// Whether the collator knows the Thai rules, as ICU's does (Qt built on
// ICU, as Debian builds it); a Qt without ICU falls back to the C library's
// order, which does not know them on every platform.
bool followsThaiRules();

// < 0, 0 or > 0 as a sorts before, with or after b.
int compare(QStringView a, QStringView b);
// Texts in Thai order, equal texts by their number, so the order is total.
bool before(QStringView text, QStringView number, QStringView otherText, QStringView otherNumber);

}
