/*
 * Picks concrete rings for a height by looking up the type's rule and walking down the height left
 * to fill. While the height exceeds the last bound, the repeat ring is pushed and subtracted; the
 * first bound that covers the rest adds its rings and ends the choice. A second table maps the
 * same type codes to part names.
 */
#include "ConcreteRings.h"

#include <cmath>
#include <vector>

namespace {

struct TRingStep {
    // Bounds must rise within a rule, because the search takes the first one that covers the
    // height.
    double upTo; // m
    std::vector<int> rings;
};
struct TRingRule {
    const char* code;
    std::vector<TRingStep> steps;
    // Has to be positive in each rule: the loop ends above the last bound only because this is
    // subtracted.
    int repeat;          // mm; 0: none
    double stopAt = 0;   // no ring once a is at most this
};
const TRingRule kRules[] = {
    {"Bet1000",
     {{0.2, {200}}, {0.3, {300}}, {0.4, {200, 200}}, {0.5, {300, 200}}, {0.6, {600}}, {0.7, {300, 200, 200}},
      {0.8, {600, 200}}, {0.9, {600, 300}}, {1.0, {1000}}, {1.1, {600, 300, 200}}, {1.2, {600, 600}}},
     1000},
    {"Bet1200",
     {{0.25, {250}}, {0.5, {500}}, {0.75, {500, 250}}, {1.0, {500, 500}}, {1.25, {500, 500, 250}},
      {1.5, {500, 500, 500}}, {1.75, {500, 500, 500, 250}}},
     2000},
    {"Bet1500", {{0.5, {500}}}, 1000},
    {"Bet1600", {{0.25, {250}}, {0.5, {500}}, {0.75, {500, 250}}, {1.0, {500, 500}}, {1.25, {500, 500, 250}}},
     1500},
    {"Bet1800", {}, 1250},
    {"Bet2000", {{0.25, {250}}, {0.5, {500}}, {0.75, {500, 250}}, {1.0, {500, 500}}}, 1250},
    {"Bet2500",
     {{1.0, {1000}}, {1.9, {1900}}, {2.0, {1000, 1000}}, {2.4, {2400}}, {2.9, {1900, 1000}},
      {3.0, {1000, 1000, 1000}}, {3.4, {2400, 1000}}, {3.8, {1900, 1900}}, {3.9, {1900, 1000, 1000}},
      {4.0, {1000, 1000, 1000, 1000}}, {4.3, {2400, 1900}}, {4.4, {2400, 1000, 1000}}, {4.8, {2400, 2400}}},
     2400},
    {"Bet3000", {}, 550, 0.55},
};

const TConcreteParts kNoParts;
struct TPartsRow {
    const char* code;
    TConcreteParts parts;
};
const TPartsRow kParts[] = {
    {"Bet1000", {"Dno 1000/1128", "Krag 1000/", "Pok 1000/130"}},
    {"Bet1200", {"Dno 1200/2133", "Krag 1200/", "Pok 1200/130"}},
    {"Bet1500", {"Dno 1500/1130", "Krag 1500/", "Pok 1500/150"}},
    {"Bet1600", {"Dno 1600/1662", "Krag 1600/", "Pok 1600/150"}},
    {"Bet1800", {"Dno 1800/1417", "Krag 1800/", "Pok 1800/160"}},
    {"Bet2000", {"Dno 2000/1417", "Krag 2000/", "Pok 2000/160"}},
    {"Bet2500", {"Dno 2500/2150", "Krag 2500/", "Pok 2500/200-800"}},
    {"Bet3000", {"Studnia 3000", "Krag 3000/", "Pokrywa 3000/250"}},
};

} // namespace

QList<int> ConcreteRings(const QString& code, double a)
{
    const TRingRule* rule = nullptr;
    for (const TRingRule& r : kRules)
        if (code == QLatin1String(r.code))
            rule = &r;
    QList<int> rings;
    if (!rule)
        return rings;
    // Heights in whole millimetres, so that 0.3 - 0.3 ends the loop.
    long left = std::lround(a * 1000);
    const long stop = std::lround(rule->stopAt * 1000);
    // For Bet1000 and 1.5 m, 1500 is above the last bound of 1200, so 1000 is pushed; the
    // remaining 500 matches the 0.5 step, giving 1000, 300, 200. For Bet3000 and 1.2 m two rings
    // of 550 leave 100, which is under the stop of 550.
    while (left > stop) {
        const TRingStep* step = nullptr;
        for (const TRingStep& s : rule->steps)
            if (left <= std::lround(s.upTo * 1000)) {
                step = &s;
                break;
            }
        if (step) {
            for (int h : step->rings)
                rings << h;
            break;
        }
        rings << rule->repeat;
        // May go below zero, since the last ring can stand higher than the rest: Bet1800 at 1.3 m
        // gets two rings of 1250.
        left -= rule->repeat;
    }
    return rings;
}

TConcreteParts ConcretePartsOf(const QString& code)
{
    for (const TPartsRow& r : kParts)
        if (code == QLatin1String(r.code))
            return r.parts;
    return kNoParts;
}
