#include "payroll/screens/WithholdingReviewDialog.h"

#include "common/MoneyFormat.h"
#include "ui/GridView.h"
#include "ui/ScreenButtons.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

RowTableModel<WithholdingService::Computed>::Columns reviewColumns()
{
    using Computed = WithholdingService::Computed;
    const Qt::Alignment money = Qt::AlignRight | Qt::AlignVCenter;
    return {{QStringLiteral("รหัส"), [](const Computed &r) { return r.perNo; }},
            {QStringLiteral("ชื่อพนักงาน"), [](const Computed &r) { return r.perName; }},
            {QStringLiteral("ภาษีที่บันทึก"), [](const Computed &r) { return MoneyFormat::money(r.stored); }, money},
            {QStringLiteral("ภาษีที่คำนวณ"), [](const Computed &r) { return MoneyFormat::money(r.withholding.amount); },
             money},
            {QStringLiteral("ที่มา"), [](const Computed &r) {
                 return r.handTyped ? QStringLiteral("พิมพ์เอง (คงไว้)") : QStringLiteral("คำนวณ");
             }}};
}

}

WithholdingReviewDialog::WithholdingReviewDialog(const QList<WithholdingService::Computed> &rows,
                                                 const QString &periodCaption, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("การคำนวณภาษีหัก ณ ที่จ่ายรายคน"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(periodCaption, this));
    m_rows = new RowTableModel<WithholdingService::Computed>(reviewColumns(), this);
    m_rows->setRows(rows);
    m_table = GridView::readOnly(QStringLiteral("review_rows"), m_rows, this);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->setMinimumSize(700, 260);
    layout->addWidget(m_table);
    m_explanation = new QPlainTextEdit(this);
    m_explanation->setReadOnly(true);
    m_explanation->setMinimumHeight(230);
    layout->addWidget(m_explanation);
    auto *close = ScreenButtons::button(QStringLiteral("กลับ"), "close_review", this, {}, 100);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { showExplanation(current.row()); });
    if (!rows.isEmpty())
        m_table->setCurrentIndex(m_rows->index(0, 0));
}

void WithholdingReviewDialog::showExplanation(int row)
{
    if (row < 0 || row >= m_rows->rows().size()) {
        m_explanation->clear();
        return;
    }
    const auto &r = m_rows->rows()[row];
    QStringList lines = {QStringLiteral("รหัส %1 ชื่อ %2").arg(r.perNo, r.perName)};
    lines << r.withholding.explanation();
    if (r.handTyped)
        lines << QStringLiteral("ตัวเลขที่บันทึก %1 พิมพ์เอง จึงคงไว้ตามเดิม").arg(MoneyFormat::money(r.stored));
    m_explanation->setPlainText(lines.join(QLatin1Char('\n')));
}
