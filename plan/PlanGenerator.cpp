/*
 * Builds a service plan between two dates. For each day, up to four service slots come from that
 * date's exception page or from the weekday's regular settings, and each place gets an eligible
 * server with the fewest assignments, found by m_rotation or by a ring scan that starts at a
 * random server or a sibling of the last one. Booking raises Einsaetze and sets Sperre, and
 * closing each service counts every Sperre down, so the interval counts services. Caches and the
 * rotation last only while a run is active. A thrown Laufzeitfehler is caught in
 * BtnErstellen_Click, which trims the plan to the entries written.
 */
#include "plan/PlanGenerator.h"

#include "data/Datum.h"
#include "data/InitMini.h"
#include "data/Meldungen.h"
#include "data/Uhr.h"
#include "data/Werte.h"
#include "plan/Zufall.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The table of sibling candidates of one selection holds 11 servers.
constexpr int MaxGeschwister = 11;

void ZeigeFehler(Meldungen &meldungen)
{
    meldungen.zeige(QStringLiteral("Fehler unbekannten Typs, möglicherweise durch Fehler bei der Eingabe. "
                                   "Bitte kontrollieren Sie Ihre Eingaben."),
                    Knoepfe::OK, Symbol::Kritisch, QStringLiteral("Fehler bei der Planberechnung"));
}

// Throws when the span does not fit into int16_t; a negative result means bis lies before von.
int16_t TageDazwischen(const QDate &von, const QDate &bis)
{
    const qint64 tage = von.daysTo(bis);
    if (tage < -32768 || tage > 32767)
        throw Laufzeitfehler("Überlauf");
    return static_cast<int16_t>(tage);
}

// Sets the flag for as long as a computation runs, so the selection rules keep their caches.
class Lauf
{
public:
    // The destructor clears the flag on every exit from BtnErstellen_Click, including early
    // returns and the catch path.
    explicit Lauf(bool &imLauf) : m_imLauf(imLauf) { m_imLauf = true; }
    ~Lauf() { m_imLauf = false; }
    Lauf(const Lauf &) = delete;
    Lauf &operator=(const Lauf &) = delete;

private:
    bool &m_imLauf;
};

} // namespace

PlanGenerator::PlanGenerator(InitMini &daten, Zufall &zufall) : d(daten), m_zufall(zufall) {}

