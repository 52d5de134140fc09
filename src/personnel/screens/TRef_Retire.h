#pragma once

#include "common/SearchBy.h"
#include "personnel/RetirementService.h"
#include "ui/RecordBrowser.h"
#include "common/Shared.h"

#include <QDate>
#include <QList>
#include <functional>
#include <array>
#include <memory>

class EnterChain;
class PrefixSearchPage;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWidget;
class RecordNavigator;

// " การสิ้นสุดการเป็นพนักงาน": the positions one at a time with their
// holder; ending the employment of a held position's holder (the end panel:
// ending type and date), and taking an ending back (its own page: the
// position and the employee typed). While the end panel is open the screen
// is editing the position shown.
class TRef_Retire : public RecordBrowser<Position>
{
    Q_OBJECT
public:
    enum Page { PositionPage, SearchPage, TakeBackPage };

    explicit TRef_Retire(Shared &shared, QWidget *parent = nullptr);
    ~TRef_Retire() override;

    QStackedWidget *pages() const { return m_pages; }
    PrefixSearchPage *searchPage() const { return m_search; }
    QWidget *endPanel() const;

    static QString helpVideo();

    // What the screen offers once an employment is ended: the leaver's final
    // pay (severance, notice and leave pay). The payroll sets it where the
    // program has one; without it nothing is offered.
    using FinalPayOpener = std::function<void(const Database &db, const QString &perNo, const QString &perName,
                                              const QDate &lastDay, QWidget *parent)>;
    void setFinalPayOpener(FinalPayOpener opener) { m_finalPayOpener = std::move(opener); }

protected:
    void firstActivation() override;

private:
    enum class Box { No, Name, Office1, Office2, Range, TypeWork, Status };
    enum class HolderBox { PerNo, PerName, Level, Salary };

    QWidget *buildToolbar(QWidget *page);
    void buildPositionPage(QWidget *page);
    QWidget *buildHolder(QWidget *page);
    QWidget *buildEndPanel(QWidget *page);
    void buildTakeBackPage(QWidget *page);

    void refreshClicked();
    void endClicked();
    void endCancelClicked();
    void endSaveClicked();
    void takeBackClicked();
    void takeBackCancelClicked();
    void takeBackConfirmClicked();
    void openSearch(SearchBy by);
    void searchBack(SearchBy by, const QString &text, const QString &found);

    QList<Position> readRows() override;
    void showCurrent() override;
    void setEditing(bool editing) override;
    void returnTo(int positionId);
    void fillEndingTypes();
    void closeEndPanel();

    QLineEdit *box(Box b) const { return m_boxes[int(b)]; }
    QLineEdit *holderBox(HolderBox b) const { return m_holderBoxes[int(b)]; }

    std::unique_ptr<RetirementService> m_service;
    QList<CodeTableRow> m_endingTypes;
    int m_bookmarkId = 0;

    QStackedWidget *m_pages = nullptr;
    PrefixSearchPage *m_search = nullptr;
    std::array<QLineEdit *, 7> m_boxes{};
    std::array<QLineEdit *, 4> m_holderBoxes{};
    QPushButton *m_refresh = nullptr, *m_close = nullptr, *m_end = nullptr, *m_takeBack = nullptr;
    QToolButton *m_findByNo = nullptr, *m_findByName = nullptr;
    RecordNavigator *m_navigator = nullptr;

    QFrame *m_endPanel = nullptr;
    QComboBox *m_endingType = nullptr;
    QLineEdit *m_endDate = nullptr;
    QPushButton *m_endCancel = nullptr, *m_endSave = nullptr;

    QLineEdit *m_takeBackPosiNo = nullptr, *m_takeBackPerNo = nullptr;
    QPushButton *m_takeBackCancel = nullptr, *m_takeBackConfirm = nullptr;
    EnterChain *m_enter = nullptr;
    FinalPayOpener m_finalPayOpener;
};
