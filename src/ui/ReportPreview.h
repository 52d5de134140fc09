#pragma once

#include "common/report/PageModel.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QPrintPreviewDialog>

#include <functional>
#include <memory>

class QAction;
class QPrinter;
class QWidget;

// The print preview of a report: Qt's preview dialog over a printer set up
// for the model (paper, orientation, copies), with the usual zoom, page and
// print buttons and one more, "บันทึกเป็น PDF", that saves the pages as a PDF
// file. Printing from it honours the number of copies.
//
//     ReportPreview preview(report.layout(rows), this);
//     preview.exec();
//
// Tests replace the file dialog with setPdfPathChooser and trigger
// savePdfAction(), or call saveAsPdf directly.
class ReportPreview : public QObject
{
    Q_OBJECT
public:
    using PathChooser = std::function<QString()>;

    explicit ReportPreview(PageModel model, QWidget *parent = nullptr);
    ~ReportPreview() override;

    // Shows the preview modally; returns the dialog's result.
    int exec();

    QPrintPreviewDialog *dialog() const { return m_dialog; }
    QPrinter &printer() const { return *m_printer; }
    QAction *savePdfAction() const { return m_savePdf; }
    const PageModel &model() const { return m_model; }

    // Asks for the PDF file name; an empty name cancels. The default shows a
    // file dialog.
    void setPdfPathChooser(PathChooser chooser);
    // Writes the pages to `path`; shows an error message when that fails.
    bool saveAsPdf(const QString &path);

signals:
    // The pages were written to a PDF file.
    void pdfSaved(const QString &path);

private:
    void savePdfTriggered();
    QString choosePdfPath();

    PageModel m_model;
    std::unique_ptr<QPrinter> m_printer;
    QPointer<QPrintPreviewDialog> m_dialog;
    QAction *m_savePdf = nullptr;
    PathChooser m_chooser;
};
