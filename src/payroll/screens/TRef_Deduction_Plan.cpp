#include "payroll/screens/TRef_Deduction_Plan.h"

#include "common/MoneyFormat.h"
#include "common/PlainAmount.h"
#include "common/Prompt.h"
#include "common/TypedDate.h"
#include "data/DbError.h"
#include "gui/RecordErrors.h"
#include "ui/GridView.h"
#include "ui/RowTableModel.h"
#include "ui/ScreenButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QString dateText(const QDate &day)
{
    return day.isValid() ? TypedDate::text(day) : QStringLiteral("-");
}

QDateEdit *dateBox(const char *name, QWidget *parent)
{
    auto *box = new QDateEdit(QDate::currentDate(), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return box;
}

const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

using Balance = DeductionPlanService::Balance;

RowTableModel<Balance>::Columns columns()
{
    return {
        {QStringLiteral("ประเภท"), [](const Balance &b) { return PlanKinds::name(b.plan.kind); }},
        {QStringLiteral("เลขที่อ้างอิง"), [](const Balance &b) { return b.plan.reference; }},
        {QStringLiteral("หักต่องวด"), [](const Balance &b) { return DeductionPlanService::amountText(b.plan); }, kRight},
        {QStringLiteral("ยอดทั้งหมด"),
         [](const Balance &b) { return b.plan.total ? MoneyFormat::money(*b.plan.total) : QStringLiteral("-"); }, kRight},
        {QStringLiteral("ตั้งแต่"), [](const Balance &b) { return dateText(b.plan.from); }},
        {QStringLiteral("ถึง"),
         [](const Balance &b) { return b.ended() ? QStringLiteral("ครบแล้ว") : dateText(b.plan.to); }},
        {QStringLiteral("วันที่ยินยอม"), [](const Balance &b) { return dateText(b.plan.consent); }},
        {QStringLiteral("หักแล้ว"), [](const Balance &b) { return MoneyFormat::money(b.deducted); }, kRight},
        {QStringLiteral("คงเหลือ"), [](const Balance &b) { return MoneyFormat::money(b.balance()); }, kRight},
    };
}

}

