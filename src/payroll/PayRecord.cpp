#include "payroll/PayRecord.h"

#include "common/MoneyFormat.h"

namespace {

void roundToSatang(double &amount)
{
    amount = MoneyFormat::roundedToSatang(amount);
}

}

double PayRecord::overtime() const
{
    double sum = 0;
    for (double amount : ot)
        sum += amount;
    return sum;
}

double PayRecord::allowances() const
{
    return forPosi + forEdu + forHouse + forTransport + forCommunication + forEtc1 + forEtc2;
}

double PayRecord::leaveDeductions() const
{
    return minLate + minLeave + minLost + minLEtc1 + minLEtc2 + minLEtc3;
}

double PayRecord::otherDeductions() const
{
    return minLEtc1 + minLEtc2 + minLEtc3 + minEtc1 + minEtc2 + minEtc3;
}

double PayRecord::fixedDeductions() const
{
    return minSocial + minTax91 + minEtc1 + minEtc2 + minEtc3;
}

double PayRecord::welfareWage() const
{
    return welfareCeiling > 0 && salary > welfareCeiling ? welfareCeiling : salary;
}

// Each share is its rate's part of the wage, rounded to the satang (half
// away from zero).
void PayRecord::computeFundShares()
{
    const auto share = [](double wage, double rate) { return MoneyFormat::roundedToSatang(wage * rate / 100); };
    minWelfare = share(welfareWage(), welfareRate);
    erWelfare = share(welfareWage(), welfareErRate);
    minProvident = share(providentWage(), providentRate);
    erProvident = share(providentWage(), providentErRate);
}

void PayRecord::computeTotals()
{
    for (double *amount : {&salary, &aftPublic, &commission, &minLate, &minLeave, &minLost, &minLEtc1, &minLEtc2,
                           &minLEtc3, &forPosi, &forEdu, &forHouse, &forTransport, &forCommunication, &forEtc1,
                           &forEtc2, &forEtc3, &minSocial, &minTax91, &minEtc1, &minEtc2, &minEtc3, &minPlan, &taxMin,
                           &taxPlus, &sumTax, &bonus, &severance, &noticePay, &leavePay, &severanceExempt})
        roundToSatang(*amount);
    for (double &amount : ot)
        roundToSatang(amount);
    computeFundShares();
    sumPiece = MoneyFormat::roundedToSatang(perPiece * qtyPiece);
    sumPlus = MoneyFormat::roundedToSatang(allowances() + overtime() + bonus + finalPayAmount());
    sumMin = MoneyFormat::roundedToSatang(deductions());
    total = MoneyFormat::roundedToSatang(aftPublic + sumPiece + commission + sumPlus - sumMin);
    grandTotal = MoneyFormat::roundedToSatang(total - sumTax);
}
