// The generator against the selection rules read literally, one server and one text at a time,
// on random rosters: the same plans, counters, draws, failure points and reasons for empty places.

#include "data/Datum.h"
#include "data/InitMini.h"
#include "data/Werte.h"
#include "plan/PlanGenerator.h"
#include "plan/Zufall.h"
#include "support/TestMeldungen.h"
#include "support/TestUhr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

// Checks PlanGenerator against Regeln, a step-by-step restatement of the selection rules, on
// thousands of random rosters. Paar gives each side its own copy of one roster and its own Folge,
// a seeded Mersenne Twister whose draws are counted; Zufallsgemeinde and Aendere build and change
// rosters from a Wuerfel, identically for both sides. The first test computes twice per roster
// with a change in between and compares results, boxes, plans, counters, selection state, draw
// counts, progress and the recorded reasons for empty places; the second calls single rules in
// random order and compares after every call.
void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }   // readable

namespace {

using Ergebnis = PlanGenerator::Ergebnis;

// Both sides draw the same numbers; the count shows that they draw equally often.
class Folge : public Zufall
{
public:
    explicit Folge(uint32_t salz) : m_salz(salz) {}
    // Both sides are seeded with the same time of day and the same salt, so they draw equal
    // sequences; the salt makes the sequence differ from one test seed to the next.
    void starte(uint32_t startwert) override { m_gen.seed(startwert ^ m_salz); }
    // Counts every draw before making it, so a side that draws once more than the other shows up
    // in gezogen even when the plans agree.
    double naechste() override { return ++gezogen, std::uniform_real_distribution<double>(0.0, 1.0)(m_gen); }
    int gezogen = 0;

private:
    uint32_t m_salz;
    std::mt19937 m_gen;
};

// The rules as the design states them, without any cache. Index failures surface through at().
struct Regeln {
    Regeln(InitMini &daten, Zufall &z) : d(daten), zufall(z) {}
    InitMini &d;
    Zufall &zufall;
    QDate AktDatum, EndDatum;
    bool TerminGefunden = false;
    int16_t Wahl = 0, Minimum = 0, RingZaehler = 0, Zaehler = 0;
    bool gefunden = false;
    QString MemName, MemStrasse;
    bool aufzeichnen = true;
    std::vector<LeererPlatz> leer;

    // Draws one number even when n is 0 or less, so both sides use up a draw there too; for n = 5
    // and a draw of 0.73 the index is floor(3.65) = 3.
    int16_t zufallsIndex(int n)
    {
        const double z = zufall.naechste();
        return n <= 0 ? 0 : int16_t(std::floor(z * n));
    }

    // Checks in a fixed order: index range, excluded weekday, excluded dates, open interval, then
    // the flag. A date is read only for servers that pass the weekday check, so the generator has
    // to fail, if at all, at the same server.
    bool Bedingungen(int16_t w)
    {
        if (w < 0 || w >= d.AnzahlMinis)
            throw Laufzeitfehler("Index");
        const Mini &m = d.Minis.at(std::size_t(w));
        if (m.Ausgenommen[std::size_t(WochentagVon(AktDatum))])
            return false;
        for (int k = 0; k < m.AnzahlTermine; ++k) {
            const QString &t = m.Termine.at(std::size_t(k));
            if (t.isEmpty())
                continue;
            // A text with a dash is a range split at its first dash, so "a-b-c" runs from "a" to
            // "b-c"; a text without a dash is a single date.
            const qsizetype j = t.indexOf(u'-');
            if (j >= 0) {
                const QDate von = LeseDatumOderFehler(t.left(j)), bis = LeseDatumOderFehler(t.mid(j + 1));
                if (von <= AktDatum && AktDatum <= bis)
                    return false;
            } else if (LeseDatumOderFehler(t) == AktDatum) {
                return false;
            }
        }
        if (d.Sperre.at(std::size_t(w)) > 0)
            return false;
        return !m.NichtEinteilen;
    }

