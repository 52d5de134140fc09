#pragma once

#include "payroll/WithholdingService.h"
#include "ui/RowTableModel.h"

#include <QDialog>

class QPlainTextEdit;
class QTableView;

// The withholding of every record of a period as computed now beside the
// figure stored, marked where it was typed by hand; the chosen record's
// computation, step by step, under the list. Nothing is written.
class WithholdingReviewDialog : public QDialog
{
    Q_OBJECT
public:
    WithholdingReviewDialog(const QList<WithholdingService::Computed> &rows, const QString &periodCaption,
                            QWidget *parent = nullptr);

    QTableView *table() const { return m_table; }
    QPlainTextEdit *explanation() const { return m_explanation; }

private:
    void showExplanation(int row);

    RowTableModel<WithholdingService::Computed> *m_rows = nullptr;
    QTableView *m_table = nullptr;
    QPlainTextEdit *m_explanation = nullptr;
};
