#include "data/DbError.h"

DbError::DbError(Kind kind, const QString &message, const QString &statement)
    : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message), m_statement(statement)
{
}

DbError DbError::deletedByOther(const QString &statement)
{
    return DbError(Kind::DeletedByOther, QStringLiteral("The record was deleted by another user."), statement);
}

InputError::InputError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}
