/*
 * Keeps one row per guessed name in login_fail: failed() raises its count and stores when the wait
 * ends, secondsToWait() turns that time into seconds left, and succeeded() deletes the row. A wait
 * that has run out leaves the count, so the next wrong password goes on from it.
 */
#include "data/LoginThrottle.h"

#include "data/Sql.h"
#include "data/Transaction.h"

#include <algorithm>

namespace {

const QString kTable = QStringLiteral("login_fail");

QDateTime readTime(const QString &text)
{
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    return t.isValid() ? t.toUTC() : QDateTime();
}

}

int LoginThrottle::waitAfter(int fails)
{
    if (fails < FreeAttempts)
        return 0;
    // Five wrong give 30 << 0 = 30 seconds, eleven give 30 << 6 = 1920, and twelve would give 3840
    // and are held at 3600. The cap of 16 keeps the shift within an int.
    const int doublings = std::min(fails - FreeAttempts, 16);
    return std::min(LongestWaitSeconds, FirstWaitSeconds << doublings);
}

int LoginThrottle::secondsToWait(const QDateTime &now) const
{
    Sql q(m_db, QStringLiteral(" select wait_until from login_fail where who =:pwho "));
    q.bind("pwho", m_who).exec();
    if (!q.next())
        return 0;
    const QDateTime until = readTime(q.string("wait_until"));
    if (!until.isValid() || until <= now)
        return 0;
    // Rounded up: a wait of 0.2 seconds is still a wait.
    return int((now.msecsTo(until) + 999) / 1000);
}

int LoginThrottle::failed(const QDateTime &now) const
{
    Transaction tx(m_db);
    // Before the read, so that two workstations failing at once cannot both read 4 and both write
    // 5.
    tx.serializeWritersOf(kTable);
    Sql read(m_db, QStringLiteral(" select fails from login_fail where who =:pwho "));
    read.bind("pwho", m_who).exec();
    const bool known = read.next();
    const int fails = (known ? read.integer("fails") : 0) + 1;
    const int wait = waitAfter(fails);
    const QString until = wait > 0 ? now.addSecs(wait).toUTC().toString(Qt::ISODateWithMs) : QString();
    Sql write(m_db);
    if (known)
        write << " update login_fail set fails =:pfails, wait_until =:pwait_until where who =:pwho ";
    else
        write << " insert into login_fail (who, fails, wait_until) values (:pwho, :pfails, :pwait_until) ";
    write.bind("pwho", m_who).bind("pfails", fails).bind("pwait_until", until).exec();
    tx.commit();
    return wait;
}

void LoginThrottle::succeeded() const
{
    Sql(m_db, QStringLiteral(" delete from login_fail where who =:pwho ")).bind("pwho", m_who).exec();
}