PlanGenerator::Ergebnis PlanGenerator::BtnErstellen_Click(const QString &startText, const QString &endText,
                                                          Meldungen &meldungen, const Uhr &uhr,
                                                          const std::function<void(int)> &fortschritt)
{
    // Reset before anything can throw, so the catch block trims the plan and clears names only
    // once this run has begun writing.
    m_minisBereit = false;
    m_familienBereit = false;
    m_planBegonnen = false;
    m_leerenAb = m_leerenBis = 0;
    Lauf lauf(m_imLauf);
    try {
        AktDatum = LeseDatumOderFehler(startText);
        EndDatum = LeseDatumOderFehler(endText);
        const int16_t dauer = TageDazwischen(AktDatum, EndDatum);

        // The checks run in this order, so a span of more than 365 days first gets the question
        // for spans over 100 days and is refused only if the answer is Ja. Example: dauer 400 asks
        // first, then shows the refusal.
        if (dauer < 0) {
            meldungen.zeige(QStringLiteral("Datum wurde falsch angegeben!"), Knoepfe::OK, Symbol::Kritisch,
                            QStringLiteral("Fehler im Datum"));
            return Ergebnis::Abgelehnt;
        }
        if (dauer > 100) {
            // The number is written with its leading blank, hence two blanks after "Dauer".
            const QString frage = QStringLiteral("Sie wollen einen Plan der Dauer  ") + QString::number(dauer)
                                  + QStringLiteral(" Tage berechnen. Ist dies korrekt?");
            if (meldungen.zeige(frage, Knoepfe::JaNein, Symbol::Keins, QStringLiteral("Planberechnung"))
                != Antwort::Ja)
                return Ergebnis::Abgelehnt;
        }
        if (dauer > 365) {
            meldungen.zeige(QStringLiteral("Planberechnung über ein Jahr macht keinen Sinn! \r\r\n"
                                           "Bitte wählen Sie die Zeitspanne kleiner!"),
                            Knoepfe::OK, Symbol::Kritisch, QStringLiteral("Zeitspanne zu groß"));
            return Ergebnis::Abgelehnt;
        }

        // Existing entries stay in d.Plan so that neuerEintrag can reuse them; only the count
        // starts again.
        d.AnzahlPlanEintraege = 0;
        m_planBegonnen = true;
        m_schnell = Schnell::Ungeprueft;
        m_leerePlaetze.clear();
        // Reset so that zeichneLeerAuf builds it afresh from this run's data.
        m_verfuegbarkeit.reset();
        m_gruendeBekannt = GruendeAufzeichnen;
        d.Plan.reserve(std::size_t(dauer + 1) * 4);
        // Seeded from the milliseconds since midnight read from uhr.
        m_zufall.starte(static_cast<uint32_t>(uhr.jetzt().time().msecsSinceStartOfDay()));

        bereiteAusnahmenVor();
        // dauer can be 0: the single day is planned and the loop breaks before any division by
        // basis. Example: dauer 10 reports 10, 20, up to 100 percent after each following day.
        const qint64 basis = dauer;
        qint64 erledigt = 0;
        for (;;) {
            planeTag();
            if (AktDatum == EndDatum)
                break;
            AktDatum = AktDatum.addDays(1);
            ++erledigt;
            if (fortschritt)
                fortschritt(static_cast<int>(100 * erledigt / basis));
        }
        // beendeSchnell writes the rotation's Sperre back first; resize then drops entries of the
        // previous plan beyond this one's count.
        beendeSchnell();
        d.Plan.resize(std::size_t(d.AnzahlPlanEintraege));
        d.Geaendert = true;
        return Ergebnis::Fertig;
    } catch (const Laufzeitfehler &) {
        // Same steps on failure: Sperre is written back, the leftover names of the half-written
        // entry are cleared, and the plan is trimmed only if this run began writing entries.
        beendeSchnell();
        leereRest();
        if (m_planBegonnen)
            d.Plan.resize(std::size_t(d.AnzahlPlanEintraege));
        ZeigeFehler(meldungen);
        return Ergebnis::Fehler;
    }
}

// The entry at index AnzahlPlanEintraege - 1. Entries of the previous plan are reused rather
// than destroyed and built again, which is most of the cost of a plan for a small roster; the
// names they still hold are overwritten place by place, and leereRest clears what is left.
PlanEintrag &PlanGenerator::neuerEintrag()
{
    // Precondition: AnzahlPlanEintraege already counts the new entry, as planeTag sets it first.
    const std::size_t index = std::size_t(d.AnzahlPlanEintraege - 1);
    m_leerenAb = 0;
    if (index >= d.Plan.size()) {
        m_leerenBis = 0;
        return d.Plan.emplace_back();
    }
    PlanEintrag &e = d.Plan[index];
    // Every old place of a reused entry is marked for clearing; each place the day writes raises
    // m_leerenAb past it.
    m_leerenBis = std::clamp<int>(e.MiniAnz, 0, MaxPlaetze);
    return e;
}

void PlanGenerator::leereRest()
{
    // Clears places m_leerenAb up to m_leerenBis - 1 of the current entry. Example: a reused entry
    // held 4 names and the day filled 2, so places 2 and 3 are cleared.
    if (m_leerenAb < m_leerenBis && d.AnzahlPlanEintraege >= 1) {
        PlanEintrag &e = d.Plan[std::size_t(d.AnzahlPlanEintraege - 1)];
        for (int j = m_leerenAb; j < m_leerenBis; ++j) {
            e.Name[std::size_t(j)].clear();
            e.Vorname[std::size_t(j)].clear();
        }
    }
    m_leerenAb = m_leerenBis = 0;
}

