/*
 * Holds the table of pradilon-cli commands and the pieces the commands share: splitting arguments,
 * UTF-8 output to standard output and standard error, usage errors with the command's synopsis,
 * loading the data file, and turning export results into exit codes. A command on a data file goes
 * through Dateibefehl. Its constructor runs LeseAufruf, which builds Argumente, checks the count
 * of positional arguments and prints any usage error. Then lade loads FILE. CliMeldungen takes the
 * place of message boxes, so the core's questions are printed and answered without anyone being
 * asked.
 */
#include "cli/Befehle.h"

#include "data/DatenDatei.h"
#include "data/InitMini.h"
#include "output/TextExport.h"

#include <cstdio>

const std::vector<Befehl> &AlleBefehle()
{
    // Built on the first call; Verwendungsfehler looks up a synopsis here by name.
    static const std::vector<Befehl> befehle = {
        {"info", "info FILE",
         "Zeigt Zahl der Minis, Ausnahmen und Planeinträge, das Intervall und ob Geschwister\n"
         "zusammen eingeteilt werden.",
         InfoBefehl},
        {"save", "save FILE OUT", "Lädt FILE und schreibt es nach OUT (immer, wie \"Speichern unter\").",
         SaveBefehl},
        {"plan", "plan FILE START END [--seed N] [-o OUT] [--stats]",
         "Berechnet den Plan von START bis END (TT.MM.JJJJ) und speichert die Datei nach OUT\n"
         "(ohne -o: FILE selbst). Die Frage nach mehr als 100 Tagen wird mit Ja beantwortet.\n"
         "--seed N ersetzt den Startwert aus der Uhrzeit: gleiche Datei, Daten und N ergeben\n"
         "den gleichen Plan. Bei abgelehntem Zeitraum oder Rechenfehler wird nichts geschrieben.\n"
         "--stats zeigt danach die Statistik wie \"stats\", mit den Gründen der leeren Plätze.",
         PlanBefehl},
        {"plan-text", "plan-text FILE [-o PATH]",
         "Schreibt den Plan als PLAN.TXT neben FILE (oder nach PATH). Ohne Plan wird nichts\n"
         "geschrieben (Rückgabe 4).",
         PlanTextBefehl},
        {"addresses-text", "addresses-text FILE [-o PATH]",
         "Schreibt die Adressliste als ADRESS.TXT neben FILE (oder nach PATH).", AdressenTextBefehl},
        {"print", "print FILE --pdf OUT [--font NAME] [--size N] [--spacing S] [--no-addresses] [--no-plan]",
         "Druckt Adressliste und Plan wie \"Drucken ...\" als A4-PDF nach OUT. Voreinstellungen: die\n"
         "erste Schriftart, Größe 12, Zeilenabstand 1, beide Dokumente. Kann OUT nicht geschrieben\n"
         "werden, bleibt eine alte Datei unverändert (Rückgabe 5).",
         DruckBefehl},
        {"calendar", "calendar FILE --per server|family|plan [-o DIR]",
         "Schreibt den Plan als Kalenderdateien (.ics) in den Ordner Kalender neben FILE (oder\n"
         "nach DIR): je Mini eine Datei (server), je Familie, also gleicher Name und gleiche\n"
         "Straße, eine Datei (family) oder den ganzen Plan in eine Datei (plan). Gleichnamige\n"
         "Dateien werden ersetzt. Ohne Plan wird nichts geschrieben (Rückgabe 4).",
         KalenderBefehl},
        {"table", "table FILE -o OUT.xlsx|OUT.csv",
         "Schreibt den Plan als Tabelle: eine Zeile je Gottesdienst mit Datum, Wochentag, Zeit\n"
         "und den Minis. Die Endung wählt das Format; die XLSX-Datei hat ein zweites Blatt mit\n"
         "den Einsätzen je Mini, die CSV-Datei ist UTF-8 mit Semikolon.",
         TabelleBefehl},
        {"import", "import FILE TABLE [-o OUT]",
         "Nimmt Minis oder ihre Abwesenheiten aus der Tabelle TABLE (CSV: UTF-8 oder Windows-1252,\n"
         "getrennt durch Semikolon, Komma oder Tabulator) auf wie \"Minis importieren ...\" und\n"
         "speichert die Datei nach OUT (ohne -o: FILE selbst). Die Spalten gelten nach ihren\n"
         "Überschriften. Jede Zeile, die nicht übernommen wird, steht mit ihren Problemen auf der\n"
         "Fehlerausgabe (Rückgabe 7); die übrigen werden trotzdem übernommen.",
         ImportBefehl},
        {"export-roster", "export-roster FILE -o OUT.csv",
         "Schreibt die Adressliste als Tabelle nach OUT.csv (UTF-8 mit Byte-Order-Mark, Semikolon),\n"
         "in den Spalten, die \"import\" liest.",
         AdressTabelleBefehl},
        {"stats", "stats FILE [--csv]",
         "Zeigt die Statistik des Plans: Zusammenfassung, je Mini die Einsätze (auch auf Ausnahmen\n"
         "und je Wochentag), ersten und letzten Einsatz, den kleinsten Abstand, warum ein Mini nie\n"
         "eingeteilt wurde, Namen, die nicht mehr im Verzeichnis stehen, und die leeren Plätze.\n"
         "Ihre Gründe kennt nur \"plan ... --stats\", das den Plan eben berechnet hat. Mit --csv\n"
         "eine Tabelle, durch Semikolons getrennt, mit Kopfzeile.",
         StatsBefehl},
        {"check", "check FILE START END",
         "Zeigt vor der Berechnung die Gottesdienste von START bis END, die mehr Plätze haben,\n"
         "als an ihrem Tag Minis verfügbar sind (ohne das Intervall). Rückgabe 0: keine, 6: welche.",
         CheckBefehl},
    };
    return befehle;
}

