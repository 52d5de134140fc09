#include "app/ApplicationSetUp.h"

#include "payroll/PayrollDeletionHooks.h"
#include "ui/ThaiFonts.h"
#include "ui/ThaiQtTexts.h"

#include <QCoreApplication>

namespace ApplicationSetUp {

void apply()
{
    QCoreApplication::setApplicationName(QStringLiteral("QuorviSTAFF"));
    ThaiFonts::install();
    ThaiQtTexts::install();
    installServiceHooks();
}

void installServiceHooks()
{
    PayrollDeletionHooks::install();
}

}