TRef_Deduction_Plan::TRef_Deduction_Plan(const Database &db, QString perNo, const QString &perName, QWidget *parent)
    : QDialog(parent), m_db(db), m_perNo(std::move(perNo)), m_service(db)
{
    setWindowTitle(QStringLiteral("แผนการหักเงิน (เบิกล่วงหน้า เงินกู้ กยศ. อายัดเงินเดือน)"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("รหัส %1 ชื่อ %2").arg(m_perNo, perName), this));

    m_model = new RowTableModel<Balance>(columns(), this);
    m_table = GridView::readOnly(QStringLiteral("plans"), m_model, this);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(KindColumn, QHeaderView::Stretch);
    m_table->setMinimumSize(900, 200);
    layout->addWidget(m_table);

    auto *rowButtons = new QHBoxLayout;
    auto *end = ScreenButtons::button(QStringLiteral("สิ้นสุดแผนที่เลือก"), "end_plan", this);
    auto *remove = ScreenButtons::button(QStringLiteral("ลบแผนที่เลือก"), "remove_plan", this);
    m_edit = ScreenButtons::button(QStringLiteral("แก้ไขแผนที่เลือก"), "edit_plan", this,
                                   QStringLiteral("แก้ไขจำนวนที่หัก วันที่สิ้นสุด วันที่ยินยอม หรือเลขที่อ้างอิง"));
    rowButtons->addWidget(m_edit);
    rowButtons->addWidget(end);
    rowButtons->addWidget(remove);
    rowButtons->addStretch();
    layout->addLayout(rowButtons);
    layout->addWidget(buildForm());

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    auto *close = ScreenButtons::button(QStringLiteral("เลิก"), "close", this, QStringLiteral("ปิดหน้าจอ"), 100);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(m_add, &QPushButton::clicked, this, [this] { m_editedPlan ? saveEdited() : addPlan(); });
    connect(m_edit, &QPushButton::clicked, this, &TRef_Deduction_Plan::editSelected);
    connect(m_cancelEdit, &QPushButton::clicked, this, &TRef_Deduction_Plan::leaveEdit);
    connect(end, &QPushButton::clicked, this, &TRef_Deduction_Plan::endSelected);
    connect(remove, &QPushButton::clicked, this, &TRef_Deduction_Plan::removeSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    load();
}

TRef_Deduction_Plan::~TRef_Deduction_Plan() = default;

QWidget *TRef_Deduction_Plan::buildForm()
{
    auto *group = new QGroupBox(QStringLiteral("เพิ่มแผนการหัก"), this);
    m_form = group;
    auto *columns = new QHBoxLayout(group);
    auto *left = new QFormLayout;
    auto *right = new QFormLayout;
    columns->addLayout(left);
    columns->addSpacing(24);
    columns->addLayout(right);

    m_kind = new QComboBox(group);
    m_kind->setObjectName(QStringLiteral("plan_kind"));
    for (PlanKind kind : PlanKinds::all())
        m_kind->addItem(PlanKinds::name(kind), PlanKinds::code(kind));
    m_reference = new QLineEdit(group);
    m_reference->setObjectName(QStringLiteral("plan_ref"));
    m_reference->setMaxLength(40);
    m_reference->setPlaceholderText(QStringLiteral("เลขที่หนังสือแจ้ง / คำสั่งศาล / สัญญา"));
    m_amount = new QLineEdit(group);
    m_amount->setObjectName(QStringLiteral("plan_amount"));
    m_amount->setPlaceholderText(QStringLiteral("เช่น 1500 หรือ 30%"));
    m_total = new QLineEdit(group);
    m_total->setObjectName(QStringLiteral("plan_total"));
    m_total->setPlaceholderText(QStringLiteral("เว้นว่างเมื่อไม่กำหนดยอด"));
    left->addRow(QStringLiteral("ประเภท"), m_kind);
    left->addRow(QStringLiteral("เลขที่อ้างอิง"), m_reference);
    left->addRow(QStringLiteral("หักต่องวด (บาท หรือ %)"), m_amount);
    left->addRow(QStringLiteral("ยอดที่ต้องหักทั้งหมด"), m_total);

    m_from = dateBox("plan_from", group);
    m_toGiven = new QCheckBox(QStringLiteral("ถึงวันที่"), group);
    m_toGiven->setObjectName(QStringLiteral("plan_to_given"));
    m_to = dateBox("plan_to", group);
    m_to->setEnabled(false);
    m_consentGiven = new QCheckBox(QStringLiteral("ลูกจ้างยินยอมเป็นหนังสือเมื่อ"), group);
    m_consentGiven->setObjectName(QStringLiteral("consent_given"));
    m_consent = dateBox("consent_date", group);
    m_consent->setEnabled(false);
    connect(m_toGiven, &QCheckBox::toggled, m_to, &QWidget::setEnabled);
    connect(m_consentGiven, &QCheckBox::toggled, m_consent, &QWidget::setEnabled);
    right->addRow(QStringLiteral("เริ่มหักตั้งแต่วันที่"), m_from);
    right->addRow(m_toGiven, m_to);
    right->addRow(m_consentGiven, m_consent);
    m_add = ScreenButtons::button(QStringLiteral("เพิ่มแผน"), "add_plan", group, QStringLiteral("บันทึกแผนนี้"), 120);
    m_cancelEdit = ScreenButtons::button(QStringLiteral("ยกเลิกการแก้ไข"), "cancel_edit", group, {}, 120);
    m_cancelEdit->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_cancelEdit);
    buttons->addStretch();
    right->addRow(QString(), buttons);
    return group;
}

