#pragma once

#include "data/Database.h"
#include "payroll/FinalPayService.h"

#include <QDate>
#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
template <typename Row>
class RowTableModel;

// The final-pay page of the retirement screen: the reason, the last day, the
// notice date, the period to pay it in and the choice of the separate tax;
// "คำนวณ" shows each figure and how it was reached (nothing written), and
// "บันทึก" writes the record through FinalPayService after a confirmation.
class FinalPayDialog : public QDialog
{
    Q_OBJECT
public:
    FinalPayDialog(const Database &db, const QString &perNo, const QString &perName, const QDate &lastDay,
                   QWidget *parent = nullptr);

    // One line of the figures: its name and, once computed, its amount.
    struct Figure
    {
        QString caption;
        std::optional<double> amount;
        bool wholeNumber = false; // a count of days, not money
    };

    QTableView *figures() const { return m_figures; }
    QPlainTextEdit *explanation() const { return m_explanation; }
    // The record written, when one was.
    std::optional<PayRecord> written() const { return m_written; }

private:
    std::optional<FinalPayService::Request> request() const;
    void compute();
    void save();
    void showResult(const FinalPayService::Result &result);

    const Database &m_db;
    QString m_perNo;
    QComboBox *m_reason = nullptr;
    QLineEdit *m_lastDay = nullptr;
    QLineEdit *m_noticeDay = nullptr;
    QComboBox *m_period = nullptr;
    QCheckBox *m_separate = nullptr;
    RowTableModel<Figure> *m_figureRows = nullptr;
    QTableView *m_figures = nullptr;
    QPlainTextEdit *m_explanation = nullptr;
    QPushButton *m_compute = nullptr;
    QPushButton *m_save = nullptr;
    std::optional<PayRecord> m_written;
};
