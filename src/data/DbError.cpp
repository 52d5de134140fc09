#include "data/DbError.h"

DbError::DbError(Kind kind, const QString &message, const QString &statement)
    : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message), m_statement(statement)
{
}

// Shown as it stands wherever a save's own message reaches the user, so it
// says only what happened; a screen that refreshes says so itself.
DbError DbError::deletedByOther(const QString &statement)
{
    return DbError(Kind::DeletedByOther, QStringLiteral("ข้อมูลนี้ถูกลบไปแล้ว โดยผู้ใช้คนอื่น"), statement);
}

DbError DbError::changedByOther(const QString &statement)
{
    return DbError(Kind::ChangedByOther, QStringLiteral("ข้อมูลนี้ถูกแก้ไขโดยผู้ใช้คนอื่น"), statement);
}

QString DbError::lockMessage()
{
    return QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
}

InputError::InputError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}
