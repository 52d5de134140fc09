#pragma once

#include <QWidget>

// The about box: the program's name and version; clicking the picture
// closes it.
class TAboutMe : public QWidget
{
    Q_OBJECT
public:
    explicit TAboutMe(QWidget *parent = nullptr);
};