void TRef_Deduction_Plan::load()
{
    QList<Balance> rows;
    try {
        rows = m_service.balances(m_perNo);
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
    m_model->setRows(std::move(rows));
}

const QList<DeductionPlanService::Balance> &TRef_Deduction_Plan::rows() const
{
    return m_model->rows();
}

const DeductionPlanService::Balance *TRef_Deduction_Plan::selected() const
{
    const int row = m_table->currentIndex().row();
    if (row < 0 || row >= rows().size()) {
        Prompt::current().warning(QStringLiteral("กรุณาเลือกแผนการหักในตารางก่อน"));
        return nullptr;
    }
    return &rows()[row];
}

bool TRef_Deduction_Plan::addPlan()
{
    const std::optional<DeductionPlan> plan = planOfForm();
    if (!plan)
        return false;
    if (!RecordErrors::runTellingRefusal([&] { m_service.add(*plan); }))
        return false;
    for (QLineEdit *box : {m_reference, m_amount, m_total})
        box->clear();
    load();
    m_table->selectRow(int(rows().size()) - 1);
    return true;
}

std::optional<DeductionPlan> TRef_Deduction_Plan::planOfForm()
{
    DeductionPlan plan;
    plan.perNo = m_perNo;
    plan.kind = PlanKinds::fromCode(m_kind->currentData().toString()).value_or(PlanKind::Other);
    plan.reference = m_reference->text();
    QString amount = m_amount->text().trimmed();
    const bool isShare = amount.endsWith(QLatin1Char('%'));
    if (isShare)
        amount.chop(1);
    const auto figure = PlainAmount::typed(amount);
    if (!figure || amount.isEmpty()) {
        Prompt::current().warning(QStringLiteral("จำนวนที่หักต่องวดต้องเป็นตัวเลข (เช่น 1500) หรือสัดส่วน (เช่น 30%)"));
        m_amount->setFocus();
        return std::nullopt;
    }
    (isShare ? plan.share : plan.amount) = *figure;
    if (!m_total->text().trimmed().isEmpty()) {
        const auto total = PlainAmount::typed(m_total->text());
        if (!total) {
            Prompt::current().warning(QStringLiteral("ยอดที่ต้องหักทั้งหมดต้องเป็นตัวเลข หรือเว้นว่าง"));
            m_total->setFocus();
            return std::nullopt;
        }
        plan.total = *total;
    }
    plan.from = m_from->date();
    if (m_toGiven->isChecked())
        plan.to = m_to->date();
    if (m_consentGiven->isChecked())
        plan.consent = m_consent->date();
    return plan;
}

void TRef_Deduction_Plan::editSelected()
{
    const DeductionPlanService::Balance *b = selected();
    if (!b)
        return;
    const DeductionPlan &p = b->plan;
    m_editedPlan = p.planId;
    m_kind->setCurrentIndex(m_kind->findData(PlanKinds::code(p.kind)));
    m_reference->setText(p.reference);
    m_amount->setText(DeductionPlanService::amountText(p).remove(QLatin1Char(',')));
    m_total->setText(p.total ? MoneyFormat::plainDecimal(*p.total) : QString());
    m_from->setDate(p.from);
    m_toGiven->setChecked(p.to.isValid());
    if (p.to.isValid())
        m_to->setDate(p.to);
    m_consentGiven->setChecked(p.consent.isValid());
    if (p.consent.isValid())
        m_consent->setDate(p.consent);
    // The kind, the first day and the total make the plan what it is: a
    // different one is a new plan.
    for (QWidget *w : std::initializer_list<QWidget *>{m_kind, m_total, m_from})
        w->setEnabled(false);
    m_form->setTitle(QStringLiteral("แก้ไขแผนการหัก %1").arg(PlanKinds::name(p.kind)));
    m_add->setText(QStringLiteral("บันทึกการแก้ไข"));
    m_cancelEdit->show();
    m_amount->setFocus();
}

bool TRef_Deduction_Plan::saveEdited()
{
    std::optional<DeductionPlan> plan = planOfForm();
    if (!plan || !m_editedPlan)
        return false;
    plan->planId = *m_editedPlan;
    if (!RecordErrors::runTellingRefusal([&] { m_service.change(*plan); }))
        return false;
    const int planId = *m_editedPlan;
    leaveEdit();
    load();
    for (int i = 0; i < rows().size(); ++i)
        if (rows()[i].plan.planId == planId)
            m_table->selectRow(i);
    Prompt::current().information(QStringLiteral("บันทึกการแก้ไขแล้ว มีผลกับงวดที่สร้างต่อจากนี้ และรายการของงวดที่ยังไม่ปิด"
                                                 "เมื่อคำนวณใหม่ (บันทึกในตารางจ่ายเงิน สร้างใหม่ โอนเวลาทำงาน "
                                                 "หรือคำนวณภาษี) งวดที่สร้างแล้วคงยอดเดิมจนกว่าจะคำนวณใหม่"));
    return true;
}

void TRef_Deduction_Plan::leaveEdit()
{
    m_editedPlan.reset();
    for (QWidget *w : std::initializer_list<QWidget *>{m_kind, m_total, m_from})
        w->setEnabled(true);
    for (QLineEdit *box : {m_reference, m_amount, m_total})
        box->clear();
    m_toGiven->setChecked(false);
    m_consentGiven->setChecked(false);
    m_form->setTitle(QStringLiteral("เพิ่มแผนการหัก"));
    m_add->setText(QStringLiteral("เพิ่มแผน"));
    m_cancelEdit->hide();
}

void TRef_Deduction_Plan::endSelected()
{
    const DeductionPlanService::Balance *b = selected();
    if (!b)
        return;
    const QDate last = m_toGiven->isChecked() ? m_to->date() : QDate::currentDate();
    if (!Prompt::current().askYesNo(QStringLiteral("ต้องการสิ้นสุดแผน %1 ในงวดที่มีวันที่ %2 ?")
                                        .arg(PlanKinds::name(b->plan.kind), TypedDate::text(last))))
        return;
    try {
        m_service.end(b->plan.planId, last);
    } catch (const InputError &e) {
        Prompt::current().warning(e.message());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
    load();
}

void TRef_Deduction_Plan::removeSelected()
{
    const DeductionPlanService::Balance *b = selected();
    if (!b || !Prompt::current().askYesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ?")))
        return;
    try {
        m_service.remove(b->plan.planId);
    } catch (const InputError &e) {
        Prompt::current().warning(e.message());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
    load();
}
