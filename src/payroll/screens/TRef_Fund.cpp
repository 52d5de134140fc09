#include "payroll/screens/TRef_Fund.h"

#include "common/MoneyFormat.h"
#include "common/PlainAmount.h"
#include "common/Prompt.h"
#include "common/TypedDate.h"
#include "data/DbError.h"
#include "ui/GridView.h"
#include "ui/ScreenButtons.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

namespace {

QTableView *grid(QAbstractItemModel *model, const char *name, QWidget *parent)
{
    QTableView *t = GridView::readOnly(QString::fromLatin1(name), model, parent);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

QDateEdit *dateBox(const char *name, QWidget *parent)
{
    auto *d = new QDateEdit(QDate::currentDate(), parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QLineEdit *amountBox(const char *name, QWidget *parent, int width = 80)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedWidth(width);
    b->setAlignment(Qt::AlignRight);
    return b;
}

QString dateText(const QDate &d)
{
    return d.isValid() ? TypedDate::text(d) : QStringLiteral("-");
}

RowTableModel<WelfareFundRates::Rate>::Columns rateColumns()
{
    using Rate = WelfareFundRates::Rate;
    return {{QStringLiteral("ตั้งแต่วันที่"), [](const Rate &r) { return TypedDate::text(r.from); }},
            {QStringLiteral("ลูกจ้าง (ร้อยละ)"), [](const Rate &r) { return MoneyFormat::plainDecimal(r.employeeRate); }},
            {QStringLiteral("นายจ้าง (ร้อยละ)"), [](const Rate &r) { return MoneyFormat::plainDecimal(r.employerRate); }},
            {QStringLiteral("เพดานค่าจ้าง"), [](const Rate &r) {
                 return r.ceiling > 0 ? MoneyFormat::money(r.ceiling) : QStringLiteral("ไม่มีเพดาน");
             }}};
}

RowTableModel<FundSettingsService::Member>::Columns memberColumns()
{
    using Member = FundSettingsService::Member;
    return {{QStringLiteral("รหัสพนักงาน"), [](const Member &m) { return m.perNo; }},
            {QStringLiteral("ชื่อพนักงาน"), [](const Member &m) { return m.perName; }},
            {QStringLiteral("เป็นสมาชิกตั้งแต่"), [](const Member &m) { return dateText(m.joinedFrom); }},
            {QStringLiteral("ออกเมื่อ"), [](const Member &m) { return dateText(m.leftAt); }},
            {QStringLiteral("เงินสะสม (ร้อยละ)"), [](const Member &m) { return MoneyFormat::plainDecimal(m.employeeRate); }},
            {QStringLiteral("เงินสมทบ (ร้อยละ)"), [](const Member &m) { return MoneyFormat::plainDecimal(m.employerRate); }}};
}

}

TRef_Fund::TRef_Fund(Shared &shared, QWidget *parent)
    : ChildScreen(shared.gDataPath, QStringLiteral("d_fund"), parent)
{
    setWindowTitle(QStringLiteral(" กองทุนสงเคราะห์ลูกจ้าง - กองทุนสำรองเลี้ยงชีพ"));
    if (hasDatabase())
        m_service = std::make_unique<FundSettingsService>(db());
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    QPushButton *close = ScreenButtons::button(QStringLiteral("เลิก"), "close", this, QStringLiteral("เลิกการทำงาน"), 84);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bar->addWidget(close);
    bar->addStretch();
    layout->addLayout(bar);
    auto *top = new QHBoxLayout;
    top->addWidget(buildChoices(), 1);
    top->addWidget(buildRates(), 1);
    layout->addLayout(top);
    layout->addWidget(buildMembers(), 1);
    move(2, 2);
    resize(sizeHint());
    load();
}

TRef_Fund::~TRef_Fund() = default;

QSize TRef_Fund::sizeHint() const
{
    return QSize(900, 600);
}

void TRef_Fund::firstActivation()
{
    m_hasProvident->setFocus();
}

void TRef_Fund::reactivated()
{
    load();
}

QWidget *TRef_Fund::buildChoices()
{
    auto *box = new QGroupBox(QStringLiteral("กองทุนสงเคราะห์ลูกจ้าง"), this);
    auto *l = new QVBoxLayout(box);
    m_hasProvident = new QCheckBox(QStringLiteral("สถานประกอบการมีกองทุนสำรองเลี้ยงชีพ"), box);
    m_hasProvident->setObjectName(QStringLiteral("has_provident"));
    m_voluntary = new QCheckBox(QStringLiteral("สมัครเข้ากองทุนสงเคราะห์ลูกจ้างเอง (กฎหมายไม่บังคับ)"), box);
    m_voluntary->setObjectName(QStringLiteral("welfare_voluntary"));
    m_coverage = new QLabel(box);
    m_coverage->setObjectName(QStringLiteral("coverage"));
    m_coverage->setWordWrap(true);
    QPushButton *save = ScreenButtons::button(QStringLiteral("บันทึก"), "save_choices", box,
                                              QStringLiteral("บันทึกการเลือก ใช้กับงวดที่สร้างต่อจากนี้"), 84);
    connect(save, &QPushButton::clicked, this, &TRef_Fund::saveChoicesClicked);
    for (QCheckBox *c : {m_hasProvident, m_voluntary})
        connect(c, &QCheckBox::toggled, this, &TRef_Fund::showCoverage);
    l->addWidget(m_hasProvident);
    l->addWidget(m_voluntary);
    l->addWidget(m_coverage);
    l->addStretch();
    l->addWidget(save, 0, Qt::AlignLeft);
    return box;
}

QWidget *TRef_Fund::buildRates()
{
    auto *box = new QGroupBox(QStringLiteral("อัตราเงินสะสมและเงินสมทบ กองทุนสงเคราะห์ลูกจ้าง"), this);
    auto *l = new QVBoxLayout(box);
    m_rateRows = new RowTableModel<WelfareFundRates::Rate>(rateColumns(), this);
    m_rates = grid(m_rateRows, "rates", box);
    m_rates->setColumnWidth(0, 100);
    m_rates->setColumnWidth(1, 100);
    m_rates->setColumnWidth(2, 100);
    l->addWidget(m_rates, 1);
    auto *row = new QHBoxLayout;
    m_rateFrom = dateBox("rate_from", box);
    m_rateEmployee = amountBox("rate_employee", box, 60);
    m_rateEmployer = amountBox("rate_employer", box, 60);
    m_rateCeiling = amountBox("rate_ceiling", box);
    m_rateCeiling->setText(QStringLiteral("0"));
    m_rateEmployee->setPlaceholderText(QStringLiteral("ลูกจ้าง"));
    m_rateEmployer->setPlaceholderText(QStringLiteral("นายจ้าง"));
    m_rateCeiling->setToolTip(QStringLiteral("เพดานค่าจ้าง (0 คือไม่มีเพดาน)"));
    row->addWidget(m_rateFrom);
    row->addWidget(m_rateEmployee);
    row->addWidget(m_rateEmployer);
    row->addWidget(m_rateCeiling);
    QPushButton *save = ScreenButtons::button(QStringLiteral("บันทึกอัตรา"), "save_rate", box,
                                              QStringLiteral("เพิ่มอัตราตั้งแต่วันที่ หรือแทนอัตราเดิมของวันเดียวกัน "
                                                             "(เพดาน 0 คือไม่มีเพดาน)"),
                                              100);
    connect(save, &QPushButton::clicked, this, &TRef_Fund::saveRateClicked);
    row->addWidget(save);
    row->addStretch();
    l->addLayout(row);
    return box;
}

QWidget *TRef_Fund::buildMembers()
{
    auto *box = new QGroupBox(QStringLiteral("สมาชิกกองทุนสำรองเลี้ยงชีพ"), this);
    auto *l = new QVBoxLayout(box);
    m_memberRows = new RowTableModel<FundSettingsService::Member>(memberColumns(), this);
    m_memberGrid = grid(m_memberRows, "members", box);
    m_memberGrid->setColumnWidth(0, 100);
    m_memberGrid->setColumnWidth(1, 240);
    for (int c = 2; c < 5; ++c)
        m_memberGrid->setColumnWidth(c, 120);
    connect(m_memberGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_membersQuiet)
            memberChosen();
    });
    l->addWidget(m_memberGrid, 1);

