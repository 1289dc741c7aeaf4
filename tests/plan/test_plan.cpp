// "Erstellen" with exact random numbers: the period checks and their boxes, and one plan worked out
// by hand that anchors the literal rules of test_plan_differenz.

#include "data/Datum.h"
#include "data/InitMini.h"
#include "plan/PlanGenerator.h"
#include "support/TestMeldungen.h"
#include "support/TestUhr.h"
#include "support/TestZufall.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// Drives PlanGenerator::BtnErstellen_Click with scripted parts: TestZufall supplies queued random
// numbers, TestMeldungen records the message boxes and gives the scripted answer, and TestUhr
// fixes the clock whose time of day seeds the generator. The Plan fixture builds a small roster,
// queues draws and starts a computation through erstelle, then renders the stored entries as text
// through plan(). One test runs many period inputs and checks the result, the boxes, whether the
// old plan survives, the seeding and the progress calls; the other pins entry order and the
// reading of count texts on a roster traced by hand.
void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }   // readable

namespace {

using Ergebnis = PlanGenerator::Ergebnis;
// Removes only the commas of trailing empty places, so "V0 N0,,V2 N2" keeps its gap while "V0
// N0,," becomes "V0 N0".
const QRegularExpression Rest(QStringLiteral(",+$"));

// Boxes as "title: text [buttons icon]": OK = 0, JaNein = 3; no icon = 0, critical = 1.
const QString FehlerBox = QStringLiteral("Fehler bei der Planberechnung: Fehler unbekannten Typs, möglicherweise "
                                         "durch Fehler bei der Eingabe. Bitte kontrollieren Sie Ihre Eingaben. [0 1]");

InitMini Gemeinde(int n)   // "Vi Ni" in streets "Wi", with the spare top element
{
    InitMini d;
    d.Minis.resize(std::size_t(n) + 1);
    for (int i = 0; i < n; ++i) {
        d.Minis[i].Name = QStringLiteral("N%1").arg(i);
        d.Minis[i].Vorname = QStringLiteral("V%1").arg(i);
        d.Minis[i].Strasse = QStringLiteral("W%1").arg(i);
    }
    d.AnzahlMinis = int16_t(n);
    d.Sperre = d.Einsaetze = std::vector<int16_t>(std::size_t(n) + 1, 0);
    return d;
}

// Slots "Zeit 1".. of weekday tag (1 = Sonntag) with these count texts.
void Dienste(InitMini &d, int tag, const std::vector<const char *> &anzahlen)
{
    for (std::size_t k = 0; k < anzahlen.size(); ++k) {
        d.Regulaer[tag].Zeit[k] = QStringLiteral("Zeit %1").arg(k + 1);
        d.Regulaer[tag].MiniAnz[k] = QString::fromUtf8(anzahlen[k]);
    }
}

struct Plan : ::testing::Test {
    InitMini d = Gemeinde(3);
    TestZufall zufall;
    TestMeldungen meldungen;
    // 9:30:00.250 is 9 × 3600000 + 30 × 60000 + 250 = 34200250 milliseconds after midnight, the
    // seed the period test expects.
    TestUhr uhr{QDateTime(QDate(2026, 12, 5), QTime(9, 30, 0, 250))};
    PlanGenerator gen{d, zufall};
    std::vector<int> fortschritt;

