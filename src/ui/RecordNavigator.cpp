#include "ui/RecordNavigator.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <algorithm>

RecordNavigator::RecordNavigator(std::function<int()> current, std::function<int()> count, QWidget *parent,
                                 const Names &names)
    : QWidget(parent), m_current(std::move(current)), m_count(std::move(count))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    const std::array<QString, 4> glyphs = {QStringLiteral("|◀"), QStringLiteral("◀"), QStringLiteral("▶"),
                                          QStringLiteral("▶|")};
    const std::array<std::function<int()>, 4> targets = {
        [] { return 0; },
        [this] { return m_current() - 1; },
        [this] { return m_current() + 1; },
        [this] { return m_count() - 1; },
    };
    for (int i = 0; i < 4; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setText(glyphs[i]);
        b->setMinimumWidth(36);
        connect(b, &QToolButton::clicked, this, [this, target = targets[i]] {
            const int count = m_count();
            emit moveRequested(count == 0 ? -1 : std::clamp(target(), 0, count - 1));
        });
        row->addWidget(b);
        m_buttons.append(b);
    }
    row->addStretch(1);
}

void RecordNavigator::setBrowsing(bool browsing, bool byPosition)
{
    const int index = m_current();
    const int count = m_count();
    const bool back = browsing && (!byPosition || index > 0);
    const bool forward = browsing && (!byPosition || (index >= 0 && index < count - 1));
    m_buttons[0]->setEnabled(back);
    m_buttons[1]->setEnabled(back);
    m_buttons[2]->setEnabled(forward);
    m_buttons[3]->setEnabled(forward);
}
