/*
 * Works out hand changes to single places of a computed plan without touching the plan. Ersetze,
 * Fuelle, Leere and Tausche check the places and servers, collect rule warnings and return
 * PlatzWechsel records that hold each place's old and new names; Anwenden writes these records and
 * Rueckgaengig restores them. Ersatzliste ranks the roster servers who could take a place in one
 * service. Both paths share the day check PruefeTag, and both test the interval against per-server
 * lists of service indices, which are rebuilt from the plan on each call. Servers are matched only
 * by Name and Vorname, and counts read from the data are clamped to the vector sizes before any
 * index is used.
 */
#include "plan/PlanAenderung.h"

#include "data/Datum.h"
#include "data/InitMini.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <optional>
#include <tuple>
#include <utility>

namespace {

using Schluessel = std::pair<QString, QString>;   // (Name, Vorname)

// Clamped to Plan.size(), so a count from the file that is larger than the vector never leads the
// loops past its end; a negative count gives 0.
int AnzahlEintraege(const InitMini &d)
{
    return std::clamp<int>(d.AnzahlPlanEintraege, 0, int(d.Plan.size()));
}

// MiniAnz is limited to 0..MaxPlaetze, the size of the Name and Vorname arrays it indexes.
int AnzahlPlaetze(const PlanEintrag &e)
{
    return std::clamp<int>(e.MiniAnz, 0, MaxPlaetze);
}

int AnzahlMinis(const InitMini &d)
{
    return std::clamp<int>(d.AnzahlMinis, 0, int(d.Minis.size()));
}

// First name, a blank, then family name: the order used in every message.
QString Anzeigename(const QString &name, const QString &vorname)
{
    return vorname + u' ' + name;
}

QString Anzeigename(const Mini &m)
{
    return Anzeigename(m.Name, m.Vorname);
}

// Every server's services in plan order, one element per place he holds.
QHash<Schluessel, std::vector<int>> Belegung(const InitMini &d)
{
    // Entries are visited in increasing index, so each server's vector comes out sorted ascending,
    // which Ersatzliste needs for upper_bound. A server who holds two places in one service gets
    // that index twice.
    QHash<Schluessel, std::vector<int>> belegung;
    for (int e = 0, n = AnzahlEintraege(d); e < n; ++e) {
        const PlanEintrag &eintrag = d.Plan[std::size_t(e)];
        for (int p = 0, m = AnzahlPlaetze(eintrag); p < m; ++p) {
            if (!PlatzFrei(eintrag, p))
                belegung[{eintrag.Name[std::size_t(p)], eintrag.Vorname[std::size_t(p)]}].push_back(e);
        }
    }
    return belegung;
}

// ausser skips one place index, so Tausche can ignore the place that is about to be overwritten;
// the default -1 matches no place.
bool ImDienst(const PlanEintrag &e, const QString &name, const QString &vorname, int ausser = -1)
{
    for (int p = 0, m = AnzahlPlaetze(e); p < m; ++p) {
        if (p != ausser && e.Name[std::size_t(p)] == name && e.Vorname[std::size_t(p)] == vorname)
            return true;
    }
    return false;
}

// A negative value counts as 0. With 0, BrichtIntervall flags nothing, because the service itself
// is skipped.
int Intervall(const InitMini &d)
{
    return std::max<int>(d.Intervall, 0);
}

// The day rules for server `mini` on the day of service `eintrag`: "nicht einteilen", weekday,
// excluded dates. Broken rules go to verstoesse; what cannot be read goes to hinweise.
void PruefeTag(const InitMini &d, int mini, int eintrag, QStringList &verstoesse, QStringList &hinweise)
{
    // Precondition: mini and eintrag are valid indices into Minis and Plan. The callers pass only
    // indices bounded by the clamped counts or checked by GueltigerPlatz.
    const Mini &m = d.Minis[std::size_t(mini)];
    const PlanEintrag &e = d.Plan[std::size_t(eintrag)];
    // Reported, but the check does not stop here: the day rules below are still tested, so one
    // server can collect several violations.
    if (m.NichtEinteilen)
        verstoesse << Anzeigename(m) + QStringLiteral(" soll nicht eingeteilt werden");
    const std::optional<QDate> tag = LeseDatum(e.Datum);
    // Without a date, neither the weekday nor the excluded periods can be tested, so a note goes
    // to hinweise and no violation is claimed.
    if (!tag) {
        hinweise << QStringLiteral("Das Datum „") + e.Datum
                        + QStringLiteral("“ ist kein Datum; Wochentag und Ausnahmen sind nicht geprüft");
        return;
    }
    const int wochentag = WochentagVon(*tag);
    // The weekday name comes from the data's own Wochentag list; it is lowercased and an 's' is
    // appended.
    if (m.Ausgenommen[std::size_t(wochentag)])
        verstoesse << Anzeigename(m) + QStringLiteral(" ist ") + d.Wochentag[std::size_t(wochentag)].toLower()
                          + QStringLiteral("s ausgenommen");
    bool ausgenommen = false;
    // Only the first AnzahlTermine entries count, clamped to MaxTermine; empty entries are unused
    // slots.
    for (int k = 0, n = std::clamp<int>(m.AnzahlTermine, 0, MaxTermine); k < n; ++k) {
        const QString &text = m.Termine[std::size_t(k)];
        if (text.isEmpty())
            continue;
        const std::optional<Zeitraum> z = LeseZeitraum(text);
        if (!z)
            hinweise << Anzeigename(m) + QStringLiteral(": die Ausnahme „") + text
                            + QStringLiteral("“ ist kein Datum");
        else if (!ausgenommen && z->von <= *tag && *tag <= z->bis)
            ausgenommen = true;
    }
    if (ausgenommen)
        verstoesse << Anzeigename(m) + QStringLiteral(" ist am ") + DatumText(*tag) + QStringLiteral(" ausgenommen");
}

// Does a server holding the services `dienste` (plan order) break the interval in `eintrag`?
// `verlaesst` is a service he leaves by the change, or -1.
bool BrichtIntervall(const std::vector<int> &dienste, int eintrag, int verlaesst, int intervall)
{
    // Distances are counted in plan entries, not days, and only the first occurrence of verlaesst
    // is skipped. Example: with dienste {2, 5, 9}, eintrag 6 and intervall 2, verlaesst 5 leaves
    // the distances 4 and 3, so the result is false; with verlaesst -1, the 5 lies 1 away and the
    // result is true.
    bool verlassen = false;
    for (const int s : dienste) {
        if (s == verlaesst && !verlassen) {
            verlassen = true;
            continue;
        }
        // Occurrences of eintrag itself are ignored, so the service he is entering never counts
        // against him.
        if (s != eintrag && std::abs(s - eintrag) <= intervall)
            return true;
    }
    return false;
}

// Returns the first roster match by Name and Vorname, or -1 if there is none; PruefeZugang reports
// -1 as not on the roster.
int SucheMini(const InitMini &d, const QString &name, const QString &vorname)
{
    for (int i = 0, n = AnzahlMinis(d); i < n; ++i) {
        if (d.Minis[std::size_t(i)].Name == name && d.Minis[std::size_t(i)].Vorname == vorname)
            return i;
    }
    return -1;
}

// The checks for one server coming into service `eintrag` (and leaving `verlaesst`).
void PruefeZugang(const InitMini &d, const QHash<Schluessel, std::vector<int>> &belegung, const QString &name,
                  const QString &vorname, int eintrag, int verlaesst, QStringList &warnungen)
{
    const int mini = SucheMini(d, name, vorname);
    if (mini < 0) {
        warnungen << Anzeigename(name, vorname) + QStringLiteral(" steht nicht in der Liste der Ministranten");
        return;
    }
    // Notes are gathered separately and appended after the interval warning, so violations come
    // before notes in the list.
    QStringList hinweise;
    PruefeTag(d, mini, eintrag, warnungen, hinweise);
    // value() yields an empty vector for a server who holds no place yet, so such a server never
    // breaks the interval.
    if (BrichtIntervall(belegung.value({name, vorname}), eintrag, verlaesst, Intervall(d)))
        warnungen << Anzeigename(name, vorname) + QStringLiteral(": Abstand kleiner als das Intervall");
    warnungen << hinweise;
}

bool GueltigerPlatz(const InitMini &d, int eintrag, int platz)
{
    return eintrag >= 0 && eintrag < AnzahlEintraege(d) && platz >= 0
           && platz < AnzahlPlaetze(d.Plan[std::size_t(eintrag)]);
}

const QString KeinPlatz = QStringLiteral("Diesen Platz gibt es im Plan nicht.");

PlatzWechsel Wechsel(const InitMini &d, int eintrag, int platz, const QString &name, const QString &vorname)
{
    const PlanEintrag &e = d.Plan[std::size_t(eintrag)];
    // Takes the place's current names as the old ones, so the record can be undone; it must be
    // built before the change is applied.
    return {eintrag, platz, e.Name[std::size_t(platz)], e.Vorname[std::size_t(platz)], name, vorname};
}

Aenderung Besetze(const InitMini &d, int eintrag, int platz, int mini, bool frei, const QString &text)
{
    Aenderung a;
    a.text = text;
    // Checks run in this order: index, free or filled state, already in this service. The first
    // failure becomes the only error, and no warnings are gathered.
    if (!GueltigerPlatz(d, eintrag, platz) || mini < 0 || mini >= AnzahlMinis(d)) {
        a.fehler = KeinPlatz;
        return a;
    }
    const PlanEintrag &e = d.Plan[std::size_t(eintrag)];
    // frei is true for Fuelle and false for Ersetze: filling needs an empty place, replacing needs
    // a filled one.
    if (PlatzFrei(e, platz) != frei) {
        a.fehler = frei ? QStringLiteral("Der Platz ist schon besetzt.") : QStringLiteral("Der Platz ist frei.");
        return a;
    }
    const Mini &m = d.Minis[std::size_t(mini)];
    // Also refused when he holds the very place being replaced, so Ersetze cannot put a server
    // onto his own place.
    if (ImDienst(e, m.Name, m.Vorname)) {
        a.fehler = Anzeigename(m) + QStringLiteral(" ist in diesem Dienst schon eingeteilt.");
        return a;
    }
    // verlaesst is -1 because the incoming server gives up no place; the server being replaced is
    // not checked.
    PruefeZugang(d, Belegung(d), m.Name, m.Vorname, eintrag, -1, a.warnungen);
    a.wechsel.push_back(Wechsel(d, eintrag, platz, m.Name, m.Vorname));
    return a;
}

QString Anzahl(int n, const char *einzahl, const char *mehrzahl)
{
    // Singular only for exactly 1; 0 takes the plural.
    return QString::number(n) + u' ' + QString::fromUtf8(n == 1 ? einzahl : mehrzahl);
}

QString Abstand(const char *richtung, int dienste, int tage)
{
    QString text = QString::fromUtf8(richtung) + u' ' + Anzahl(dienste, "Dienst", "Dienste");
    // tage is -1 when a date was unreadable, and the day count is then left out.
    if (tage >= 0)
        text += QStringLiteral(" (") + Anzahl(tage, "Tag", "Tage") + u')';
    return text;
}

} // namespace