    auto *form = new QGridLayout;
    m_perNo = new QLineEdit(box);
    m_perNo->setObjectName(QStringLiteral("per_no"));
    m_perNo->setMaxLength(10);
    m_perNo->setFixedWidth(100);
    m_joined = dateBox("joined_from", box);
    m_hasLeft = new QCheckBox(QStringLiteral("ออกจากกองทุนเมื่อ"), box);
    m_hasLeft->setObjectName(QStringLiteral("has_left"));
    m_left = dateBox("left_at", box);
    m_left->setEnabled(false);
    connect(m_hasLeft, &QCheckBox::toggled, m_left, &QWidget::setEnabled);
    m_employeeRate = amountBox("employee_rate", box, 60);
    m_employerRate = amountBox("employer_rate", box, 60);
    form->addWidget(new QLabel(QStringLiteral("รหัสพนักงาน"), box), 0, 0);
    form->addWidget(m_perNo, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("เป็นสมาชิกตั้งแต่"), box), 0, 2);
    form->addWidget(m_joined, 0, 3);
    form->addWidget(m_hasLeft, 0, 4);
    form->addWidget(m_left, 0, 5);
    form->addWidget(new QLabel(QStringLiteral("เงินสะสมลูกจ้าง (ร้อยละ 2-15)"), box), 1, 0, 1, 2);
    form->addWidget(m_employeeRate, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("เงินสมทบนายจ้าง (ร้อยละ)"), box), 1, 3, 1, 2);
    form->addWidget(m_employerRate, 1, 5);
    form->setColumnStretch(6, 1);
    l->addLayout(form);

    auto *buttons = new QHBoxLayout;
    QPushButton *add = ScreenButtons::button(QStringLiteral("เพิ่มสมาชิก"), "add_member", box, {}, 100);
    QPushButton *change = ScreenButtons::button(QStringLiteral("แก้ไขรายการที่เลือก"), "change_member", box, {}, 140);
    QPushButton *remove = ScreenButtons::button(QStringLiteral("ลบรายการที่เลือก"), "delete_member", box, {}, 130);
    connect(add, &QPushButton::clicked, this, &TRef_Fund::addMemberClicked);
    connect(change, &QPushButton::clicked, this, &TRef_Fund::changeMemberClicked);
    connect(remove, &QPushButton::clicked, this, &TRef_Fund::deleteMemberClicked);
    for (QPushButton *b : {add, change, remove})
        buttons->addWidget(b);
    buttons->addStretch();
    l->addLayout(buttons);
    return box;
}