    // Walks the ring from Wahl for at most AnzahlMinis steps to the first eligible server and
    // takes its count as Minimum. Zaehler keeps the steps used, so WaehleMini goes on only through
    // the rest; with no eligible server Wahl ends back where it started and gefunden stays false.
    void ErmittleMinimum()
    {
        Zaehler = 0;
        Minimum = 0;
        gefunden = false;
        while (Zaehler < d.AnzahlMinis) {
            ++Zaehler;
            if (Bedingungen(Wahl)) {
                Minimum = d.Einsaetze.at(std::size_t(Wahl));
                gefunden = true;
                return;
            }
            Wahl = int16_t((Wahl + 1) % d.AnzahlMinis);
        }
    }

    void WaehleMini(int p)
    {
        bool geschwister = false;
        // From the second place on, with siblings enabled, the servers sharing Name and Strasse
        // with the last booked one are tried from a random start. The sibling found only sets the
        // start of the search below, so a free server with fewer services still wins.
        if (d.Geschwister && p > 1) {
            std::vector<int16_t> kandidaten;
            for (int i = 0; i < d.AnzahlMinis; ++i) {
                const Mini &m = d.Minis.at(std::size_t(i));
                if (i != Wahl && m.Name == MemName && m.Strasse == MemStrasse) {
                    // A twelfth match fails the computation instead of growing the list.
                    if (kandidaten.size() == 11)
                        throw Laufzeitfehler("Zu viele Geschwister");
                    kandidaten.push_back(int16_t(i));
                }
            }
            const int n = int(kandidaten.size());
            if (n > 0) {
                int r = zufallsIndex(n);
                // Up to n + 1 tries, so the first candidate is checked a second time when all
                // fail: with n = 2 and r = 1 the order is 1, 0, 1.
                for (int versuch = 0; versuch <= n && !geschwister; ++versuch) {
                    if (Bedingungen(kandidaten[std::size_t(r)])) {
                        Wahl = kandidaten[std::size_t(r)];
                        geschwister = true;
                    }
                    r = (r + 1) % n;
                }
            }
        }
        if (!geschwister)
            Wahl = zufallsIndex(d.AnzahlMinis);
        // With four servers and Wahl = 2: if 2 is not eligible but 3 is, Zaehler is 2 afterwards
        // and the ring below checks only 0 and 1. Only a strictly smaller count replaces the
        // choice, so ties stay with the first eligible server from the start.
        ErmittleMinimum();
        RingZaehler = Wahl;
        while (Zaehler < d.AnzahlMinis) {
            ++Zaehler;
            RingZaehler = int16_t((RingZaehler + 1) % d.AnzahlMinis);
            const bool frei = Bedingungen(RingZaehler);
            const int16_t anzahl = d.Einsaetze.at(std::size_t(RingZaehler));
            if (frei && anzahl < Minimum) {
                Wahl = RingZaehler;
                Minimum = anzahl;
            }
        }
    }

    // Raises the count of the chosen server, makes it the remembered family for siblings and sets
    // its block to Intervall + 1. With Intervall 2 that is 3; since blocks fall by one after each
    // service, the server misses the next two services, and with Intervall 0 it is blocked only
    // for the rest of its own service.
    void BucheEinsatz()
    {
        int16_t &einsaetze = d.Einsaetze.at(std::size_t(Wahl));
        einsaetze = Int16Summe(einsaetze, 1);
        MemName = d.Minis.at(std::size_t(Wahl)).Name;
        MemStrasse = d.Minis.at(std::size_t(Wahl)).Strasse;
        d.Sperre.at(std::size_t(Wahl)) = Int16Summe(std::max<int>(d.Intervall, 0), 1);   // a negative interval acts as 0
    }

    // Called after every service with at least one place, filled or not, and not once per day.
    void ZaehleSperreHerunter()
    {
        for (int i = 0; i < d.AnzahlMinis; ++i) {
            if (d.Sperre.at(std::size_t(i)) > 0)
                --d.Sperre.at(std::size_t(i));
        }
    }

