#include "payroll/screens/PayPlanLinesRow.h"

#include "common/MoneyFormat.h"
#include "common/Prompt.h"
#include "ui/ReportPreview.h"
#include "data/DbError.h"
#include "payroll/DeductionPlanService.h"
#include "payroll/DeductionRemittanceReport.h"
#include "payroll/PayTableService.h"
#include "payroll/screens/PlanCheckList.h"
#include "payroll/screens/TRef_Deduction_Plan.h"
#include "ui/ScreenButtons.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

PayPlanLinesRow::PayPlanLinesRow(Hooks hooks, QWidget *parent) : QWidget(parent), m_hooks(std::move(hooks))
{
    m_preview = [this](const PageModel &pages) { ReportPreview(pages, this).exec(); };
    m_showCheckList = [](PlanCheckList &list) { list.exec(); };
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_lines = new QLabel(this);
    m_lines->setObjectName(QStringLiteral("plan_lines"));
    // One line whatever the number of plans, cut with "…" to the room it
    // has (the pay table fills a maximised window); every line in its tip.
    m_lines->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_lines->installEventFilter(this);
    m_plans = ScreenButtons::button(QStringLiteral("แผนการหักเงิน"), "deduction_plans", this,
                                    QStringLiteral("เบิกล่วงหน้า เงินกู้ กยศ. อายัดเงินเดือน ของพนักงานคนนี้"));
    m_studentLoans = ScreenButtons::button(QStringLiteral("รายการนำส่ง กยศ."), "remit_student_loans", this);
    m_garnishments = ScreenButtons::button(QStringLiteral("รายการนำส่งเงินอายัด"), "remit_garnishments", this);
    m_checkList = ScreenButtons::button(QStringLiteral("ตรวจสอบการหัก"), "plan_check", this,
                                        QStringLiteral("แผนการหักที่หักได้ไม่ครบในงวดนี้ และยอดที่ยกไปงวดต่อไป"));
    row->addWidget(m_lines, 1);
    for (QPushButton *b : {m_plans, m_studentLoans, m_garnishments, m_checkList})
        row->addWidget(b);
    connect(m_plans, &QPushButton::clicked, this, &PayPlanLinesRow::plansClicked);
    connect(m_studentLoans, &QPushButton::clicked, this, [this] { remittanceClicked(PlanKind::StudentLoan); });
    connect(m_garnishments, &QPushButton::clicked, this, [this] { remittanceClicked(PlanKind::Garnishment); });
    connect(m_checkList, &QPushButton::clicked, this, &PayPlanLinesRow::checkListClicked);
}

void PayPlanLinesRow::showCurrent()
{
    const PayRecord *r = m_hooks.current();
    const Database *db = m_hooks.db();
    if (!r || !db) {
        m_fullText.clear();
        m_lines->clear();
        m_lines->setToolTip({});
        return;
    }
    QStringList parts;
    try {
        for (const auto &l : DeductionPlanService(*db).recordLines(r->workId).value(r->processId))
            parts << QStringLiteral("%1 %2").arg(l.caption(), MoneyFormat::money(l.amount));
    } catch (const DbError &e) {
        parts << e.message();
    }
    const QString sum = QStringLiteral("(รวม %1)").arg(MoneyFormat::money(r->minPlan));
    m_fullText = parts.isEmpty() ? QStringLiteral("หักตามแผน : ไม่มี")
                                 : QStringLiteral("หักตามแผน : ") + parts.join(QStringLiteral("   ")) +
                                       QStringLiteral("   ") + sum;
    m_lines->setToolTip(parts.isEmpty() ? QString() : parts.join(QLatin1Char('\n')) + QLatin1Char('\n') + sum);
    fitLines();
}

void PayPlanLinesRow::fitLines()
{
    m_lines->setText(m_lines->fontMetrics().elidedText(m_fullText, Qt::ElideRight, std::max(0, m_lines->width())));
}

bool PayPlanLinesRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lines && event->type() == QEvent::Resize)
        fitLines();
    return QWidget::eventFilter(watched, event);
}

void PayPlanLinesRow::setBrowsing(bool browsing)
{
    const bool hasRecord = browsing && m_hooks.current();
    for (QPushButton *b : {m_plans, m_studentLoans, m_garnishments, m_checkList})
        b->setEnabled(hasRecord);
}

void PayPlanLinesRow::plansClicked()
{
    const PayRecord *r = m_hooks.current();
    const Database *db = m_hooks.db();
    if (!r || !db)
        return;
    TRef_Deduction_Plan(*db, r->perNo, r->perName, this).exec();
    emit plansClosed();
}

void PayPlanLinesRow::remittanceClicked(PlanKind kind)
{
    const PayRecord *r = m_hooks.current();
    const Database *db = m_hooks.db();
    if (!r || !db)
        return;
    try {
        const auto rows = DeductionPlanService(*db).remittance(r->workId, kind);
        if (rows.isEmpty()) {
            Prompt::current().information(QStringLiteral("งวดนี้ไม่มีรายการ%1").arg(PlanKinds::name(kind)));
            return;
        }
        m_preview(DeductionRemittanceReport::layout(PayTableService(*db).companyName(), m_hooks.periodCaption(),
                                                    kind, rows));
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

void PayPlanLinesRow::checkListClicked()
{
    const PayRecord *r = m_hooks.current();
    const Database *db = m_hooks.db();
    if (!r || !db)
        return;
    PlanCheckList list(*db, r->workId, m_hooks.periodCaption(), this);
    m_showCheckList(list);
}
