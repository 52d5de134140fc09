#pragma once

#include <QString>

// The company data of the one kastosys row that the company-data screen
// shows and edits; ofId is empty when the table has no row.
struct OfficeRecord
{
    QString ofId;
    QString name;
    QString taxId;
    QString socialNo;
    QString socialBranch;
    QString address1;
    QString address2;
    QString province;
    QString zip;
    QString tel;
    QString fax;
    QString email;
    // The employer's social-security account (10 digits) and branch (6
    // digits) for the monthly contribution filing, kept in sso_employer.
    QString ssoAccount;
    QString ssoBranch;
};
