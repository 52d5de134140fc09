/*
 * Shows, for one pay period, the amounts that attendance would put into each pay record beside
 * those stored now, and writes them once the operator confirms. load() asks AttendanceToPayService
 * for a plan, and fillTable() turns that plan into table rows, the summary text and the state of
 * the save button. m_plan is the shared state: it is empty after a failed preview, and
 * applyClicked() hands the same plan back to the service when saving. Toggling the overwrite box
 * runs load() again, so the plan on screen always follows the current choice.
 */
#include "payroll/screens/AttendanceToPayPreview.h"

#include "common/Prompt.h"
#include "common/TypedDate.h"
#include "data/DbError.h"
#include "payroll/AttendanceToPayService.h"
#include "gui/RecordErrors.h"
#include "ui/GridView.h"
#include "ui/ScreenButtons.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QColor kMarked(255, 243, 176);  // a record with an operator's amount
const QColor kTypedKind(255, 214, 120); // the amount typed by hand itself
const QColor kUnchanged(232, 232, 232); // left as it is
const QColor kStoredText(110, 110, 110);

// The columns of the amounts now in the record, shown in grey beside the new ones.
bool isStoredColumn(int column)
{
    for (int i = 0; i < AttendanceUnits::ItemCount; ++i)
        if (column == AttendanceToPayPlan::storedColumn(AttendanceUnits::Item(i)))
            return true;
    // The column just left of the mark column is also greyed, although it belongs to no single
    // item.
    return column == AttendanceToPayPlan::markColumn() - 1;
}

}

// Builds the widgets and ends with the first load(). The day given as today is kept and passed to
// the service for both preview and save, so a window left open past midnight still works with one
// date.
AttendanceToPayPreview::AttendanceToPayPreview(const Database &db, int workId, QWidget *parent, const QDate &today)
    : QDialog(parent), m_db(db), m_workId(workId), m_today(today)
{
    setObjectName(QStringLiteral("attendance_to_pay"));
    setWindowTitle(QStringLiteral("ดึงข้อมูลเวลาทำงานเข้าตารางเงินเดือน"));
    m_period = new QLabel(this);
    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    m_lines = new RowTableModel<ShownLine>(columns(), this);
    // Needs m_lines to exist already, because the colours are set per column of the model.
    markLines();
    m_table = GridView::readOnly(QStringLiteral("lines"), m_lines, this);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setWordWrap(false);

    auto *legend = new QLabel(
        QStringLiteral("จำนวนเงินใหม่ = จำนวนหน่วย × อัตราต่อหน่วยของพนักงาน  สาย : นาที, ลา / ขาด : วัน, "
                       "OT (1) : ชั่วโมงวันธรรมดา, OT (2) : ชั่วโมงวันหยุด\n"
                       "แถวสีเหลือง : มีจำนวนเงินที่แก้ไขด้วยมือ (เก็บไว้ตามเดิม เว้นแต่เลือกเขียนทับ)   "
                       "แถวสีเทา : ไม่เปลี่ยน   รายการที่ไม่มีจำนวนนับ หรืออัตราเป็น 0 คงจำนวนเงินเดิมไว้"),
        this);
    m_overwrite = new QCheckBox(QStringLiteral("เขียนทับจำนวนเงินที่แก้ไขด้วยมือ"), this);
    m_overwrite->setObjectName(QStringLiteral("overwrite_typed"));
    connect(m_overwrite, &QCheckBox::toggled, this, &AttendanceToPayPreview::load);
    m_apply = ScreenButtons::button(QStringLiteral("บันทึกลงตารางเงินเดือน"), "apply", this);
    QPushButton *close = ScreenButtons::button(QStringLiteral("ปิด"), "close", this);
    connect(m_apply, &QPushButton::clicked, this, &AttendanceToPayPreview::applyClicked);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_overwrite);
    buttons->addStretch();
    buttons->addWidget(m_apply);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_period);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_summary);
    layout->addWidget(legend);
    layout->addLayout(buttons);
    resize(1300, 640);
    // Must stay last: load() reads m_overwrite and, through fillTable(), writes to the labels, the
    // table and m_apply.
    load();
}

