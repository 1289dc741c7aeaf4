// pradilon-cli end to end on temporary files: commands, messages, files and exit codes.

#include "data/DatenDatei.h"
#include "output/TextExport.h"
#include "plan/PlanGenerator.h"
#include "plan/Zufall.h"
#include "support/TestMeldungen.h"
#include "support/TestUhr.h"
#include "support/Testdaten.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// This is the sample parish in the source tree; each test works on its own copy, so the original
// is never written.
const QString Beispiel = QStringLiteral(PRADILON_QUELLEN "/examples/beispiel.prd");

// Each test gets a fresh temporary directory. cli runs the tool with that directory as its working
// directory, so default outputs such as PLAN.TXT land beside datei.
struct Cli : ::testing::Test {
    QTemporaryDir ordner;
    // pfad reads ordner, which is declared first and so is already constructed when this
    // initializer runs.
    const QString datei = pfad("gemeinde.prd");   // the sample parish
    InitMini gemeinde;                            // datei as loaded

    Cli()
    {
        EXPECT_TRUE(QFile::copy(Beispiel, datei));
        // QFile::copy keeps the source's permissions; owner read and write lets commands that save
        // into datei succeed.
        QFile(datei).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    QString pfad(const char *name) const { return ordner.filePath(QString::fromUtf8(name)); }
    Lauf cli(const QStringList &argumente) const { return Starte(QStringLiteral(PRADILON_CLI), argumente, ordner.path()); }
    // Reloads datei into gemeinde, so that later checks see what the tool wrote.
    void lade() { ASSERT_TRUE(LeseDatei(datei, gemeinde)); }
};

TEST_F(Cli, HelpForTheToolAndEveryCommand)
{
    const Lauf hilfe = cli({"--help"});
    EXPECT_EQ(hilfe.code, 0);
    // Each usage line must appear in the general help.
    for (const char *aufruf : {"info FILE", "save FILE OUT", "plan FILE START END [--seed N] [-o OUT] [--stats]",
                               "stats FILE [--csv]", "check FILE START END",
                               "plan-text FILE [-o PATH]", "addresses-text FILE [-o PATH]",
                               "calendar FILE --per server|family|plan [-o DIR]", "table FILE -o OUT.xlsx|OUT.csv",
                               "import FILE TABLE [-o OUT]", "export-roster FILE -o OUT.csv"}) {
        EXPECT_TRUE(hilfe.aus.contains(QStringLiteral("pradilon-cli ") + QLatin1String(aufruf))) << aufruf;
        // section takes the command word, for example "calendar" from "calendar FILE --per ...".
        // The help must be exactly "Aufruf: pradilon-cli " plus the usage line with code 0, even
        // though x.prd does not exist.
        const Lauf l = cli({QString::fromLatin1(aufruf).section(u' ', 0, 0), "x.prd", "--help"});
        EXPECT_TRUE(l.code == 0 && l.aus.startsWith("Aufruf: pradilon-cli " + QLatin1String(aufruf) + "\n\n")) << aufruf;
    }
}

TEST_F(Cli, FailuresExitWithTheirCodeAndMessageAndWriteNothing)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(PRADILON_QUELLEN "/CMakeLists.txt"), pfad("kaputt.prd")));
    const QString neu = pfad("neu.prd"), fehlt = pfad("fehlt/neu.prd");
    const QString sichern = "Fehler beim Sichern: Dateiname oder Pfadangabe ungültig! Datei konnte nicht "
                            "gesichert werden.\n";
    // Each case holds the arguments, the exit code and the exact stderr text of the core,
    // including its double spaces and "\r\r\n". The codes used here are 2 for a bad period, 3 for
    // a computation error, 4 for nothing to export, and 5 for an unwritable path.
    QList<std::tuple<QStringList, int, QString>> faelle = {
        {{"plan", datei, "02.03.2027", "01.03.2027", "-o", neu}, 2, "Fehler im Datum: Datum wurde falsch angegeben!\n"},
        {{"plan", datei, "01.01.2027", "02.01.2028", "-o", neu}, 2,
         "Planberechnung: Sie wollen einen Plan der Dauer  366 Tage berechnen. Ist dies korrekt?\nZeitspanne zu "
         "groß: Planberechnung über ein Jahr macht keinen Sinn! \r\r\nBitte wählen Sie die Zeitspanne kleiner!\n"},
        {{"plan", datei, "1. März", "01.03.2027", "-o", neu}, 3,
         "Fehler bei der Planberechnung: Fehler unbekannten Typs, möglicherweise durch Fehler bei der Eingabe. "
         "Bitte kontrollieren Sie Ihre Eingaben.\n"},
        {{"plan-text", datei}, 4, "Plan als Text speichern: Plan wird unter " + pfad("PLAN.TXT") + " gespeichert\n"},
        {{"plan", datei, "01.03.2027", "07.03.2027", "-o", fehlt}, 5, sichern},
        {{"save", datei, fehlt}, 5, sichern},
        {{"export-roster", datei, "-o", pfad("fehlt/l.csv")}, 5,
         "Adressliste als Tabelle speichern: Datei " + pfad("fehlt/l.csv") + " konnte nicht geschrieben werden.\n"},
        {{"calendar", datei, "--per", "plan"}, 4, "Kalender exportieren: Es ist noch kein Plan erstellt.\n"},
        {{"table", datei, "-o", pfad("plan.csv")}, 4, "Plan als Tabelle speichern: Es ist noch kein Plan erstellt.\n"}};
    const QStringList plan = {"plan", datei, "01.01.2027", "02.01.2027"};
    // Wrong usage covers a missing or extra argument, an unknown command or option, and a seed
    // that is absent, not a number or negative; each must exit 64. Only containment is checked,
    // because a reason precedes the usage.
    for (const QStringList &argumente : QList<QStringList>{
             {}, {"drucken", datei}, {"info"}, {"info", datei, datei}, {"save", datei}, {"plan", datei, "01.01.2027"},
             plan + QStringList{"--seed"}, plan + QStringList{"--seed", "sieben"}, plan + QStringList{"--seed", "-1"},
             plan + QStringList{"--tage", "3"}, {"plan-text", datei, "-o"}, {"addresses-text", datei, "--seed", "1"},
             {"calendar", datei}, {"calendar", datei, "--per", "kind"}, {"table", datei}, {"table", datei, "-o", neu},
             {"export-roster", datei}, {"check", datei, "1. März", "14.03.2027"}})
        faelle.append({argumente, 64, "Aufruf: pradilon-cli "});   // wrong usage: the usage follows the reason
    // kaputt.prd holds a text file that is no data file, and fehlt.prd does not exist; both give
    // the same open error with code 1.
    for (const QString &p : {pfad("kaputt.prd"), pfad("fehlt.prd")}) {
        for (const QStringList &argumente : QList<QStringList>{{"info", p}, {"save", p, neu}, {"plan-text", p},
                                                                {"plan", p, "01.01.2027", "02.01.2027"},
                                                                {"addresses-text", p}})
            faelle.append({argumente, 1, "Fehler beim Öffnen: Dies ist keine Pradilon-Datei! Die Datei konnte "
                                         "nicht geöffnet werden! \n"});
    }
    // This snapshot shows that no failing command touched datei.
    const QByteArray vorher = Lies(datei);
    for (const auto &[argumente, code, fehler] : faelle) {
        const Lauf l = cli(argumente);
        EXPECT_EQ(l.code, code) << argumente.join(u' ').toStdString();
        // Usage errors are matched by containment, and every other error by the full stderr;
        // stdout must stay empty in every case.
        EXPECT_TRUE(code == 64 ? l.fehler.contains(fehler) : l.fehler == fehler) << l.fehler.toStdString();
        EXPECT_TRUE(l.aus.isEmpty());
    }
    EXPECT_EQ(Lies(datei), vorher);
    // No failing command created an output file: only the two files made by the test remain.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files, QDir::Name), (QStringList{"gemeinde.prd", "kaputt.prd"}));
}

