#pragma once

#include <QDate>
#include <QString>

#include <vector>

// The feasts of the church year that parishes plan extra services for: the movable ones, which
// follow Easter, and the fixed ones.

inline constexpr int ErstesOsterjahr = 1583;   // the first full year of the Gregorian calendar
inline constexpr int LetztesOsterjahr = 4099;

// Easter Sunday by the Gregorian computus; an invalid date outside ErstesOsterjahr..LetztesOsterjahr.
QDate Ostersonntag(int jahr);

struct Feiertag {
    QString Name;
    QDate Datum;
    bool Ueblich = false;   // a holy day for which parishes usually plan their own services
};

// The feasts of jahr in date order (feasts on the same day in the order of the church year);
// empty outside ErstesOsterjahr..LetztesOsterjahr.
std::vector<Feiertag> Feiertage(int jahr);
