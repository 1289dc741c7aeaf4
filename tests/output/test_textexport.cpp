// PLAN.TXT and ADRESS.TXT byte for byte, their target paths, confirmations and failures.

#include "output/TextExport.h"

#include "support/TestMeldungen.h"
#include "support/Testdaten.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Boxes as "title: text [buttons icon]": OK = 0, OKAbbrechen = 1; no icon = 0, critical = 1.
struct TextExport : ::testing::Test {
    QTemporaryDir ordner;
    InitMini d;
    TestMeldungen meldungen;
    const QDate heute{2026, 12, 5};
    const QString plan = ordner.filePath(QStringLiteral("PLAN.TXT"));
    const QString adressen = ordner.filePath(QStringLiteral("ADRESS.TXT"));

    // An old PLAN.TXT of 5000 bytes, longer than any new one, shows whether a file was fully
    // replaced or left alone.
    TextExport()   // with an old, longer PLAN.TXT
    {
        // The text files are written into the folder of this data file.
        d.Dateiname = ordner.filePath(QStringLiteral("gemeinde.prd"));
        EXPECT_TRUE(Schreibe(plan, QByteArray(5000, 'x')));
    }
};

TEST_F(TextExport, PlanReplacesTheOldFileNextToTheDataFileWithSingleByteUmlautsAndCrLf)
{
    // The last path component is replaced by the given name, even directly below the root.
    EXPECT_EQ(PfadNebenDatei("/pradilon.prd", "PLAN.TXT"), "/PLAN.TXT");
#ifndef Q_OS_WIN
    EXPECT_EQ(PfadNebenDatei("/a/b\\c.prd", "PLAN.TXT"), "/a/PLAN.TXT");   // a backslash belongs to the name here
#endif
    // The empty second place still gives a line of two tabs and a space.
    Plane(d, "06.03.2027", "18.30", {"Jörg Weiß", ""}, "Samstag");
    // A service without a time prints an empty time before "Uhr" and has no server lines.
    Plane(d, "07.03.2027", "");
    Plane(d, "07.03.2027", "10.00", {"Ben Jäger"});
    EXPECT_EQ(PlanAlsTextSpeichern(d, meldungen), ExportErgebnis::Geschrieben);
    // One confirmation naming the target, with OK and Cancel and no icon.
    EXPECT_EQ(meldungen.boxen(), QStringList{"Plan als Text speichern: Plan wird unter " + plan + " gespeichert [1 0]"});
    // Umlauts are stored as single bytes (ö as F6, ß as DF), lines end in CRLF, and two empty
    // lines follow the heading.
    EXPECT_EQ(Lies(plan), QByteArray("Ministrantenplan vom 06.03.2027 bis 07.03.2027\r\n\r\n\r\n"
                                     "Samstag, den 06.03.2027, 18.30 Uhr\r\n\t\tJ\xF6rg Wei\xDF\r\n\t\t \r\n\r\n"
                                     "Sonntag, den 07.03.2027,  Uhr\r\n\r\n"
                                     "Sonntag, den 07.03.2027, 10.00 Uhr\r\n\t\tBen J\xE4ger\r\n"));
}

