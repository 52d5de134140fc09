#pragma once

#include <QString>

// The longest texts the register's fields hold, for checking that every
// report prints them inside their boxes: Thai words with upper and lower
// vowels and tone marks, repeated to the width of the column they are stored
// in.
namespace LongTexts {

// `words` repeated (with blanks between) and cut to exactly `characters`.
inline QString filled(const QString &words, int characters)
{
    QString out;
    while (out.size() < characters)
        out += (out.isEmpty() ? QString() : QStringLiteral(" ")) + words;
    return out.left(characters);
}

inline QString name(int characters = 50)
{
    return filled(QStringLiteral("นางสาวกาญจนาภรณ์ ศรีประเสริฐวงศ์ณอยุธยาเจริญสุข"), characters);
}
inline QString position(int characters = 50)
{
    return filled(QStringLiteral("ผู้ช่วยผู้จัดการฝ่ายทรัพยากรบุคคลและพัฒนาองค์กร"), characters);
}
inline QString department(int characters = 40)
{
    return filled(QStringLiteral("ฝ่ายบริหารงานทั่วไปและประชาสัมพันธ์ต่างประเทศ"), characters);
}
inline QString address(int characters = 80)
{
    return filled(QStringLiteral("เลขที่ 1234/567 หมู่บ้านพฤกษ์ลดาวิลล์ ถนนพหลโยธิน แขวงลาดพร้าว"), characters);
}
inline QString province(int characters = 80)
{
    return filled(QStringLiteral("อำเภอเฉลิมพระเกียรติ จังหวัดพระนครศรีอยุธยา"), characters);
}
inline QString bankName(int characters = 40)
{
    return filled(QStringLiteral("ธนาคารเพื่อการเกษตรและสหกรณ์การเกษตร"), characters);
}
inline QString company(int characters = 80)
{
    return filled(QStringLiteral("บริษัท สยามรุ่งเรืองอุตสาหกรรมเครื่องนุ่งห่มและสิ่งทอ จำกัด (มหาชน)"), characters);
}
inline QString remark(int characters = 255)
{
    return filled(QStringLiteral("ลาเพื่อดูแลบิดาที่ป่วยหนักต้องเข้ารับการผ่าตัดที่โรงพยาบาลต่างจังหวัด"), characters);
}

}
