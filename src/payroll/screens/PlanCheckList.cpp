#include "payroll/screens/PlanCheckList.h"

#include "common/MoneyFormat.h"
#include "common/Prompt.h"
#include "data/DbError.h"
#include "ui/GridView.h"
#include "ui/RowTableModel.h"
#include "ui/ScreenButtons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using Carried = DeductionPlanService::Carried;

const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

RowTableModel<Carried>::Columns columns()
{
    return {
        {QStringLiteral("รหัส"), [](const Carried &c) { return c.perNo; }},
        {QStringLiteral("ชื่อพนักงาน"), [](const Carried &c) { return c.perName; }},
        {QStringLiteral("แผนการหัก"), [](const Carried &c) { return PlanCheckList::planText(c.plan); }},
        {QStringLiteral("ต้องหักงวดนี้"), [](const Carried &c) { return MoneyFormat::money(c.due()); }, kRight},
        {QStringLiteral("หักได้"), [](const Carried &c) { return MoneyFormat::money(c.taken); }, kRight},
        {QStringLiteral("ยกไปงวดต่อไป"), [](const Carried &c) { return MoneyFormat::money(c.carried); }, kRight},
    };
}

}

QString PlanCheckList::planText(const DeductionPlan &plan)
{
    const QString name = PlanKinds::name(plan.kind);
    return plan.reference.isEmpty() ? name : name + QLatin1Char(' ') + plan.reference;
}

PlanCheckList::PlanCheckList(const Database &db, int workId, const QString &periodCaption, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ตรวจสอบการหักตามแผน"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(periodCaption, this));
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("check_summary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    m_model = new RowTableModel<Carried>(columns(), this);
    m_grid = GridView::readOnly(QStringLiteral("plan_check_list"), m_model, this);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setSectionResizeMode(PlanColumn, QHeaderView::Stretch);
    m_grid->setMinimumSize(820, 240);
    layout->addWidget(m_grid, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    auto *close = ScreenButtons::button(QStringLiteral("เลิก"), "close", this, QStringLiteral("ปิดหน้าจอ"), 100);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    try {
        m_model->setRows(DeductionPlanService(db).carried(workId));
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
    m_summary->setText(rows().isEmpty()
                           ? QStringLiteral("ทุกแผนการหักของงวดนี้หักได้ครบตามที่ต้องหัก")
                           : QStringLiteral("แผนการหักที่หักได้ไม่ครบในงวดนี้ %1 รายการ ยอดที่หักไม่ได้ยกไปหักในงวดต่อไป "
                                            "(อายัดเงินเดือนต้องเหลือไม่น้อยกว่าจำนวนที่กฎหมายยกเว้น เงินกู้และค่าเสียหาย"
                                            "หักได้ไม่เกินร้อยละ 10 และรวมกันไม่เกินหนึ่งในห้าของค่าจ้าง)")
                                 .arg(rows().size()));
}

PlanCheckList::~PlanCheckList() = default;

const QList<DeductionPlanService::Carried> &PlanCheckList::rows() const
{
    return m_model->rows();
}
