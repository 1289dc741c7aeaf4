/*
 * Computes Easter Sunday for a Gregorian year and, from it and from fixed day-month pairs, builds
 * that year's feasts sorted by date; a year outside the range gives an invalid Easter and so an
 * empty feast list.
 */
#include "plan/Kirchenjahr.h"

#include <algorithm>

QDate Ostersonntag(int jahr)
{
    // Years outside the range get a default QDate, which is invalid; Feiertage tests this with
    // isValid and returns an empty list.
    if (jahr < ErstesOsterjahr || jahr > LetztesOsterjahr)
        return QDate();
    // The anonymous Gregorian algorithm (Meeus/Jones/Butcher), in whole numbers only.
    const int a = jahr % 19;
    const int b = jahr / 100;
    const int c = jahr % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // Worked example: jahr 2000 gives a=5, b=20, h=29, l=3 and m=0, so h + l - 7m + 114 is 146,
    // which gives month 146/31 = 4 and day 146%31 + 1 = 23.
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(jahr, monat, tag);
}

std::vector<Feiertag> Feiertage(int jahr)
{
    const QDate ostern = Ostersonntag(jahr);
    if (!ostern.isValid())
        return {};
    // The fourth Sunday of Advent is the last Sunday before Christmas Day.
    const QDate heiligabend(jahr, 12, 24);
    // QDate::dayOfWeek runs from 1 (Monday) to 7 (Sunday), so % 7 is the number of days back to
    // the Sunday on or before December 24, and three weeks before that is the first Advent. If
    // December 24 is a Wednesday, 3 days back gives the 21st, and 21 more give November 30.
    const QDate ersterAdvent = heiligabend.addDays(-(heiligabend.dayOfWeek() % 7) - 21);
    // Takes the day first and then the month, the reverse of QDate's order.
    auto tag = [jahr](int t, int m) { return QDate(jahr, m, t); };
    std::vector<Feiertag> feste = {
        {QStringLiteral("Neujahr"), tag(1, 1), true},
        {QStringLiteral("Erscheinung des Herrn"), tag(6, 1), true},
        {QStringLiteral("Mariä Lichtmess"), tag(2, 2), false},
        {QStringLiteral("Aschermittwoch"), ostern.addDays(-46), false},
        {QStringLiteral("Josef"), tag(19, 3), false},
        {QStringLiteral("Mariä Verkündigung"), tag(25, 3), false},
        {QStringLiteral("Palmsonntag"), ostern.addDays(-7), false},
        {QStringLiteral("Gründonnerstag"), ostern.addDays(-3), true},
        {QStringLiteral("Karfreitag"), ostern.addDays(-2), true},
        {QStringLiteral("Karsamstag/Osternacht"), ostern.addDays(-1), true},
        {QStringLiteral("Ostersonntag"), ostern, true},
        {QStringLiteral("Ostermontag"), ostern.addDays(1), true},
        {QStringLiteral("Christi Himmelfahrt"), ostern.addDays(39), true},
        {QStringLiteral("Pfingstsonntag"), ostern.addDays(49), true},
        {QStringLiteral("Pfingstmontag"), ostern.addDays(50), true},
        {QStringLiteral("Fronleichnam"), ostern.addDays(60), true},
        {QStringLiteral("Peter und Paul"), tag(29, 6), false},
        {QStringLiteral("Mariä Himmelfahrt"), tag(15, 8), true},
        {QStringLiteral("Allerheiligen"), tag(1, 11), true},
        {QStringLiteral("Allerseelen"), tag(2, 11), false},
        {QStringLiteral("1. Advent"), ersterAdvent, false},
        {QStringLiteral("Mariä Empfängnis"), tag(8, 12), false},
        {QStringLiteral("Heiligabend"), heiligabend, true},
        {QStringLiteral("1. Weihnachtstag"), tag(25, 12), true},
        {QStringLiteral("2. Weihnachtstag"), tag(26, 12), true},
        {QStringLiteral("Silvester"), tag(31, 12), false},
    };
    // stable_sort keeps feasts that fall on the same day in the order of the list above, so Josef
    // comes before Palmsonntag when the two coincide.
    std::stable_sort(feste.begin(), feste.end(),
                     [](const Feiertag &x, const Feiertag &y) { return x.Datum < y.Datum; });
    return feste;
}