bool PlatzFrei(const PlanEintrag &e, int platz)
{
    // Precondition: platz indexes the Name and Vorname arrays, as no bounds check is done here. A
    // place with only one of the two names set counts as filled.
    return e.Name[std::size_t(platz)].isEmpty() && e.Vorname[std::size_t(platz)].isEmpty();
}

ErsatzListe Ersatzliste(const InitMini &d, int eintrag)
{
    ErsatzListe liste;
    // An index outside the plan gives an empty list with no notes.
    if (eintrag < 0 || eintrag >= AnzahlEintraege(d))
        return liste;
    const PlanEintrag &e = d.Plan[std::size_t(eintrag)];
    const QHash<Schluessel, std::vector<int>> belegung = Belegung(d);
    // Day numbers of the services, for the distances in days; 0 where the date is unreadable.
    std::vector<qint64> tage(std::size_t(AnzahlEintraege(d)), 0);
    for (std::size_t s = 0; s < tage.size(); ++s) {
        if (const auto tag = LeseDatum(d.Plan[s].Datum))
            tage[s] = tag->toJulianDay();
    }
    const int intervall = Intervall(d);
    const std::vector<int> keine;
    for (int i = 0, n = AnzahlMinis(d); i < n; ++i) {
        const Mini &m = d.Minis[std::size_t(i)];
        // Servers already in this service are skipped, so dienste below never contains eintrag.
        if (ImDienst(e, m.Name, m.Vorname))
            continue;
        QStringList verstoesse;
        // Notes go straight into liste.hinweise, so an unreadable date of this service is added
        // once per server; removeDuplicates below collapses the copies. Any violation drops the
        // server, whereas the interval only sets a flag.
        PruefeTag(d, i, eintrag, verstoesse, liste.hinweise);
        if (!verstoesse.isEmpty())
            continue;
        const auto gefunden = belegung.constFind({m.Name, m.Vorname});
        // Servers with no place get the empty vector keine: einsaetze is 0 and there are no
        // neighbours.
        const std::vector<int> &dienste = gefunden == belegung.cend() ? keine : *gefunden;
        Ersatz x;
        x.mini = i;
        x.einsaetze = int(dienste.size());
        // This is the first service after eintrag. Since eintrag is not in the vector, the element
        // before it is the last service before. Example: dienste {1, 4, 8} and eintrag 6 give
        // vorherDienste 2 and nachherDienste 2.
        const auto nach = std::upper_bound(dienste.begin(), dienste.end(), eintrag);
        auto tageBis = [&](int s) {
            const qint64 a = tage[std::size_t(s)], b = tage[std::size_t(eintrag)];
            // A day number of 0 marks an unreadable date, and either one gives -1.
            return a && b ? int(std::abs(b - a)) : -1;
        };
        if (nach != dienste.begin()) {
            x.vorherDienste = eintrag - *(nach - 1);
            x.vorherTage = tageBis(*(nach - 1));
        }
        if (nach != dienste.end()) {
            x.nachherDienste = *nach - eintrag;
            x.nachherTage = tageBis(*nach);
        }
        x.brichtIntervall = BrichtIntervall(dienste, eintrag, -1, intervall);
        liste.ersatz.push_back(x);
    }
    liste.hinweise.removeDuplicates();
    // A missing neighbour counts as INT_MAX, so a server with no other service ranks as furthest
    // away.
    auto naechster = [](const Ersatz &x) {
        return std::min(x.vorherDienste < 0 ? INT_MAX : x.vorherDienste,
                        x.nachherDienste < 0 ? INT_MAX : x.nachherDienste);
    };
    // Fewer assignments come first, then the larger distance to the nearest other service;
    // stable_sort keeps roster order for full ties.
    std::stable_sort(liste.ersatz.begin(), liste.ersatz.end(), [&](const Ersatz &a, const Ersatz &b) {
        if (a.einsaetze != b.einsaetze)
            return a.einsaetze < b.einsaetze;
        return naechster(a) > naechster(b);
    });
    return liste;
}

