/*
 * Translates between one-digit codes and the Thai texts shown for arrival, departure, day type and
 * work-time type. Each kind has one ordered list in which a text's position is its code, so textAt
 * reads a list forwards and codeOf searches it backwards. Reordering or inserting a text therefore
 * changes what existing codes mean. The lists are built on first use and are not modified
 * afterwards.
 */
#include "common/AttendanceCodes.h"

namespace {

// A code table whose codes are the positions "0", "1", ... of its texts.
QString textAt(const QStringList &texts, const QString &code)
{
    bool ok = false;
    const int index = code.toInt(&ok);
    // toInt would also read " 1" or "01"; a code is exactly one digit.
    if (!ok || code.size() != 1 || index < 0 || index >= texts.size())
        return {};
    return texts.at(index);
}

// Matches the whole trimmed text, so "ปกติ" is "1" among the arrival texts but "0" among the
// work-time types. An unknown or empty text gives a null string, never "0", which is a real code.
QString codeOf(const QStringList &texts, const QString &text)
{
    const qsizetype index = texts.indexOf(text.trimmed());
    return index < 0 ? QString() : QString::number(index);
}

const QStringList &arriveTexts()
{
    static const QStringList texts = {
        QStringLiteral("ขาด"),       QStringLiteral("ปกติ"),      QStringLiteral("สาย"),
        QStringLiteral("ลากิจ"),     QStringLiteral("ลาป่วย"),    QStringLiteral("ลาคลอด"),
        QStringLiteral("ลาอุปสมบท"), QStringLiteral("ลาศึกษาต่อ"), QStringLiteral("ลาพักร้อน"),
        QStringLiteral("ลาอื่น ๆ"),
    };
    return texts;
}

const QStringList &outTexts()
{
    static const QStringList texts = {QStringLiteral("กลับก่อนเวลา"), QStringLiteral("กลับปกติ")};
    return texts;
}

const QStringList &dayTypeTexts()
{
    static const QStringList texts = {QStringLiteral("วันธรรมดา"), QStringLiteral("วันหยุด")};
    return texts;
}

const QStringList &roundTexts()
{
    static const QStringList texts = {
        QStringLiteral("ปกติ"),    QStringLiteral("กะที่ 1"), QStringLiteral("กะที่ 2"),
        QStringLiteral("กะที่ 3"), QStringLiteral("กะที่ 4"), QStringLiteral("OT ปกติ"),
        QStringLiteral("OT นอกเวลา"),
    };
    return texts;
}

// Must stay the position of "ลาศึกษาต่อ" in arriveTexts, because entryArriveText replaces the text
// of that code.
const QString StudyCode = QStringLiteral("7");

} // namespace

namespace AttendanceCodes {

QString arriveText(const QString &code)
{
    return textAt(arriveTexts(), code);
}

QString entryArriveText(const QString &code)
{
    return code == StudyCode ? QStringLiteral("ศึกษาต่อ") : arriveText(code);
}

QString reportArriveText(const QString &code)
{
    return code == QStringLiteral("1") ? QStringLiteral("มา") : entryArriveText(code);
}

QString outText(const QString &code)
{
    return textAt(outTexts(), code);
}

QString outCode(const QString &text)
{
    return codeOf(outTexts(), text);
}

QString dayTypeText(const QString &code)
{
    return textAt(dayTypeTexts(), code);
}

QString dayTypeCode(const QString &text)
{
    return codeOf(dayTypeTexts(), text);
}

QString roundText(const QString &code)
{
    return textAt(roundTexts(), code);
}

QString roundCode(const QString &text)
{
    return codeOf(roundTexts(), text);
}

QStringList statusList()
{
    return arriveTexts();
}

QString statusCode(const QString &text)
{
    // The departure texts continue the arrival codes as 10 and 11.
    const QString out = outCode(text);
    // "กลับปกติ" has departure code "1" and so becomes "11". These two-digit results are for
    // status codes only: textAt accepts one digit and would give an empty text for them.
    if (!out.isEmpty())
        return QString::number(10 + out.toInt());
    return codeOf(arriveTexts(), text);
}

bool isLeaveCode(const QString &code)
{
    // The comparison is by string order, so without the length check "35" would also fall between
    // "3" and "9".
    return code.size() == 1 && code >= QStringLiteral("3") && code <= QStringLiteral("9");
}

QString listLegend()
{
    // The numbers are written out by hand here and in reportLegend, so both must follow any change
    // to arriveTexts.
    return QStringLiteral("สถานะ 0:ขาด   1:ปกติ   2:สาย   3:ลากิจ   4:ลาป่วย   5:ลาคลอด  "
                          "6:ลาอุปสมบท   7:ลาศึกษาต่อ   8:ลาพักร้อน   9:ลาอื่น ๆ");
}

QString reportLegend()
{
    return QStringLiteral("สถานะ 0 : ขาด   1 : ปกติ   2 : สาย   3 : ลากิจ   4 : ลาป่วย   5 : ลาคลอด  "
                          "6 : ลาอุปสมบท   7 : ลาศึกษาต่อ   8 : ลาพักร้อน   9 : ลาอื่น ๆ");
}

QString outReportLegend()
{
    return QStringLiteral("สถานะ 0 : กลับก่อนเวลา  1 : กลับปกติ");
}

} // namespace AttendanceCodes