TEST_F(Cli, PlanWithASeedIsTheCorePlanInfoAndSave)
{
    const QStringList argumente = {"plan", datei, "03.01.2027", "28.03.2027", "--seed", "42", "-o", pfad("a.prd")};
    const Lauf l = cli(argumente);
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.isEmpty());   // 84 days: no question

    lade();
    // The same plan is computed in-process with seed 42 and saved. Byte equality with a.prd shows
    // that the tool produces the same plan and file as the core generator and writer.
    StandardZufall zufall(42);
    TestMeldungen meldungen;
    PlanGenerator gen(gemeinde, zufall);
    ASSERT_EQ(gen.BtnErstellen_Click("03.01.2027", "28.03.2027", meldungen, TestUhr()), PlanGenerator::Ergebnis::Fertig)
        << "the sample must be plannable";
    ASSERT_TRUE(SchreibeDatei(pfad("erwartet.prd"), gemeinde));
    EXPECT_EQ(Lies(pfad("a.prd")), Lies(pfad("erwartet.prd")));
    // info reports 26 servers and 12 exception pages for the sample; the number of plan entries
    // comes from the in-process plan.
    EXPECT_EQ(cli({"info", pfad("a.prd")}).aus, QStringLiteral("Minis: 26\nAusnahmen: 12\nPlaneinträge: %1\n"
                                                                "Intervall: 2\nGeschwister: ja\n")
                                                     .arg(gemeinde.AnzahlPlanEintraege));
    EXPECT_EQ(cli({"save", pfad("a.prd"), pfad("kopie.prd")}).code, 0);
    EXPECT_EQ(Lies(pfad("kopie.prd")), Lies(pfad("a.prd")));
}

