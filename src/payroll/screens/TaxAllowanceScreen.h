#pragma once

#include "data/Database.h"
#include "ui/RowTableModel.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class TaxAllowanceService;

// The allowances an employee declared for a tax year (the form ล.ย.01),
// opened from the employee register: one line per allowance kind with its
// legal cap, the amount declared and the amount the withholding counts. An
// empty amount means nothing declared (the personal allowance then counts
// its default). Below it, what the employee was paid, withheld and
// contributed this year before the firm's first record (ยอดยกมา). Saving
// replaces the year's declaration and those amounts in one transaction.
class TaxAllowanceScreen : public QDialog
{
    Q_OBJECT
public:
    enum Column { KindColumn, CapColumn, DeclaredColumn, CountedColumn };

    TaxAllowanceScreen(const Database &db, QString perNo, const QString &perName, QWidget *parent = nullptr);
    ~TaxAllowanceScreen() override;

    QSpinBox *yearBox() const { return m_year; }   // the tax year in the Buddhist era
    QTableView *table() const { return m_table; }
    QLabel *totalLabel() const { return m_total; }
    QPushButton *saveButton() const { return m_save; }
    // The amounts brought forward into the year (ยอดยกมา): income, tax,
    // social security.
    QLineEdit *openingBox(int i) const { return m_opening[i]; }

    // Saves what the table holds; false (with the refusal shown) when an
    // amount cannot be read or the save failed.
    bool save();

private:
    int taxYear() const;
    void load();
    void refreshCounted();

    const Database &m_db;
    QString m_perNo;
    std::unique_ptr<TaxAllowanceService> m_service;
    // A line of the table: the kind, its cap, the amount as typed, the
    // amount the withholding counts.
    struct AllowanceLine
    {
        QString code;
        QString kind;
        QString cap;
        QString declared;
        QString counted;
    };
    static RowTableModel<AllowanceLine>::Columns columns();

    QSpinBox *m_year = nullptr;
    RowTableModel<AllowanceLine> *m_lines = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_total = nullptr;
    QPushButton *m_save = nullptr;
    std::array<QLineEdit *, 3> m_opening{};
};
