#include "ui/UserGuideWindow.h"

#include "ui/UserGuide.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

UserGuideWindow::UserGuideWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("userGuide"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window ends the program, also while the guide is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("คู่มือการใช้งาน Velta QuorviSTAFF"));
    QFont thai = font();
    thai.setFamily(QStringLiteral("CordiaUPC"));
    setFont(thai);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("guideText"));
    m_browser->setOpenExternalLinks(true);

    auto *back = new QPushButton(QStringLiteral("ย้อนกลับ"), this);
    back->setObjectName(QStringLiteral("guideBack"));
    auto *contents = new QPushButton(QStringLiteral("สารบัญ"), this);
    contents->setObjectName(QStringLiteral("guideContents"));
    auto *close = new QPushButton(QStringLiteral("ปิด"), this);
    back->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(contents, &QPushButton::clicked, this, [this] { showSection({}); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);

    // Beside the screen it explains on a 1366 x 768 desktop, not over all of it.
    QSize size(900, 680);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

void UserGuideWindow::showSection(const QString &section)
{
    m_section = section;
    QUrl url = UserGuide::pageUrl();
    if (!section.isEmpty())
        url.setFragment(section);
    m_browser->setSource(url);
    if (section.isEmpty())
        m_browser->scrollToAnchor(QStringLiteral("top"));
    show();
    raise();
    activateWindow();
}
