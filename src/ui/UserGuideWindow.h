#pragma once

#include <QWidget>

class QTextBrowser;

// The guide's own viewer: a window of its own beside the main window, so the
// guide can be read while the screen it explains is in use. It frees itself
// when closed; the next help button opens a new one.
class UserGuideWindow : public QWidget
{
    Q_OBJECT
public:
    explicit UserGuideWindow(QWidget *parent = nullptr);

    // Shows the guide at the section's anchor (the beginning when empty).
    void showSection(const QString &section);
    // The section shown last (empty: the beginning).
    QString section() const { return m_section; }
    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser = nullptr;
    QString m_section;
};