void PlanGenerator::planeTag()
{
    leseTagesdienste();
    const int wochentag = WochentagVon(AktDatum);
    const QString datumText = DatumText(AktDatum);
    // TagesMiniAnz and TagesZeit are indexed from 1; a slot with fewer than one place creates no
    // entry.
    for (int k = 1; k <= 4; ++k) {
        const int16_t anzahl = d.TagesMiniAnz[k];
        if (anzahl < 1)
            continue;
        const int16_t eintraege = Int16Summe(d.AnzahlPlanEintraege, 1);
        // Checked before the entry is added: an entry claiming more places than it holds would
        // be written to the data file and make that file unreadable.
        if (anzahl > MaxPlaetze)
            throw Laufzeitfehler("Zu viele Plätze");
        d.AnzahlPlanEintraege = eintraege;
        PlanEintrag &eintrag = neuerEintrag();
        eintrag.Datum = datumText;
        eintrag.Wochentag = d.Wochentag[wochentag];
        eintrag.Zeit = d.TagesZeit[k];
        eintrag.MiniAnz = anzahl;

        // Holds the roster indices of the places filled so far in this service, for
        // zeichneLeerAuf.
        int16_t imDienst[MaxPlaetze];
        for (int p = 1; p <= anzahl; ++p) {
            waehleMini(p);
            // When nobody is eligible, this place and every later place of the service stay empty,
            // while MiniAnz still counts them.
            if (!gefunden) {
                zeichneLeerAuf(p - 1, imDienst, p - 1);
                break;
            }
            buche();
            imDienst[p - 1] = Wahl;
            const Mini &mini = d.Minis[std::size_t(Wahl)];
            eintrag.Name[std::size_t(p - 1)] = mini.Name;
            eintrag.Vorname[std::size_t(p - 1)] = mini.Vorname;
            // Places below p now hold this run's names, so leereRest does not clear them.
            m_leerenAb = p;
        }
        leereRest();
        // Called once per service, after its places are filled, so a server booked here is also
        // blocked for the remaining places of this service.
        schliesseDienst();
    }
}

void PlanGenerator::zeichneLeerAuf(int platz, const int16_t *imDienst, int anzahlImDienst)
{
    // Recording stays off after VergissGruende until the next run sets m_gruendeBekannt again from
    // GruendeAufzeichnen.
    if (!m_gruendeBekannt)
        return;
    // Built at the first empty place of a run and reused for later ones.
    if (!m_verfuegbarkeit)
        m_verfuegbarkeit.emplace(d);
    // Names the current entry and the 0-based place; gruende gets one count per roster server.
    LeererPlatz leer{d.AnzahlPlanEintraege - 1, platz, {}};
    for (int i = 0; i < m_verfuegbarkeit->anzahl(); ++i) {
        LeerGrund grund = LeerGrund::Intervall;   // nobody was eligible: whoever no other rule excludes is blocked
        // Servers already placed in this service count as ImDienst before any other reason is
        // looked at.
        if (std::find(imDienst, imDienst + anzahlImDienst, i) != imDienst + anzahlImDienst) {
            grund = LeerGrund::ImDienst;
        } else {
            switch (m_verfuegbarkeit->ausschluss(i, AktDatum)) {
            case Verfuegbarkeit::Ausschluss::NichtEinteilen:
                grund = LeerGrund::NichtEinteilen;
                break;
            case Verfuegbarkeit::Ausschluss::Wochentag:
                grund = LeerGrund::Wochentag;
                break;
            case Verfuegbarkeit::Ausschluss::Termin:
                grund = LeerGrund::Termin;
                break;
            case Verfuegbarkeit::Ausschluss::Keiner:
                break;
            }
        }
        ++leer.gruende[std::size_t(grund)];
    }
    m_leerePlaetze.push_back(leer);
}

void PlanGenerator::VergissGruende()
{
    m_gruendeBekannt = false;
    m_leerePlaetze.clear();
}