QString NaechsterDienstText(const Ersatz &e)
{
    QStringList teile;
    if (e.vorherDienste >= 0)
        teile << Abstand("vorher", e.vorherDienste, e.vorherTage);
    if (e.nachherDienste >= 0)
        teile << Abstand("nachher", e.nachherDienste, e.nachherTage);
    return teile.isEmpty() ? QStringLiteral("kein anderer Dienst") : teile.join(QStringLiteral(", "));
}

Aenderung Ersetze(const InitMini &d, int eintrag, int platz, int mini)
{
    return Besetze(d, eintrag, platz, mini, false, QStringLiteral("Ersetzen"));
}

Aenderung Fuelle(const InitMini &d, int eintrag, int platz, int mini)
{
    return Besetze(d, eintrag, platz, mini, true, QStringLiteral("Besetzen"));
}

Aenderung Leere(const InitMini &d, int eintrag, int platz)
{
    Aenderung a;
    a.text = QStringLiteral("Leeren");
    if (!GueltigerPlatz(d, eintrag, platz))
        a.fehler = KeinPlatz;
    else if (PlatzFrei(d.Plan[std::size_t(eintrag)], platz))
        a.fehler = QStringLiteral("Der Platz ist schon frei.");
    else
        a.wechsel.push_back(Wechsel(d, eintrag, platz, {}, {}));
    return a;
}