    // Each server counts once, at the first reason that applies; an unreadable date excludes nothing.
    void zeichneLeerAuf(int platz, const std::vector<int16_t> &imDienst)
    {
        // Points at the entry just added and the zero-based place; servers are read only up to the
        // smaller of the count and the roster length, and dates go through LeseZeitraum rather
        // than the failing reader.
        LeererPlatz l{d.AnzahlPlanEintraege - 1, platz, {}};
        for (int i = 0; i < std::clamp<int>(d.AnzahlMinis, 0, int(d.Minis.size())); ++i) {
            const Mini &m = d.Minis[std::size_t(i)];
            bool termin = false;
            for (int k = 0; k < std::min<int>(m.AnzahlTermine, MaxTermine); ++k) {
                const auto z = LeseZeitraum(m.Termine[std::size_t(k)]);
                termin = termin || (z && z->von <= AktDatum && AktDatum <= z->bis);
            }
            // Reasons in priority: already in this service, not to be assigned, weekday, date, and
            // otherwise the interval, the only check left that can block.
            const LeerGrund g = std::count(imDienst.begin(), imDienst.end(), i) ? LeerGrund::ImDienst
                                : m.NichtEinteilen                            ? LeerGrund::NichtEinteilen
                                : m.Ausgenommen[std::size_t(WochentagVon(AktDatum))] ? LeerGrund::Wochentag
                                : termin                                      ? LeerGrund::Termin
                                                                              : LeerGrund::Intervall;
            ++l.gruende[std::size_t(g)];
        }
        leer.push_back(l);
    }

    void planeTag()
    {
        TerminGefunden = false;
        // The first of the counted exception pages whose date equals the day supplies all four
        // slots; pages without a date are skipped, and only when none matches do the regular
        // weekday texts apply.
        for (int i = 0; i < d.AnzahlAusnahmen && !TerminGefunden; ++i) {
            const AusnahmeSeite &a = d.Ausnahmen.at(std::size_t(i));
            if (!a.Datum.isEmpty() && LeseDatumOderFehler(a.Datum) == AktDatum) {
                for (int k = 1; k <= 4; ++k) {
                    // Day slots use indexes 1 to 4, while page and weekday slots use 0 to 3.
                    d.TagesMiniAnz[std::size_t(k)] = RundeInt16OderFehler(ZahlWert(a.MiniAnz[std::size_t(k - 1)]));
                    d.TagesZeit[std::size_t(k)] = a.Zeit[std::size_t(k - 1)];
                }
                TerminGefunden = true;
            }
        }
        const int wochentag = WochentagVon(AktDatum);
        for (int k = 1; k <= 4 && !TerminGefunden; ++k) {
            const RegulaererTag &r = d.Regulaer[std::size_t(wochentag)];
            d.TagesMiniAnz[std::size_t(k)] = RundeInt16OderFehler(ZahlWert(r.MiniAnz[std::size_t(k - 1)]));
            d.TagesZeit[std::size_t(k)] = r.Zeit[std::size_t(k - 1)];
        }
        for (int k = 1; k <= 4; ++k) {
            const int16_t anzahl = d.TagesMiniAnz[std::size_t(k)];
            // A count below 1 adds no entry and also skips the countdown of the blocks.
            if (anzahl < 1)
                continue;
            const int16_t eintraege = Int16Summe(d.AnzahlPlanEintraege, 1);
            if (anzahl > MaxPlaetze)   // fails before the entry is added, so the file stays readable
                throw Laufzeitfehler("Zu viele Plätze");
            d.AnzahlPlanEintraege = eintraege;
            PlanEintrag &e = d.Plan.emplace_back();
            e = {DatumText(AktDatum), d.Wochentag[std::size_t(wochentag)], d.TagesZeit[std::size_t(k)], anzahl, {}, {}};
            std::vector<int16_t> imDienst;
            for (int p = 1; p <= anzahl; ++p) {
                WaehleMini(p);
                // The first place that cannot be filled ends the service: later places stay empty
                // without further draws, and only that place is recorded.
                if (!gefunden) {
                    if (aufzeichnen)
                        zeichneLeerAuf(p - 1, imDienst);
                    break;
                }
                BucheEinsatz();
                imDienst.push_back(Wahl);
                e.Name[std::size_t(p - 1)] = d.Minis[std::size_t(Wahl)].Name;
                e.Vorname[std::size_t(p - 1)] = d.Minis[std::size_t(Wahl)].Vorname;
            }
            ZaehleSperreHerunter();
        }
    }