Antwort CliMeldungen::zeige(const QString &text, Knoepfe knoepfe, Symbol, const QString &titel)
{
    // The symbol is dropped; the title stands before the text on the line.
    SchreibeFehler(titel + QStringLiteral(": ") + text + u'\n');
    // OK for the two OK sets and Ja for any other set, so yes-or-no questions always get yes.
    return (knoepfe == Knoepfe::OK || knoepfe == Knoepfe::OKAbbrechen) ? Antwort::OK : Antwort::Ja;
}

namespace {

// An exact, case-sensitive match against each name.
bool Enthaelt(std::initializer_list<const char *> namen, const QString &arg)
{
    for (const char *name : namen) {
        if (arg == QLatin1String(name))
            return true;
    }
    return false;
}

} // namespace

Argumente::Argumente(const QStringList &roh, std::initializer_list<const char *> optionenMitWert,
                     std::initializer_list<const char *> schalter)
{
    for (qsizetype i = 0; i < roh.size(); ++i) {
        const QString &arg = roh[i];
        // A lone "-" and anything not starting with '-' are positional; a value such as "-5" is
        // treated as an option and fails as unknown unless listed.
        if (arg.size() < 2 || !arg.startsWith(u'-')) {
            m_positionen << arg;
            continue;
        }
        // Switches are checked first, so a name listed both as switch and as option counts as a
        // switch.
        if (Enthaelt(schalter, arg)) {
            m_schalter << arg;
            continue;
        }
        // Parsing stops at the first error; later arguments are not read, and gueltig() then
        // returns false.
        if (!Enthaelt(optionenMitWert, arg)) {
            m_fehler = QStringLiteral("unbekannte Option ") + arg;
            return;
        }
        if (i + 1 >= roh.size()) {
            m_fehler = QStringLiteral("Option ") + arg + QStringLiteral(" braucht einen Wert");
            return;
        }
        // The next argument is taken as the value even if it starts with '-'; QHash::insert
        // replaces, so a repeated option keeps its last value.
        m_optionen.insert(arg, roh[++i]);
    }
}

std::optional<QString> Argumente::option(const char *name) const
{
    // An option given with an empty value returns an empty string, not nullopt.
    const auto it = m_optionen.constFind(QLatin1String(name));
    if (it == m_optionen.cend())
        return std::nullopt;
    return *it;
}

void SchreibeAus(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Flushed at once, so output and error lines appear in the order they were written.
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void SchreibeFehler(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

int Verwendungsfehler(const char *befehl, const QString &grund)
{
    QString text = QStringLiteral("pradilon-cli: ") + grund + u'\n';
    // Adds the synopsis of the named command; an unknown name adds none, and the reason is still
    // printed.
    for (const Befehl &b : AlleBefehle()) {
        if (qstrcmp(b.name, befehl) == 0)
            text += QStringLiteral("Aufruf: pradilon-cli ") + QString::fromUtf8(b.aufruf) + u'\n';
    }
    SchreibeFehler(text);
    return FalscherAufruf;
}

std::optional<Argumente> LeseAufruf(const char *befehl, const QStringList &roh,
                                    std::initializer_list<const char *> optionenMitWert, int anzahl,
                                    const char *erwartet, std::initializer_list<const char *> schalter)
{
    Argumente a(roh, optionenMitWert, schalter);
    if (!a.gueltig()) {
        Verwendungsfehler(befehl, a.fehler());
        return std::nullopt;
    }
    // Both too many and too few positional arguments are rejected, with erwartet naming the ones
    // expected.
    if (a.positionen().size() != anzahl) {
        Verwendungsfehler(befehl, QString::fromUtf8(befehl) + QStringLiteral(" erwartet ") + QString::fromUtf8(erwartet));
        return std::nullopt;
    }
    return a;
}

bool LadeDatei(const QString &pfad, InitMini &d, Meldungen &meldungen)
{
    // Laden gets the path only through d.Dateiname; the previous name is kept first, and the
    // changed flag is cleared so the loaded file starts out unchanged.
    d.AlterDateiname = d.Dateiname;
    d.Dateiname = pfad;
    d.Geaendert = false;
    return Laden(d, meldungen);
}

Dateibefehl::Dateibefehl(const char *befehl, const QStringList &roh, std::initializer_list<const char *> optionenMitWert,
                         int anzahl, const char *erwartet, std::initializer_list<const char *> schalter)
    : m_aufruf(LeseAufruf(befehl, roh, optionenMitWert, anzahl, erwartet, schalter))
{
}

int Dateibefehl::lade()
{
    // A wrong call returns 64 without opening the file.
    if (!m_aufruf)
        return FalscherAufruf;
    return LadeDatei(datei(), m_daten, m_meldungen) ? Erfolg : NichtGeladen;
}

int AusgangVon(ExportErgebnis ergebnis)
{
    switch (ergebnis) {
    case ExportErgebnis::Geschrieben:
        return Erfolg;
    case ExportErgebnis::Fehlgeschlagen:
        return NichtGeschrieben;
    case ExportErgebnis::Abgebrochen:
    // Cancelled and nothing to write both end as NichtsZuSchreiben, and so does any value the
    // switch does not list.
    case ExportErgebnis::NichtsZuSchreiben:
        break;
    }
    return NichtsZuSchreiben;
}