void PlanGenerator::leseTagesdienste()
{
    // TerminGefunden tells whether this day's settings came from an exception page.
    TerminGefunden = false;
    const int seite = sucheAusnahme();
    if (seite >= 0) {
        const AusnahmeSeite &a = d.Ausnahmen[std::size_t(seite)];
        for (int k = 1; k <= 4; ++k) {
            // Slot k reads column k - 1 of the page.
            d.TagesMiniAnz[k] = RundeInt16OderFehler(ZahlWert(a.MiniAnz[k - 1]));
            d.TagesZeit[k] = a.Zeit[k - 1];
        }
        TerminGefunden = true;
        return;
    }
    const RegulaererTag &r = d.Regulaer[std::size_t(WochentagVon(AktDatum))];
    for (int k = 1; k <= 4; ++k) {
        d.TagesMiniAnz[k] = RundeInt16OderFehler(ZahlWert(r.MiniAnz[k - 1]));
        d.TagesZeit[k] = r.Zeit[k - 1];
    }
}

// The page search runs in index order; it fails on an unreadable page only if it gets there
// before the first page of the day.
int PlanGenerator::sucheAusnahme() const
{
    // INT_MAX means that no page exists for the day. A broken page at a lower index than the day's
    // page, or any broken page when the day has none, throws, because a search in page order would
    // reach it first. Example: with page 3 unreadable, a day on page 1 returns 1, while a day on
    // page 5 or on no page throws.
    const int seite = m_seiteNach.value(AktDatum.toJulianDay(), INT_MAX);
    if (m_ersteFehlerSeite < seite)
        throw Laufzeitfehler("Kein Datum");
    return seite == INT_MAX ? -1 : seite;
}

void PlanGenerator::bereiteAusnahmenVor()
{
    m_seiteNach.clear();
    m_ersteFehlerSeite = INT_MAX;
    // Pages are read in order; a page index beyond the vector counts as the first unreadable page.
    const int anzahl = d.AnzahlAusnahmen;
    for (int i = 0; i < anzahl; ++i) {
        if (std::size_t(i) >= d.Ausnahmen.size()) {
            m_ersteFehlerSeite = i;
            return;
        }
        const QString &text = d.Ausnahmen[std::size_t(i)].Datum;
        // A page with an empty date takes part in no lookup.
        if (text.isEmpty())
            continue;
        const auto datum = LeseDatum(text);
        if (!datum) {
            m_ersteFehlerSeite = i;
            return;   // pages after it are never reached
        }
        // If two pages carry the same date, the lower index is kept, which is the page a search in
        // order finds first.
        m_seiteNach.insert(datum->toJulianDay(), std::min(i, m_seiteNach.value(datum->toJulianDay(), INT_MAX)));
    }
}

void PlanGenerator::cacheFuerAufruf()
{
    // Outside a run, every public entry point rebuilds the server and family caches before it does
    // its work.
    if (!m_imLauf) {
        m_minisBereit = false;
        m_familienBereit = false;
    }
}

void PlanGenerator::bereiteMinisVor()
{
    // m_abwesenheiten supplies the per-server weekday bits, absence spans and flags that pruefe
    // reads.
    m_abwesenheiten.lese(d);
    m_minisBereit = true;
}

void PlanGenerator::bereiteFamilienVor()
{
    // Servers with equal Name and Strasse form one family. Families are numbered in first-seen
    // order, and m_familieVon maps each roster index to its family, or to -1 for indices beyond
    // Minis.
    const int n = std::max<int>(d.AnzahlMinis, 0);
    m_familieNach.clear();
    m_familien.clear();
    m_familienSchluessel.clear();
    m_familieVon.assign(std::size_t(n), -1);
    for (int i = 0; i < n && std::size_t(i) < d.Minis.size(); ++i) {
        const Mini &mini = d.Minis[std::size_t(i)];
        const std::pair<QString, QString> schluessel(mini.Name, mini.Strasse);
        auto it = m_familieNach.constFind(schluessel);
        if (it == m_familieNach.cend()) {
            it = m_familieNach.insert(schluessel, int(m_familien.size()));
            m_familien.emplace_back();
            m_familienSchluessel.push_back(schluessel);
        }
        m_familien[std::size_t(*it)].push_back(int16_t(i));
        m_familieVon[std::size_t(i)] = *it;
    }
    m_familienBereit = true;
}