void TRef_Fund::load()
{
    if (!m_service)
        return;
    try {
        const FundSettingsService::Choices c = m_service->choices();
        const QSignalBlocker a(m_hasProvident), b(m_voluntary);
        m_hasProvident->setChecked(c.hasProvident);
        m_voluntary->setChecked(c.welfareVoluntary);
        showCoverage();
        loadRates();
        loadMembers();
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

void TRef_Fund::showCoverage()
{
    if (!m_service)
        return;
    try {
        const int employees = m_service->coverage().employees;
        const auto coverage = FundSettingsService::coverageOf({m_hasProvident->isChecked(), m_voluntary->isChecked()},
                                                              employees);
        m_coverage->setText(FundSettingsService::reasonText(coverage));
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

void TRef_Fund::loadRates()
{
    m_rateRows->setRows(m_service->welfareRates());
}

void TRef_Fund::loadMembers()
{
    m_members = m_service->members();
    const QScopedValueRollback quiet(m_membersQuiet, true);
    m_memberRows->setRows(m_members);
}

void TRef_Fund::saveChoicesClicked()
{
    if (!m_service)
        return;
    try {
        m_service->saveChoices({m_hasProvident->isChecked(), m_voluntary->isChecked()});
        showCoverage();
        Prompt::current().information(QStringLiteral("บันทึกแล้ว ใช้กับตารางเงินเดือนที่สร้างต่อจากนี้"));
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

void TRef_Fund::saveRateClicked()
{
    if (!m_service)
        return;
    const auto employee = PlainAmount::typed(m_rateEmployee->text());
    const auto employer = PlainAmount::typed(m_rateEmployer->text());
    const auto ceiling = PlainAmount::typed(m_rateCeiling->text().isEmpty() ? QStringLiteral("0") : m_rateCeiling->text());
    if (!employee || !employer || !ceiling) {
        Prompt::current().warning(QStringLiteral("กรุณาใส่อัตราและเพดานค่าจ้างเป็นตัวเลข"));
        return;
    }
    try {
        m_service->setWelfareRate({m_rateFrom->date(), *employee, *employer, *ceiling});
        loadRates();
    } catch (const InputError &e) {
        Prompt::current().warning(e.message());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

int TRef_Fund::chosenMemberId() const
{
    const int row = m_memberGrid->currentIndex().row();
    return row >= 0 && row < m_members.size() && m_memberGrid->selectionModel()->hasSelection()
               ? m_members[row].memberId
               : 0;
}

void TRef_Fund::memberChosen()
{
    const int row = m_memberGrid->currentIndex().row();
    if (row < 0 || row >= m_members.size())
        return;
    const FundSettingsService::Member &m = m_members[row];
    m_perNo->setText(m.perNo);
    m_joined->setDate(m.joinedFrom);
    m_hasLeft->setChecked(m.leftAt.isValid());
    m_left->setDate(m.leftAt.isValid() ? m.leftAt : QDate::currentDate());
    m_employeeRate->setText(MoneyFormat::plainDecimal(m.employeeRate));
    m_employerRate->setText(MoneyFormat::plainDecimal(m.employerRate));
}

std::optional<FundSettingsService::Member> TRef_Fund::typedMember(int memberId)
{
    const auto employee = PlainAmount::typed(m_employeeRate->text());
    const auto employer = PlainAmount::typed(m_employerRate->text());
    if (!employee || !employer) {
        Prompt::current().warning(QStringLiteral("กรุณาใส่อัตราเงินสะสมและเงินสมทบเป็นตัวเลข"));
        return std::nullopt;
    }
    FundSettingsService::Member m;
    m.memberId = memberId;
    m.perNo = m_perNo->text().trimmed();
    m.joinedFrom = m_joined->date();
    if (m_hasLeft->isChecked())
        m.leftAt = m_left->date();
    m.employeeRate = *employee;
    m.employerRate = *employer;
    return m;
}

void TRef_Fund::addMemberClicked()
{
    if (!m_service)
        return;
    const auto member = typedMember(0);
    if (!member)
        return;
    try {
        m_service->saveMember(*member);
        loadMembers();
    } catch (const InputError &e) {
        Prompt::current().warning(e.message());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

void TRef_Fund::changeMemberClicked()
{
    const int id = chosenMemberId();
    if (!m_service || id <= 0) {
        Prompt::current().information(QStringLiteral("กรุณาเลือกรายการที่ต้องการแก้ไขก่อน"));
        return;
    }
    const auto member = typedMember(id);
    if (!member)
        return;
    try {
        m_service->saveMember(*member);
        loadMembers();
    } catch (const InputError &e) {
        Prompt::current().warning(e.message());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

void TRef_Fund::deleteMemberClicked()
{
    const int id = chosenMemberId();
    if (!m_service || id <= 0) {
        Prompt::current().information(QStringLiteral("กรุณาเลือกรายการที่ต้องการลบก่อน"));
        return;
    }
    if (!Prompt::current().askYesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ?")))
        return;
    try {
        m_service->deleteMember(id);
        loadMembers();
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}
