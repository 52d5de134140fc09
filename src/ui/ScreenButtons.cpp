#include "ui/ScreenButtons.h"

#include "ui/HelpVideo.h"

#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace ScreenButtons {

QPushButton *button(const QString &caption, const char *name, QWidget *parent, const QString &hint, int minimumWidth)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        b->setToolTip(hint);
    if (minimumWidth > 0)
        b->setMinimumWidth(minimumWidth);
    return b;
}

void closesScreen(QPushButton *button, QWidget *screen)
{
    QObject::connect(button, &QPushButton::clicked, screen, [screen] {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(screen->parentWidget()))
            sub->close();
        else
            screen->close();
    });
}

QToolButton *lookUp(const char *name, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("?"));
    // A fixed height would cap the height of the row it shares with a box.
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return b;
}

QWidget *withButton(QWidget *box, QWidget *button, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(box);
    if (button)
        row->addWidget(button);
    row->addStretch();
    return holder;
}

QToolButton *helpVideo(const QString &videoPath, QWidget *parent)
{
    auto *help = new QToolButton(parent);
    help->setObjectName(QStringLiteral("help_video"));
    help->setIcon(help->style()->standardIcon(QStyle::SP_DialogHelpButton));
    help->setIconSize(QSize(32, 32));
    help->setAutoRaise(true);
    QObject::connect(help, &QToolButton::clicked, help, [videoPath] { HelpVideo::open(videoPath); });
    return help;
}

}
