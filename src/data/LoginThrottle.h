#pragma once

#include <QDateTime>
#include <QString>

class Database;

// Makes guessing a password slow: after five wrong passwords in a row for one
// login name (or one employee number at the clock-in station) the next
// attempt must wait 30 seconds, and each further wrong one doubles the wait.
// The count lives in the table login_fail, so every workstation shares it;
// a right password clears it. Unknown names are counted like known ones, so
// the answer does not tell which names exist.
class LoginThrottle
{
public:
    static constexpr int FreeAttempts = 5;
    static constexpr int FirstWaitSeconds = 30;
    static constexpr int LongestWaitSeconds = 3600;

    // `who` names what is guessed at: "market:" + login name, "person:" + per_no.
    LoginThrottle(const Database &db, const QString &who) : m_db(db), m_who(who) {}

    // Seconds before the next attempt may be checked; 0 when it may be now.
    int secondsToWait(const QDateTime &now = QDateTime::currentDateTimeUtc()) const;
    // Counts a wrong password, in one transaction; returns the wait it
    // starts (0 while fewer than five are wrong in a row).
    int failed(const QDateTime &now = QDateTime::currentDateTimeUtc()) const;
    // A right password: the count starts again.
    void succeeded() const;

    // The wait after this many wrong passwords in a row.
    static int waitAfter(int fails);

private:
    const Database &m_db;
    QString m_who;
};
