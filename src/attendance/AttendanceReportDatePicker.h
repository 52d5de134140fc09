#pragma once

#include <QDateEdit>

// A date picker of the attendance report screens: a date box with a
// drop-down calendar, which tells when the drop-down closes (the screens
// run their query then) and when the box is clicked.
class AttendanceReportDatePicker : public QDateEdit
{
    Q_OBJECT
public:
    explicit AttendanceReportDatePicker(const QDate &date, QWidget *parent = nullptr);

signals:
    void dropDownClosed();
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_dropDownOpen = false;
};
