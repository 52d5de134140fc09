#pragma once

#include <QSqlError>
#include <QString>
#include <stdexcept>

// A database failure, classified once so that the screens and the standard
// record-error handlers can react to the kind instead of engine codes.
class DbError : public std::runtime_error
{
public:
    enum class Kind {
        TableLocked,
        RecordLocked,
        DeletedByOther,
        ChangedByOther,
        Constraint,
        Other,
    };

    DbError(Kind kind, const QString &message, const QString &statement = {});

    Kind kind() const { return m_kind; }
    // The engine's own message (or ours for failures found before the engine).
    QString message() const { return m_message; }
    QString statement() const { return m_statement; }
    bool isLock() const { return m_kind == Kind::TableLocked || m_kind == Kind::RecordLocked; }

    // An update that found no row: another user deleted it meanwhile.
    static DbError deletedByOther(const QString &statement = {});
    // A save that found its row no longer as the screen read it.
    static DbError changedByOther(const QString &statement = {});
    // What a user is told when a transactional write gave up waiting for
    // another workstation's lock and wrote nothing.
    static QString lockMessage();

private:
    Kind m_kind;
    QString m_message;
    QString m_statement;
};

// A value typed by the operator that cannot be stored; it names the field.
// Screens show message() and stay in edit mode; nothing has been written.
class InputError : public std::runtime_error
{
public:
    explicit InputError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};