    // Periods of 0 .. 365 days only: the period checks are pinned elsewhere.
    Ergebnis erstelle(const QString &start, const QString &ende, const Uhr &uhr, std::vector<int> &fortschritt)
    {
        AktDatum = *LeseDatum(start);
        EndDatum = *LeseDatum(ende);
        const int dauer = int(AktDatum.daysTo(EndDatum));
        d.AnzahlPlanEintraege = 0;
        d.Plan.clear();
        leer.clear();
        // Seeded with the milliseconds since midnight, the same value the generator has to use.
        zufall.starte(uint32_t(uhr.jetzt().time().msecsSinceStartOfDay()));
        try {
            for (int erledigt = 1;; ++erledigt) {
                planeTag();
                if (AktDatum == EndDatum)
                    break;
                AktDatum = AktDatum.addDays(1);
                // Reported after every day but the last: for a period of 3 days 33, 66 and 100; a
                // period of 0 days breaks before the division and reports nothing.
                fortschritt.push_back(100 * erledigt / dauer);
            }
        } catch (const std::exception &) {   // Laufzeitfehler and the index failures of at()
            // The entries planned before the failure stay in the data and Geaendert is left as it
            // was; the comparison expects the generator to leave the same partial state.
            return Ergebnis::Fehler;
        }
        d.Geaendert = true;
        return Ergebnis::Fertig;
    }
};

// The first part in which the two sides differ; empty when none.
std::string Unterschied(const InitMini &a, const InitMini &b)
{
    // Name and Vorname are compared whole, so places beyond MiniAnz count as well.
    const auto eintrag = [](const PlanEintrag &x) { return std::tie(x.Datum, x.Wochentag, x.Zeit, x.MiniAnz, x.Name, x.Vorname); };
    if (a.AnzahlPlanEintraege != b.AnzahlPlanEintraege || a.Plan.size() != b.Plan.size())
        return "plan size";
    for (std::size_t e = 0; e < a.Plan.size(); ++e) {
        if (eintrag(a.Plan[e]) != eintrag(b.Plan[e]))
            return "plan entry " + std::to_string(e);
    }
    // The counters are compared as whole vectors, so their lengths and the spare top element count
    // too.
    if (std::tie(a.Einsaetze, a.Sperre) != std::tie(b.Einsaetze, b.Sperre))
        return "Einsaetze or Sperre";
    if (std::tie(a.TagesMiniAnz, a.TagesZeit, a.Geaendert) != std::tie(b.TagesMiniAnz, b.TagesZeit, b.Geaendert))
        return "day values or Geaendert";
    return {};
}

std::string Unterschied(const Regeln &r, const PlanGenerator &g)
{
    // Generic, so one lambda reads the same members from Regeln and from the generator; the
    // remembered family and the day are part of the state because later calls depend on them.
    const auto stand = [](const auto &s) {
        return std::tie(s.Wahl, s.Minimum, s.RingZaehler, s.Zaehler, s.gefunden, s.MemName, s.MemStrasse, s.AktDatum,
                        s.TerminGefunden);
    };
    return stand(r) == stand(g) ? "" : "selection state or remembered server and day";
}

bool GleicheGruende(const std::vector<LeererPlatz> &a, const std::vector<LeererPlatz> *b)
{
    // A missing record on the generator side counts as a difference.
    return b && a.size() == b->size()
           && std::equal(a.begin(), a.end(), b->begin(), [](const LeererPlatz &x, const LeererPlatz &y) {
                  return x.eintrag == y.eintrag && x.platz == y.platz && x.gruende == y.gruende;
              });
}

struct Wuerfel {
    std::mt19937 rng;
    // Both bounds are included: w(0, 2) gives 0, 1 or 2.
    int operator()(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(rng); }
    // True with a chance of 1 in von.
    bool selten(int von) { return (*this)(1, von) == 1; }
};

const char *const Kaputt[] = {"kaputt", "31.02.2027", "01.03.2027-", "-01.03.2027", "1.3", "", "x-y",
                              "07.03.2027-08.03.2027-09.03.2027", "07.03.2027 - 08.03.2027x"};
const char *const Anzahlen[] = {"", "0", "1", "1", "2", "2", "3", "4", "2.5", "3.5", " 3 Minis", "x", "-1", "0.6"};

// A date near the period, in one of the forms the reader accepts.
QString Tag(Wuerfel &w, const QDate &start, int tage)
{
    // Up to ten days outside the period on either side, so some exclusions miss it entirely.
    const QDate t = start.addDays(w(-10, tage + 10));
    // Two of the six forms are short ones; the other four use DatumText.
    switch (w(0, 5)) {
    case 0:
        return QStringLiteral(" %1.%2.%3 ").arg(t.day()).arg(t.month()).arg(t.year() % 100);
    case 1:
        return QStringLiteral("%1.%2.%3").arg(t.day()).arg(t.month()).arg(t.year());
    default:
        return DatumText(t);
    }
}

void ZufallsTermine(Wuerfel &w, Mini &m, const QDate &start, int tage, bool fehlerhaft)
{
    // Usually 0 to 6 dates, rarely -2 to 31, and in faulty rosters sometimes 32 or 33.
    m.AnzahlTermine = int16_t(fehlerhaft && w.selten(30) ? w(32, 33) : w.selten(15) ? w(-2, 31) : w(0, 6));
    for (QString &t : m.Termine) {
        const int art = w(0, 40);
        // Every text is filled, including those beyond AnzahlTermine, so a later count change
        // exposes them; art 0 gives an unreadable text only in faulty rosters and an empty one
        // otherwise.
        t = art == 0 && fehlerhaft ? QString::fromLatin1(Kaputt[w(0, 8)])
            : art < 8              ? QString()
            : art < 20             ? Tag(w, start, tage)
            : art < 22             ? Tag(w, start, tage) + QStringLiteral(" - ") + Tag(w, start, tage)
                                   : Tag(w, start, tage) + u'-' + Tag(w, start, tage);   // sometimes reversed
    }
}

// n servers in families (same Name and Strasse, sometimes more than eleven), with excluded
// weekdays and dates, unreadable entries in some rosters, odd counters, services and pages.
InitMini Zufallsgemeinde(Wuerfel &w, int n, const QDate &start, int tage)
{
    // One roster in six is faulty and may carry unreadable dates.
    const bool fehlerhaft = w.selten(6);
    InitMini d;
    d.Minis.resize(std::size_t(n) + 1);
    // With n = 30 and a divisor of 14 there are 2 families of about 15 each, enough to pass eleven
    // siblings.
    const int familien = std::max(1, n / w(1, 14));
    for (int i = 0; i < n; ++i) {
        Mini &m = d.Minis[std::size_t(i)];
        m.Name = QStringLiteral("F%1").arg(w(0, familien - 1));
        m.Vorname = QStringLiteral("V%1").arg(i);
        // A rare street "s" splits a family: same Name, different Strasse, so they are not
        // siblings.
        m.Strasse = w.selten(10) ? QStringLiteral("s") : QStringLiteral("S");
        for (int t = 1; t <= 7; ++t)
            m.Ausgenommen[std::size_t(t)] = w.selten(8);
        m.NichtEinteilen = w.selten(15);
        ZufallsTermine(w, m, start, tage, fehlerhaft);
    }
    d.AnzahlMinis = int16_t(n);
    d.Sperre.resize(std::size_t(n) + 1);
    d.Einsaetze.resize(std::size_t(n) + 1);
    const int band = w(0, 6);
    for (int i = 0; i <= n; ++i) {
        // Counters get n + 1 entries: rarely 32767, sometimes negative, otherwise 0 up to a band
        // shared by the roster; two thirds of the blocks are 0.
        d.Einsaetze[std::size_t(i)] = int16_t(w.selten(2000) ? 32767 : w.selten(50) ? w(-3, -1) : w(0, band));
        d.Sperre[std::size_t(i)] = int16_t(w(0, 2) ? 0 : w(-2, 8));
    }
    if (w.selten(40)) {   // counters or roster shorter than the count: index failures where reached
        std::vector<int16_t> &kurz = w(0, 1) ? d.Sperre : d.Einsaetze;
        kurz.resize(std::size_t(w(0, n)));
    }
    d.Intervall = int16_t(w.selten(60) ? w(-3, -1) : w.selten(300) ? 32767 : w.selten(4) ? w(0, 30) : w(0, 5));
    d.Geschwister = w(0, 3) > 0;
    for (int t = 1; t <= 7; ++t) {
        for (int k = 0; k < 4; ++k) {
            d.Regulaer[std::size_t(t)].Zeit[std::size_t(k)] = QStringLiteral("%1.00").arg(8 + k);
            d.Regulaer[std::size_t(t)].MiniAnz[std::size_t(k)] =
                QString::fromLatin1(w.selten(1500) ? "42" : w.selten(1500) ? "40000" : Anzahlen[w(0, 13)]);
        }
    }
    for (int a = w(0, 4); a > 0; --a) {
        AusnahmeSeite s{w.selten(4) ? QString() : Tag(w, start, tage), {QStringLiteral("Fest")}, {}};
        if (fehlerhaft && w.selten(6))
            s.Datum = QString::fromLatin1(Kaputt[w(0, 4)]);
        for (QString &anzahl : s.MiniAnz)
            anzahl = QString::fromLatin1(Anzahlen[w(0, 13)]);
        d.Ausnahmen.push_back(s);
    }
    // Sometimes one page fewer is counted than exists, and a default page always follows the
    // counted ones.
    d.AnzahlAusnahmen = int16_t(d.Ausnahmen.size()) - int16_t(w.selten(5));
    d.Ausnahmen.emplace_back();
    return d;
}

// A change between two computations of one generator: it must not keep stale knowledge.
void Aendere(InitMini &d, Wuerfel w, const QDate &start, int tage)
{
    // The Wuerfel arrives by value, so both sides replay an equal copy and get the same changes;
    // with no servers the loop never runs and w(0, -1) is never drawn.
    for (int i = 0; i < std::min<int>(d.AnzahlMinis, 3); ++i) {
        Mini &m = d.Minis[std::size_t(w(0, d.AnzahlMinis - 1))];
        m.NichtEinteilen = w.selten(4);
        m.Ausgenommen[std::size_t(w(1, 7))] = w.selten(3);
        ZufallsTermine(w, m, start, tage, false);
        // Copying the Name of another random server moves servers between families.
        m.Name = d.Minis[std::size_t(w(0, d.AnzahlMinis - 1))].Name;
    }
    if (!d.Einsaetze.empty())
        d.Einsaetze[std::size_t(w(0, int(d.Einsaetze.size()) - 1))] = int16_t(w(0, 9));
    d.Intervall = int16_t(w(0, 30));
    d.Geschwister = !d.Geschwister;
}

struct Paar {
    InitMini daten;
    Folge zufall;
    PlanGenerator gen{daten, zufall};
    // Initialised after daten in declaration order, so the rule side copies the roster already
    // moved in; regelZufall copies the unseeded Folge together with its salt.
    InitMini regelDaten = daten;
    Folge regelZufall = zufall;
    Regeln regeln{regelDaten, regelZufall};

