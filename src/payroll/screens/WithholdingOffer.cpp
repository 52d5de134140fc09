#include "payroll/screens/WithholdingOffer.h"

#include "common/MoneyFormat.h"
#include "common/Prompt.h"
#include "data/DbError.h"
#include "payroll/WithholdingService.h"
#include "ui/ScreenButtons.h"

#include <QLineEdit>
#include <QPushButton>

WithholdingOffer::WithholdingOffer(Hooks hooks, QWidget *parent) : QObject(parent), m_hooks(std::move(hooks))
{
    m_offer = ScreenButtons::button(QStringLiteral("ภาษีที่คำนวณได้"), "withholding_offer", parent,
                                    QStringLiteral("ภาษีหัก ณ ที่จ่ายของรายการนี้ และวิธีคำนวณ"));
    m_fill = ScreenButtons::button(QStringLiteral("คำนวณภาษีทั้งงวด"), "withholding_fill", parent,
                                   QStringLiteral("บันทึกภาษีหัก ณ ที่จ่ายของทุกรายการในงวด"));
    connect(m_offer, &QPushButton::clicked, this, &WithholdingOffer::offerClicked);
    connect(m_fill, &QPushButton::clicked, this, &WithholdingOffer::fillClicked);
}

void WithholdingOffer::setShown(bool shown)
{
    m_offer->setVisible(shown);
    m_fill->setVisible(shown);
}

void WithholdingOffer::update(bool browsing)
{
    m_offer->setEnabled(m_hooks.currentRecord() > 0);
    m_fill->setEnabled(browsing && m_hooks.shownPeriod() > 0);
}

void WithholdingOffer::offerClicked()
{
    const Database *db = m_hooks.database();
    const int processId = m_hooks.currentRecord();
    if (!db || processId < 1)
        return;
    try {
        const auto c = WithholdingService(*db).compute(processId);
        const QString explanation = c.withholding.explanation().join(QLatin1Char('\n'));
        if (!m_hooks.editing()) {
            Prompt::current().information(explanation);
            return;
        }
        // The figure comes from the record as stored: amounts typed in this
        // edit count once it is saved.
        if (Prompt::current().askYesNo(explanation + QStringLiteral("\n\nใช้ %1 ในช่อง หัก (ภงด.1) ?")
                                                         .arg(MoneyFormat::money(c.withholding.amount))))
            m_hooks.taxBox->setText(MoneyFormat::plainDecimal(c.withholding.amount));
    } catch (const InputError &e) {
        Prompt::current().warning(e.message());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

void WithholdingOffer::fillClicked()
{
    const Database *db = m_hooks.database();
    const int workId = m_hooks.shownPeriod();
    if (!db || workId < 1 || m_hooks.editing())
        return;
    try {
        // Slips or a bank file made already hold the figures from before.
        const QString made = WithholdingService(*db).madeBeforeWarning(workId);
        const QString question = QStringLiteral("ต้องการคำนวณภาษีหัก ณ ที่จ่ายของทุกคนในงวดนี้ ? "
                                                "(ตัวเลขที่พิมพ์เองจะคงไว้ตามเดิม)");
        if (!Prompt::current().askYesNo(made.isEmpty() ? question : made + QStringLiteral("\n\n") + question,
                                        made.isEmpty() ? Prompt::Icon::Question : Prompt::Icon::Warning))
            return;
        const auto result = WithholdingService(*db).fillPeriod(workId);
        m_hooks.reread();
        Prompt::current().information(QStringLiteral("บันทึกภาษีหัก ณ ที่จ่ายแล้ว %1 รายการ "
                                                     "คงตัวเลขที่พิมพ์เองไว้ %2 รายการ")
                                          .arg(result.filled)
                                          .arg(result.kept));
    } catch (const InputError &e) {
        Prompt::current().warning(e.message());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}
