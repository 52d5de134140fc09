#include "ui/ReportPreview.h"

#include "common/Prompt.h"
#include "common/report/ReportPainter.h"
#include "ui/ReportPrinter.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

namespace {

QString pdfSuffixed(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".pdf");
}

// The preview takes most of the screen, so that a page is readable also on a
// 1366 x 768 display.
void sizeToScreen(QWidget &dialog)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    dialog.resize(available.width() * 9 / 10, available.height() * 9 / 10);
}

}

ReportPreview::ReportPreview(PageModel model, QWidget *parent)
    : QObject(parent)
    , m_model(std::move(model))
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    ReportPrinter(m_model).setUpPrinter(*m_printer);
    m_dialog = new QPrintPreviewDialog(m_printer.get(), parent);
    m_dialog->setWindowTitle(m_model.documentName());
    sizeToScreen(*m_dialog);
    connect(m_dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *printer) { ReportPrinter(m_model).print(*printer); });

    // An icon, like the dialog's other buttons, keeps the toolbar short
    // enough to show the action on a small screen.
    m_savePdf = new QAction(m_dialog->style()->standardIcon(QStyle::SP_DialogSaveButton),
                            QStringLiteral("บันทึกเป็น PDF"), m_dialog);
    m_savePdf->setObjectName(QStringLiteral("savePdfAction"));
    connect(m_savePdf, &QAction::triggered, this, &ReportPreview::savePdfTriggered);
    if (QToolBar *toolBar = m_dialog->findChild<QToolBar *>()) {
        toolBar->addSeparator();
        toolBar->addAction(m_savePdf);
    } else {
        m_dialog->addAction(m_savePdf);
    }
}

ReportPreview::~ReportPreview()
{
    // The dialog paints through the printer, so it goes first (unless its
    // parent widget has deleted it already).
    delete m_dialog.data();
}

int ReportPreview::exec()
{
    return m_dialog->exec();
}

void ReportPreview::setPdfPathChooser(PathChooser chooser)
{
    m_chooser = std::move(chooser);
}

bool ReportPreview::saveAsPdf(const QString &path)
{
    const WholeFile::Outcome outcome = ReportPainter(m_model).writePdf(path);
    if (outcome.written()) {
        emit pdfSaved(path);
        return true;
    }
    if (outcome.kind == WholeFile::Outcome::Kind::Refused)
        Prompt::current().error(outcome.message);
    else
        Prompt::current().error(QStringLiteral("ไม่สามารถบันทึกไฟล์ PDF ได้ : ") + QDir::toNativeSeparators(path));
    return false;
}

void ReportPreview::savePdfTriggered()
{
    const QString path = pdfSuffixed(choosePdfPath());
    if (!path.isEmpty())
        saveAsPdf(path);
}

QString ReportPreview::choosePdfPath()
{
    if (m_chooser)
        return m_chooser();
    QString suggested = m_model.documentName().trimmed();
    suggested.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (suggested.isEmpty())
        suggested = QStringLiteral("report");
    return QFileDialog::getSaveFileName(m_dialog, QStringLiteral("บันทึกเป็น PDF"),
                                        QDir::home().filePath(suggested + QStringLiteral(".pdf")),
                                        QStringLiteral("PDF (*.pdf)"));
}
