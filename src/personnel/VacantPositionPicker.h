#pragma once

#include "personnel/AppointmentService.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The panel of vacant positions beside the history boxes, opened by "?"
// while a row is added or edited. Enter in its search box moves the list to
// the first position whose number (or name) begins with the typed text;
// "กลับ" hands the list's current position to the screen, which copies its
// number, name and affiliation into the boxes. The list is read when the
// screen first opens, again each time the panel opens, and by its "Refresh".
class VacantPositionPicker : public QWidget
{
    Q_OBJECT
public:

    explicit VacantPositionPicker(QWidget *parent = nullptr);

    void setService(const AppointmentService *service) { m_service = service; }
    // Reads the list in the order of the current choice.
    void load();
    // Re-reads the list and shows the panel with an empty, focused search box.
    void open();

    SearchBy searchBy() const;
    // The list's current position, or none when the list is empty.
    const Position *current() const;

    QLabel *searchCaption() const { return m_caption; }
    QLineEdit *searchBox() const { return m_searchBox; }
    QRadioButton *byNumberChoice() const { return m_byNumber; }
    QRadioButton *byNameChoice() const { return m_byName; }
    QTableWidget *grid() const { return m_grid; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *refreshButton() const { return m_refresh; }

signals:
    // "กลับ" with a position in the list; the panel is then hidden.
    void positionChosen(const Position &position);
    // The panel was closed by "กลับ", with or without a position.
    void closed();

private:
    void choiceChanged();
    void rowClicked(int row);
    void searchEntered();
    void backClicked();
    void fillGrid();

    const AppointmentService *m_service = nullptr;
    QList<Position> m_rows;
    QLabel *m_caption = nullptr;
    QLineEdit *m_searchBox = nullptr;
    QRadioButton *m_byNumber = nullptr;
    QRadioButton *m_byName = nullptr;
    QTableWidget *m_grid = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_refresh = nullptr;
};
