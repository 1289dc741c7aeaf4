/*
 * Sets up the shared data with the weekday names at indices 1 .. 7 and the default data file,
 * takes an edited roster over into it and sorts the roster by name.
 */
#include "data/InitMini.h"

#include <QDir>

#include <algorithm>
#include <utility>

QString StandardDateiname()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\\pradilon.prd");
#else
    return QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/pradilon.prd"));
#endif
}

InitMini::InitMini()
    : Wochentag{QString(), QStringLiteral("Sonntag"), QStringLiteral("Montag"), QStringLiteral("Dienstag"),
                QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"), QStringLiteral("Freitag"),
                QStringLiteral("Samstag")},
      Dateiname(StandardDateiname())
{
}

void UebernimmListe(InitMini &d, const std::vector<Mini> &kopie, int16_t anzahl)
{
    // A negative count counts as no positions in use.
    const std::size_t bisher = std::size_t(std::max<int>(d.AnzahlMinis, 0));
    d.AnzahlMinis = anzahl;
    if (anzahl < 1)
        return;
    // One element beyond the roster is the spare top element.
    const std::size_t groesse = std::size_t(anzahl) + 1;
    d.Minis.resize(groesse);
    d.Sperre.resize(groesse, 0);
    d.Einsaetze.resize(groesse, 0);
    // A position that was not in use starts at 0: the spare element may still hold the
    // counters of a server deleted earlier.
    for (std::size_t i = bisher; i < groesse; ++i)
        d.Sperre[i] = d.Einsaetze[i] = 0;
    // kopie must hold at least anzahl elements.
    std::copy(kopie.begin(), kopie.begin() + anzahl, d.Minis.begin());
    // Only the used positions are sorted; the spare element stays last.
    SortiereMinis(d.Minis, 0, anzahl - 1);
}

void SortiereMinis(std::vector<Mini> &minis, int L, int R)
{
    // The key is rebuilt for each comparison; names compare by UTF-16 code unit, so "Zoller" sorts
    // before "ahrens".
    auto schluessel = [&minis](int x) { return minis[std::size_t(x)].Name + minis[std::size_t(x)].Vorname; };
    int i = L;
    int j = R;
    const QString pivot = schluessel((L + R) / 2);
    do {
        while (schluessel(i) < pivot)
            ++i;
        while (schluessel(j) > pivot)
            --j;
        // When i equals j, both still step, so the loop ends with j below i and the two recursive
        // ranges do not overlap.
        if (i <= j) {
            if (i < j)
                std::swap(minis[std::size_t(i)], minis[std::size_t(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (L < j)
        SortiereMinis(minis, L, j);
    if (i < R)
        SortiereMinis(minis, i, R);
}