// The rotation needs every index the search can reach to exist; otherwise the plain rules find
// the index failure where it lies.
bool PlanGenerator::schnellBereit()
{
    // Decided once per run: if absence entries are missing, or if Sperre or Einsaetze is shorter
    // than the roster, the rotation stays off for the whole run.
    if (m_schnell == Schnell::Ungeprueft) {
        if (!m_minisBereit)
            bereiteMinisVor();
        const std::size_t n = std::size_t(std::max<int>(d.AnzahlMinis, 0));
        if (m_abwesenheiten.eintraegeFehlen || d.Sperre.size() < n || d.Einsaetze.size() < n) {
            m_schnell = Schnell::Aus;
            return false;
        }
        m_rotation.beginne(m_abwesenheiten, d.Einsaetze.data(), d.Sperre.data(), int32_t(AktDatum.toJulianDay()),
                           int32_t(EndDatum.toJulianDay()));
        m_schnell = Schnell::An;
        m_schnellTag = LLONG_MIN;
    }
    if (m_schnell != Schnell::An)
        return false;
    const qint64 tag = AktDatum.toJulianDay();
    // setzeTag runs once per date; the other places and services of that day reuse its result.
    if (tag != m_schnellTag) {
        if (!m_rotation.setzeTag(int32_t(tag), WochentagVon(AktDatum))) {
            beendeSchnell();   // this day some server fails the test: the plain rules find where
            return false;
        }
        m_schnellTag = tag;
    }
    return true;
}

void PlanGenerator::beendeSchnell()
{
    // Copies the rotation's blocking counts into d.Sperre, so that the plain rules and the stored
    // data continue from them.
    if (m_schnell == Schnell::An) {
        for (int i = 0; i < d.AnzahlMinis; ++i)
            d.Sperre[std::size_t(i)] = m_rotation.sperre(i, d.Sperre[std::size_t(i)]);
    }
    // During the rotation, buche stores only the index; the two texts are copied once here.
    if (m_memVon >= 0) {
        MemName = d.Minis[std::size_t(m_memVon)].Name;
        MemStrasse = d.Minis[std::size_t(m_memVon)].Strasse;
        m_memVon = -1;
    }
    // Once the state is Aus, schnellBereit does not turn the rotation on again in this run.
    m_schnell = Schnell::Aus;
}

int16_t PlanGenerator::einsaetze(int i) const
{
    if (i < 0 || std::size_t(i) >= d.Einsaetze.size())
        throw Laufzeitfehler("Index");
    return d.Einsaetze[std::size_t(i)];
}

int16_t &PlanGenerator::sperre(int i)
{
    if (i < 0 || std::size_t(i) >= d.Sperre.size())
        throw Laufzeitfehler("Index");
    return d.Sperre[std::size_t(i)];
}

int16_t PlanGenerator::zufallsIndex(int n)
{
    // A number is drawn even for n <= 0, so the random sequence advances the same way in every
    // case. Example: z = 0.73 and n = 10 give 7; the clamp keeps the result below n.
    const double z = m_zufall.naechste();
    if (n <= 0)
        return 0;
    const int r = static_cast<int>(std::floor(z * n));
    return static_cast<int16_t>(std::clamp(r, 0, n - 1));
}

bool PlanGenerator::Bedingungen(int16_t wahl)
{
    // Public wrappers first drop the caches when no run is active, then call the internal version.
    cacheFuerAufruf();
    return pruefe(wahl);
}