// The texts are those of the core, next to the file or at the given path.
TEST_F(Cli, TextsCalendarsAndTables)
{
    Lauf l = cli({"plan", datei, "01.01.2027", "31.12.2027"});   // without -o into the file itself
    ASSERT_EQ(l.code, 0);
    // daysTo gives 364 from 01.01 to 31.12.2027, which is over the threshold for the question. The
    // tool prints the question to stderr and goes on with code 0.
    EXPECT_EQ(l.fehler, "Planberechnung: Sie wollen einen Plan der Dauer  364 Tage berechnen. Ist dies korrekt?\n");
    lade();
    TestMeldungen meldungen;
    ASSERT_EQ(PlanAlsTextSpeichern(gemeinde, meldungen, pfad("plan.txt")), ExportErgebnis::Geschrieben);
    // The header names 02.01 and 29.12, not the requested bounds 01.01 and 31.12.
    EXPECT_TRUE(Lies(pfad("plan.txt")).startsWith("Ministrantenplan vom 02.01.2027 bis 29.12.2027\r\n"));
    // Without -o, the text goes to PLAN.TXT beside datei.
    EXPECT_EQ(cli({"plan-text", datei}).code, 0);
    EXPECT_EQ(Lies(pfad("PLAN.TXT")), Lies(pfad("plan.txt")));
    l = cli({"addresses-text", datei});
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.fehler, "Adressliste als Text speichern: Adressliste wird unter " + pfad("ADRESS.TXT")
                            + " gespeichert\n");
    // The address list is written with today's date, so the bytes match only if the tool also uses
    // the current date.
    ASSERT_EQ(AdresslisteAlsTextSpeichern(gemeinde, meldungen, QDate::currentDate(), pfad("adressen.txt")),
              ExportErgebnis::Geschrieben);
    EXPECT_EQ(Lies(pfad("ADRESS.TXT")), Lies(pfad("adressen.txt")));

    l = cli({"calendar", datei, "--per", "family"});
    EXPECT_EQ(l.code, 0);
    // Family calendars go to a Kalender directory beside the file, and the file count in the
    // message must match the files there.
    const QStringList familien = QDir(pfad("Kalender")).entryList(QDir::Files);
    EXPECT_EQ(l.fehler, QStringLiteral("Kalender exportieren: %1 Kalenderdateien wurden in %2 geschrieben.\n")
                            .arg(familien.size())
                            .arg(pfad("Kalender")));
    EXPECT_TRUE(familien.contains("Familie Weißgerber.ics")) << familien.join(',').toStdString();
    EXPECT_EQ(cli({"calendar", datei, "--per", "server", "-o", pfad("ics")}).code, 0);
    // There is one .ics file per server with at least one service, which is 25 of the 26.
    EXPECT_EQ(QDir(pfad("ics")).entryList(QDir::Files).size(), 25);   // one server is never assigned
    EXPECT_EQ(cli({"table", datei, "-o", pfad("plan.XLSX")}).code, 0);
    // An XLSX file is a ZIP archive, which begins with "PK"; the uppercase extension still selects
    // XLSX.
    EXPECT_TRUE(Lies(pfad("plan.XLSX")).startsWith("PK"));
}

