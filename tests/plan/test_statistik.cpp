// Statistics of small hand-made plans, the reasons for empty places, the shortage forecast.

#include "data/Datum.h"
#include "data/InitMini.h"
#include "plan/PlanGenerator.h"
#include "plan/Statistik.h"
#include "support/TestMeldungen.h"
#include "support/TestUhr.h"
#include "support/TestZufall.h"

#include <gtest/gtest.h>

void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }   // readable

namespace {

Mini Neu(const char *name, const char *vorname, std::initializer_list<const char *> termine = {})
{
    Mini m;
    m.Name = QString::fromUtf8(name);
    m.Vorname = QString::fromUtf8(vorname);
    m.Strasse = m.Vorname;   // no siblings
    for (const char *t : termine)
        m.Termine[std::size_t(m.AnzahlTermine++)] = QString::fromUtf8(t);
    return m;
}

InitMini Gemeinde(std::vector<Mini> minis)
{
    InitMini d;
    d.AnzahlMinis = int16_t(minis.size());
    minis.emplace_back();
    d.Minis = minis;
    d.Sperre = d.Einsaetze = std::vector<int16_t>(minis.size(), 0);
    return d;
}

PlanEintrag Dienst(const char *datum, std::vector<std::pair<const char *, const char *>> namen, int plaetze = 0)
{
    PlanEintrag e;
    e.Datum = QString::fromUtf8(datum);
    e.Zeit = QStringLiteral("10.00");
    e.MiniAnz = int16_t(plaetze ? plaetze : int(namen.size()));
    e.Wochentag = InitMini().Wochentag[std::size_t(WochentagVon(*LeseDatum(e.Datum)))];
    for (std::size_t j = 0; j < namen.size(); ++j)
        e.Name[j] = QString::fromUtf8(namen[j].first), e.Vorname[j] = QString::fromUtf8(namen[j].second);
    return e;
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
    InitMini d = Gemeinde({Neu("Huber", "Anna"), Neu("Huber", "Ben"), Neu("Maier", "Carl"),
                           Neu("Roth", "Dora", {"30.01.2027-01.02.2027", "kaputt", "2.2.27"}), Neu("Engel", "Emil")});
    d.Minis[0].Oberministrant = true;
    d.Minis[2].NichtEinteilen = true;
    d.Ausnahmen = {AusnahmeSeite{QStringLiteral("02.02.2027"), {}, {}}};
    d.AnzahlAusnahmen = 1;
    d.Plan = {Dienst("30.01.2027", {{"Huber", "Anna"}, {"Huber", "Ben"}}), Dienst("31.01.2027", {{"Huber", "Anna"}}, 2),
              Dienst("02.02.2027", {{"Huber", "Ben"}}), Dienst("02.02.2027", {{"Alt", "Xaver"}})};
    d.AnzahlPlanEintraege = 4;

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
    d.Minis.insert(d.Minis.begin() + 3, Neu("Maier", "Carl"));
    d.AnzahlMinis = 6;
    EXPECT_EQ(Tabelle(BerechneStatistik(d, nullptr).Minis)[2], "Maier|Carl||0|0|0|0|0|0|0|0|0|||||nie gewählt");
}

TEST(Statistik, ReasonsOfEmptyPlacesAsTheComputationRecordedThem)
{
    // 07.03.2027 is a Sunday: Anna "nicht einteilen", Ben not on Sundays, Carl not that day.
    InitMini d = Gemeinde({Neu("A", "Anna"), Neu("B", "Ben"), Neu("C", "Carl", {"07.03.2027"}), Neu("D", "Dora")});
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
    InitMini d = Gemeinde({Neu("A", "Anna"), Neu("B", "Ben"), Neu("C", "Carl", {"09.03.2027-10.03.2027", "x"})});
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
