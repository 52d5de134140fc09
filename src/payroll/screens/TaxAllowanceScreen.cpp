#include "payroll/screens/TaxAllowanceScreen.h"

#include "common/MoneyFormat.h"
#include "common/PlainAmount.h"
#include "common/Prompt.h"
#include "data/DbError.h"
#include "gui/RecordErrors.h"
#include "payroll/TaxAllowanceService.h"
#include "ui/GridView.h"
#include "ui/ScreenButtons.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kBuddhistEra = 543;

// The cap as the law puts it: an amount, a share of the year's wages (beyond
// the amount), or none.
QString capText(const IncomeTaxTables::AllowanceKind &kind)
{
    const QString share = kind.share ? QStringLiteral("ร้อยละ %1 ของเงินได้").arg(MoneyFormat::plainDecimal(*kind.share))
                                     : QString();
    if (kind.cap && kind.share)
        return QStringLiteral("%1 + %2").arg(MoneyFormat::money(*kind.cap), share);
    if (kind.share)
        return share;
    return kind.cap ? MoneyFormat::money(*kind.cap) : QStringLiteral("ไม่จำกัด");
}

}

RowTableModel<TaxAllowanceScreen::AllowanceLine>::Columns TaxAllowanceScreen::columns()
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    return {{QStringLiteral("รายการลดหย่อน"), [](const AllowanceLine &l) { return l.kind; }},
            {QStringLiteral("เพดานตามกฎหมาย"), [](const AllowanceLine &l) { return l.cap; }, right},
            {QStringLiteral("จำนวนที่แจ้ง"), [](const AllowanceLine &l) { return l.declared; }, right},
            {QStringLiteral("ใช้คำนวณ"), [](const AllowanceLine &l) { return l.counted; }, right}};
}

TaxAllowanceScreen::TaxAllowanceScreen(const Database &db, QString perNo, const QString &perName, QWidget *parent)
    : QDialog(parent), m_db(db), m_perNo(std::move(perNo)), m_service(std::make_unique<TaxAllowanceService>(db))
{
    setWindowTitle(QStringLiteral("ค่าลดหย่อนภาษีเงินได้ (ล.ย.01)"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("รหัส %1 ชื่อ %2").arg(m_perNo, perName), this));
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("ปีภาษี (พ.ศ.)"), this));
    m_year = new QSpinBox(this);
    m_year->setObjectName(QStringLiteral("tax_year"));
    m_year->setRange(2500, 2700);
    m_year->setValue(QDate::currentDate().year() + kBuddhistEra);
    m_year->setMinimumWidth(90);
    top->addWidget(m_year);
    layout->addLayout(top);

    m_lines = new RowTableModel<AllowanceLine>(columns(), this);
    m_lines->setEdit(DeclaredColumn, [](AllowanceLine &l, const QString &typed) { l.declared = typed; });
    m_table = GridView::editable(QStringLiteral("allowances"), m_lines, this);
    m_table->horizontalHeader()->setSectionResizeMode(KindColumn, QHeaderView::Stretch);
    for (int column : {CapColumn, DeclaredColumn, CountedColumn}) {
        m_table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    m_table->horizontalHeader()->setMinimumSectionSize(120);
    m_table->setMinimumSize(640, 330);
    layout->addWidget(m_table);

    auto *opening = new QHBoxLayout;
    opening->addWidget(new QLabel(QStringLiteral("ยอดยกมา :"), this));
    const char *const names[] = {"opening_income", "opening_tax", "opening_sso"};
    const char *const captions[] = {"เงินได้", "ภาษีที่หักไว้", "เงินสมทบประกันสังคม"};
    for (int i = 0; i < 3; ++i) {
        opening->addWidget(new QLabel(QString::fromUtf8(captions[i]), this));
        m_opening[i] = new QLineEdit(this);
        m_opening[i]->setObjectName(QString::fromLatin1(names[i]));
        m_opening[i]->setAlignment(Qt::AlignRight);
        m_opening[i]->setMaximumWidth(120);
        opening->addWidget(m_opening[i]);
    }
    opening->addStretch();
    layout->addLayout(opening);

    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("allowance_total"));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_total);
    bottom->addStretch();
    m_save = ScreenButtons::button(QStringLiteral("&บันทึก"), "save", this, QStringLiteral("บันทึก"), 100);
    auto *cancel = ScreenButtons::button(QStringLiteral("&ยกเลิก"), "cancel", this, QStringLiteral("ยกเลิก"), 100);
    bottom->addWidget(m_save);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);

    connect(m_save, &QPushButton::clicked, this, [this] {
        if (save())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_year, &QSpinBox::valueChanged, this, &TaxAllowanceScreen::load);
    connect(m_lines, &GridTableModel::edited, this, [this](int, int column) {
        if (column == DeclaredColumn)
            refreshCounted();
    });
    load();
}

