#include "app/ScreenRegistry.h"

#include "app/Tdata_payroll_tools.h"
#include "app/Tpassword_payroll.h"
#include "attendance/screens/LeaveBalanceScreen.h"
#include "attendance/screens/Tgen_arrive_easy.h"
#include "attendance/screens/Tgen_ot.h"
#include "attendance/screens/Tgen_work_day.h"
#include "attendance/screens/Trep_out.h"
#include "attendance/screens/Trep_working.h"
#include "attendance/screens/Trep_working_person.h"
#include "attendance/screens/TRef_Holiday.h"
#include "attendance/screens/Tworking.h"
#include "payroll/screens/AuditLogScreen.h"
#include "payroll/screens/FinalPayDialog.h"
#include "payroll/screens/PeriodSummaryScreen.h"
#include "payroll/screens/SocialSecurityFilingScreen.h"
#include "payroll/screens/TRef_Fund.h"
#include "payroll/screens/Trep_fund.h"
#include "payroll/screens/TCashDrawer.h"
#include "payroll/screens/IncomeTaxFilingScreen.h"
#include "payroll/screens/TToBank.h"
#include "payroll/screens/Tgen_bank.h"
#include "payroll/screens/Tprn_cheque.h"
#include "personnel/screens/TRef_Bank.h"
#include "personnel/screens/TRef_Edu.h"
#include "personnel/screens/TRef_Edu_His.h"
#include "personnel/screens/TRef_Good_His.h"
#include "personnel/screens/TRef_Hobby.h"
#include "personnel/screens/TRef_Nation.h"
#include "personnel/screens/TRef_Religion.h"
#include "personnel/screens/TRef_Retire.h"
#include "personnel/screens/TRef_Retire_T.h"
#include "personnel/screens/TRef_Train.h"
#include "personnel/screens/TRef_Train_His.h"
#include "personnel/screens/Trep_edu.h"
#include "personnel/screens/Trep_good.h"
#include "personnel/screens/Trep_hobby.h"
#include "personnel/screens/Trep_person.h"
#include "personnel/screens/Trep_posi.h"
#include "personnel/screens/Trep_posi_person.h"
#include "payroll/screens/TRef_Pay_Easy.h"
#include "payroll/screens/TRef_Pay_Piece_Easy.h"
#include "payroll/screens/TRef_Deduction_Plan.h"
#include "payroll/screens/TaxAllowanceScreen.h"
#include "payroll/screens/Tgen_pay.h"
#include "payroll/screens/Tgen_slip.h"
#include "personnel/screens/TRef_Person.h"
#include "personnel/screens/TRef_Person_Bank.h"
#include "personnel/screens/TRef_Person_Cfg.h"
#include "personnel/screens/TRef_Posi.h"
#include "personnel/screens/TRef_Posi_His.h"
#include "settings/screens/TRef_Office.h"
#include "settings/screens/TRef_Sys_Payroll.h"

#include <QHash>

