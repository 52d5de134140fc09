#include "attendance/screens/LeavePolicyDialog.h"

#include "attendance/LeavePolicyService.h"
#include "common/LeaveKinds.h"
#include "common/MoneyFormat.h"
#include "common/Prompt.h"
#include "data/DbError.h"
#include "ui/GridView.h"
#include "ui/ScreenButtons.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kAsCertified = QStringLiteral("ตามแพทย์รับรอง");

}

RowTableModel<LeavePolicyDialog::PolicyLine>::Columns LeavePolicyDialog::columns()
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    return {{QStringLiteral("ประเภทการลา"),
             [](const PolicyLine &p) {
                 const LeaveKinds::Kind *kind = LeaveKinds::find(p.line.kind);
                 return kind && kind->payShare < 1 ? p.line.name + QStringLiteral(" (จ่ายครึ่งหนึ่ง)") : p.line.name;
             }},
            {QStringLiteral("ตามกฎหมาย (วัน)"),
             [](const PolicyLine &p) {
                 return p.line.settable ? MoneyFormat::plainDecimal(p.line.legalDays) : kAsCertified;
             },
             right},
            {QStringLiteral("บริษัทกำหนด (วัน)"), [](const PolicyLine &p) { return p.firmTyped; }, right},
            {QStringLiteral("ได้รับค่าจ้าง (วัน)"),
             [](const PolicyLine &p) {
                 return p.line.settable ? MoneyFormat::plainDecimal(p.line.paidDays) : kAsCertified;
             },
             right}};
}

LeavePolicyDialog::LeavePolicyDialog(const Database &db, QWidget *parent) : QDialog(parent), m_db(db)
{
    setWindowTitle(QStringLiteral("กำหนดสิทธิ์การลาที่ได้รับค่าจ้าง"));
    m_from = new QDateEdit(QDate(QDate::currentDate().year(), 1, 1), this);
    m_from->setObjectName(QStringLiteral("from"));
    m_from->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_from->setCalendarPopup(true);
    connect(m_from, &QDateEdit::dateChanged, this, &LeavePolicyDialog::load);

    m_lines = new RowTableModel<PolicyLine>(columns(), this);
    m_lines->setEdit(
        FirmColumn, [](PolicyLine &p, const QString &typed) { p.firmTyped = typed; },
        [](const PolicyLine &p) { return p.line.settable; });
    m_table = GridView::editable(QStringLiteral("policy"), m_lines, this);
    m_table->setColumnWidth(0, 220);
    for (int c = 1; c < 4; ++c)
        m_table->setColumnWidth(c, 120);

    auto *save = ScreenButtons::button(QStringLiteral("&บันทึก"), "save", this);
    auto *close = ScreenButtons::button(QStringLiteral("เลิก"), "close", this);
    connect(save, &QPushButton::clicked, this, [this] {
        if (this->save())
            Prompt::current().information(QStringLiteral("บันทึกสิทธิ์การลาเรียบร้อยแล้ว"));
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("ใช้ตั้งแต่วันที่"), this));
    top->addWidget(m_from);
    top->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    auto *note = new QLabel(QStringLiteral("บริษัทกำหนดได้มากกว่ากฎหมาย แต่ไม่น้อยกว่าที่กฎหมายกำหนด "
                                           "ลาคลอดนับต่อการคลอดหนึ่งครั้ง ประเภทอื่นนับต่อปี"),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addLayout(buttons);
    resize(660, 500);
    load();
}

void LeavePolicyDialog::load()
{
    QList<LeavePolicyService::Line> lines;
    try {
        lines = LeavePolicyService(m_db).lines(m_from->date());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
    QList<PolicyLine> shown;
    for (const LeavePolicyService::Line &l : std::as_const(lines)) {
        // The firm's figure as read, to save only what was changed.
        const QString firm = l.firmDays >= 0 ? MoneyFormat::plainDecimal(l.firmDays) : QString();
        shown.append({l, firm, firm});
    }
    m_lines->setRows(shown);
}

bool LeavePolicyDialog::save()
{
    QList<LeavePolicyService::FirmDays> changed;
    try {
        const QList<PolicyLine> &lines = m_lines->rows();
        for (int r = 0; r < lines.size(); ++r) {
            const QString text = lines[r].firmTyped.trimmed();
            if (!lines[r].line.settable || text.isEmpty() || text == lines[r].firmRead)
                continue;
            bool ok = false;
            const double days = text.toDouble(&ok);
            if (!ok) {
                m_table->setCurrentIndex(m_lines->index(r, FirmColumn));
                throw InputError(QStringLiteral("จำนวนวันของ %1 ต้องเป็นตัวเลข : %2")
                                     .arg(m_lines->text(r, 0), text));
            }
            changed.append({lines[r].line.kind, days});
        }
        if (!changed.isEmpty())
            LeavePolicyService(m_db).setFirmDays(m_from->date(), changed);
    } catch (const InputError &e) {
        Prompt::current().warning(e.message());
        return false;
    } catch (const DbError &e) {
        Prompt::current().error(e.isLock() ? DbError::lockMessage() : e.message());
        return false;
    }
    load();
    return true;
}