RowTableModel<AttendanceToPayPreview::ShownLine>::Columns AttendanceToPayPreview::columns()
{
    const QStringList captions = AttendanceToPayPlan::captions();
    RowTableModel<ShownLine>::Columns out;
    for (int c = 0; c < captions.size(); ++c) {
        // The range is half open: the first item column is right-aligned, the mark column itself
        // is left-aligned again.
        const bool amount = c >= AttendanceToPayPlan::FirstItemColumn && c < AttendanceToPayPlan::markColumn();
        out.append({captions[c], [c](const ShownLine &l) { return l.cells.value(c); },
                    amount ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter});
    }
    return out;
}

// A record whose amounts an operator typed is marked, the typed amount
// itself more strongly; a record left as it is is grey; the amounts stored
// now are written in grey beside the new ones.
void AttendanceToPayPreview::markLines()
{
    for (int c = 0; c < m_lines->columnCount(); ++c) {
        // Stays empty for a column that is no item's counted column; such a column can get the row
        // colour but never the stronger one.
        std::optional<AttendanceUnits::Item> counted;
        for (int i = 0; i < AttendanceUnits::ItemCount; ++i)
            if (c == AttendanceToPayPlan::countedColumn(AttendanceUnits::Item(i)))
                counted = AttendanceUnits::Item(i);
        // The order of the tests decides the colour: a line that does not apply is grey even if it
        // holds a typed amount, and a typed item's own cell is tested before the row's general
        // mark. counted is captured by value because the model calls this after the loop has moved
        // on.
        const auto background = [counted](const ShownLine &l) {
            if (!l.line.applies())
                return kUnchanged;
            if (counted && l.line.typedByHand(*counted))
                return kTypedKind;
            return l.line.changedByHand ? kMarked : QColor();
        };
        if (isStoredColumn(c))
            m_lines->setColours(c, background, [](const ShownLine &) { return kStoredText; });
        else
            m_lines->setColours(c, background);
    }
}

