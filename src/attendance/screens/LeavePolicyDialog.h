#pragma once

#include "attendance/LeavePolicyService.h"
#include "ui/RowTableModel.h"

#include <QDialog>

class Database;
class QDateEdit;
class QTableView;

// "กำหนดสิทธิ์การลา": the paid days of each kind of leave, the law's beside
// the firm's, in force on the day chosen. The firm's figure is typed in its
// column and saved from that day on by "บันทึก" through LeavePolicyService,
// which refuses fewer days than the law's (the message names the law's
// figure); an empty cell keeps the law's figure.
class LeavePolicyDialog : public QDialog
{
    Q_OBJECT
public:
    LeavePolicyDialog(const Database &db, QWidget *parent = nullptr);

    QTableView *table() const { return m_table; }
    QDateEdit *fromBox() const { return m_from; }
    // Saves the firm's figures typed; false when one was refused.
    bool save();

    static constexpr int FirmColumn = 2;

private:
    // A kind's line with the firm's figure as typed beside the one read.
    struct PolicyLine
    {
        LeavePolicyService::Line line;
        QString firmRead;
        QString firmTyped;
    };
    static RowTableModel<PolicyLine>::Columns columns();
    void load();

    const Database &m_db;
    QDateEdit *m_from = nullptr;
    RowTableModel<PolicyLine> *m_lines = nullptr;
    QTableView *m_table = nullptr;
};
