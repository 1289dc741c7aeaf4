/*
 * Implements the plan commands. plan builds a PlanGenerator over the loaded data and a random
 * source, maps its three results to exit codes, then saves the data in place or to -o and can
 * print statistics. plan-text and addresses-text write text exports to -o or to the exporter's own
 * default path.
 */
#include "cli/Befehle.h"

#include "data/DatenDatei.h"
#include "data/InitMini.h"
#include "data/Uhr.h"
#include "output/TextExport.h"
#include "plan/PlanGenerator.h"
#include "plan/Zufall.h"

#include <QDate>

#include <memory>

int PlanBefehl(const QStringList &argumente)
{
    Dateibefehl b("plan", argumente, {"--seed", "-o"}, 3, "FILE, START und END", {"--stats"});
    if (!b.gueltig())
        return FalscherAufruf;
    const Argumente &a = b.aufruf();
    std::unique_ptr<StandardZufall> zufall = std::make_unique<StandardZufall>();
    if (const auto seed = a.option("--seed")) {
        bool ok = false;
        // toUInt fails on anything but a decimal from 0 to 4294967295, so "-1" or "4294967296" is
        // a usage error.
        const uint startwert = seed->toUInt(&ok);
        if (!ok)
            return Verwendungsfehler("plan", QStringLiteral("--seed erwartet eine Zahl von 0 bis 4294967295"));
        zufall = std::make_unique<StandardZufall>(startwert);
    }

    if (const int fehler = b.lade())
        return fehler;
    InitMini &d = b.daten();
    Meldungen &meldungen = b.meldungen();
    const QString &datei = b.datei();

    SystemUhr uhr;
    PlanGenerator generator(d, *zufall);
    // START and END go to the generator as text; it judges them, and a refused period gives
    // ZeitraumAbgelehnt, exit code 2.
    switch (generator.BtnErstellen_Click(a.positionen()[1], a.positionen()[2], meldungen, uhr)) {
    case PlanGenerator::Ergebnis::Abgelehnt:
        return ZeitraumAbgelehnt;
    case PlanGenerator::Ergebnis::Fehler:
        return Rechenfehler;
    case PlanGenerator::Ergebnis::Fertig:
        break;
    }

    // Without -o the plan replaces FILE and speichernUnter is false; with another name a failed
    // save restores Dateiname.
    const QString ziel = a.option("-o").value_or(datei);
    d.AlterDateiname = d.Dateiname;
    d.Dateiname = ziel;
    // Speichern writes only when Geaendert is set; any other result, NichtsGeaendert included,
    // ends as NichtGeschrieben.
    if (Speichern(d, meldungen, ziel != datei) != SpeicherErgebnis::Gespeichert)
        return NichtGeschrieben;
    if (a.schalter("--stats"))
        SchreibeStatistik(d, generator.LeerePlaetze(), false);
    return Erfolg;
}

int PlanTextBefehl(const QStringList &argumente)
{
    Dateibefehl b("plan-text", argumente, {"-o"}, 1, "genau eine Datei");
    if (const int fehler = b.lade())
        return fehler;
    const auto pfad = b.aufruf().option("-o");
    return AusgangVon(pfad ? PlanAlsTextSpeichern(b.daten(), b.meldungen(), *pfad)
                           : PlanAlsTextSpeichern(b.daten(), b.meldungen()));
}

int AdressenTextBefehl(const QStringList &argumente)
{
    Dateibefehl b("addresses-text", argumente, {"-o"}, 1, "genau eine Datei");
    if (const int fehler = b.lade())
        return fehler;
    // The address list is dated by the system clock.
    const QDate heute = SystemUhr().jetzt().date();
    const auto pfad = b.aufruf().option("-o");
    return AusgangVon(pfad ? AdresslisteAlsTextSpeichern(b.daten(), b.meldungen(), heute, *pfad)
                           : AdresslisteAlsTextSpeichern(b.daten(), b.meldungen(), heute));
}