void AttendanceToPayPreview::load()
{
    // Dropped before the new preview is made, so that if the service throws, fillTable() shows an
    // empty table and disables saving instead of leaving figures from the previous choice.
    m_plan.reset();
    try {
        m_plan = AttendanceToPayService(m_db, m_today).preview(m_workId, typed());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
    fillTable();
}

TypedAmounts AttendanceToPayPreview::typed() const
{
    return m_overwrite->isChecked() ? TypedAmounts::Overwrite : TypedAmounts::Keep;
}

void AttendanceToPayPreview::fillTable()
{
    const QList<AttendanceToPayLine> lines = m_plan ? m_plan->lines : QList<AttendanceToPayLine>();
    QList<ShownLine> shown;
    shown.reserve(lines.size());
    for (const AttendanceToPayLine &line : lines)
        shown.append({line, AttendanceToPayPlan::cells(line)});
    m_lines->setRows(shown);
    m_table->resizeColumnsToContents();
    // A line lists each deducted day of leave with its reason, one per text line.
    m_table->resizeRowsToContents();

    // Reached both when the period has no records and when the preview failed, since both give an
    // empty list. Returning here also protects lines.first() and the uses of m_plan below.
    if (lines.isEmpty()) {
        m_period->setText(QStringLiteral("เลขที่งวด %1").arg(m_workId));
        m_summary->setText(QStringLiteral("ไม่พบข้อมูลนี้ ..."));
        m_apply->setEnabled(false);
        return;
    }
    // The period's dates are taken from the first record and shown for the whole period.
    const PayRecord &first = lines.first().before;
    m_period->setText(QStringLiteral("เลขที่งวด %1 วันที่ %2 ถึงวันที่ %3")
                          .arg(m_workId)
                          .arg(TypedDate::text(first.salaryDateBeg), TypedDate::text(first.salaryDateEnd)));
    // arg() fills the lowest-numbered marker left, so the values go in by number, not by position
    // in the text: the last one lands in %5, which stands before %4. With 40 lines of which 37
    // apply, %4 shows 3.
    m_summary->setText(QStringLiteral("ทั้งหมด %1 รายการ : จะเปลี่ยน %2 รายการ, มีจำนวนเงินที่แก้ไขด้วยมือ %3 รายการ "
                                      "(%5), ไม่มีข้อมูลเวลาทำงานหรือไม่พบพนักงาน %4 รายการ")
                           .arg(lines.size())
                           .arg(m_plan->changing())
                           .arg(m_plan->changedByHand())
                           .arg(lines.size() - m_plan->applying())
                           .arg(typed() == TypedAmounts::Overwrite ? QStringLiteral("จะถูกเขียนทับ")
                                                                   : QStringLiteral("เก็บไว้ตามเดิม")));
    m_apply->setEnabled(m_plan->changing() > 0);
}

void AttendanceToPayPreview::applyClicked()
{
    // m_plan is dereferenced below, so an empty plan must stop here whatever the button's state.
    if (!m_plan || m_plan->changing() == 0)
        return;
    QString question = QStringLiteral("ต้องการบันทึกจำนวนเงินจากเวลาทำงานลงในรายการเงินเดือนงวดเลขที่ %1 "
                                      "จำนวน %2 รายการ ?")
                           .arg(m_workId)
                           .arg(m_plan->changing());
    const bool overwrite = typed() == TypedAmounts::Overwrite;
    if (const int byHand = m_plan->changedByHand(); byHand > 0)
        question += QStringLiteral("\nมี %1 รายการที่แก้ไขจำนวนเงินด้วยมือไว้ ซึ่ง%2")
                        .arg(byHand)
                        .arg(overwrite ? QStringLiteral("จะถูกเขียนทับ") : QStringLiteral("จะเก็บไว้ตามเดิม"));
    // The warning icon appears only when typed amounts would really be lost: the box is ticked and
    // the plan has at least one such record.
    const bool warn = overwrite && m_plan->changedByHand() > 0;
    if (!Prompt::current().askYesNo(question, warn ? Prompt::Icon::Warning : Prompt::Icon::Question))
        return;

    QProgressDialog progress(this);
    progress.setWindowTitle(windowTitle());
    progress.setCancelButtonText(QStringLiteral("ยกเลิก"));
    progress.setWindowModality(Qt::WindowModal);
    // A save expected to finish within 300 ms shows no progress window.
    progress.setMinimumDuration(300);
    // Tells a cancelled save from a completed one: it is still empty after a successful return if
    // the service stopped at the operator's request.
    std::optional<AttendanceToPayPlan> written;
    const bool ok = RecordErrors::runTransactionalSave([&] {
        written = AttendanceToPayService(m_db, m_today).apply(m_workId, typed(), &*m_plan, [&](int done, int total) {
            // Updates every 50 records and at the end; with 120 records that is at 50, 100 and
            // 120. For a modal progress dialog setValue() also processes events, so a click on
            // cancel is noticed at these steps.
            if (done % 50 == 0 || done == total) {
                progress.setMaximum(total);
                progress.setValue(done);
            }
            // False asks the service to stop; it is checked for each call, not only when the bar
            // moves.
            return !progress.wasCanceled();
        });
    });
    // Takes the progress window away before any of the messages below appear.
    progress.reset();
    if (!ok) {
        load(); // what is stored now, to be looked at again
        return;
    }
    // After a cancel the dialog stays open with its plan, so the operator can save again.
    if (!written) {
        Prompt::current().information(QStringLiteral("ยกเลิกการบันทึกแล้ว ไม่มีข้อมูลใดถูกบันทึก"));
        return;
    }
    // The count comes from the plan that apply() returned, not from the one previewed.
    Prompt::current().information(
        QStringLiteral("บันทึกจำนวนเงินจากเวลาทำงานเรียบร้อยแล้ว จำนวน %1 รายการ").arg(written->changing()));
    accept();
}
