#pragma once

#include "common/report/PageModel.h"
#include "payroll/screens/PeriodListScreen.h"
#include "common/Shared.h"

#include <functional>
#include <memory>

class QDateEdit;
class SocialSecurityFilingService;

// The monthly social-security filing: the operator picks a pay period from
// the list of periods and the date the contributions are paid, previews the
// contribution list (form สปส.1-10, printed or saved as PDF from the
// preview) or writes the upload file for the Social Security Office. Nothing
// in the database changes.
class SocialSecurityFilingScreen : public PeriodListScreen
{
    Q_OBJECT
public:
    using Preview = std::function<void(const PageModel &pages)>;
    // Asks where to write the file, offering a name; empty cancels.
    using PathChooser = std::function<QString(const QString &offered)>;

    explicit SocialSecurityFilingScreen(Shared &shared, QWidget *parent = nullptr);
    ~SocialSecurityFilingScreen() override;

    // Tests look at the pages and give the file's path instead of dialogs.
    void setPreview(Preview preview) { m_preview = std::move(preview); }
    void setPathChooser(PathChooser chooser) { m_chooser = std::move(chooser); }

    QDateEdit *paymentDateBox() const { return m_paid; }

    QSize sizeHint() const override;

protected:
    void print(int workId) override;
    void writeFile(int workId) override;

private:

    Shared &m_shared;
    std::unique_ptr<SocialSecurityFilingService> m_service;
    Preview m_preview;
    PathChooser m_chooser;
    QDateEdit *m_paid = nullptr;
};
