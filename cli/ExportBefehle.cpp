#include "cli/Befehle.h"

#include "data/InitMini.h"
#include "data/Uhr.h"
#include "output/Kalender.h"
#include "output/Tabelle.h"

#include <QFileInfo>

int KalenderBefehl(const QStringList &argumente)
{
    const auto a = LeseAufruf("calendar", argumente, {"--per", "-o"}, 1, "genau eine Datei");
    if (!a)
        return FalscherAufruf;
    const QString per = a->option("--per").value_or(QString());
    KalenderArt art;
    if (per == QLatin1String("server"))
        art = KalenderArt::ProMini;
    else if (per == QLatin1String("family"))
        art = KalenderArt::ProFamilie;
    else if (per == QLatin1String("plan"))
        art = KalenderArt::GanzerPlan;
    else
        return Verwendungsfehler("calendar", QStringLiteral("--per erwartet server, family oder plan"));

    CliMeldungen meldungen;
    InitMini d;
    const QString datei = a->positionen()[0];
    if (!LadeDatei(datei, d, meldungen))
        return NichtGeladen;
    const QString ordner = a->option("-o").value_or(StandardKalenderOrdner(QFileInfo(datei).absoluteFilePath()));
    return AusgangVon(KalenderExportieren(d, art, ordner, SystemUhr().jetzt(), meldungen));
}

int TabelleBefehl(const QStringList &argumente)
{
    const auto a = LeseAufruf("table", argumente, {"-o"}, 1, "genau eine Datei");
    if (!a)
        return FalscherAufruf;
    const QString ziel = a->option("-o").value_or(QString());
    if (!ziel.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)
        && !ziel.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return Verwendungsfehler("table", QStringLiteral("-o erwartet eine Datei auf .xlsx oder .csv"));

    CliMeldungen meldungen;
    InitMini d;
    if (!LadeDatei(a->positionen()[0], d, meldungen))
        return NichtGeladen;
    return AusgangVon(PlanAlsTabelleSpeichern(d, ziel, meldungen));
}
