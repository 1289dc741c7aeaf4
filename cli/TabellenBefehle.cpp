/*
 * Implements two roster commands. import reads a table file, checks its rows against the loaded
 * roster, reports the rejected rows on standard error, merges the good ones into the roster and
 * saves in place or to -o. export-roster writes the roster as a table to -o.
 */
#include "cli/Befehle.h"

#include "data/DatenDatei.h"
#include "data/InitMini.h"
#include "data/MinisTabelle.h"
#include "data/Tabelle.h"

int ImportBefehl(const QStringList &argumente)
{
    Dateibefehl b("import", argumente, {"-o"}, 2, "FILE und TABLE");
    if (const int fehler = b.lade())
        return fehler;
    InitMini &d = b.daten();
    const QString &datei = b.datei();
    const QString &tabellenDatei = b.aufruf().positionen()[1];
    QString fehler;
    const auto tabelle = LeseTabellenDatei(tabellenDatei, &fehler);
    // An unreadable table ends the command before the roster is touched.
    if (!tabelle) {
        SchreibeFehler(QStringLiteral("Minis importieren: ") + tabellenDatei + QStringLiteral(": ") + fehler + u'\n');
        return NichtGeladen;
    }

    // As the window does it: the good rows into a copy of the roster, which "OK" then takes.
    const ImportVorschau v = PruefeTabelle(*tabelle, ErkenneFelder(tabelle->kopf), d.Minis, d.AnzahlMinis);
    for (const ImportZeile &z : v.zeilen) {
        if (!z.probleme.isEmpty())
            SchreibeFehler(QStringLiteral("Zeile %1: %2, %3: ").arg(z.nummer).arg(z.mini.Name, z.mini.Vorname)
                           + z.probleme.join(QStringLiteral(", ")) + u'\n');
    }
    SchreibeFehler(QStringLiteral("%1 von %2 Zeilen übernommen\n").arg(v.gute).arg(v.zeilen.size()));
    const bool alle = v.gute == int(v.zeilen.size());
    // Nothing is saved when no row is good; alle is then true only for a table without rows, so an
    // empty table is Erfolg and an all-bad one NichtAlleZeilen.
    if (v.gute == 0)
        return alle ? Erfolg : NichtAlleZeilen;

    std::vector<Mini> kopie = d.Minis;
    int16_t anzahl = d.AnzahlMinis;
    UebernimmImport(v, kopie, anzahl);
    UebernimmListe(d, kopie, anzahl);

    const QString ziel = b.aufruf().option("-o").value_or(datei);
    d.AlterDateiname = d.Dateiname;
    d.Dateiname = ziel;
    // Speichern skips data whose Geaendert is unset, so the merged roster is marked.
    d.Geaendert = true;
    if (Speichern(d, b.meldungen(), ziel != datei) != SpeicherErgebnis::Gespeichert)
        return NichtGeschrieben;
    // A partial import is still saved but ends with NichtAlleZeilen, exit code 6.
    return alle ? Erfolg : NichtAlleZeilen;
}

int AdressTabelleBefehl(const QStringList &argumente)
{
    Dateibefehl b("export-roster", argumente, {"-o"}, 1, "genau eine Datei");
    if (!b.gueltig())
        return FalscherAufruf;
    const auto ziel = b.aufruf().option("-o");
    // -o has no default, so a missing one is a usage error before loading.
    if (!ziel)
        return Verwendungsfehler("export-roster", QStringLiteral("export-roster braucht -o OUT.csv"));
    if (const int fehler = b.lade())
        return fehler;
    return AdresslisteAlsTabelleSpeichern(b.daten(), b.meldungen(), *ziel) ? Erfolg : NichtGeschrieben;
}
