#pragma once

#include <QString>
#include <optional>

// The amount typed on the cheque screen and its two printed forms.
//
// The box takes plain digits with an optional decimal point ("15500.35",
// "800", ".50"): no thousands separators (a comma may as well be a decimal
// comma, so "15,50" is refused rather than guessed), no sign, at most two
// decimals, and at most the 13 integer digits that the words can be written
// for to the satang. Anything else is refused with a message naming the box,
// so that no cheque is printed from an amount that was not what was typed.
namespace ChequeAmount {

// The caption of the amount box, which the messages name.
QString boxCaption();

struct Reading
{
    std::optional<double> value;
    QString refusal; // the message when there is no value
};

Reading read(const QString &typed);

// "***15,500.35***": the amount formatted "###,###,##0.00" between three
// asterisks on each side.
QString figures(double amount);
// "หนึ่งหมื่นห้าพัน ห้าร้อยบาท สามสิบห้าสตางค์ ": the Thai words of the
// same rounded amount as the figures, as the screen shows them.
QString plainWords(double amount);
// The words as the cheque prints them: the same words with no blank between
// them, so that no word can be added, between three asterisks on each side
// ("***หนึ่งหมื่นห้าพันห้าร้อยบาทสามสิบห้าสตางค์***").
QString words(double amount);

}