// The roster as a table into an empty file (the fields come back unchanged: test_tabellenimport);
// absences into the file itself, with one refused row.
TEST_F(Cli, RosterTableExportedAndImportedAgainAndAbsences)
{
    ASSERT_EQ(cli({"export-roster", datei, "-o", pfad("liste.csv")}).code, 0);
    ASSERT_TRUE(SchreibeDatei(pfad("leer.prd"), InitMini()));
    Lauf l = cli({"import", pfad("leer.prd"), pfad("liste.csv"), "-o", pfad("neu.prd")});
    EXPECT_EQ(l.code, 0);
    // The roster exported to CSV and imported into an empty data file brings back all 26 rows.
    EXPECT_EQ(l.fehler, "26 von 26 Zeilen übernommen\n");
    ASSERT_TRUE(LeseDatei(pfad("neu.prd"), gemeinde));
    EXPECT_EQ(gemeinde.AnzahlMinis, 26);

    lade();
    const Mini &m = gemeinde.Minis[0];
    // The second row names a server who is not in the roster.
    ASSERT_TRUE(Schreibe(pfad("urlaub.csv"), QStringLiteral("Name,Vorname,Von,Bis\n%1,%2,01.08.2031,15.08.2031\n"
                                                            "Niemand,Nie,1.8.31,\n").arg(m.Name, m.Vorname).toUtf8()));
    l = cli({"import", datei, pfad("urlaub.csv")});
    EXPECT_EQ(l.code, 7);
    EXPECT_EQ(l.fehler, "Zeile 3: Niemand, Nie: nicht in der Liste\n1 von 2 Zeilen übernommen\n");
    EXPECT_TRUE(Lies(datei).contains("\r\n01.08.2031-15.08.2031\r\n"));   // the good row is saved all the same
}

TEST_F(Cli, StatsAndCheckShowTheShortagesAndWhyPlacesStayedEmpty)
{
    lade();
    EXPECT_EQ(cli({"check", datei, "01.03.2027", "31.03.2027"}).aus, "Keine Engpässe.\n");
    // The first regular Sunday service is raised to 30 places.
    gemeinde.Regulaer[1].MiniAnz[0] = QStringLiteral("30");   // more than the 25 who may serve on Sundays
    ASSERT_TRUE(SchreibeDatei(datei, gemeinde));

    Lauf l = cli({"check", datei, "01.03.2027", "14.03.2027"});
    // Shortages exit with 6, and there is one line per affected service: here the two Sundays of
    // the period.
    EXPECT_EQ(l.code, 6);
    EXPECT_TRUE(l.aus.contains(QRegularExpression("^Sonntag, den 07.03.2027, [^\n]+ Uhr: 30 Plätze, \\d+ verfügbar\n"
                                                  "Sonntag, den 14.03.2027, [^\n]+ Uhr: 30 Plätze, \\d+ verfügbar\n$")))
        << l.aus.toStdString();
    EXPECT_EQ(cli({"check", datei, "14.03.2027", "01.03.2027"}).code, 2);

    // With --stats the summary goes to stdout; its empty places carry reasons because this run
    // computed the plan.
    l = cli({"plan", datei, "01.03.2027", "14.03.2027", "--seed", "3", "--stats"});
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.aus.startsWith("Gottesdienste: ")) << l.aus.toStdString();
    EXPECT_TRUE(l.aus.contains(QRegularExpression("\nLeere Plätze:\n  Sonntag, den 07.03.2027, .* von 30 Plätzen leer; "
                                                  "nicht verfügbar: \\d+ schon im Dienst, 1 nicht einteilen")));
    // A later stats run on the saved file has no recorded reasons, so it prints "Gründe
    // unbekannt".
    l = cli({"stats", datei});
    EXPECT_TRUE(l.code == 0 && l.aus.contains("Plätzen leer; Gründe unbekannt")) << l.aus.toStdString();
    const QStringList zeilen = cli({"stats", datei, "--csv"}).aus.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 27);   // the header and the 26 servers
    EXPECT_TRUE(zeilen[0].startsWith("Name;Vorname;Oberministrant;Einsätze;") && zeilen[0].endsWith(";Grund;Im Verzeichnis"));
    // Exactly one roster server is marked "nicht einteilen"; 17 semicolons mean 18 columns per
    // line.
    EXPECT_TRUE(zeilen.filter(";nicht einteilen;ja").size() == 1 && zeilen[1].count(u';') == 17);
}

#ifdef PRADILON_BEISPIEL
TEST_F(Cli, SampleFileIsWhatItsGeneratorWritesToday)
{
    // The generator writes the sample anew; any difference from the stored file fails the test.
    const Lauf l = Starte(QStringLiteral(PRADILON_BEISPIEL), {pfad("beispiel.prd")}, ordner.path());
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_EQ(Lies(pfad("beispiel.prd")), Lies(Beispiel))
        << "examples/beispiel.prd is out of date: run pradilon-beispiel examples/beispiel.prd";
}
#endif

} // namespace
