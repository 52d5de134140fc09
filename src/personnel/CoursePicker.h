#pragma once

#include "personnel/CourseHistoryService.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The panel of courses beside the history boxes, opened by "?" and at once by
// Add. The list is read in name order when the screen first opens and again,
// in the order of the current choice, by the panel's "Refresh". Enter in the
// search box moves the list to the first course whose number (or name)
// begins with the typed text; "กลับ" hands the list's current course to the
// screen, which copies its number, name and for-position flag.
class CoursePicker : public QWidget
{
    Q_OBJECT
public:
    explicit CoursePicker(QWidget *parent = nullptr);

    void setService(const CourseHistoryService *service) { m_service = service; }
    // Reads the list in the order of the current choice.
    void load();
    // Shows the panel at the top of the list with an empty, focused search box.
    void open();

    SearchBy searchBy() const;
    // The list's current course, or none when the list is empty.
    const Course *current() const;

    QLabel *searchCaption() const { return m_caption; }
    QLineEdit *searchBox() const { return m_searchBox; }
    QRadioButton *byNumberChoice() const { return m_byNumber; }
    QRadioButton *byNameChoice() const { return m_byName; }
    QTableWidget *grid() const { return m_grid; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *refreshButton() const { return m_refresh; }

signals:
    // "กลับ" with a course in the list; the panel is then hidden.
    void courseChosen(const Course &course);
    // The panel was closed by "กลับ", with or without a course.
    void closed();

private:
    void choiceChanged();
    void rowClicked(int row);
    void searchEntered();
    void backClicked();
    void fillGrid();

    const CourseHistoryService *m_service = nullptr;
    QList<Course> m_rows;
    QLabel *m_caption = nullptr;
    QLineEdit *m_searchBox = nullptr;
    QRadioButton *m_byNumber = nullptr;
    QRadioButton *m_byName = nullptr;
    QTableWidget *m_grid = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_refresh = nullptr;
};
