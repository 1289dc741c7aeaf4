// Statistics of small hand-made plans, the reasons for empty places, the shortage forecast.

#include "plan/PlanGenerator.h"
#include "plan/Statistik.h"
#include "support/TestMeldungen.h"
#include "support/TestUhr.h"
#include "support/TestZufall.h"
#include "support/Testdaten.h"

#include <gtest/gtest.h>

namespace {

// Servers "Vorname Name", each in a street of their own (no siblings).
InitMini Minis(const QStringList &namen)
{
    std::vector<QStringList> zeilen;
    for (const QString &n : namen)
        zeilen.push_back({n.section(u' ', 1), n.section(u' ', 0, 0), n});
    return Gemeinde(zeilen);
}

void Termine(Mini &m, const QStringList &termine)
{
    std::copy(termine.begin(), termine.end(), m.Termine.begin());
    m.AnzahlTermine = int16_t(termine.size());
}

QStringList Tabelle(const std::vector<MiniStatistik> &zeilen)
{
    QStringList l;
    for (const MiniStatistik &m : zeilen) {
        QStringList spalten;
        for (int s = 0; s < StatistikSpalten().size(); ++s)
            spalten << StatistikText(m, s);
        l << spalten.join(u'|');
    }
    return l;
}

// Gaps across a month end, an exception page, an empty place, a server renamed after planning
// and the three reasons for never being planned.
TEST(Statistik, ExactFiguresOfAHandMadePlan)
{
    InitMini d = Minis({"Anna Huber", "Ben Huber", "Carl Maier", "Dora Roth", "Emil Engel"});
    Termine(d.Minis[3], {"30.01.2027-01.02.2027", "kaputt", "2.2.27"});
    d.Minis[0].Oberministrant = true;
    d.Minis[2].NichtEinteilen = true;
    d.Ausnahmen = {AusnahmeSeite{QStringLiteral("02.02.2027"), {}, {}}};
    d.AnzahlAusnahmen = 1;
    Plane(d, "30.01.2027", "10.00", {"Anna Huber", "Ben Huber"}, "Samstag");
    Plane(d, "31.01.2027", "10.00", {"Anna Huber", ""});
    Plane(d, "02.02.2027", "10.00", {"Ben Huber"}, "Dienstag");
    Plane(d, "02.02.2027", "10.00", {"Xaver Alt"}, "Dienstag");

    const PlanStatistik s = BerechneStatistik(d, nullptr);
    EXPECT_EQ(Tabelle(s.Minis), (QStringList{"Huber|Anna|ja|2|0|1|0|0|0|0|0|1|30.01.2027|31.01.2027|1|1|",
                                             "Huber|Ben||2|1|0|0|1|0|0|0|1|30.01.2027|02.02.2027|3|2|",
                                             "Maier|Carl||0|0|0|0|0|0|0|0|0|||||nicht einteilen",
                                             "Roth|Dora||0|0|0|0|0|0|0|0|0|||||alle Tage ausgenommen",
                                             "Engel|Emil||0|0|0|0|0|0|0|0|0|||||nie gewählt"}));
    EXPECT_EQ(Tabelle(s.Fremde), QStringList{"Alt|Xaver||1|1|0|0|1|0|0|0|0|02.02.2027|02.02.2027|||"});
    EXPECT_EQ(ZusammenfassungZeilen(s),
              (QStringList{"Gottesdienste: 4, Plätze: 6, besetzt: 5, leer: 1",
                           "Eingeteilte Minis: 3; Einsätze je Mini: wenigstens 1, höchstens 2, Mittel 1,7, "
                           "Standardabweichung 0,5",
                           "Kleinster Abstand: 1 Tag, 1 Gottesdienst", "Nie eingeteilt: 3, nicht mehr im Verzeichnis: 1"}));
    ASSERT_EQ(s.LeereDienste.size(), 1u);
    EXPECT_EQ(LeererDienstText(d, s.LeereDienste[0]), "Sonntag, den 31.01.2027, 10.00 Uhr: 1 von 2 Plätzen leer; "
                                                      "Gründe unbekannt (Plan nicht in dieser Sitzung berechnet)");

    // Two servers of the same names are one line; the one who could serve gives the reason.
    d.Minis.insert(d.Minis.begin() + 3, d.Minis[2]);
    d.Minis[3].NichtEinteilen = false;
    d.AnzahlMinis = 6;
    EXPECT_EQ(Tabelle(BerechneStatistik(d, nullptr).Minis)[2], "Maier|Carl||0|0|0|0|0|0|0|0|0|||||nie gewählt");
}

TEST(Statistik, ReasonsOfEmptyPlacesAsTheComputationRecordedThem)
{
    // 07.03.2027 is a Sunday: Anna "nicht einteilen", Ben not on Sundays, Carl not that day.
    InitMini d = Minis({"Anna A", "Ben B", "Carl C", "Dora D"});
    Termine(d.Minis[2], {"07.03.2027"});
    d.Minis[0].NichtEinteilen = true;
    d.Minis[1].Ausgenommen[1] = true;
    for (int k = 0; k < 2; ++k)
        d.Regulaer[1].Zeit[std::size_t(k)] = QStringLiteral("%1.00").arg(9 + k), d.Regulaer[1].MiniAnz[std::size_t(k)] = "2";
    TestZufall zufall{0.0, 0.0, 0.0};   // one number per position tried
    TestMeldungen meldungen;
    PlanGenerator gen(d, zufall);
    ASSERT_EQ(gen.BtnErstellen_Click("07.03.2027", "07.03.2027", meldungen, TestUhr()), PlanGenerator::Ergebnis::Fertig);
    EXPECT_EQ(zufall.uebrig(), 0u);

    const PlanStatistik s = BerechneStatistik(d, gen.LeerePlaetze());
    ASSERT_EQ(s.LeereDienste.size(), 2u);
    EXPECT_EQ(LeererDienstText(d, s.LeereDienste[0]),
              "Sonntag, den 07.03.2027, 9.00 Uhr: 1 von 2 Plätzen leer; nicht verfügbar: 1 schon im Dienst, "
              "1 nicht einteilen, 1 Wochentag ausgenommen, 1 Termin ausgenommen");
    EXPECT_EQ(LeererDienstText(d, s.LeereDienste[1]),
              "Sonntag, den 07.03.2027, 10.00 Uhr: 2 von 2 Plätzen leer; nicht verfügbar: 1 nicht einteilen, "
              "1 Wochentag ausgenommen, 1 Termin ausgenommen, 1 Intervall");
    gen.VergissGruende();   // as after loading a file
    EXPECT_FALSE(BerechneStatistik(d, gen.LeerePlaetze()).LeereDienste[0].gruende.has_value());
}

TEST(Statistik, ShortagesAheadAtTheirEdges)
{
    // Ben "nicht einteilen"; Carl not on Mondays and not from the 9th to the 10th.
    InitMini d = Minis({"Anna A", "Ben B", "Carl C"});
    Termine(d.Minis[2], {"09.03.2027-10.03.2027", "x"});
    d.Minis[1].NichtEinteilen = true;
    d.Minis[2].Ausgenommen[2] = true;
    for (int tag = 1; tag <= 7; ++tag)
        d.Regulaer[std::size_t(tag)].MiniAnz = {"2", "1", "", ""}, d.Regulaer[std::size_t(tag)].Zeit = {"9.00", "11.00"};
    // The first page of a date replaces the whole day; a page that is no date is passed over.
    d.Ausnahmen = {AusnahmeSeite{"kaputt", {"7.00"}, {"5"}}, AusnahmeSeite{"08.03.2027", {"Fest", "", "18.00"}, {"3", "", "1"}},
                   AusnahmeSeite{"08.03.2027", {"9.00"}, {"9"}}};
    d.AnzahlAusnahmen = 3;
    QStringList l;
    for (const Engpass &e : Engpaesse(d, QDate(2027, 3, 7), QDate(2027, 3, 11)))
        l << EngpassText(e);
    EXPECT_EQ(l, (QStringList{"Montag, den 08.03.2027, Fest Uhr: 3 Plätze, 1 verfügbar",
                              "Dienstag, den 09.03.2027, 9.00 Uhr: 2 Plätze, 1 verfügbar",
                              "Mittwoch, den 10.03.2027, 9.00 Uhr: 2 Plätze, 1 verfügbar"}));
    EXPECT_TRUE(Engpaesse(d, QDate(2027, 3, 8), QDate(2027, 3, 7)).empty());
    EXPECT_EQ(Engpaesse(d, QDate(2027, 3, 7), QDate(2028, 3, 6)).size(), 55u);   // 365 days: 53 Mondays
    EXPECT_TRUE(Engpaesse(d, QDate(2027, 3, 7), QDate(2028, 3, 7)).empty());    // refused by the computation
}

} // namespace
