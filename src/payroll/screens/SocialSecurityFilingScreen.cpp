#include "payroll/screens/SocialSecurityFilingScreen.h"

#include "common/MoneyFormat.h"
#include "common/Prompt.h"
#include "ui/ReportPreview.h"
#include "data/DbError.h"
#include "payroll/SocialSecurityFilingReport.h"
#include "payroll/SocialSecurityFilingService.h"

#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SocialSecurityFilingScreen::SocialSecurityFilingScreen(Shared &shared, QWidget *parent)
    : PeriodListScreen(shared.gDataPath, QStringLiteral("d_sso_filing"),
                       {QStringLiteral("แสดงรายการเงินสมทบของงวดที่เลือกก่อนพิมพ์"),
                        QStringLiteral("สร้างแฟ้มส่งประกันสังคม"),
                        QStringLiteral("เขียนแฟ้มสำหรับยื่นเงินสมทบทางอินเทอร์เน็ต"), 170},
                       parent),
      m_shared(shared)
{
    setWindowTitle(QStringLiteral(" ยื่นเงินสมทบประกันสังคม (สปส.1-10)"));
    if (hasDatabase())
        m_service = std::make_unique<SocialSecurityFilingService>(db());
    m_preview = [this](const PageModel &pages) { ReportPreview(pages, this).exec(); };
    m_chooser = [this](const QString &offered) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("บันทึกแฟ้มส่งประกันสังคม"), offered,
                                            QStringLiteral("แฟ้มข้อความ (*.txt)"));
    };

    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(QStringLiteral("วันที่ชำระเงิน"), this));
    m_paid = new QDateEdit(QDate::currentDate(), this);
    m_paid->setObjectName(QStringLiteral("payment_date"));
    m_paid->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_paid->setCalendarPopup(true);
    dateRow->addWidget(m_paid);
    dateRow->addStretch();
    choicesLayout()->addLayout(dateRow);

    move(2, 2);
    resize(sizeHint());
    loadPeriods();
}

SocialSecurityFilingScreen::~SocialSecurityFilingScreen() = default;

QSize SocialSecurityFilingScreen::sizeHint() const
{
    return QSize(520, 420);
}

void SocialSecurityFilingScreen::print(int workId)
{
    m_preview(SocialSecurityFilingReport(m_service->filing(workId)).layout());
}

void SocialSecurityFilingScreen::writeFile(int workId)
{
    // Checked before the file name is asked for: what stands in the way is
    // said at once.
    const SocialSecurityFiling filing = m_service->filing(workId);
    const QString offered = QDir(m_shared.gDataPath).filePath(SocialSecurityFilingService::suggestedFileName(filing));
    const QString path = m_chooser(offered);
    if (path.isEmpty())
        return;
    const SocialSecurityFiling written = m_service->writeFile(workId, m_paid->date(), path);
    Prompt::current().information(
        QStringLiteral("สร้างแฟ้มส่งประกันสังคมงวดเลขที่ %1 แล้ว : ผู้ประกันตน %2 คน เงินสมทบรวม %3 บาท\n%4")
            .arg(workId)
            .arg(written.insured.size())
            .arg(MoneyFormat::money(written.totalContributions()),
                 QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
}
