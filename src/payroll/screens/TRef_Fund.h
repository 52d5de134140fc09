#pragma once

#include "payroll/FundSettingsService.h"
#include "ui/ChildScreen.h"
#include "ui/RowTableModel.h"
#include "common/Shared.h"

#include <memory>
#include <optional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The fund settings: whether the firm runs a provident fund and whether it
// joined the Employee Welfare Fund of its own will (the screen says which
// rule applies to the firm now), the welfare fund's rates by date, and the
// provident fund's members with their rates. New pay periods take them.
class TRef_Fund : public ChildScreen
{
    Q_OBJECT
public:
    explicit TRef_Fund(Shared &shared, QWidget *parent = nullptr);
    ~TRef_Fund() override;

    QSize sizeHint() const override;

protected:
    void firstActivation() override;
    void reactivated() override;

private:
    QWidget *buildChoices();
    QWidget *buildRates();
    QWidget *buildMembers();
    void load();
    void loadRates();
    void loadMembers();
    void showCoverage();
    void saveChoicesClicked();
    void saveRateClicked();
    void memberChosen();
    // The member of the form; none, after the message, when a rate is no number.
    std::optional<FundSettingsService::Member> typedMember(int memberId);
    void addMemberClicked();
    void changeMemberClicked();
    void deleteMemberClicked();
    int chosenMemberId() const;

    std::unique_ptr<FundSettingsService> m_service;
    QList<FundSettingsService::Member> m_members;
    QCheckBox *m_hasProvident = nullptr;
    QCheckBox *m_voluntary = nullptr;
    QLabel *m_coverage = nullptr;
    RowTableModel<WelfareFundRates::Rate> *m_rateRows = nullptr;
    QTableView *m_rates = nullptr;
    QDateEdit *m_rateFrom = nullptr;
    QLineEdit *m_rateEmployee = nullptr;
    QLineEdit *m_rateEmployer = nullptr;
    QLineEdit *m_rateCeiling = nullptr;
    RowTableModel<FundSettingsService::Member> *m_memberRows = nullptr;
    QTableView *m_memberGrid = nullptr;
    // Set while the screen fills the members itself: the boxes follow the
    // chosen member only when the operator chooses one.
    bool m_membersQuiet = false;
    QLineEdit *m_perNo = nullptr;
    QDateEdit *m_joined = nullptr;
    QCheckBox *m_hasLeft = nullptr;
    QDateEdit *m_left = nullptr;
    QLineEdit *m_employeeRate = nullptr;
    QLineEdit *m_employerRate = nullptr;
};
