/*
 * Tests the reading and writing of the .prd data file through SchreibeDaten, LeseDaten and
 * LeseDatei, and the Laden and Speichern calls built on them. Expected bytes come from golden
 * files in the PRADILON_TESTDATEN folder. ZweiMinis builds by hand the data of one of those files,
 * and StandVon captures everything a load could touch, so a failed read can be shown to leave
 * memory as it was. The Sichern fixture gives each save test a temporary folder in which plan.prd
 * holds "alt", so a failed save can be shown to leave the old file, the flag and the folder
 * untouched.
 */
#include "data/DatenDatei.h"

#include "data/InitMini.h"
#include "support/TestMeldungen.h"
#include "support/Testdaten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <tuple>

namespace {

// Joins the compile-time test data folder with the name; whether the file exists is not checked
// here.
QString Testdatei(const char *name)
{
    return QStringLiteral(PRADILON_TESTDATEN "/") + QString::fromUtf8(name);
}

QByteArray Gold(const char *name)
{
    return Lies(Testdatei(name));
}

// A failed serialisation is only recorded by EXPECT_TRUE, so the test goes on and compares
// whatever bytes were produced.
QByteArray Bytes(const InitMini &d)
{
    QByteArray b;
    EXPECT_TRUE(SchreibeDaten(d, b));
    return b;
}

// The list of shown boxes must equal this one entry, so a missing message or a second one fails
// the comparison.
void ErwarteEineMeldung(const TestMeldungen &m, const QString &text, const QString &titel)   // OK, critical
{
    EXPECT_EQ(m.boxen(), QStringList{titel + ": " + text + " [0 1]"});
}

// The data of zwei-minis-ausnahme-plan.prd, built by hand: umlauts, a comma, quotes, blanks at both
// ends, an excluded range, a text beyond AnzahlTermine and a place left empty.
InitMini ZweiMinis()
{
    InitMini d;
    d.AnzahlMinis = 2;
    // The vector holds one slot more than AnzahlMinis, as in the other tests (3001 for 3000, 2001
    // for 2000); the third Mini stays default.
    d.Minis.resize(3);
    // Name, Vorname, Strasse, Telefon, Ort, Ausgenommen, Termine, AnzahlTermine, Oberministrant, NichtEinteilen
    d.Minis[0] = {"Müller", "Jörg", "Hauptstraße 5", "0815/4711", "12345 Großdorf", {0, 1, 0, 0, 0, 0, 0, 1},
                  {"24.12.2002", "01.08.2002-31.08.2002", "bleibt ungeschrieben"}, 2, true, false};
    // The reference lets Plan[1] reuse this name and first name exactly, with the blanks, comma
    // and quotes.
    const Mini &n = d.Minis[1] = {" Meier, \"Sepp\" ", "Anna-Lena", "", "", "", {}, {}, 0, false, true};
    // Times and counts are texts, so "11:00" beside "9.30" and a count like "3 Minis" are written
    // as they stand.
    d.Regulaer[1] = {{"9.30", "11:00", "", ""}, {"4", "3 Minis", "", ""}};
    d.Regulaer[4] = {{"19.00", "", "", ""}, {"2", "", "", ""}};
    d.AnzahlAusnahmen = 1;
    // Again one spare entry past AnzahlAusnahmen; Ausnahmen[1] stays default.
    d.Ausnahmen.resize(2);
    d.Ausnahmen[0] = {"25.12.2002", {"10.00", "18.30", "", ""}, {"5", "2", "", ""}};
    d.AnzahlPlanEintraege = 2;
    d.Plan.resize(3);
    // MiniAnz is 2 but only one name is given, so the second place of this entry is the one left
    // empty.
    d.Plan[0] = {"22.12.2002", "Sonntag", "9.30", 2, {"Müller"}, {"Jörg"}};
    d.Plan[1] = {"25.12.2002", "Mittwoch", "10.00", 1, {n.Name}, {n.Vorname}};
    d.Intervall = 3;
    d.Geschwister = false;
    return d;
}

// Everything a load may change, to prove that a failed load changed nothing.
auto StandVon(const InitMini &d)
{
    // Sperre, Einsaetze, Dateiname and Geaendert are not in the written bytes, so they are added
    // to the tuple separately.
    return std::make_tuple(Bytes(d), d.Sperre, d.Einsaetze, d.Minis.size(), d.Ausnahmen.size(), d.Plan.size(),
                           d.Dateiname, d.Geaendert);
}

} // namespace

