#pragma once

#include <QList>
#include <QWidget>
#include <array>
#include <functional>

class QToolButton;

// The first / prior / next / last buttons of a record screen. The screen
// tells where it stands through two callbacks; a click asks it to move to
// the row it names (always within the list; -1 for an empty list).
class RecordNavigator : public QWidget
{
    Q_OBJECT
public:
    using Names = std::array<const char *, 4>;
    static constexpr Names DefaultNames = {"nav_first", "nav_prior", "nav_next", "nav_last"};

    RecordNavigator(std::function<int()> current, std::function<int()> count, QWidget *parent = nullptr,
                    const Names &names = DefaultNames);

    // While browsing the buttons are usable; with byPosition only those that
    // lead somewhere from the current row. While editing none are.
    void setBrowsing(bool browsing, bool byPosition = true);

signals:
    void moveRequested(int row);

private:
    std::function<int()> m_current;
    std::function<int()> m_count;
    QList<QToolButton *> m_buttons;
};
