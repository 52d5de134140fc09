#pragma once

#include "data/Database.h"
#include "payroll/SocialSecurityFiling.h"

#include <QDate>
#include <QString>

// The operations of the social-security filing screen and of
// `quorvistaff-admin sso-file`: the contribution list of a pay period (form
// สปส.1-10) and its upload file.
//
// Only records with a wage are filed. Everything a filing needs is checked
// first and every employee who stands in its way is named in one refusal
// (InputError with the Thai message): a national id that is missing, not 13
// digits or fails its check digit, a name that cannot be split into first
// name and surname, an employee no longer in the register, and a deduction
// that differs from the contribution of the law on the period's last day.
class SocialSecurityFilingService
{
public:
    explicit SocialSecurityFilingService(const Database &db) : m_db(db) {}

    // The filing of period workId, checked.
    SocialSecurityFiling filing(int workId) const;

    // Writes the upload file of period workId to path, whole or not at all
    // (a temporary file beside it, renamed when complete; an existing file
    // is replaced only then). Returns the filing written. Refused, with
    // nothing written, when the filing or the employer's account and branch
    // are not in order, or the file cannot be written.
    SocialSecurityFiling writeFile(int workId, const QDate &paymentDate, const QString &path) const;

    // The file name the screen offers: SSO + the period's MMYY (Buddhist era).
    static QString suggestedFileName(const SocialSecurityFiling &filing);

private:
    const Database &m_db;
};