    Paar(InitMini d, uint32_t salz) : daten(std::move(d)), zufall(salz) {}
};

TEST(Differenz, RandomRostersGiveThePlansOfTheLiteralRules)
{
    int plaetze = 0, leere = 0, fehler = 0, laeufe = 0;
    for (uint32_t seed = 1; seed <= 2500; ++seed) {
        SCOPED_TRACE(seed);
        Wuerfel w{std::mt19937(seed)};
        // One roster in eight has 60 to 300 servers and is planned over at most 20 days.
        const int n = w.selten(8) ? w(60, 300) : w(0, 45);
        QDate start = QDate(2027, 1, 1).addDays(w(0, 700));
        int tage = n > 60 ? w(0, 20) : w.selten(12) ? w(100, 365) : w(0, 40);
        Paar paar(Zufallsgemeinde(w, n, start, tage), seed);
        // About one run in ten records no reasons, and then the generator has to offer none.
        paar.gen.GruendeAufzeichnen = paar.regeln.aufzeichnen = !w.selten(10);
        TestUhr uhr(QDateTime(QDate(2026, 12, 5), QTime(w(0, 23), w(0, 59), w(0, 59), w(0, 999))));

        for (int lauf = 0; lauf < 2; ++lauf) {
            std::vector<int> fortschritt, regelFortschritt;
            TestMeldungen meldungen;
            // Both sides get the same period and clock, so both seed alike.
            const Ergebnis ergebnis = paar.gen.BtnErstellen_Click(
                DatumText(start), DatumText(start.addDays(tage)), meldungen, uhr,
                [&fortschritt](int p) { fortschritt.push_back(p); });
            const Ergebnis erwartet =
                paar.regeln.erstelle(DatumText(start), DatumText(start.addDays(tage)), uhr, regelFortschritt);
            ASSERT_EQ(ergebnis, erwartet) << "run " << lauf;
            QStringList titel = meldungen.titel();
            if (tage > 100) {   // the question about the length, answered Ja
                ASSERT_EQ(titel.takeFirst(), QStringLiteral("Planberechnung"));
            }
            // After the length question, only a failure may show a box.
            ASSERT_EQ(titel, ergebnis == Ergebnis::Fehler ? QStringList{"Fehler bei der Planberechnung"} : QStringList{});
            // Compared after every outcome, so a failed run must leave the same partial plan and
            // counters.
            ASSERT_EQ(Unterschied(paar.regelDaten, paar.daten), "") << "run " << lauf;
            ASSERT_EQ(Unterschied(paar.regeln, paar.gen), "") << "run " << lauf;
            ASSERT_EQ(paar.zufall.gezogen, paar.regelZufall.gezogen) << "run " << lauf;
            ASSERT_EQ(fortschritt, regelFortschritt);
            if (paar.regeln.aufzeichnen)
                ASSERT_TRUE(GleicheGruende(paar.regeln.leer, paar.gen.LeerePlaetze())) << "run " << lauf;
            else
                ASSERT_EQ(paar.gen.LeerePlaetze(), nullptr);

            ++laeufe;
            fehler += ergebnis == Ergebnis::Fehler;
            leere += int(paar.regeln.leer.size());
            for (const PlanEintrag &e : paar.daten.Plan)
                plaetze += int(std::count_if(e.Vorname.begin(), e.Vorname.end(), [](const QString &v) { return !v.isEmpty(); }));

            // The second run spans at most 60 days, so only the first can ask the length question.
            start = start.addDays(w(-20, 60));
            tage = n > 60 ? w(0, 20) : w(0, 60);
            // A separate generator keeps the changes equal on both sides and leaves the sequence
            // of w untouched.
            const Wuerfel aenderung{std::mt19937(seed * 7919)};
            Aendere(paar.daten, aenderung, start, tage);
            Aendere(paar.regelDaten, aenderung, start, tage);
        }
    }
    // The rosters reached every outcome often enough to matter.
    EXPECT_GT(plaetze, 100000);
    EXPECT_GT(leere, 5000);
    // Between a tenth and half of all runs fail.
    EXPECT_GT(fehler, laeufe / 10);
    EXPECT_LT(fehler, laeufe / 2);
}

// The rules called one by one, between computations and outside them, as tests and tools call them.
TEST(Differenz, SelectionRulesCalledOneByOne)
{
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        // The offset seed gives rosters unlike those of the first test.
        Wuerfel w{std::mt19937(seed + 100000)};
        const int n = w(0, 40);
        const QDate start = QDate(2027, 1, 1).addDays(w(0, 700));
        Paar paar(Zufallsgemeinde(w, n, start, 30), seed);
        // Seeded directly because rules called outside a computation would otherwise draw from an
        // unseeded source.
        paar.zufall.starte(seed);
        paar.regelZufall.starte(seed);
        TestMeldungen meldungen;
        if (w(0, 1)) {   // a computation first, so its knowledge is there to go stale
            const QString ende = DatumText(start.addDays(w(0, 30)));
            std::vector<int> fortschritt;
            ASSERT_EQ(paar.gen.BtnErstellen_Click(DatumText(start), ende, meldungen, TestUhr()),
                      paar.regeln.erstelle(DatumText(start), ende, TestUhr(), fortschritt));
        }
        for (int schritt = 0; schritt < 60; ++schritt) {
            const QDate tag = start.addDays(w(0, 30));
            // With no servers the index 0 is out of range and the rule side fails.
            const int16_t wahl = int16_t(n ? w(0, n - 1) : 0);
            const int p = w(1, 3);
            const int aktion = w(0, 9);
            // An exception becomes -1, so failing at the same call on both sides counts as
            // agreement.
            auto beide = [&](auto aufruf) {   // 1 true, 0 false, -1 failed
                auto ergebnis = [&](auto &seite) {
                    try {
                        return aufruf(seite) ? 1 : 0;
                    } catch (const std::exception &) {
                        return -1;
                    }
                };
                ASSERT_EQ(ergebnis(paar.gen), ergebnis(paar.regeln)) << "step " << schritt << ", call " << aktion;
            };
            if (aktion == 0 && n) {
                const Wuerfel aenderung{std::mt19937(seed * 31 + schritt)};
                Aendere(paar.daten, aenderung, start, 30);
                Aendere(paar.regelDaten, aenderung, start, 30);
            }
            beide([&](auto &s) {
                s.AktDatum = tag;
                // Actions 0 to 2 check the conditions, 0 after a change; 3 and 4 count the blocks
                // down; 5 searches from a given start; 6 and 7 book only when the last search
                // found someone and otherwise fall through, like 8 and 9, to a whole selection.
                if (aktion < 3)
                    return s.Bedingungen(wahl);
                if (aktion < 5)
                    return s.ZaehleSperreHerunter(), true;
                if (aktion < 6)
                    return s.Wahl = wahl, s.ErmittleMinimum(), s.gefunden;
                if (aktion < 8 && s.gefunden)
                    return s.BucheEinsatz(), true;
                return s.WaehleMini(p), s.gefunden;
            });
            // The ASSERT inside the lambda returns only from the lambda, so the test has to stop
            // here itself.
            if (::testing::Test::HasFatalFailure())
                return;
            ASSERT_EQ(Unterschied(paar.regeln, paar.gen), "") << "step " << schritt;
            ASSERT_EQ(Unterschied(paar.regelDaten, paar.daten), "") << "step " << schritt;
            ASSERT_EQ(paar.zufall.gezogen, paar.regelZufall.gezogen) << "step " << schritt;
        }
    }
}

} // namespace