TEST_F(TextExport, AddressListHeadServersLastEmptyRosterSevenLines)
{
    // Even with no servers at all, the list has seven lines.
    EXPECT_EQ(AdresslisteAlsTextSpeichern(d, meldungen, heute), ExportErgebnis::Geschrieben);
    EXPECT_EQ(meldungen.boxen(), QStringList{"Adressliste als Text speichern: Adressliste wird unter " + adressen
                                   + " gespeichert [1 0]"});
    EXPECT_EQ(Lies(adressen), QByteArray("Adressverzeichnis aller Ministranten\t(Stand 05.12.2026)\r\n"
                                         "\r\n\r\n\r\n\r\nOberministranten\r\n\r\n"));

    const QString datei = d.Dateiname;
    d = Gemeinde({{"Zöllner", "Jakob", "Höhenweg 24", "Ort", "0815"}, {"Bäumler", "Lea", "", "", "1093"},
                  {"Aigner", "Lukas", "Bergstraße 21"}, {"Dörfler", "Max", "Kapellenweg 2", "", "44"}});
    d.Dateiname = datei;
    // Lea and Max are head servers and move below "Oberministranten". Lukas is marked not to be
    // scheduled and is still listed; the fourth value given to Gemeinde does not appear in the
    // lines.
    d.Minis[1].Oberministrant = d.Minis[3].Oberministrant = d.Minis[2].NichtEinteilen = true;
    EXPECT_EQ(AdresslisteAlsTextSpeichern(d, meldungen, heute), ExportErgebnis::Geschrieben);
    EXPECT_EQ(Lies(adressen), QByteArray("Adressverzeichnis aller Ministranten\t(Stand 05.12.2026)\r\n\r\n\r\n"
                                         "Z\xF6llner\tJakob\tH\xF6henweg 24\t0815\r\n"
                                         "Aigner\tLukas\tBergstra\xDF" "e 21\t\r\n\r\n\r\nOberministranten\r\n\r\n"
                                         "B\xE4umler\tLea\t\t1093\r\nD\xF6rfler\tMax\tKapellenweg 2\t44\r\n"));
}

TEST_F(TextExport, CancelNoPlanOrAFailureKeepTheOldFileAndAFailureIsReported)
{
    // Ĳ has no single-byte form, so the text cannot be encoded.
    Plane(d, "06.03.2027", "18.30", {"Zoë Ĳssel"});   // no byte for Ĳ
    meldungen.antworte(Antwort::Abbrechen);
    // Cancelling the question writes nothing.
    EXPECT_EQ(PlanAlsTextSpeichern(d, meldungen), ExportErgebnis::Abgebrochen);
    meldungen.antworte(Antwort::Abbrechen);
    EXPECT_EQ(AdresslisteAlsTextSpeichern(d, meldungen, heute), ExportErgebnis::Abgebrochen);
    // Without a cancel the export goes on, fails on the Ĳ and leaves the old file alone.
    EXPECT_EQ(PlanAlsTextSpeichern(d, meldungen), ExportErgebnis::Fehlgeschlagen);
    d.AnzahlPlanEintraege = 0;
    // With no plan entries there is nothing to write.
    EXPECT_EQ(PlanAlsTextSpeichern(d, meldungen), ExportErgebnis::NichtsZuSchreiben);
    EXPECT_EQ(Lies(plan), QByteArray(5000, 'x'));
    // A failed write leaves no temporary file behind either.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"PLAN.TXT"});   // no temporary either

    d.Dateiname = ordner.filePath(QStringLiteral("fehlt/gemeinde.prd"));
    const QString ziel = ordner.filePath(QStringLiteral("fehlt/ADRESS.TXT"));
    // The folder of the data file is missing, so writing fails after the question.
    EXPECT_EQ(AdresslisteAlsTextSpeichern(d, meldungen, heute), ExportErgebnis::Fehlgeschlagen);
    // Seven boxes from five calls: the two cancelled questions [0] and [1], the plan's question
    // and error [2] and [3], one box for the empty plan [4], and the address list's question and
    // error [5] and [6].
    ASSERT_EQ(meldungen.boxen().size(), 7);   // each command asks once
    EXPECT_EQ(meldungen.boxen()[3], "Plan als Text speichern: Datei " + plan + " konnte nicht geschrieben werden. [0 1]");
    EXPECT_EQ(meldungen.boxen()[6], "Adressliste als Text speichern: Datei " + ziel + " konnte nicht geschrieben werden. [0 1]");
}

TEST_F(TextExport, CountsBeyondTheStoredDataAreNotRead)
{
    Plane(d, "06.03.2027", "18.30", {"A B"});
    // Three entries are claimed but only one is stored, and it claims 50 places; the expected size
    // shows that not all of them are read.
    d.AnzahlPlanEintraege = 3;
    d.Plan[0].MiniAnz = 50;
    EXPECT_EQ(PlanZeilen(d).size(), 4 + 41);
    d.Minis.resize(2);
    d.AnzahlMinis = 5;
    // Seven lines of the empty list plus one per stored record, not one per claimed server.
    EXPECT_EQ(AdressZeilen(d, heute).size(), 7 + 2);   // the records the storage holds
}

} // namespace