    // The period test passes 0 draws because its roster defines no services; the default of 500
    // covers every place of the second test.
    Ergebnis erstelle(const char *start, const char *ende, int zahlen = 500)   // rotations start at server 0
    {
        for (int i = 0; i < zahlen; ++i)
            zufall.dazu(0.0);
        return gen.BtnErstellen_Click(QString::fromUtf8(start), QString::fromUtf8(ende), meldungen, uhr,
                                      [this](int p) { fortschritt.push_back(p); });
    }
    QStringList plan() const   // "date time xcount: servers" per entry, a name left anywhere shows
    {
        QStringList l;
        for (int e = 0; e < d.AnzahlPlanEintraege; ++e) {
            const PlanEintrag &p = d.Plan[std::size_t(e)];
            QStringList namen;
            for (int k = 0; k < MaxPlaetze; ++k)
                namen << (p.Vorname[k] + u' ' + p.Name[k]).trimmed();
            l << QStringLiteral("%1 %2 x%3: %4").arg(p.Datum, p.Zeit).arg(p.MiniAnz).arg(namen.join(u',').remove(Rest));
        }
        return l;
    }
};

TEST_F(Plan, PeriodChecksKeepTheOldPlanUnlessTheyPass)
{
    const QString frage = QStringLiteral("Planberechnung: Sie wollen einen Plan der Dauer  %1 Tage berechnen. "
                                         "Ist dies korrekt? [3 0]");
    const struct { const char *start, *ende; Ergebnis ergebnis; QStringList boxen; Antwort antwort = Antwort::Ja; }
        // 01.01 to 11.04.2027 is 100 days and passes silently, one day more asks; 2028 is a leap
        // year, so its full year is 365 days, asked and allowed, while 366 days are refused after
        // the question. An end before the start gets the date box; an empty or unreadable date, or
        // a span of about 36500 days in either direction, gets the generic error box instead.
        faelle[] = {
            {"07.03.2027", "7.3.27", Ergebnis::Fertig, {}}, {"01.01.2027", "11.04.2027", Ergebnis::Fertig, {}},
            {"01.01.2027", "12.04.2027", Ergebnis::Abgelehnt, {frage.arg(101)}, Antwort::Nein},
            {"01.01.2027", "12.04.2027", Ergebnis::Fertig, {frage.arg(101)}},
            {"01.01.2028", "31.12.2028", Ergebnis::Fertig, {frage.arg(365)}},
            {"01.01.2027", "02.01.2028", Ergebnis::Abgelehnt,
             {frage.arg(366), QStringLiteral("Zeitspanne zu groß: Planberechnung über ein Jahr macht keinen Sinn! "
                                             "\r\r\nBitte wählen Sie die Zeitspanne kleiner! [0 1]")}},
            {"02.03.2027", "01.03.2027", Ergebnis::Abgelehnt,
             {QStringLiteral("Fehler im Datum: Datum wurde falsch angegeben! [0 1]")}},
            {"01.03.2027", "", Ergebnis::Fehler, {FehlerBox}}, {"31.02.2027", "1.3.27", Ergebnis::Fehler, {FehlerBox}},
            {"01.01.1900", "01.01.2000", Ergebnis::Fehler, {FehlerBox}},   // beyond 16 bits
            {"01.01.2000", "01.01.1900", Ergebnis::Fehler, {FehlerBox}}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(std::string(f.start) + " - " + f.ende);
        d.Plan.assign(1, PlanEintrag());
        d.AnzahlPlanEintraege = 1;
        d.Geaendert = false;
        meldungen.leeren();
        meldungen.antworte(f.antwort);
        zufall = TestZufall();
        fortschritt.clear();
        EXPECT_EQ(erstelle(f.start, f.ende, 0), f.ergebnis);
        EXPECT_EQ(meldungen.boxen(), f.boxen);
        const bool fertig = f.ergebnis == Ergebnis::Fertig;
        // A finished run replaces the plan with an empty one, since the roster has no services,
        // giving 0 + 0; every other case keeps the old entry, giving 1 + 1.
        EXPECT_EQ(d.AnzahlPlanEintraege + d.Plan.size(), fertig ? 0u : 2u);
        EXPECT_EQ(d.Geaendert, fertig);
        // The source is seeded once and only after every check has passed; rejected and failed
        // runs never start it.
        EXPECT_EQ(zufall.starts(), fertig ? 1 : 0);
        EXPECT_EQ(zufall.letzterStartwert(), fertig ? 34200250u : 0u);   // the time of day in milliseconds
        EXPECT_EQ(qint64(fortschritt.size()), fertig ? LeseDatum(f.start)->daysTo(*LeseDatum(f.ende)) : 0);
    }
}

TEST_F(Plan, ServicesInDayThenSlotOrderWithTheLeadingNumberOfTheirCounts)
{
    d = Gemeinde(10);
    // Interval 0 blocks a server only for the rest of its own service, so with all draws 0 each
    // place goes to the first free server, counted from index 0, among those with the fewest
    // services.
    d.Intervall = 0;
    // "2,5" reads as 2 and " 3 Minis" as 3, while "2.5" and "3.5" round to the even 2 and 4; on
    // Dienstag "0.5" gives 0, "0.6" gives 1 and "&H2" gives 2, and all of Montag's texts give no
    // entry at all.
    Dienste(d, 1, {"2,5", "2.5", "3.5", " 3 Minis"});
    Dienste(d, 2, {"", "0", "-1", "x"});
    Dienste(d, 3, {"0.5", "0.6", "", "&H2"});
    EXPECT_EQ(erstelle("7.3.27", "09.03.2027"), Ergebnis::Fertig);
    // In the fourth Sunday slot V8 and V9 complete the first round; then all ten have one service
    // and V0, the first free server from the draw 0, takes the third place. On Dienstag V0 has two
    // services, so V1 comes next.
    EXPECT_EQ(plan(), (QStringList{"07.03.2027 Zeit 1 x2: V0 N0,V1 N1", "07.03.2027 Zeit 2 x2: V2 N2,V3 N3",
                                   "07.03.2027 Zeit 3 x4: V4 N4,V5 N5,V6 N6,V7 N7",
                                   "07.03.2027 Zeit 4 x3: V8 N8,V9 N9,V0 N0", "09.03.2027 Zeit 2 x1: V1 N1",
                                   "09.03.2027 Zeit 4 x2: V2 N2,V3 N3"}));
    EXPECT_EQ(d.Plan[0].Wochentag + d.Plan[5].Wochentag, QStringLiteral("SonntagDienstag"));
}

} // namespace
