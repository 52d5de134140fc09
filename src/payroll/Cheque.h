#pragma once

#include <QDate>
#include <QString>

// What one printed cheque holds: the date, the payee, the amount and the
// operator's four choices of how the bank's form is filled in.
struct Cheque
{
    // The crossing at the top left: two parallel rules, with "&CO" or
    // "A/C PAYEE ONLY" between them for the last two.
    enum class Crossing { None, TwoLines, Co, PayeeOnly };
    // Where the bank prints the bearer clause ("หรือผู้ถือ") on its form.
    enum class BearerHeight { Low, High };
    // The date as one text, or one digit in each of the form's eight boxes.
    enum class DateForm { OneText, Boxes };

    QDate date;
    QString payee;
    double amount = 0; // baht, at most two decimals (ChequeAmount::read)
    Crossing crossing = Crossing::None;
    bool strikeBearer = false;
    BearerHeight bearerHeight = BearerHeight::Low;
    DateForm dateForm = DateForm::OneText;

    // Why a cheque to this payee may not be printed: no payee, or the
    // caption or example text of the payee box left in it (a cheque printed
    // to "ชื่อผู้รับเงิน" is a spoilt form); empty when it may.
    static QString payeeRefusal(const QString &payee);
    // What the empty payee box shows as a hint.
    static QString payeeHint() { return QStringLiteral("ชื่อผู้รับเงิน"); }
};
