#pragma once

#include "personnel/PositionService.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The search page of the position register: choose number or name, type
// the beginning of it, Enter finds the first match in the page's list, and
// "กลับ" hands the position found back to the record page.
class PositionSearchPage : public QWidget
{
    Q_OBJECT
public:
    explicit PositionSearchPage(QWidget *parent = nullptr);

    // The page reads its list through this service; set before load().
    void setService(const PositionService *service) { m_service = service; }
    // Selects the choice, reloads the list in its order, clears and focuses
    // the search box.
    void start(PositionService::SearchBy by);
    // Loads the list in the order of the current choice.
    void load();

    PositionService::SearchBy searchBy() const;
    QLineEdit *searchBox() const { return m_searchBox; }
    QPushButton *backButton() const { return m_back; }
    QTableWidget *grid() const { return m_grid; }

signals:
    // The number of the first position whose chosen column begins with the
    // typed text, or an empty text when none does.
    void backRequested(const QString &posiNo);

private:
    void choiceChanged();
    void rowClicked(int row);
    void searchEntered();
    void backClicked();
    void fillGrid();

    const PositionService *m_service = nullptr;
    QList<Position> m_rows;
    QRadioButton *m_byNumber = nullptr;
    QRadioButton *m_byName = nullptr;
    QLabel *m_caption = nullptr;
    QLineEdit *m_searchBox = nullptr;
    QTableWidget *m_grid = nullptr;
    QPushButton *m_back = nullptr;
};
