#pragma once

#include <QString>

// The amount in Thai words, as printed on cheques and pay slips:
// "15500.35" -> "หนึ่งหมื่นห้าพัน ห้าร้อยบาท สามสิบห้าสตางค์ " (note the
// trailing blank after "สตางค์"), "1000" -> "หนึ่งพัน บาทถ้วน".
//
// The amount is a decimal number in text form, as the callers make it from a
// floating-point value ("1234.5", "1,234.50" and "1.5e6" are all read). It is
// rounded to satang as the amount in figures is (MoneyFormat::twoDecimals).
// Zero and negative amounts give "ศูนย์บาทถ้วน".
//
// Amounts of a thousand million and more continue the groups as Thai does:
// the count of millions is written with the same rules and followed by
// "ล้าน" ("2500000000" -> "สองพันห้าร้อยล้าน บาทถ้วน",
// "1000000000000" -> "หนึ่งล้านล้าน บาทถ้วน").
//
// Text that is not a number (also empty text, "nan" and "inf") throws
// std::invalid_argument naming the text: a cheque must never read
// "ศูนย์บาทถ้วน" because its amount could not be read.
//
// An amount whose satang take more than BahtTextSignificantDigits digits
// (from 10,000,000,000,000 baht on, either sign) throws std::out_of_range
// with a Thai message naming it: a double cannot hold such an amount to the
// satang, and the words would name a different amount.
inline constexpr int BahtTextSignificantDigits = 15;
QString BahtText(const QString &amount);
