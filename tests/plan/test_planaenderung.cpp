// Changing a computed plan by hand: the substitutes of a service, the four operations and their
// warnings, undo and redo, and an edited plan through the data file.

#include "data/DatenDatei.h"
#include "data/Datum.h"
#include "data/InitMini.h"
#include "output/TextExport.h"
#include "plan/PlanAenderung.h"

#include <gtest/gtest.h>

#include <functional>

// Tests the hand editing of a computed plan on Weihnachten, a six-server roster with a four-day,
// two-place plan. Ersatzliste lists the substitutes for a service in order with interval marks and
// hints; Ersetze, Fuelle, Leere and Tausche each return an Aenderung with an error, warnings and a
// list of changes, which Anwenden applies and Rueckgaengig undoes on the data. The last test
// writes an edited plan with SchreibeDaten, reads it back with LeseDaten and expects the same
// bytes and plan lines.
void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Fr 24.12. to Mo 27.12.2027, interval 1. Each of Ben, Carl and Dora is excluded by one rule;
// Emil has an excluded date that is no date.
InitMini Weihnachten()
{
    InitMini d;
    const char *namen[][2] = {{"Berg", "Anna"}, {"Dorn", "Ben"}, {"Eck", "Carl"},
                              {"Fink", "Dora"}, {"Gras", "Emil"}, {"Horn", "Frida"}};
    for (const auto &n : namen) {
        Mini m;
        m.Name = QString::fromUtf8(n[0]);
        m.Vorname = QString::fromUtf8(n[1]);
        d.Minis.push_back(m);
    }
    d.Minis[1].NichtEinteilen = true;
    d.Minis[2].Ausgenommen[1] = true;   // Sonntag
    d.Minis[3].Termine[0] = QStringLiteral("24.12.2027-25.12.2027");
    d.Minis[4].Termine[0] = QStringLiteral("xyz");
    d.Minis[3].AnzahlTermine = d.Minis[4].AnzahlTermine = 1;
    // Counted before the spare default server is appended, so AnzahlMinis is 6 while the roster
    // and both counters hold 7.
    d.AnzahlMinis = int16_t(d.Minis.size());
    d.Minis.emplace_back();
    d.Sperre = d.Einsaetze = std::vector<int16_t>(d.Minis.size(), 0);
    d.Intervall = 1;
    // Server indexes per day and place, -1 for an empty place: Frida and Anna on the 24th, Frida
    // on the 25th, Anna on the 26th, Emil on the 27th.
    const std::vector<std::vector<int>> plaetze = {{5, 0}, {5, -1}, {0, -1}, {4, -1}};
    for (std::size_t t = 0; t < plaetze.size(); ++t) {
        PlanEintrag e;
        const QDate tag(2027, 12, 24 + int(t));
        e.Datum = DatumText(tag);
        e.Wochentag = d.Wochentag[std::size_t(WochentagVon(tag))];
        e.Zeit = QStringLiteral("10.00");
        e.MiniAnz = 2;
        for (std::size_t p = 0; p < 2; ++p) {
            if (const int i = plaetze[t][p]; i >= 0)
                e.Name[p] = d.Minis[std::size_t(i)].Name, e.Vorname[p] = d.Minis[std::size_t(i)].Vorname;
        }
        d.Plan.push_back(e);
    }
    d.AnzahlPlanEintraege = int16_t(d.Plan.size());
    return d;
}

QString Liste(const InitMini &d, const ErsatzListe &l)
{
    QStringList namen;
    for (const Ersatz &e : l.ersatz)
        namen << d.Minis[std::size_t(e.mini)].Vorname + (e.brichtIntervall ? QStringLiteral("!") : QString());
    return namen.join(u' ');
}

