#include "app/TAboutMe.h"

#include "ui/EnterPressesButton.h"

#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TAboutMe::TAboutMe(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    EnterPressesButton::install(this);
    setWindowTitle(QStringLiteral(" Korinex"));
    move(100, 25);
    auto *layout = new QVBoxLayout(this);
    for (const QString &line : {QStringLiteral("Velta QuorviSTAFF"), QStringLiteral("Version  2.02"),
                                QStringLiteral("โปรแกรมบริหารงานบุคคล")}) {
        auto *label = new QLabel(line, this);
        label->setAlignment(Qt::AlignCenter);
        QFont f(QStringLiteral("CordiaUPC"), 20, QFont::Bold);
        label->setFont(f);
        layout->addWidget(label);
    }
    auto *picture = new QToolButton(this);
    picture->setObjectName(QStringLiteral("closePicture"));
    picture->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    picture->setIconSize(QSize(48, 48));
    picture->setAutoRaise(true);
    picture->setToolTip(QStringLiteral("เลิก... ครับ"));
    connect(picture, &QToolButton::clicked, this, &QWidget::close);
    layout->addWidget(picture, 0, Qt::AlignCenter);
}