TaxAllowanceScreen::~TaxAllowanceScreen() = default;

int TaxAllowanceScreen::taxYear() const
{
    return m_year->value() - kBuddhistEra;
}

void TaxAllowanceScreen::load()
{
    QList<AllowanceLine> lines;
    try {
        for (const auto &line : m_service->lines(m_perNo, taxYear()))
            lines.append({line.kind.code, line.kind.name, capText(line.kind),
                          line.declared ? MoneyFormat::plainDecimal(*line.declared) : QString(), QString()});
        const TaxAllowanceService::Opening o = m_service->opening(m_perNo, taxYear());
        const double amounts[] = {o.income, o.tax, o.socialSecurity};
        for (int i = 0; i < 3; ++i)
            m_opening[i]->setText(amounts[i] != 0 ? MoneyFormat::plainDecimal(amounts[i]) : QString());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
    m_lines->setRows(lines);
    refreshCounted();
}

void TaxAllowanceScreen::refreshCounted()
{
    TaxAllowanceService::Declaration declaration = m_service->declaration(m_perNo, taxYear());
    const double wages = m_service->yearWagesEstimate(m_perNo);
    QList<AllowanceLine> lines = m_lines->rows();
    for (int row = 0; row < lines.size() && row < declaration.lines.size(); ++row) {
        TaxAllowanceService::Line &line = declaration.lines[row];
        const auto typed = PlainAmount::typed(lines[row].declared);
        line.declared = lines[row].declared.trimmed().isEmpty() || !typed ? std::nullopt : typed;
        lines[row].counted = MoneyFormat::money(line.counted(wages));
    }
    m_lines->setRows(lines);
    // Groups of kinds (life and health insurance, retirement savings) are
    // counted together within their caps.
    const double total = declaration.counted(wages);
    m_total->setText(QStringLiteral("รวมค่าลดหย่อนที่ใช้คำนวณ %1 บาท").arg(MoneyFormat::money(total)));
}

bool TaxAllowanceScreen::save()
{
    QMap<QString, double> amounts;
    const QList<AllowanceLine> &lines = m_lines->rows();
    for (int row = 0; row < lines.size(); ++row) {
        const QString text = lines[row].declared.trimmed();
        if (text.isEmpty())
            continue;
        const auto amount = PlainAmount::typed(text);
        if (!amount || *amount < 0) {
            Prompt::current().warning(QStringLiteral("จำนวนเงินของ \"%1\" ไม่ถูกต้อง กรุณาพิมพ์เป็นตัวเลขไม่ติดลบ")
                                          .arg(lines[row].kind));
            m_table->setCurrentIndex(m_lines->index(row, DeclaredColumn));
            return false;
        }
        amounts.insert(lines[row].code, *amount);
    }
    double opening[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const QString text = m_opening[i]->text().trimmed();
        const auto amount = text.isEmpty() ? std::optional<double>(0) : PlainAmount::typed(text);
        if (!amount || *amount < 0) {
            Prompt::current().warning(QStringLiteral("ยอดยกมาไม่ถูกต้อง กรุณาพิมพ์เป็นตัวเลขไม่ติดลบ"));
            m_opening[i]->setFocus();
            return false;
        }
        opening[i] = *amount;
    }
    return RecordErrors::runTellingRefusal(
        [&] { m_service->save(m_perNo, taxYear(), amounts, {opening[0], opening[1], opening[2]}); });
}