// The checks in their order: weekday, excluded dates (failing at an unreadable entry the loop
// reaches), Sperre, "nicht einteilen".
bool PlanGenerator::pruefe(int16_t wahl)
{
    // The index is checked against AnzahlMinis before either path; during the rotation the answer
    // comes from m_rotation alone.
    if (wahl < 0 || wahl >= d.AnzahlMinis)
        throw Laufzeitfehler("Index");
    if (m_schnell == Schnell::An)
        return m_rotation.frei(wahl);
    if (!m_minisBereit)
        bereiteMinisVor();
    const std::size_t i = std::size_t(wahl);
    const Abwesenheiten::Ende ende = m_abwesenheiten.ende[i];
    if (ende == Abwesenheiten::Ende::KeinEintrag)
        throw Laufzeitfehler("Index");
    // Bit n of wochentage marks as excluded the weekday for which WochentagVon returns n.
    if (m_abwesenheiten.wochentage[i] & (1u << WochentagVon(AktDatum)))
        return false;
    if (m_abwesenheiten.inSpanne(wahl, int32_t(AktDatum.toJulianDay())))
        return false;
    // Tested after the span check, so a readable period that covers the day answers false before
    // the error is raised.
    if (ende == Abwesenheiten::Ende::Fehler)
        throw Laufzeitfehler("Kein Datum");
    // Any positive Sperre blocks the server.
    if (sperre(wahl) > 0)
        return false;
    return !m_abwesenheiten.nichtEinteilen[i];
}

void PlanGenerator::ErmittleMinimum()
{
    cacheFuerAufruf();
    ermittleMinimum();
}

void PlanGenerator::ermittleMinimum()
{
    // Walks from Wahl to the first eligible server and takes its assignments as Minimum, with
    // Zaehler counting the servers looked at. If none is eligible, gefunden stays false and Wahl
    // is back at its start after AnzahlMinis steps. If AnzahlMinis is 0 or less, the loop does not
    // run at all.
    Zaehler = 0;
    Minimum = 0;
    gefunden = false;
    while (Zaehler < d.AnzahlMinis) {
        ++Zaehler;
        if (pruefe(Wahl)) {
            Minimum = einsaetze(Wahl);
            gefunden = true;
            return;
        }
        Wahl = static_cast<int16_t>((Wahl + 1) % d.AnzahlMinis);
    }
}

void PlanGenerator::WaehleMini(int p)
{
    cacheFuerAufruf();
    waehleMini(p);
}

void PlanGenerator::waehleMini(int p)
{
    // The rotation is used only during a run.
    const bool schnell = m_imLauf && schnellBereit();
    // Siblings are tried from the second place of a service on. A found sibling becomes the
    // starting point, and the ring scan below still replaces him with anyone who has strictly
    // fewer assignments.
    const bool geschwister = d.Geschwister && p > 1 && waehleGeschwister();
    if (!geschwister)
        Wahl = zufallsIndex(d.AnzahlMinis);
    if (schnell) {
        waehleSchnell();
        return;
    }
    ermittleMinimum();

    // The scan continues from the first eligible server for the steps ermittleMinimum left, so
    // every server is visited once. Example: with 5 servers, start 2 and first eligible 3 after 2
    // steps, servers 4, 0 and 1 are scanned next. Only a strictly smaller count wins, so ties keep
    // the earlier server.
    RingZaehler = Wahl;
    while (Zaehler < d.AnzahlMinis) {
        ++Zaehler;
        RingZaehler = static_cast<int16_t>((RingZaehler + 1) % d.AnzahlMinis);
        // Both are read for every server passed, as an index failure of either must surface.
        const bool frei = pruefe(RingZaehler);
        const int16_t anzahl = einsaetze(RingZaehler);
        if (frei && anzahl < Minimum) {
            Wahl = RingZaehler;
            Minimum = anzahl;
        }
    }
}

// ErmittleMinimum and the ring scan in one search, leaving the selection state as they leave
// it: every server examined, the ring counter one step before the start.
void PlanGenerator::waehleSchnell()
{
    const int n = std::max<int>(d.AnzahlMinis, 0);
    const int start = Wahl;
    int16_t minimum = 0;
    const int wahl = n > 0 ? m_rotation.suche(start, minimum) : -1;
    Zaehler = int16_t(n);
    gefunden = wahl >= 0;
    Minimum = minimum;
    Wahl = int16_t(gefunden ? wahl : start);
    // If nothing is found, Wahl and RingZaehler stay at the start, as the plain scan leaves them.
    RingZaehler = int16_t(gefunden ? (start + n - 1) % n : start);
}

