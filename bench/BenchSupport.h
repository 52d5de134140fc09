#pragma once

#include <QElapsedTimer>
#include <QList>
#include <algorithm>

// Wall time since construction, in milliseconds.
class Stopwatch
{
public:
    Stopwatch() { m_timer.start(); }
    double ms() const { return m_timer.nsecsElapsed() / 1e6; }

private:
    QElapsedTimer m_timer;
};

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
