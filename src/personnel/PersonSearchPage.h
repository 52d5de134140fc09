#pragma once

#include "personnel/PersonService.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The search page of the employee register: choose number or name, type the
// beginning of it, Enter finds the first match in the page's list, and
// "กลับ" hands the choice and the typed text back to the register, which
// finds it in its own list.
class PersonSearchPage : public QWidget
{
    Q_OBJECT
public:
    explicit PersonSearchPage(QWidget *parent = nullptr);

    // The page reads its list through this service; set before load().
    void setService(const PersonService *service) { m_service = service; }
    // Selects the choice, reloads the list in its order, clears and focuses
    // the search box.
    void start(PersonService::SearchBy by);
    // Loads the list in the order of the current choice.
    void load();

    PersonService::SearchBy searchBy() const;
    QLineEdit *searchBox() const { return m_searchBox; }
    QPushButton *backButton() const { return m_back; }
    QTableWidget *grid() const { return m_grid; }
    QLabel *caption() const { return m_caption; }

signals:
    void backRequested(PersonService::SearchBy by, const QString &text);

private:
    void choiceChanged();
    void rowClicked(int row);
    void searchEntered();
    void fillGrid();

    const PersonService *m_service = nullptr;
    QList<Person> m_rows;
    QRadioButton *m_byNumber = nullptr;
    QRadioButton *m_byName = nullptr;
    QLabel *m_caption = nullptr;
    QLineEdit *m_searchBox = nullptr;
    QTableWidget *m_grid = nullptr;
    QPushButton *m_back = nullptr;
};
