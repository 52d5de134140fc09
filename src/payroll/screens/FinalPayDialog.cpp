#include "payroll/screens/FinalPayDialog.h"

#include "common/MoneyFormat.h"
#include "common/Prompt.h"
#include "common/TypedDate.h"
#include "data/DbError.h"
#include "gui/RecordErrors.h"
#include "payroll/PayPeriodService.h"
#include "ui/GridView.h"
#include "ui/RowTableModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The figures' names as the page shows them, in FinalPay::figures() order.
const char *const kCaptions[] = {"อายุงาน (วัน)",
                                 "ค่าจ้างรายวัน",
                                 "ค่าชดเชย",
                                 "ค่าจ้างแทนการบอกกล่าวล่วงหน้า",
                                 "ค่าจ้างวันหยุดพักผ่อนที่ไม่ได้ใช้",
                                 "ค่าชดเชยที่ได้รับยกเว้นภาษี",
                                 "ค่าชดเชยที่ต้องเสียภาษี",
                                 "ภาษีหัก ณ ที่จ่าย",
                                 "รับสุทธิ"};

const LeavingReason kReasons[] = {LeavingReason::Dismissal, LeavingReason::DismissalS119, LeavingReason::Resignation,
                                  LeavingReason::Retirement, LeavingReason::FixedTerm};

using Figure = FinalPayDialog::Figure;

RowTableModel<Figure>::Columns figureColumns()
{
    return {
        {QStringLiteral("รายการ"), [](const Figure &f) { return f.caption; }},
        {QStringLiteral("จำนวน"),
         [](const Figure &f) {
             if (!f.amount)
                 return QString();
             return f.wholeNumber ? QString::number(qRound(*f.amount)) : MoneyFormat::money(*f.amount);
         },
         Qt::AlignRight | Qt::AlignVCenter},
    };
}

// The figures' lines with no amount yet, before anything is computed.
QList<Figure> blankFigures()
{
    QList<Figure> rows;
    for (int i = 0; i < int(std::size(kCaptions)); ++i)
        rows.append({QString::fromUtf8(kCaptions[i]), std::nullopt, i == 0});
    return rows;
}

}

FinalPayDialog::FinalPayDialog(const Database &db, const QString &perNo, const QString &perName,
                               const QDate &lastDay, QWidget *parent)
    : QDialog(parent), m_db(db), m_perNo(perNo)
{
    setWindowTitle(QStringLiteral("เงินที่ต้องจ่ายเมื่อออกจากงาน"));
    m_reason = new QComboBox(this);
    m_reason->setObjectName(QStringLiteral("final_reason"));
    for (LeavingReason r : kReasons)
        m_reason->addItem(LeavingReasons::thaiName(r), LeavingReasons::name(r));
    m_lastDay = new QLineEdit(lastDay.isValid() ? TypedDate::text(lastDay) : QString(), this);
    m_lastDay->setObjectName(QStringLiteral("final_last_day"));
    m_noticeDay = new QLineEdit(this);
    m_noticeDay->setObjectName(QStringLiteral("final_notice_day"));
    m_noticeDay->setPlaceholderText(QStringLiteral("ว่างไว้ = บอกกล่าวในวันทำงานวันสุดท้าย"));
    m_period = new QComboBox(this);
    m_period->setObjectName(QStringLiteral("final_period"));
    m_period->addItem(QStringLiteral("งวดใหม่ของรายการนี้เอง"), 0);
    const QList<PayPeriodService::Period> periods = PayPeriodService(db).periods();
    for (auto it = periods.crbegin(); it != periods.crend(); ++it)
        m_period->addItem(QStringLiteral("งวดเลขที่ %1 (%2 - %3)")
                              .arg(it->workId)
                              .arg(TypedDate::text(it->first), TypedDate::text(it->last)),
                          it->workId);
    m_separate = new QCheckBox(QStringLiteral("แยกคำนวณภาษีตามมาตรา 48(5) (ทำงานครบ 5 ปีขึ้นไป)"), this);
    m_separate->setObjectName(QStringLiteral("final_separate"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("พนักงาน"), new QLabel(QStringLiteral("%1 %2").arg(perNo, perName), this));
    form->addRow(QStringLiteral("เหตุที่ออกจากงาน"), m_reason);
    form->addRow(QStringLiteral("วันทำงานวันสุดท้าย"), m_lastDay);
    form->addRow(QStringLiteral("วันที่บอกกล่าวล่วงหน้า"), m_noticeDay);
    form->addRow(QStringLiteral("จ่ายในงวด"), m_period);
    form->addRow(QString(), m_separate);

    m_figureRows = new RowTableModel<Figure>(figureColumns(), this);
    m_figureRows->setRows(blankFigures());
    m_figures = GridView::readOnly(QStringLiteral("final_figures"), m_figureRows, this);
    m_figures->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_figures->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Every figure in view at once, without a scroll bar.
    m_figures->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    m_figures->setFixedHeight(m_figures->horizontalHeader()->sizeHint().height() +
                              m_figureRows->rowCount() * m_figures->verticalHeader()->defaultSectionSize() + 4);
    m_explanation = new QPlainTextEdit(this);
    m_explanation->setObjectName(QStringLiteral("final_how"));
    m_explanation->setReadOnly(true);

    m_compute = new QPushButton(QStringLiteral("คำนวณ"), this);
    m_compute->setObjectName(QStringLiteral("final_compute"));
    m_save = new QPushButton(QStringLiteral("บันทึกรายการจ่ายเงิน"), this);
    m_save->setObjectName(QStringLiteral("final_save"));
    m_save->setEnabled(false);
    auto *close = new QPushButton(QStringLiteral("ปิด"), this);
    close->setObjectName(QStringLiteral("final_close"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_compute);
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_figures);
    layout->addWidget(new QLabel(QStringLiteral("ที่มาของแต่ละจำนวน"), this));
    layout->addWidget(m_explanation, 1);
    layout->addLayout(buttons);
    resize(760, 680);

    connect(m_compute, &QPushButton::clicked, this, &FinalPayDialog::compute);
    connect(m_save, &QPushButton::clicked, this, &FinalPayDialog::save);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // A changed term makes the figures shown stale: they are computed again before saving.
    for (QLineEdit *box : {m_lastDay, m_noticeDay})
        connect(box, &QLineEdit::textEdited, this, [this] { m_save->setEnabled(false); });
    for (QComboBox *box : {m_reason, m_period})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { m_save->setEnabled(false); });
    connect(m_separate, &QCheckBox::toggled, this, [this] { m_save->setEnabled(false); });
}

