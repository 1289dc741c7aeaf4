/*
 * Implements two commands on one data file: info prints its record counts, interval and sibling
 * flag, and save writes the loaded data under a second name.
 */
#include "cli/Befehle.h"

#include "data/DatenDatei.h"

int InfoBefehl(const QStringList &argumente)
{
    Dateibefehl b("info", argumente, {}, 1, "genau eine Datei");
    if (const int fehler = b.lade())
        return fehler;
    const InitMini &d = b.daten();
    SchreibeAus(QStringLiteral("Minis: %1\nAusnahmen: %2\nPlaneinträge: %3\nIntervall: %4\nGeschwister: %5\n")
                    .arg(d.AnzahlMinis)
                    .arg(d.AnzahlAusnahmen)
                    .arg(d.AnzahlPlanEintraege)
                    .arg(d.Intervall)
                    .arg(d.Geschwister ? QStringLiteral("ja") : QStringLiteral("nein")));
    return Erfolg;
}

int SaveBefehl(const QStringList &argumente)
{
    Dateibefehl b("save", argumente, {}, 2, "FILE und OUT");
    if (const int fehler = b.lade())
        return fehler;
    InitMini &d = b.daten();
    // As "Speichern unter": the browser marks the data changed before it saves under a new name.
    d.AlterDateiname = d.Dateiname;
    // Position 1 is OUT, the second of the two positions the constructor demands.
    d.Dateiname = b.aufruf().positionen()[1];
    // Speichern returns NichtsGeaendert without writing when Geaendert is false, so an unchanged
    // file would never reach OUT; passing true lets a failed save restore Dateiname from
    // AlterDateiname.
    d.Geaendert = true;
    return Speichern(d, b.meldungen(), true) == SpeicherErgebnis::Gespeichert ? Erfolg : NichtGeschrieben;
}
