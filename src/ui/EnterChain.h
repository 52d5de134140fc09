#pragma once

#include <QList>
#include <QObject>
#include <QWidget>
#include <functional>

// The fixed Enter order of a screen's boxes: Enter in one box moves the focus
// to the next of the chain (the last goes back to the first), unless the box
// has a handler of its own, which then decides where the focus goes.
class EnterChain : public QObject
{
    Q_OBJECT
public:
    explicit EnterChain(QObject *parent = nullptr) : QObject(parent) {}

    EnterChain &add(QWidget *widget);
    EnterChain &add(QWidget *widget, std::function<void()> onEnter);
    void clear();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Link
    {
        QWidget *widget;
        std::function<void()> onEnter;
    };
    QList<Link> m_links;
};
