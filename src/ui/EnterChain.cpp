#include "ui/EnterChain.h"

#include <QKeyEvent>

EnterChain &EnterChain::add(QWidget *widget)
{
    return add(widget, {});
}

EnterChain &EnterChain::add(QWidget *widget, std::function<void()> onEnter)
{
    widget->installEventFilter(this);
    m_links.append({widget, std::move(onEnter)});
    return *this;
}

void EnterChain::clear()
{
    for (const Link &l : m_links)
        l.widget->removeEventFilter(this);
    m_links.clear();
}

bool EnterChain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    for (int i = 0; i < m_links.size(); ++i) {
        if (m_links[i].widget != watched)
            continue;
        if (m_links[i].onEnter)
            m_links[i].onEnter();
        else
            m_links[(i + 1) % m_links.size()].widget->setFocus();
        return true;
    }
    return false;
}
