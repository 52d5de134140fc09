#pragma once

#include "data/IncomeTaxTables.h"

#include <QList>

// The tax of a year's net income by the progressive brackets in force: each
// bracket's rate applies to the part of the income between its lower bound
// and the next bracket's. The result is not rounded; the withholding rounds.
class IncomeTaxRule
{
public:
    explicit IncomeTaxRule(QList<IncomeTaxTables::Bracket> brackets);

    bool isEmpty() const { return m_brackets.isEmpty(); }
    double taxOn(double netIncome) const;

private:
    QList<IncomeTaxTables::Bracket> m_brackets; // lowest first
};