std::optional<FinalPayService::Request> FinalPayDialog::request() const
{
    FinalPayService::Request r;
    r.perNo = m_perNo;
    r.reason = *LeavingReasons::fromName(m_reason->currentData().toString());
    const std::optional<QDate> last = TypedDate::read(m_lastDay->text());
    if (!last) {
        Prompt::current().warning(QStringLiteral("วันทำงานวันสุดท้าย \"%1\" ไม่ใช่วันที่ที่ถูกต้อง").arg(m_lastDay->text()));
        return std::nullopt;
    }
    r.lastDay = *last;
    if (!m_noticeDay->text().trimmed().isEmpty()) {
        const std::optional<QDate> notice = TypedDate::read(m_noticeDay->text());
        if (!notice) {
            Prompt::current().warning(
                QStringLiteral("วันที่บอกกล่าวล่วงหน้า \"%1\" ไม่ใช่วันที่ที่ถูกต้อง").arg(m_noticeDay->text()));
            return std::nullopt;
        }
        r.noticeDay = *notice;
    }
    if (const int workId = m_period->currentData().toInt(); workId > 0)
        r.workId = workId;
    r.separate = m_separate->isChecked();
    return r;
}

void FinalPayDialog::showResult(const FinalPayService::Result &result)
{
    const auto figures = result.pay.figures();
    QList<Figure> rows = blankFigures();
    for (int i = 0; i < figures.size() && i < rows.size(); ++i)
        rows[i].amount = figures[i].second;
    m_figureRows->setRows(std::move(rows));
    m_explanation->setPlainText(result.how().join(QLatin1Char('\n')));
}

void FinalPayDialog::compute()
{
    const auto r = request();
    if (!r)
        return;
    try {
        showResult(FinalPayService(m_db).preview(*r));
        m_save->setEnabled(!m_written);
    } catch (const InputError &e) {
        Prompt::current().warning(e.message());
    }
}

void FinalPayDialog::save()
{
    const auto r = request();
    if (!r)
        return;
    if (!Prompt::current().askYesNo(QStringLiteral("บันทึกรายการจ่ายเงินเมื่อออกจากงานของพนักงาน %1 หรือไม่ ?").arg(m_perNo)))
        return;
    std::optional<FinalPayService::Result> result;
    if (!RecordErrors::runTransactionalSave([&] { result = FinalPayService(m_db).write(*r); }) || !result)
        return;
    showResult(*result);
    m_written = result->record;
    m_save->setEnabled(false);
    Prompt::current().information(QStringLiteral("บันทึกรายการจ่ายเงินเมื่อออกจากงานในงวดเลขที่ %1 แล้ว รับสุทธิ %2 บาท")
                                      .arg(result->record.workId)
                                      .arg(MoneyFormat::money(result->pay.net)));
}
