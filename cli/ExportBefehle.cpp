/*
 * Implements the calendar and table exports. Each command checks its options first, loads the data
 * file, hands the data to an exporter and turns the exporter's result into an exit code through
 * AusgangVon.
 */
#include "cli/Befehle.h"

#include "data/InitMini.h"
#include "data/Uhr.h"
#include "output/Kalender.h"
#include "output/Tabelle.h"

#include <QFileInfo>

int KalenderBefehl(const QStringList &argumente)
{
    Dateibefehl b("calendar", argumente, {"--per", "-o"}, 1, "genau eine Datei");
    if (!b.gueltig())
        return FalscherAufruf;
    // A missing --per gives an empty string, which matches no kind, so --per is in effect
    // required.
    const QString per = b.aufruf().option("--per").value_or(QString());
    KalenderArt art;
    if (per == QLatin1String("server"))
        art = KalenderArt::ProMini;
    else if (per == QLatin1String("family"))
        art = KalenderArt::ProFamilie;
    else if (per == QLatin1String("plan"))
        art = KalenderArt::GanzerPlan;
    else
        return Verwendungsfehler("calendar", QStringLiteral("--per erwartet server, family oder plan"));

    if (const int fehler = b.lade())
        return fehler;
    // value_or evaluates its argument even when -o is given, so the default folder is always
    // computed from the absolute path of FILE.
    const QString ordner =
        b.aufruf().option("-o").value_or(StandardKalenderOrdner(QFileInfo(b.datei()).absoluteFilePath()));
    return AusgangVon(KalenderExportieren(b.daten(), art, ordner, SystemUhr().jetzt(), b.meldungen()));
}

int TabelleBefehl(const QStringList &argumente)
{
    Dateibefehl b("table", argumente, {"-o"}, 1, "genau eine Datei");
    if (!b.gueltig())
        return FalscherAufruf;
    // A missing -o yields an empty name that fails both suffix tests; the comparison ignores case,
    // so "PLAN.XLSX" passes.
    const QString ziel = b.aufruf().option("-o").value_or(QString());
    if (!ziel.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)
        && !ziel.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return Verwendungsfehler("table", QStringLiteral("-o erwartet eine Datei auf .xlsx oder .csv"));

    if (const int fehler = b.lade())
        return fehler;
    return AusgangVon(PlanAlsTabelleSpeichern(b.daten(), ziel, b.meldungen()));
}
