#pragma once

#include <string>

// The dated rows both bare pay-period baselines read, each through its own
// engine's API: a social-security band, a welfare-fund rate, a provident
// membership spell. Dates are ISO text, compared as text.
struct Band
{
    std::string from;
    double floor = 0, ceiling = 0;
};

struct WelfareRate
{
    std::string from;
    double employee = 0, employer = 0, ceiling = 0;
};

struct Spell
{
    std::string from, to; // to empty: still a member
    double employee = 0, employer = 0;
};
