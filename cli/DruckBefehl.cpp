/*
 * Creates the Qt application object for the command-line tool and, when built with PRADILON_DRUCK,
 * implements print, which renders the loaded data into a PDF through QtDrucker and Druckauftrag.
 * NeueAnwendung has to run before any argument is read, because only print needs a GUI application
 * and the choice rests on the raw argv. Without the flag, print only reports that it is missing.
 */
#include "cli/DruckBefehl.h"

#include "cli/Befehle.h"

#ifdef PRADILON_DRUCK
#include "data/InitMini.h"
#include "data/Uhr.h"
#include "data/Werte.h"
#include "output/Druckauftrag.h"
#include "output/qt/QtDrucker.h"

#include <QGuiApplication>
#endif

#include <cstdio>
#include <cstring>

#ifdef PRADILON_DRUCK
namespace {

// Standard error carries the job's messages as "title: text"; the GUI library's own chatter
// (no runtime folder, font fallbacks) is not for the user of a command-line tool.
void NurSchwereMeldungen(QtMsgType art, const QMessageLogContext &, const QString &text)
{
    // Warnings, debug and info messages are dropped; only critical and fatal ones reach standard
    // error.
    if (art == QtCriticalMsg || art == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace
#endif

std::unique_ptr<QCoreApplication> NeueAnwendung(int &argc, char **argv)
{
#ifdef PRADILON_DRUCK
    // argv is read directly because no application object exists yet, so
    // QCoreApplication::arguments is not available.
    if (argc > 1 && std::strcmp(argv[1], "print") == 0) {
        // The offscreen platform is chosen only when no platform is set and neither an X nor a
        // Wayland display exists, so a headless print still starts while an explicit choice
        // stands.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
            && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Installed before the QGuiApplication is built, so the messages of its startup are
        // filtered too.
        qInstallMessageHandler(NurSchwereMeldungen);
        return std::make_unique<QGuiApplication>(argc, argv);
    }
#endif
    return std::make_unique<QCoreApplication>(argc, argv);
}

#ifdef PRADILON_DRUCK

int DruckBefehl(const QStringList &argumente)
{
    Dateibefehl b("print", argumente, {"--pdf", "--font", "--size", "--spacing"}, 1, "genau eine Datei",
                  {"--no-addresses", "--no-plan"});
    if (!b.gueltig())
        return FalscherAufruf;
    const Argumente &a = b.aufruf();
    // Defaults: size 12, spacing 1, both parts printed; the empty font is filled in after the
    // printer reports its fonts.
    DruckEinstellungen einstellungen{QString(), QStringLiteral("12"), QStringLiteral("1"), true, true};
    einstellungen.adressliste = !a.schalter("--no-addresses");
    einstellungen.plan = !a.schalter("--no-plan");
    const auto pdf = a.option("--pdf");
    if (!pdf || pdf->isEmpty())
        return Verwendungsfehler("print", QStringLiteral("print braucht --pdf OUT"));
    // Both switches together would leave an empty job, so the call is refused before the file is
    // loaded.
    if (!einstellungen.adressliste && !einstellungen.plan)
        return Verwendungsfehler("print", QStringLiteral("--no-addresses und --no-plan zusammen lassen nichts zu drucken"));
    einstellungen.schriftgroesse = a.option("--size").value_or(einstellungen.schriftgroesse);
    einstellungen.zeilenabstand = a.option("--spacing").value_or(einstellungen.zeilenabstand);
    // The dialog offers only 1 to 3; a spacing of 0 or less would print every line on one spot.
    if (!(ZahlWert(einstellungen.zeilenabstand) > 0))
        return Verwendungsfehler("print", QStringLiteral("--spacing erwartet eine Zahl größer als 0"));

    if (const int fehler = b.lade())
        return fehler;

    auto drucker = QtDrucker::pdfDatei(*pdf);
    // Font index 0 is read below, so an empty font list must be caught first.
    drucker->waehleDrucker(0);
    if (drucker->schriftAnzahl() == 0) {
        SchreibeFehler(QStringLiteral("pradilon-cli: keine Schriften installiert\n"));
        return NichtGeschrieben;
    }
    // Without --font the first installed font is used.
    einstellungen.schriftart = a.option("--font").value_or(drucker->schriftName(0));

    SystemUhr uhr;
    const DruckErgebnis ergebnis = Druckauftrag(*drucker, b.daten(), b.meldungen(), uhr).fuehreAus(einstellungen);
    return ergebnis == DruckErgebnis::Gedruckt ? Erfolg : NichtGeschrieben;
}

#else

// Keeps the same signature as the real command and answers with FalscherAufruf, exit code 64.
int DruckBefehl(const QStringList &)
{
    SchreibeFehler(QStringLiteral("pradilon-cli: print ist in diesem Build nicht enthalten (ohne Qt Gui gebaut)\n"));
    return FalscherAufruf;
}

#endif
