/*
 * Implements the stats and check commands and SchreibeStatistik, which plan --stats also calls.
 * SchreibeStatistik computes a PlanStatistik and prints it either as semicolon-separated CSV with
 * an extra column saying whether the server is still in the directory, or as a summary followed by
 * column-aligned tables. check lists the shortages of a period of at most a year and reports them
 * through its exit code.
 */
#include "cli/Befehle.h"

#include "data/Datum.h"
#include "data/InitMini.h"
#include "plan/Statistik.h"

#include <algorithm>

namespace {

QString CsvFeld(const QString &feld)
{
    // Quotes only fields holding the separator, a quote or a line break; inner quotes are doubled,
    // so a"b becomes "a""b".
    if (!feld.contains(u';') && !feld.contains(u'"') && !feld.contains(u'\n') && !feld.contains(u'\r'))
        return feld;
    return u'"' + QString(feld).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QStringList Zeile(const MiniStatistik &m)
{
    QStringList felder;
    // One field per header column, so every row has as many fields as the header.
    for (int s = 0; s < StatistikSpalten().size(); ++s)
        felder << StatistikText(m, s);
    return felder;
}

// Columns padded to their widest entry, two blanks apart.
QString Tabelle(const std::vector<MiniStatistik> &minis)
{
    // The header is the first row, so it counts toward each column's width.
    std::vector<QStringList> zeilen{StatistikSpalten()};
    for (const MiniStatistik &m : minis)
        zeilen.push_back(Zeile(m));
    std::vector<qsizetype> breite(std::size_t(zeilen[0].size()), 0);
    for (const QStringList &z : zeilen) {
        for (qsizetype s = 0; s < z.size(); ++s)
            breite[std::size_t(s)] = std::max(breite[std::size_t(s)], z[s].size());
    }
    QString text;
    for (const QStringList &z : zeilen) {
        QString zeile;
        for (qsizetype s = 0; s < z.size(); ++s)
            zeile += z[s].leftJustified(breite[std::size_t(s)] + 2);
        text += zeile.trimmed() + u'\n';
    }
    return text;
}

} // namespace

void SchreibeStatistik(const InitMini &d, const std::vector<LeererPlatz> *leerePlaetze, bool csv)
{
    const PlanStatistik s = BerechneStatistik(d, leerePlaetze);
    QString text;
    if (csv) {
        QStringList kopf = StatistikSpalten() << QStringLiteral("Im Verzeichnis");
        std::transform(kopf.begin(), kopf.end(), kopf.begin(), CsvFeld);
        text += kopf.join(u';') + u'\n';
        // Servers still in the directory come first, then the others; comparing the list's address
        // decides the last column.
        for (const auto *liste : {&s.Minis, &s.Fremde}) {
            for (const MiniStatistik &m : *liste) {
                QStringList felder = Zeile(m) << (liste == &s.Minis ? QStringLiteral("ja") : QStringLiteral("nein"));
                std::transform(felder.begin(), felder.end(), felder.begin(), CsvFeld);
                text += felder.join(u';') + u'\n';
            }
        }
        SchreibeAus(text);
        return;
    }
    // Servers no longer in the directory get a table of their own only when there are any.
    text += ZusammenfassungZeilen(s).join(u'\n') + QStringLiteral("\n\nMinis:\n") + Tabelle(s.Minis);
    if (!s.Fremde.empty())
        text += QStringLiteral("\nNicht mehr im Verzeichnis:\n") + Tabelle(s.Fremde);
    // With no empty places, "keine" stays on the heading line.
    text += QStringLiteral("\nLeere Plätze:") + (s.LeereDienste.empty() ? QStringLiteral(" keine\n") : QStringLiteral("\n"));
    for (const LeererDienst &l : s.LeereDienste)
        text += QStringLiteral("  ") + LeererDienstText(d, l) + u'\n';
    SchreibeAus(text);
}

int StatsBefehl(const QStringList &argumente)
{
    Dateibefehl b("stats", argumente, {}, 1, "genau eine Datei", {"--csv"});
    if (const int fehler = b.lade())
        return fehler;
    // Passes no list of empty places, unlike plan --stats.
    SchreibeStatistik(b.daten(), nullptr, b.aufruf().schalter("--csv"));
    return Erfolg;
}

int CheckBefehl(const QStringList &argumente)
{
    Dateibefehl b("check", argumente, {}, 3, "FILE, START und END");
    if (!b.gueltig())
        return FalscherAufruf;
    const auto von = LeseDatum(b.aufruf().positionen()[1]);
    const auto bis = LeseDatum(b.aufruf().positionen()[2]);
    if (!von || !bis)
        return Verwendungsfehler("check", QStringLiteral("START und END müssen Daten sein (TT.MM.JJJJ)"));
    // daysTo counts whole days: START equal to END gives 0 and passes, END before START is
    // negative, and 366 days apart is refused.
    if (von->daysTo(*bis) < 0 || von->daysTo(*bis) > 365) {
        SchreibeFehler(QStringLiteral("pradilon-cli: END muss von START an höchstens ein Jahr später liegen\n"));
        return ZeitraumAbgelehnt;
    }
    if (const int fehler = b.lade())
        return fehler;
    const std::vector<Engpass> engpaesse = Engpaesse(b.daten(), *von, *bis);
    QString text;
    for (const Engpass &e : engpaesse)
        text += EngpassText(e) + u'\n';
    SchreibeAus(engpaesse.empty() ? QStringLiteral("Keine Engpässe.\n") : text);
    // Shortages are printed and also give EngpaesseGefunden, so a script can test the exit code
    // alone.
    return engpaesse.empty() ? Erfolg : EngpaesseGefunden;
}
