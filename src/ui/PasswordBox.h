#pragma once

#include <QLineEdit>

// A password box that shows every typed character as "x".
class PasswordBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit PasswordBox(QWidget *parent = nullptr);
};
