#pragma once

#include "data/Database.h"

#include <QList>
#include <optional>

// The accounts of the program (table market): login by name and password,
// and the account panel's list, add and edit. Passwords are stored only as
// argon2id hashes.
class AccountService
{
public:
    struct Account
    {
        QString usrname;
        QString name;
        int level = 0; // ac1
    };

    enum class Outcome { Empty, UnknownName, WrongPassword, Success };
    struct LoginResult
    {
        Outcome outcome;
        Account account;
    };

    explicit AccountService(const Database &db) : m_db(db) {}

    LoginResult login(const QString &usrname, const QString &password) const;
    // In login-name order (the table's primary index).
    QList<Account> accounts() const;
    void add(const Account &account, const QString &password);
    // An empty password keeps the stored one.
    void update(const QString &oldUsrname, const Account &account, const QString &password);

    // The level a stored ac1 gives: 1 to 5, anything else 0.
    static int levelOf(const QVariant &ac1);

private:
    const Database &m_db;
};