TEST(PlanAenderung, ErsatzNachRegelnUndReihenfolge)
{
    const InitMini d = Weihnachten();
    const struct {
        int eintrag;
        const char *erwartet;   // "!": would break the interval
    } faelle[] = {
        {0, "Carl Emil"},              // Ben: nicht einteilen, Dora: date range, Anna and Frida serve
        {1, "Carl Emil Anna!"},        // Anna serves the day before and after
        {2, "Dora Emil! Frida!"},      // Carl: Sunday; Emil and Frida serve next to it
        {3, "Carl Dora Frida Anna!"},  // both twice: Frida's nearest is further away
        {4, ""},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(Liste(d, Ersatzliste(d, f.eintrag)), QString::fromUtf8(f.erwartet)) << f.eintrag;

    const ErsatzListe l = Ersatzliste(d, 1);
    EXPECT_EQ(l.hinweise, QStringList{QStringLiteral("Emil Gras: die Ausnahme „xyz“ ist kein Datum")});
    // Anna, third for entry 1, has one service a day before and one a day after, while Carl,
    // first, has no other service; the third for entry 3 is Frida, with two earlier services and
    // the nearest two days back.
    EXPECT_EQ(NaechsterDienstText(l.ersatz[2]), QStringLiteral("vorher 1 Dienst (1 Tag), nachher 1 Dienst (1 Tag)"));
    EXPECT_EQ(NaechsterDienstText(l.ersatz[0]), QStringLiteral("kein anderer Dienst"));
    EXPECT_EQ(NaechsterDienstText(Ersatzliste(d, 3).ersatz[2]), QStringLiteral("vorher 2 Dienste (2 Tage)"));
}

TEST(PlanAenderung, OperationenPruefenDieRegeln)
{
    const InitMini d = Weihnachten();
    const QString xyz = QStringLiteral("Emil Gras: die Ausnahme „xyz“ ist kein Datum");
    const struct {
        std::function<Aenderung()> aenderung;
        QString fehler;
        QStringList warnungen;
    } faelle[] = {
        {[&] { return Ersetze(d, 0, 1, 1); }, {}, {QStringLiteral("Ben Dorn soll nicht eingeteilt werden")}},
        {[&] { return Ersetze(d, 2, 0, 2); }, {}, {QStringLiteral("Carl Eck ist sonntags ausgenommen")}},
        {[&] { return Ersetze(d, 0, 1, 3); }, {}, {QStringLiteral("Dora Fink ist am 24.12.2027 ausgenommen")}},
        {[&] { return Fuelle(d, 1, 1, 0); }, {}, {QStringLiteral("Anna Berg: Abstand kleiner als das Intervall")}},
        {[&] { return Fuelle(d, 1, 1, 4); }, {}, {xyz}},
        {[&] { return Fuelle(d, 1, 1, 2); }, {}, {}},
        {[&] { return Ersetze(d, 1, 1, 2); }, QStringLiteral("Der Platz ist frei."), {}},
        {[&] { return Fuelle(d, 0, 1, 2); }, QStringLiteral("Der Platz ist schon besetzt."), {}},
        {[&] { return Ersetze(d, 0, 1, 5); }, QStringLiteral("Frida Horn ist in diesem Dienst schon eingeteilt."), {}},
        {[&] { return Ersetze(d, 0, 2, 2); }, QStringLiteral("Diesen Platz gibt es im Plan nicht."), {}},
        {[&] { return Leere(d, 0, 0); }, {}, {}},
        {[&] { return Leere(d, 1, 1); }, QStringLiteral("Der Platz ist schon frei."), {}},
        {[&] { return Tausche(d, 0, 0, 0, 1); },
         QStringLiteral("Getauscht werden Plätze zweier verschiedener Dienste."), {}},
        {[&] { return Tausche(d, 1, 1, 3, 1); }, QStringLiteral("Beide Plätze sind frei."), {}},
        {[&] { return Tausche(d, 0, 0, 1, 1); },
         QStringLiteral("Frida Horn ist im anderen Dienst schon eingeteilt."), {}},
        // Anna leaves the 24th but still serves the 26th; Emil leaves the 27th.
        {[&] { return Tausche(d, 0, 1, 3, 0); }, {},
         {QStringLiteral("Anna Berg: Abstand kleiner als das Intervall"), xyz}},
        // Frida leaves the 25th for the 27th: two services from her 24th.
        {[&] { return Tausche(d, 1, 0, 3, 1); }, {}, {}},
    };
    // The calls take entry, place and server for Ersetze and Fuelle, entry and place for Leere,
    // and two entry-place pairs for Tausche, all counted from 0.
    int i = 0;
    for (const auto &f : faelle) {
        const Aenderung a = f.aenderung();
        EXPECT_EQ(a.fehler, f.fehler) << i;
        EXPECT_EQ(a.warnungen, f.warnungen) << i;
        // In every case here a change with an error carries no wechsel and one without carries
        // some; warnings alone do not block it.
        EXPECT_EQ(a.wechsel.empty(), !f.fehler.isEmpty()) << i++;
    }
}

TEST(PlanAenderung, RueckgaengigUndWiederholenEinerFolge)
{
    InitMini d = Weihnachten();
    // staende[k] holds the plan before step k, so undoing step k must restore it.
    std::vector<QStringList> staende{PlanZeilen(d)};
    std::vector<Aenderung> folge;
    for (const auto &schritt : std::vector<std::function<Aenderung()>>{
             [&] { return Fuelle(d, 1, 1, 2); }, [&] { return Tausche(d, 0, 1, 3, 0); },
             [&] { return Leere(d, 0, 0); }, [&] { return Ersetze(d, 1, 1, 4); }}) {
        folge.push_back(schritt());
        ASSERT_TRUE(folge.back().fehler.isEmpty());
        Anwenden(d, folge.back());
        staende.push_back(PlanZeilen(d));
    }
    // The place lines of the four days; a blank is an empty place.
    EXPECT_EQ(staende.back().filter(QStringLiteral("\t")).join(u'|'),
              "\t\t |\t\tEmil Gras|\t\tFrida Horn|\t\tEmil Gras|\t\tAnna Berg|\t\t |\t\tAnna Berg|\t\t ");
    for (std::size_t k = folge.size(); k-- > 0;) {
        // Cleared before each undo, so every undo has to mark the data as changed itself.
        d.Geaendert = false;
        Rueckgaengig(d, folge[k]);
        EXPECT_TRUE(d.Geaendert);
        EXPECT_EQ(PlanZeilen(d), staende[k]) << k;
    }
    // Replaying the stored changes in order after all were undone reaches the final plan again.
    for (std::size_t k = 0; k < folge.size(); ++k)
        Anwenden(d, folge[k]);
    EXPECT_EQ(PlanZeilen(d), staende.back());
}

TEST(PlanAenderung, GeaenderterPlanUeberstehtSpeichernUndLaden)
{
    InitMini d = Weihnachten();
    Anwenden(d, Tausche(d, 0, 1, 3, 0));
    Anwenden(d, Leere(d, 1, 0));
    QByteArray geschrieben, wieder;
    ASSERT_TRUE(SchreibeDaten(d, geschrieben));
    InitMini gelesen;
    ASSERT_TRUE(LeseDaten(geschrieben, gelesen));
    ASSERT_TRUE(SchreibeDaten(gelesen, wieder));
    // Writing what was read must reproduce the bytes, not just the plan.
    EXPECT_EQ(wieder, geschrieben);
    EXPECT_EQ(PlanZeilen(gelesen), PlanZeilen(d));
    // Emil moved to the 24th, the 25th empty.
    EXPECT_TRUE(geschrieben.contains("Horn\r\nFrida\r\nGras\r\nEmil\r\n25.12.2027\r\nSamstag\r\n10.00\r\n"
                                     " 2 \r\n\r\n\r\n\r\n\r\n26"));
}

} // namespace