// Starts the search at a random sibling (same Name and Strasse as the server assigned last) if
// one of them is eligible.
bool PlanGenerator::waehleGeschwister()
{
    if (!m_minisBereit)
        bereiteMinisVor();
    if (m_abwesenheiten.eintraegeFehlen)
        throw Laufzeitfehler("Index");   // collecting reads the name of every server
    if (!m_familienBereit)
        bereiteFamilienVor();
    int familienIndex = -1;
    // m_memVon is set during the rotation, when buche did not copy the texts, so the family can be
    // read directly.
    if (m_memVon >= 0) {
        familienIndex = m_familieVon[std::size_t(m_memVon)];
    } else {
        // MemName and MemStrasse normally are those of Wahl, whose family is known; look them up
        // only when they were set otherwise.
        familienIndex = Wahl >= 0 && Wahl < d.AnzahlMinis ? m_familieVon[std::size_t(Wahl)] : -1;
        if (familienIndex < 0 || m_familienSchluessel[std::size_t(familienIndex)].first != MemName
            || m_familienSchluessel[std::size_t(familienIndex)].second != MemStrasse) {
            const auto it = m_familieNach.constFind(std::pair<QString, QString>(MemName, MemStrasse));
            if (it == m_familieNach.cend())
                return false;
            familienIndex = *it;
        }
    }
    const std::vector<int16_t> &familie = m_familien[std::size_t(familienIndex)];
    int16_t kandidaten[MaxGeschwister];
    int n = 0;
    for (const int16_t i : familie) {
        // Wahl still holds the server booked last, who is not counted as his own sibling.
        if (i == Wahl)
            continue;
        // More candidates than the table holds throws.
        if (n == MaxGeschwister)
            throw Laufzeitfehler("Zu viele Geschwister");
        kandidaten[n++] = i;
    }
    if (n == 0)
        return false;
    // Starts at a random candidate and walks the list cyclically, taking the first eligible one;
    // returning false leaves Wahl for the random draw.
    int r = zufallsIndex(n);
    for (int versuch = 0; versuch <= n; ++versuch) {
        if (pruefe(kandidaten[r])) {
            Wahl = kandidaten[r];
            return true;
        }
        r = (r + 1) % n;
    }
    return false;
}

void PlanGenerator::BucheEinsatz()
{
    buche();
}

void PlanGenerator::buche()
{
    // The count rises by one per place, and the ring scan compares these counts.
    const int16_t neu = Int16Summe(einsaetze(Wahl), 1);
    d.Einsaetze[std::size_t(Wahl)] = neu;
    if (std::size_t(Wahl) >= d.Minis.size())
        throw Laufzeitfehler("Index");
    if (m_schnell == Schnell::An) {
        m_memVon = Wahl;   // copying the two texts for every place costs more than the search
    } else {
        m_memVon = -1;
        MemName = d.Minis[std::size_t(Wahl)].Name;
        MemStrasse = d.Minis[std::size_t(Wahl)].Strasse;
    }
    // A negative interval from a hand-made file would otherwise let a server fill two places
    // of one service.
    const int16_t gesperrt = Int16Summe(std::max<int>(d.Intervall, 0), 1);
    // Sperre is set to Intervall + 1 because schliesseDienst counts it down at the end of this
    // same service. Example: Intervall 2 gives 3, which becomes 2 after this service, 1 after the
    // next and 0 after the one after that, so the server is blocked for two services and free in
    // the third.
    if (m_schnell == Schnell::An)
        m_rotation.buche(Wahl, gesperrt);
    else
        sperre(Wahl) = gesperrt;
}

void PlanGenerator::ZaehleSperreHerunter()
{
    schliesseDienst();
}

void PlanGenerator::schliesseDienst()
{
    if (m_schnell == Schnell::An) {
        m_rotation.schliesseDienst();
        return;
    }
    // Every positive Sperre drops by one per service; going through sperre means an index beyond
    // the vector throws.
    for (int i = 0; i < d.AnzahlMinis; ++i) {
        int16_t &s = sperre(i);
        if (s > 0)
            --s;
    }
}
