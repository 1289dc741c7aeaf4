#pragma once

#include "data/InitMini.h"
#include "data/Meldungen.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <vector>

enum class ExportErgebnis;
struct LeererPlatz;

// Exit codes of pradilon-cli.
enum Ausgang : int {
    Erfolg = 0,
    NichtGeladen = 1,
    ZeitraumAbgelehnt = 2,
    Rechenfehler = 3,
    NichtsZuSchreiben = 4,
    NichtGeschrieben = 5,
    EngpaesseGefunden = 6,
    NichtAlleZeilen = 7,
    FalscherAufruf = 64
};

// One command: its name, its synopsis, what it does, and the function that runs it with the
// arguments after the command name. "--help" never reaches the function.
struct Befehl {
    const char *name;
    const char *aufruf;
    const char *hilfe;
    int (*ausfuehren)(const QStringList &argumente);
};

// Every command, in the order the overview lists them. A further command is a function in a file
// of its own, declared below, and one line in the table in Befehle.cpp.
const std::vector<Befehl> &AlleBefehle();

int InfoBefehl(const QStringList &argumente);
int SaveBefehl(const QStringList &argumente);
int PlanBefehl(const QStringList &argumente);
int PlanTextBefehl(const QStringList &argumente);
int AdressenTextBefehl(const QStringList &argumente);
int DruckBefehl(const QStringList &argumente);
int KalenderBefehl(const QStringList &argumente);
int TabelleBefehl(const QStringList &argumente);
int ImportBefehl(const QStringList &argumente);
int AdressTabelleBefehl(const QStringList &argumente);
int StatsBefehl(const QStringList &argumente);
int CheckBefehl(const QStringList &argumente);

// Message boxes of the core as lines "title: text" on standard error; every question is
// answered with Yes or OK.
class CliMeldungen : public Meldungen
{
public:
    Antwort zeige(const QString &text, Knoepfe knoepfe, Symbol symbol, const QString &titel) override;
};

// Splits the arguments of one command into positional ones, options that take a value and
// switches that stand alone.
class Argumente
{
public:
    Argumente(const QStringList &roh, std::initializer_list<const char *> optionenMitWert,
              std::initializer_list<const char *> schalter = {});

    bool gueltig() const { return m_fehler.isEmpty(); }
    const QString &fehler() const { return m_fehler; }
    const QStringList &positionen() const { return m_positionen; }
    std::optional<QString> option(const char *name) const;
    bool schalter(const char *name) const { return m_schalter.contains(QLatin1String(name)); }

private:
    QStringList m_positionen;
    QHash<QString, QString> m_optionen;
    QStringList m_schalter;
    QString m_fehler;
};

void SchreibeAus(const QString &text);       // standard output, UTF-8
void SchreibeFehler(const QString &text);    // standard error, UTF-8

// Prints the reason and the command's synopsis to standard error; returns FalscherAufruf.
int Verwendungsfehler(const char *befehl, const QString &grund);

// The arguments of befehl when they parse and hold exactly `anzahl` positional ones (named by
// erwartet); otherwise the usage error is printed and nothing is returned.
std::optional<Argumente> LeseAufruf(const char *befehl, const QStringList &roh,
                                    std::initializer_list<const char *> optionenMitWert, int anzahl,
                                    const char *erwartet, std::initializer_list<const char *> schalter = {});

// The statistics of d's plan on standard output: summary and tables as text, or with csv one
// semicolon-separated table. leerePlaetze: the reasons recorded by a computation, or null.
void SchreibeStatistik(const InitMini &d, const std::vector<LeererPlatz> *leerePlaetze, bool csv);

// The exit code of an export: 0 written, 4 nothing to write (or not confirmed), 5 not written.
int AusgangVon(ExportErgebnis ergebnis);

// Loads pfad as the open command does (counters start at 0); false after the load message.
bool LadeDatei(const QString &pfad, InitMini &d, Meldungen &meldungen);

// What every command on a data file does first: its call read as LeseAufruf does, then FILE,
// the first positional argument, loaded. A command that checks its options in between does so
// after gueltig() and before lade(), so that a wrong call is reported before a bad file.
class Dateibefehl
{
public:
    Dateibefehl(const char *befehl, const QStringList &roh, std::initializer_list<const char *> optionenMitWert,
                int anzahl, const char *erwartet, std::initializer_list<const char *> schalter = {});

    bool gueltig() const { return m_aufruf.has_value(); }
    // Erfolg once FILE is loaded; otherwise the exit code (FalscherAufruf, NichtGeladen).
    int lade();

    const Argumente &aufruf() const { return *m_aufruf; }
    const QString &datei() const { return m_aufruf->positionen()[0]; }
    InitMini &daten() { return m_daten; }
    Meldungen &meldungen() { return m_meldungen; }

private:
    std::optional<Argumente> m_aufruf;
    CliMeldungen m_meldungen;
    InitMini m_daten;
};