Aenderung Tausche(const InitMini &d, int eintrag1, int platz1, int eintrag2, int platz2)
{
    Aenderung a;
    a.text = QStringLiteral("Tauschen");
    if (!GueltigerPlatz(d, eintrag1, platz1) || !GueltigerPlatz(d, eintrag2, platz2)) {
        a.fehler = KeinPlatz;
        return a;
    }
    // Two places in one service are refused before any name is read.
    if (eintrag1 == eintrag2) {
        a.fehler = QStringLiteral("Getauscht werden Plätze zweier verschiedener Dienste.");
        return a;
    }
    const PlanEintrag &e1 = d.Plan[std::size_t(eintrag1)];
    const PlanEintrag &e2 = d.Plan[std::size_t(eintrag2)];
    const QString n1 = e1.Name[std::size_t(platz1)], v1 = e1.Vorname[std::size_t(platz1)];
    const QString n2 = e2.Name[std::size_t(platz2)], v2 = e2.Vorname[std::size_t(platz2)];
    const bool frei1 = PlatzFrei(e1, platz1), frei2 = PlatzFrei(e2, platz2);
    if (frei1 && frei2) {
        a.fehler = QStringLiteral("Beide Plätze sind frei.");
        return a;
    }
    // Catches the same server on both places; two empty places were already refused just above.
    if (n1 == n2 && v1 == v2) {
        a.fehler = Anzeigename(n1, v1) + QStringLiteral(" steht auf beiden Plätzen.");
        return a;
    }
    // Each name is tested against the other service, skipping the target place because its holder
    // leaves it. Example: swapping X from service 1 with Y from service 2 is refused if X already
    // holds another place in service 2.
    for (const auto &[name, vorname, ziel, zielPlatz] :
         {std::tuple{n1, v1, &e2, platz2}, std::tuple{n2, v2, &e1, platz1}}) {
        // An empty place carries no server, so there is nothing to check for it.
        if (!(name.isEmpty() && vorname.isEmpty()) && ImDienst(*ziel, name, vorname, zielPlatz)) {
            a.fehler = Anzeigename(name, vorname) + QStringLiteral(" ist im anderen Dienst schon eingeteilt.");
            return a;
        }
    }
    // Built from the plan before the swap, which is why PruefeZugang is told which service each
    // server leaves.
    const QHash<Schluessel, std::vector<int>> belegung = Belegung(d);
    if (!frei1)
        PruefeZugang(d, belegung, n1, v1, eintrag2, eintrag1, a.warnungen);
    if (!frei2)
        PruefeZugang(d, belegung, n2, v2, eintrag1, eintrag2, a.warnungen);
    // Identical lines from the two checks are kept only once.
    a.warnungen.removeDuplicates();
    // Each place receives the other place's names; the two records touch different services.
    a.wechsel.push_back(Wechsel(d, eintrag1, platz1, n2, v2));
    a.wechsel.push_back(Wechsel(d, eintrag2, platz2, n1, v1));
    return a;
}

void Anwenden(InitMini &d, const Aenderung &a)
{
    // Precondition: a was computed on this same plan, because the indices are not checked again
    // here.
    for (const PlatzWechsel &w : a.wechsel) {
        PlanEintrag &e = d.Plan[std::size_t(w.eintrag)];
        e.Name[std::size_t(w.platz)] = w.neuerName;
        e.Vorname[std::size_t(w.platz)] = w.neuerVorname;
    }
    d.Geaendert = true;
}

void Rueckgaengig(InitMini &d, const Aenderung &a)
{
    // Reverse order means that, if two records touched one place, the old value of the first
    // record is the one left in place.
    for (auto w = a.wechsel.rbegin(); w != a.wechsel.rend(); ++w) {
        PlanEintrag &e = d.Plan[std::size_t(w->eintrag)];
        e.Name[std::size_t(w->platz)] = w->alterName;
        e.Vorname[std::size_t(w->platz)] = w->alterVorname;
    }
    d.Geaendert = true;
}