TEST(DatenDatei, SchreibtByteFuerByteWieDieHandgeschriebenenDateien)
{
    const QByteArray leer = Gold("leer-62-zeilen.prd");
    // Counting the CRLF pairs pins the golden file at 62 lines, so a copy saved with other line
    // ends fails here before the byte comparison.
    EXPECT_EQ(leer.count("\r\n"), 62);
    EXPECT_EQ(Bytes(InitMini()), leer);
    EXPECT_EQ(Bytes(ZweiMinis()), Gold("zwei-minis-ausnahme-plan.prd"));

    // A count beyond its array is refused instead of read past the end.
    InitMini d = ZweiMinis();
    // Minis holds only 3 entries, so a count of 4 would index past the end if it were written.
    d.AnzahlMinis = 4;
    QByteArray b;
    QString fehler;
    EXPECT_FALSE(SchreibeDaten(d, b, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

TEST(DatenDatei, LadenUndSpeichernGibtDieselbenBytes)
{
    const QByteArray leer = Gold("leer-62-zeilen.prd");
    const QByteArray zwei = Gold("zwei-minis-ausnahme-plan.prd");
    // A lone LF and a missing last line end read as line ends; a negative count of dates or places
    // means none and is kept as 0, so nothing indexes with it.
    const std::pair<const char *, QByteArray> faelle[] = {
        {"leer-62-zeilen.prd", leer},
        {"zwei-minis-ausnahme-plan.prd", zwei},
        {"termine-31.prd", Gold("termine-31.prd")},
        {"plaetze-41.prd", Gold("plaetze-41.prd")},
        {"alle-bytes.prd", Gold("alle-bytes.prd")},
        {"zwei-minis-ausnahme-plan-lf.prd", zwei},
        {"ohne-letztes-zeilenende.prd", leer},
        {"termine-negativ.prd", Gold("termine-negativ.prd").replace("\n-3 \r", "\n 0 \r")},
        {"plaetze-negativ.prd", Gold("plaetze-negativ.prd").replace("\n-1 \r", "\n 0 \r")},
    };
    // Each file is loaded into a fresh InitMini and written back; the LF and unterminated variants
    // must come out as the CRLF golden files they were derived from.
    for (const auto &[name, erwartet] : faelle) {
        InitMini d;
        LeseFehler fehler;
        // ASSERT stops at the first file that fails to load and prints its reason, since writing
        // an unloaded InitMini would only add noise.
        ASSERT_TRUE(LeseDatei(Testdatei(name), d, &fehler)) << name << ": " << fehler.grund.toStdString();
        EXPECT_EQ(Bytes(d), erwartet) << name;
    }
}

TEST(DatenDatei, WiederholteTexteKommenUnverwechseltZurueck)
{
    // Texts that repeat, sometimes only nearly (one letter, the length), between texts of their own.
    InitMini d;
    // With 3000 entries and a name repeating every 97, e.g. i = 100 gives Name "Müller3", Vorname
    // "V100", Ort "Großdorf" (100 % 3 = 1), 30 × "ß" as Strasse and first date "17.12.2027" (100 %
    // 28 + 1).
    d.AnzahlMinis = 3000;
    d.Minis.resize(3001);
    for (int i = 0; i < d.AnzahlMinis; ++i) {
        Mini &m = d.Minis[std::size_t(i)];
        m.Name = QStringLiteral("Müller%1").arg(i % 97);
        m.Vorname = QStringLiteral("V%1").arg(i);
        m.Ort = i % 3 ? QStringLiteral("Großdorf") : QStringLiteral("Großdorg");
        m.Strasse = QString(i % 70, u'ß');
        m.AnzahlTermine = 3;
        m.Termine = {QStringLiteral("%1.12.2027").arg(i % 28 + 1), QStringLiteral("24.12.2027"), m.Name};
    }
    const QByteArray bytes = Bytes(d);
    InitMini gelesen;
    ASSERT_TRUE(LeseDaten(bytes, gelesen));
    // Comparing the rewritten bytes catches any text that came back as one of its near twins.
    EXPECT_EQ(Bytes(gelesen), bytes);
}

TEST(DatenDatei, LadenSetztDieZaehlerZurueckUndLaesstDenRestStehen)
{
    InitMini d;
    d.Wochentag[1] = "So";
    d.TagesZeit[2] = "8.00";
    d.TagesMiniAnz[3] = 5;
    d.AlterDateiname = "alt.prd";
    d.DateiLaden = d.DateiSpeichernUnter = d.Geaendert = true;
    // Four entries of 4 differ from the expected three zeros in both size and value.
    d.Sperre = d.Einsaetze = {4, 4};
    ASSERT_TRUE(LeseDatei(Testdatei("zwei-minis-ausnahme-plan.prd"), d));
    EXPECT_EQ(d.Minis.size(), 3u);
    // After the load both vectors are sized like Minis (count 2 plus the spare) and all zero.
    EXPECT_EQ(d.Sperre, std::vector<int16_t>(3, 0));
    EXPECT_EQ(d.Einsaetze, std::vector<int16_t>(3, 0));
    // Fields the file does not hold keep the values set before the load.
    EXPECT_TRUE(d.Wochentag[1] == "So" && d.TagesZeit[2] == "8.00" && d.TagesMiniAnz[3] == 5);
    EXPECT_TRUE(d.AlterDateiname == "alt.prd" && d.DateiLaden && d.DateiSpeichernUnter && d.Geaendert);
}

TEST(DatenDatei, ZahlFlagUndTextZeilen)
{
    const QByteArray leer = Gold("leer-62-zeilen.prd");
    InitMini d;
    // Blanks, tabs, a plus sign and leading zeros are accepted around a number; -32768 is the
    // lowest value and is read as such.
    for (const auto &[zeile, wert] : {std::pair{"2", 2}, {"  2  ", 2}, {"\t+2\t", 2}, {"0002", 2}, {"-32768", -32768}}) {
        d.Intervall = 0;
        ASSERT_TRUE(LeseDaten(QByteArray(leer).replace("\r\n 2 \r\n", QByteArray("\r\n") + zeile + "\r\n"), d)) << zeile;
        EXPECT_EQ(d.Intervall, wert) << zeile;
    }
    // Only exactly "T" is true.
    for (const char *zeile : {"t", "T ", " T", "Ja", ""}) {
        d.Geschwister = true;
        // Offset size − 3 is the single byte in front of the final "\r\n", the Geschwister line;
        // replacing it with "" leaves that line empty.
        ASSERT_TRUE(LeseDaten(QByteArray(leer).replace(leer.size() - 3, 1, zeile), d)) << zeile;
        EXPECT_FALSE(d.Geschwister) << zeile;
    }
    // A lone CR is part of the text; lines after the last one are ignored.
    ASSERT_TRUE(LeseDaten(QByteArray(leer).insert(15, "a\rb").append("Rest\r\n"), d));
    EXPECT_EQ(d.Regulaer[1].Zeit[0], "a\rb");
}

TEST(DatenDatei, JederLesefehlerLaesstDenSpeicherUnveraendert)
{
    const QByteArray leer = Gold("leer-62-zeilen.prd");
    const QByteArray zwei = Gold("zwei-minis-ausnahme-plan.prd");
    const auto intervall = [&](const QByteArray &zeile) { return QByteArray(leer).replace(" 2 \r\n", zeile + "\r\n"); };
    const struct {
        const char *was;
        QByteArray inhalt;
        // The 1-based line that LeseFehler must name for this content.
        int zeile;
    } faelle[] = {
        {"leere Datei", Gold("leere-datei.prd"), 1},
        {"Kennung klein", Gold("kennung-kleinbuchstaben.prd"), 1},
        {"Kennung mit Blank", Gold("kennung-leerzeichen.prd"), 1},
        {"nur Kennung", "pRaDiLoN\r\n", 2},
        {"32768", Gold("anzahl-32768.prd"), 2},
        {"Minis negativ", Gold("anzahl-minis-negativ.prd"), 2},
        {"Zahl mit Text", Gold("zahlzeile-mit-text.prd"), 2},
        {"endet nach Intervall", Gold("endet-nach-intervall.prd"), 62},
        {"32 Termine", Gold("termine-32.prd"), 17},
        {"42 Plätze", Gold("plaetze-42.prd"), 64},
        {"Ausnahmen negativ", QByteArray(leer).replace("\r\n\r\n 0 \r\n 0 \r\n", "\r\n\r\n-1 \r\n 0 \r\n"), 59},
        {"Plan negativ", QByteArray(leer).replace(" 0 \r\n 2 \r\n", "-2 \r\n 2 \r\n"), 60},
        {"leere Zahlzeile", intervall(""), 61},
        {"nur Blanks", intervall("   "), 61},
        {"zwei Zahlen", intervall(" 1 2 "), 61},
        {"Dezimalpunkt", intervall(" 2.0 "), 61},
        {"Hex", intervall("&H2"), 61},
        {"nur Vorzeichen", intervall(" - "), 61},
        {"-32769", intervall("-32769"), 61},
        {"riesige Zahl", intervall(QByteArray(50, '9')), 61},
        {"mitten im Mini", zwei.left(zwei.indexOf("Anna-Lena")), 21},
        {"mitten im Plan", zwei.left(zwei.indexOf("Mittwoch")), 111},
    };
    for (const auto &f : faelle) {
        InitMini d = ZweiMinis();
        // Distinct values make sure a load that had already reset the counters before failing
        // would show in StandVon.
        d.Sperre = {1, 2, 3};
        d.Einsaetze = {4, 5, 6};
        const auto vorher = StandVon(d);
        LeseFehler fehler;
        EXPECT_FALSE(LeseDaten(f.inhalt, d, &fehler)) << f.was;
        EXPECT_EQ(fehler.zeile, f.zeile) << f.was << ": " << fehler.grund.toStdString();
        // The whole tuple, bytes and the fields outside them, must match the state before the
        // failed read.
        EXPECT_TRUE(StandVon(d) == vorher) << f.was;
    }
}

TEST(DatenDatei, LadenMeldetFehlerEinmalUndStelltDenNamenZurueck)
{
    QTemporaryDir ordner;
    // An invalid file with 32 dates, a file that does not exist and a folder all lead to the same
    // single message.
    for (const QString &pfad : {Testdatei("termine-32.prd"), ordner.path() + "/fehlt.prd", ordner.path()}) {
        InitMini d = ZweiMinis();
        d.Dateiname = pfad;
        // On failure Laden must put AlterDateiname back into Dateiname, which the window title
        // then shows upper-cased.
        d.AlterDateiname = "C:\\alt.prd";
        const QByteArray vorher = Bytes(d);
        TestMeldungen meldungen;
        EXPECT_FALSE(Laden(d, meldungen));
        ErwarteEineMeldung(meldungen, "Dies ist keine Pradilon-Datei! Die Datei konnte nicht geöffnet werden! ",
                           "Fehler beim Öffnen");
        EXPECT_EQ(d.Dateiname, "C:\\alt.prd");
        EXPECT_EQ(Fenstertitel(d), "Ministrantenplan - C:\\ALT.PRD");
        EXPECT_EQ(Bytes(d), vorher);
    }

    // On success no message is shown and the loaded name stays in Dateiname.
    InitMini d;
    d.Dateiname = Testdatei("zwei-minis-ausnahme-plan.prd");
    TestMeldungen meldungen;
    EXPECT_TRUE(Laden(d, meldungen));
    EXPECT_TRUE(meldungen.gezeigt().empty());
    EXPECT_EQ(d.Dateiname, Testdatei("zwei-minis-ausnahme-plan.prd"));
    EXPECT_EQ(d.AnzahlMinis, 2);
}

// Every save goes to plan.prd, which holds "alt" beforehand, unless a test says otherwise.
class Sichern : public ::testing::Test
{
protected:
    QTemporaryDir m_ordner;
    TestMeldungen m_meldungen;
    // Each test starts from the hand-built data, whose bytes equal the golden file
    // zwei-minis-ausnahme-plan.prd.
    InitMini m_daten = ZweiMinis();

    void SetUp() override
    {
        QFile alt(pfad("plan.prd"));
        // A failure here aborts the test, since every check against "alt" would be meaningless
        // without the file.
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
        m_daten.Dateiname = pfad("plan.prd");
        // Speichern writes only when Geaendert is set (see the first Sichern test), so each test
        // starts with it true.
        m_daten.Geaendert = true;
    }

    QString pfad(const char *name) const { return m_ordner.filePath(QString::fromUtf8(name)); }

    // The message comes once, Geaendert stays true and the old file and the folder are untouched.
    void erwarteFehlschlag(SpeicherErgebnis ergebnis)
    {
        EXPECT_EQ(ergebnis, SpeicherErgebnis::Fehlgeschlagen);
        ErwarteEineMeldung(m_meldungen, "Dateiname oder Pfadangabe ungültig! Datei konnte nicht gesichert werden.",
                           "Fehler beim Sichern");
        EXPECT_TRUE(m_daten.Geaendert);
        EXPECT_EQ(Lies(pfad("plan.prd")), "alt");
        // Listing files only, exactly plan.prd must remain, so neither a backup nor any leftover
        // file was made by the failed save.
        EXPECT_EQ(QDir(m_ordner.path()).entryList(QDir::Files), QStringList{"plan.prd"});
    }
};

TEST_F(Sichern, SchreibtNurWennGeaendertUndErsetztDieAlteDatei)
{
    // With nothing changed no file is created even though the target does not exist.
    m_daten.Geaendert = false;
    m_daten.Dateiname = pfad("neu.prd");
    EXPECT_EQ(Speichern(m_daten, m_meldungen, false), SpeicherErgebnis::NichtsGeaendert);
    EXPECT_FALSE(QFile::exists(m_daten.Dateiname));

    m_daten.Geaendert = true;
    m_daten.Dateiname = pfad("plan.prd");
    // A successful save clears Geaendert and leaves the replaced content as plan.prd.bak.
    EXPECT_EQ(Speichern(m_daten, m_meldungen, false), SpeicherErgebnis::Gespeichert);
    EXPECT_FALSE(m_daten.Geaendert);
    EXPECT_TRUE(m_meldungen.gezeigt().empty());
    EXPECT_EQ(Lies(m_daten.Dateiname), Gold("zwei-minis-ausnahme-plan.prd"));
    EXPECT_EQ(QDir(m_ordner.path()).entryList(QDir::Files), (QStringList{"plan.prd", "plan.prd.bak"}));
}

TEST_F(Sichern, DieErsetzteFassungBleibtAlsBakUndIhrFehlenStoertNicht)
{
    // One generation: the second save keeps what the first wrote.
    ASSERT_EQ(Speichern(m_daten, m_meldungen, false), SpeicherErgebnis::Gespeichert);
    // After the first save the backup holds the three bytes written by SetUp.
    EXPECT_EQ(Lies(pfad("plan.prd.bak")), "alt");
    m_daten.Intervall = 5;
    m_daten.Geaendert = true;
    ASSERT_EQ(Speichern(m_daten, m_meldungen, false), SpeicherErgebnis::Gespeichert);
    // The second save replaces the backup, so only the most recent former content is kept.
    EXPECT_EQ(Lies(pfad("plan.prd.bak")), Gold("zwei-minis-ausnahme-plan.prd"));

    // Nothing to keep for a new file; a backup that cannot be written leaves the save alone.
    ASSERT_TRUE(QDir(m_ordner.path()).mkdir("neu.prd.bak"));
    // frisch.prd is new and gets no backup; the first save of neu.prd is new as well, and the
    // second finds neu.prd.bak to be a folder and still succeeds.
    for (const char *name : {"frisch.prd", "neu.prd", "neu.prd"}) {
        m_daten.Dateiname = pfad(name);
        m_daten.Geaendert = true;
        EXPECT_EQ(Speichern(m_daten, m_meldungen, false), SpeicherErgebnis::Gespeichert) << name;
    }
    EXPECT_TRUE(m_meldungen.gezeigt().empty());
    EXPECT_FALSE(QFile::exists(pfad("frisch.prd.bak")));
    EXPECT_TRUE(QFileInfo(pfad("neu.prd.bak")).isDir());
    // Both files hold the same data, the state after the second save with Intervall 5.
    EXPECT_EQ(Lies(pfad("neu.prd")), Lies(pfad("plan.prd")));

    // Through a link the file it points to is replaced, and the backup holds the old bytes.
    ASSERT_TRUE(QFile::link(pfad("plan.prd"), pfad("verweis.prd")));
    const QByteArray vorher = Lies(pfad("plan.prd"));
    m_daten.Dateiname = pfad("verweis.prd");
    m_daten.Intervall = 6;
    m_daten.Geaendert = true;
    ASSERT_EQ(Speichern(m_daten, m_meldungen, false), SpeicherErgebnis::Gespeichert);
    // The link itself stays a link; only the file it points to gets the new content.
    EXPECT_TRUE(QFileInfo(pfad("verweis.prd")).isSymLink());
    EXPECT_EQ(Lies(pfad("verweis.prd.bak")), vorher);
    EXPECT_EQ(Lies(pfad("plan.prd")), Bytes(m_daten));
    // QDir::System also lists dangling links; no name containing ".bak." may remain anywhere in
    // the folder.
    EXPECT_EQ(QDir(m_ordner.path()).entryList(QDir::Files | QDir::System).filter(".bak.").size(), 0);
}

TEST_F(Sichern, NachDemFehlschlagBleibtDerNameNurUnterNeuemNamenNicht)
{
    // A plain save keeps its target; a save under a new name goes back to AlterDateiname, which is
    // empty before the browser was ever shown.
    const struct {
        QString ziel, alter;
        bool unter;
        QString danach;
    } faelle[] = {
        {pfad("fehlt/plan.prd"), pfad("anders.prd"), false, pfad("fehlt/plan.prd")},
        {pfad("plan.prd/neu.prd"), pfad("anders.prd"), true, pfad("anders.prd")},
        {"", "", true, ""},
    };
    // Case one: the folder "fehlt" does not exist; case two: plan.prd is a file, so nothing can be
    // created beneath it; case three: no name at all.
    for (const auto &f : faelle) {
        // erwarteFehlschlag expects exactly one message, so the boxes of the previous case are
        // cleared.
        m_meldungen.leeren();
        m_daten.Dateiname = f.ziel;
        m_daten.AlterDateiname = f.alter;
        m_daten.Geaendert = true;
        erwarteFehlschlag(Speichern(m_daten, m_meldungen, f.unter));
        EXPECT_EQ(m_daten.Dateiname, f.danach);
        EXPECT_EQ(Fenstertitel(m_daten), "Ministrantenplan - " + f.danach.toUpper());
    }
}

TEST_F(Sichern, ZeichenAusserhalbDerCodeseiteOderZeilenumbruchLassenDieAlteDateiStehen)
{
    // "✝" has no code in the code page the file is written in, so the save must stop before
    // replacing anything.
    m_daten.Ausnahmen[0].Zeit[3] = QString::fromUtf8("10 Uhr ✝");
    erwarteFehlschlag(Speichern(m_daten, m_meldungen, false));
    // A line feed inside a text would shift every later line of the file.
    m_meldungen.leeren();
    m_daten.Ausnahmen[0].Zeit[3] = QStringLiteral("10\nUhr");
    erwarteFehlschlag(Speichern(m_daten, m_meldungen, false));
}

TEST_F(Sichern, SchreibfehlerMittendrinLaesstDieAlteDateiStehen)
{
    // A file size limit makes the write fail part-way, like a full disk, even for root.
    m_daten.AnzahlMinis = 2000;
    m_daten.Minis.resize(2001, m_daten.Minis[0]);
    rlimit alt{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
    rlimit klein = alt;
    klein.rlim_cur = 4096;
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process.
    const auto vorherigesSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    const SpeicherErgebnis ergebnis = Speichern(m_daten, m_meldungen, false);
    // Limit and signal are restored right after the save, so the checks and any later tests run
    // without them.
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, vorherigesSignal);
    erwarteFehlschlag(ergebnis);
}
