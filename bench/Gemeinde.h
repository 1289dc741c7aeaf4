#pragma once

// The rosters the benchmarks compute with.

#include "data/Datum.h"
#include "data/InitMini.h"
#include "data/Meldungen.h"

#include <random>

class JaMeldungen : public Meldungen
{
public:
    Antwort zeige(const QString &, Knoepfe knoepfe, Symbol, const QString &) override
    {
        return knoepfe == Knoepfe::OK || knoepfe == Knoepfe::OKAbbrechen ? Antwort::OK : Antwort::Ja;
    }
};

// n servers in families of up to three, each with `termine` excluded dates (single days and
// ranges of up to a week) inside the year, four services of `proDienst` servers every day.
inline InitMini Gemeinde(int n, int termine, int proDienst, int jahr, bool nurSpannen)
{
    std::mt19937 rng(uint32_t(n * 31 + termine));
    auto zahl = [&rng](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(rng); };
    const QDate anfang(jahr, 1, 1);
    const int tage = anfang.daysInYear();

    InitMini d;
    d.Minis.resize(std::size_t(n) + 1);
    for (int i = 0; i < n; ++i) {
        Mini &m = d.Minis[std::size_t(i)];
        m.Name = QStringLiteral("Familie %1").arg(i / 3);
        m.Vorname = QStringLiteral("Kind %1").arg(i);
        m.Strasse = QStringLiteral("Straße %1").arg(i / 3);
        m.Ausgenommen[std::size_t(zahl(1, 7))] = zahl(0, 3) == 0;
        for (int k = 0; k < termine; ++k) {
            const QDate von = anfang.addDays(zahl(0, tage - 1));
            const bool spanne = nurSpannen || zahl(0, 1) == 0;
            m.Termine[std::size_t(k)] =
                spanne ? DatumText(von) + u'-' + DatumText(von.addDays(zahl(1, 6))) : DatumText(von);
        }
        m.AnzahlTermine = int16_t(termine);
    }
    d.AnzahlMinis = int16_t(n);
    d.Sperre.assign(std::size_t(n) + 1, 0);
    d.Einsaetze.assign(std::size_t(n) + 1, 0);
    const QString anzahl = QString::number(proDienst);
    for (int tag = 1; tag <= 7; ++tag) {
        for (int k = 0; k < 4; ++k) {
            d.Regulaer[std::size_t(tag)].Zeit[std::size_t(k)] = QStringLiteral("%1.00").arg(8 + 3 * k);
            d.Regulaer[std::size_t(tag)].MiniAnz[std::size_t(k)] = anzahl;
        }
    }
    return d;
}

