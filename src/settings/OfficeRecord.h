#pragma once

#include <QString>

// The company data of the one kastosys row that the company-data screen
// shows and edits; ofId is empty when the table has no row.
struct OfficeRecord
{
    QString ofId;
    QString name;
    QString taxId;
    QString address1;
    QString address2;
    QString province;
    QString zip;
    QString tel;
    QString fax;
    QString email;
    // The employer's social-security account (10 digits) and branch (6
    // digits) for the monthly contribution filing, kept in sso_employer; the
    // company row's of_social_no and of_social_branch are saved with the
    // same numbers, so that nothing shows two that disagree.
    QString ssoAccount;
    QString ssoBranch;
};
