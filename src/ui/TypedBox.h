#pragma once

#include <QDate>
#include <QTime>

class QLineEdit;

// Reading what an operator typed into a box as a number, a whole number, a
// time or a date. A text that cannot be read puts the focus into the box and
// throws InputError with a message naming the box (its accessible name) and
// the text, so the screen can show it and stay in edit mode with nothing
// written.
namespace TypedBox {

double number(QLineEdit *box);  // an empty box is 0
// A box that must hold a number: an empty one is refused like a non-number.
double requiredNumber(QLineEdit *box);
int integer(QLineEdit *box);    // an empty box is refused
QTime time(QLineEdit *box);
// Day/month/year (Christian era) or ISO; an empty box is no date, a year
// above 2400 (Buddhist era typed by habit) is refused.
QDate date(QLineEdit *box);

}