namespace ScreenRegistry {
namespace {

using Factory = std::function<QWidget *(ScreenContext &)>;

template<typename Screen>
Factory make()
{
    return [](ScreenContext &c) -> QWidget * { return new Screen(c.shared); };
}

QWidget *employeeRegister(ScreenContext &c)
{
    auto *screen = new TRef_Person(c.shared);
    QStringList histories;
    for (const char *history : {"TRef_Posi_His", "TRef_Edu_His", "TRef_Train_His", "TRef_Good_His", "TRef_Hobby"})
        if (has(QString::fromLatin1(history)))
            histories << QString::fromLatin1(history);
    if (has(QStringLiteral("LeaveBalanceOfEmployee")))
        histories << QStringLiteral("LeaveBalanceOfEmployee");
    if (c.openScreen)
        screen->setHistoryOpener(c.openScreen, histories);
    screen->setTaxAllowanceOpener([](const Database &db, const QString &perNo, const QString &perName, QWidget *parent) {
        TaxAllowanceScreen(db, perNo, perName, parent).exec();
    });
    screen->setDeductionPlanOpener([](const Database &db, const QString &perNo, const QString &perName, QWidget *parent) {
        TRef_Deduction_Plan(db, perNo, perName, parent).exec();
    });
    Shared &shared = c.shared;
    screen->setCommandLevel([&shared](const QString &command) {
        return MenuAccess::enables(command, shared.gLoginLevel);
    });
    return screen;
}

// The retirement screen offers the leaver's final pay once an employment is ended.
QWidget *retirement(ScreenContext &c)
{
    auto *screen = new TRef_Retire(c.shared);
    screen->setFinalPayOpener(
        [](const Database &db, const QString &perNo, const QString &perName, const QDate &lastDay, QWidget *parent) {
            FinalPayDialog(db, perNo, perName, lastDay, parent).exec();
        });
    return screen;
}

const QHash<QString, Factory> &factories()
{
    static const QHash<QString, Factory> all = {
        {"TRef_Posi", make<TRef_Posi>()},
        {"TRef_Person", employeeRegister},
        {"TRef_Person_Bank", make<TRef_Person_Bank>()},
        {"TRef_Person_Cfg", make<TRef_Person_Cfg>()},
        {"TRef_Posi_His", make<TRef_Posi_His>()},
        {"TRef_Edu_His", make<TRef_Edu_His>()},
        {"TRef_Train_His", make<TRef_Train_His>()},
        {"TRef_Good_His", make<TRef_Good_His>()},
        {"TRef_Hobby", make<TRef_Hobby>()},
        {"Trep_person", make<Trep_person>()},
        {"Trep_posi", make<Trep_posi>()},
        {"Trep_posi_person", make<Trep_posi_person>()},
        {"Trep_edu", make<Trep_edu>()},
        {"Trep_good", make<Trep_good>()},
        {"Trep_hobby", make<Trep_hobby>()},
        {"TRef_Nation", make<TRef_Nation>()},
        {"TRef_Religion", make<TRef_Religion>()},
        {"TRef_Train", make<TRef_Train>()},
        {"TRef_Edu", make<TRef_Edu>()},
        {"TRef_Bank", make<TRef_Bank>()},
        {"TRef_Retire_T", make<TRef_Retire_T>()},
        {"TRef_Retire", retirement},
        {"Tdata_payroll_tools", make<Tdata_payroll_tools>()},
        {"TRef_Office", make<TRef_Office>()},
        {"TRef_Sys_Payroll", make<TRef_Sys_Payroll>()},
        {"Tgen_pay", make<Tgen_pay>()},
        {"Tgen_slip", make<Tgen_slip>()},
        {"TRef_Pay_Easy", make<TRef_Pay_Easy>()},
        {"TRef_Pay_Piece_Easy", make<TRef_Pay_Piece_Easy>()},
        {"Tgen_work_day", make<Tgen_work_day>()},
        {"Tgen_ot", make<Tgen_ot>()},
        {"Trep_working", make<Trep_working>()},
        {"Trep_out", make<Trep_out>()},
        {"Trep_working_person", make<Trep_working_person>()},
        {"Tgen_arrive_easy", make<Tgen_arrive_easy>()},
        {"Tworking", make<Tworking>()},
        {"TRef_Holiday", make<TRef_Holiday>()},
        {"Tprn_cheque", make<Tprn_cheque>()},
        {"IncomeTaxFilingScreen", make<IncomeTaxFilingScreen>()},
        {"TCashDrawer", make<TCashDrawer>()},
        {"Tgen_social", make<Tgen_social>()},
        {"Tgen_sum_ot", make<Tgen_sum_ot>()},
        {"Tgen_bank", make<Tgen_bank>()},
        {"TToBank", make<TToBank>()},
        {"SocialSecurityFilingScreen", make<SocialSecurityFilingScreen>()},
        {"LeaveBalanceScreen", make<LeaveBalanceScreen>()},
        // The leave screen opened from the employee register on the employee it shows.
        {"LeaveBalanceOfEmployee",
         [](ScreenContext &c) -> QWidget * { return new LeaveBalanceScreen(c.shared, c.shared.gCurrentPerNo); }},
        {"AuditLogScreen", make<AuditLogScreen>()},
        {"TRef_Fund", make<TRef_Fund>()},
        {"Trep_fund", make<Trep_fund>()},
        {"Tpassword_payroll", [](ScreenContext &c) -> QWidget * { return new Tpassword_payroll(c.shared, c.applyMenu); }},
    };
    return all;
}

}

bool has(const QString &screenClass)
{
    return factories().contains(screenClass);
}

QWidget *create(const QString &screenClass, ScreenContext &context)
{
    const auto it = factories().constFind(screenClass);
    return it == factories().constEnd() ? nullptr : (*it)(context);
}

}
