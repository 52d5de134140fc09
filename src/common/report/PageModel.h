#pragma once

#include "common/report/ReportPage.h"
#include "common/report/ReportPageSetup.h"

#include <QList>
#include <QString>
#include <QStringList>

// The laid-out report: the pages with their placed items, the paper they go
// on and the number of copies to print. It is plain data: tests read it, the
// painter draws it on a printer, a preview or a PDF file.
class PageModel
{
public:
    explicit PageModel(const ReportPageSetup &setup = ReportPageSetup::a4());

    const ReportPageSetup &pageSetup() const { return m_setup; }

    int copies() const { return m_copies; }
    void setCopies(int copies) { m_copies = copies < 1 ? 1 : copies; }

    // Title of the print job and of the preview window.
    const QString &documentName() const { return m_documentName; }
    void setDocumentName(const QString &name) { m_documentName = name; }

    int pageCount() const { return int(m_pages.size()); }
    const QList<ReportPage> &pages() const { return m_pages; }
    const ReportPage &page(int index) const { return m_pages.at(index); }
    ReportPage &page(int index) { return m_pages[index]; }
    ReportPage &appendPage();
    ReportPage &lastPage() { return m_pages.last(); }

    // The texts of one page (0-based) in placement order.
    QStringList texts(int page) const;
    // The index of the first page that holds `text`, or -1.
    int pageOf(const QString &text) const;
    // How many text items of the whole report print `text`.
    int count(const QString &text) const;

    // Every page as lines "page N" and "  [x,y wxh] text" (rules as "rule",
    // boxes as "box", pictures as "picture"), for comparing a report's content
    // with a reference and for reading it while debugging.
    QString dump() const;

private:
    ReportPageSetup m_setup;
    int m_copies = 1;
    QString m_documentName;
    QList<ReportPage> m_pages;
};
