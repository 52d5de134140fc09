#include "payroll/screens/Trep_fund.h"

#include "common/MoneyFormat.h"
#include "common/Prompt.h"
#include "ui/ReportPreview.h"
#include "payroll/FundListReport.h"
#include "payroll/PayTableService.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

Trep_fund::Trep_fund(Shared &shared, QWidget *parent)
    : PeriodListScreen(shared.gDataPath, QStringLiteral("d_fund_list"),
                       {QStringLiteral("แสดงรายการนำส่งของงวดที่เลือกก่อนพิมพ์"), QStringLiteral("บันทึกแฟ้ม CSV"),
                        QStringLiteral("เขียนรายการนำส่งเป็นแฟ้มสำหรับโปรแกรมตารางคำนวณ"), 130},
                       parent),
      m_shared(shared)
{
    setWindowTitle(QStringLiteral(" รายการนำส่งกองทุนสงเคราะห์ลูกจ้าง / กองทุนสำรองเลี้ยงชีพ"));
    if (hasDatabase())
        m_service = std::make_unique<FundListService>(db());
    m_preview = [this](const PageModel &pages) { ReportPreview(pages, this).exec(); };
    m_chooser = [this](const QString &offered) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("บันทึกรายการนำส่งกองทุน"), offered,
                                            QStringLiteral("แฟ้มตารางคำนวณ (*.csv)"));
    };

    auto *fundRow = new QHBoxLayout;
    fundRow->addWidget(new QLabel(QStringLiteral("กองทุน"), this));
    m_fund = new QComboBox(this);
    m_fund->setObjectName(QStringLiteral("fund"));
    m_fund->addItem(FundListService::fundName(FundListService::Fund::Welfare));
    m_fund->addItem(FundListService::fundName(FundListService::Fund::Provident));
    fundRow->addWidget(m_fund);
    fundRow->addStretch();
    choicesLayout()->addLayout(fundRow);

    move(2, 2);
    resize(sizeHint());
    loadPeriods();
}

Trep_fund::~Trep_fund() = default;

QSize Trep_fund::sizeHint() const
{
    return QSize(560, 420);
}

FundListService::Fund Trep_fund::chosenFund() const
{
    return m_fund->currentIndex() == 1 ? FundListService::Fund::Provident : FundListService::Fund::Welfare;
}

void Trep_fund::print(int workId)
{
    const FundListService::List list = m_service->list(workId, chosenFund());
    m_preview(FundListReport::layout(PayTableService(db()).companyName(), list));
}

void Trep_fund::writeFile(int workId)
{
    const FundListService::List list = m_service->list(workId, chosenFund());
    const QString word = list.fund == FundListService::Fund::Welfare ? QStringLiteral("welfare")
                                                                      : QStringLiteral("provident");
    const QString offered = QDir(m_shared.gDataPath).filePath(QStringLiteral("%1-%2.csv").arg(word).arg(workId));
    const QString path = m_chooser(offered);
    if (path.isEmpty())
        return;
    const WholeFile::Outcome written = FundListService::writeCsv(path, list);
    if (written.kind == WholeFile::Outcome::Kind::Refused) {
        Prompt::current().warning(written.message);
        return;
    }
    if (!written.written()) {
        Prompt::current().error(QStringLiteral("เขียนแฟ้ม %1 ไม่ได้ : %2")
                                    .arg(QDir::toNativeSeparators(path), written.message));
        return;
    }
    Prompt::current().information(QStringLiteral("บันทึกรายการนำส่ง%1 งวดเลขที่ %2 แล้ว : %3 คน "
                                                 "เงินสะสม %4 บาท เงินสมทบ %5 บาท\n%6")
                                      .arg(FundListService::fundName(list.fund))
                                      .arg(workId)
                                      .arg(list.lines.size())
                                      .arg(MoneyFormat::money(list.employeeShare),
                                           MoneyFormat::money(list.employerShare),
                                           QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
}
