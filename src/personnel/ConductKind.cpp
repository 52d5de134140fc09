/*
 * Supplies the fixed flag and texts for good conduct and for misconduct, chosen by number. Both
 * records are static, built on the first call and returned by reference, so callers can keep the
 * reference while the program runs.
 */
#include "personnel/ConductKind.h"

const ConductKind &ConductKind::of(int kind)
{
    static const ConductKind good{1,
                                  QStringLiteral("1"),
                                  QStringLiteral(" ประวัติการทำความดี ความชอบ"),
                                  QStringLiteral("ความดี ความชอบ"),
                                  QStringLiteral("ชื่อความดี ความชอบ"),
                                  QStringLiteral("การทำความดี ความชอบ"),
                                  QStringLiteral("help_person\\ps_ref_good_his.mp4")};
    static const ConductKind bad{2,
                                 QStringLiteral("2"),
                                 QStringLiteral(" ประวัติการทำความผิด การถูกลงโทษ"),
                                 QStringLiteral("ความผิด การถูกลงโทษ"),
                                 QStringLiteral("ชื่อความผิด การถูกลงโทษ"),
                                 QStringLiteral("การทำความผิด"),
                                 QStringLiteral("help_person\\ps_ref_bad_his.mp4")};
    // A number such as 0 or 3 falls back to good conduct instead of failing, and the record
    // returned then carries kind 1, not the number passed in.
    return kind == 2 ? bad : good;
}
