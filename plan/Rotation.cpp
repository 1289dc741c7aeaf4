/*
 * Reads the roster's weekday exclusions, excluded dates and "nicht einteilen" flags into
 * per-server data (Abwesenheiten::lese), then holds the eligibility and fewest-assignments choice
 * of one computation as bitsets of 64-bit words. beginne must run first, with counter arrays
 * covering every roster index. After that, each day is entered with setzeTag before suche, buche
 * and schliesseDienst serve its places and services. An ordered map groups servers into buckets by
 * assignment count, so suche tries the lowest count first. A sorted release queue lifts interval
 * blocks as services close, and per-day range changes computed in advance update m_inSpanne by
 * flipping bits instead of rescanning dates.
 */
#include "plan/Rotation.h"

#include "data/Datum.h"
#include "data/InitMini.h"

#include <QtAlgorithms>

#include <algorithm>

namespace {

void Setze(std::vector<uint64_t> &b, int i)
{
    // Server i lives in word i / 64 at bit i % 64; for i = 70 that is word 1, bit 6.
    b[std::size_t(i) >> 6] |= uint64_t(1) << (i & 63);
}

void Loesche(std::vector<uint64_t> &b, int i)
{
    b[std::size_t(i) >> 6] &= ~(uint64_t(1) << (i & 63));
}

// Sorts the ranges from index ab on and joins those that overlap or touch: only whether a day
// lies in any of them matters, not which one comes first.
void VereinigeSpannen(std::vector<Abwesenheiten::Spanne> &spannen, std::size_t ab)
{
    using Spanne = Abwesenheiten::Spanne;
    // Only the ranges appended for the current server, from ab on, are sorted; those of earlier
    // servers stay untouched.
    std::sort(spannen.begin() + std::ptrdiff_t(ab), spannen.end(),
              [](const Spanne &a, const Spanne &b) { return a.von < b.von; });
    std::size_t ziel = ab;
    for (std::size_t i = ab; i < spannen.size(); ++i) {
        // Touching ranges are joined too: [5, 8] followed by [9, 12] gives [5, 12], because 9 <= 8
        // + 1.
        if (ziel > ab && spannen[i].von <= spannen[ziel - 1].bis + 1)
            spannen[ziel - 1].bis = std::max(spannen[ziel - 1].bis, spannen[i].bis);
        else
            spannen[ziel++] = spannen[i];
    }
    // Drops the slots freed by joining.
    spannen.resize(ziel);
}

} // namespace

void Abwesenheiten::lese(const InitMini &d)
{
    // A negative count reads as an empty roster.
    const int n = std::max<int>(d.AnzahlMinis, 0);
    wochentage.assign(std::size_t(n), 0);
    nichtEinteilen.assign(std::size_t(n), 0);
    ende.assign(std::size_t(n), Ende::Gut);
    // One extra slot, so that spanneAb[i + 1] also bounds the last server's ranges.
    spanneAb.assign(std::size_t(n) + 1, 0);
    spannen.clear();
    eintraegeFehlen = false;

    for (int i = 0; i < n; ++i) {
        const std::size_t s = std::size_t(i);
        // Set before the record check, so a server without a record gets an empty range list.
        spanneAb[s] = uint32_t(spannen.size());
        if (s >= d.Minis.size()) {
            ende[s] = Ende::KeinEintrag;
            eintraegeFehlen = true;
            continue;
        }
        const Mini &mini = d.Minis[s];
        // Ausgenommen is read at indexes 1 to 7, so bit 0 of wochentage stays clear.
        for (int tag = 1; tag <= 7; ++tag)
            wochentage[s] |= mini.Ausgenommen[std::size_t(tag)] ? uint8_t(1u << tag) : 0;
        nichtEinteilen[s] = mini.NichtEinteilen;

        for (int k = 0; k < mini.AnzahlTermine; ++k) {
            // An entry beyond MaxTermine counts like an unreadable one.
            if (k >= MaxTermine) {
                ende[s] = Ende::Fehler;
                break;
            }
            const QStringView text = mini.Termine[std::size_t(k)];
            // An empty entry is skipped without ending the list.
            if (text.isEmpty())
                continue;
            // Without a dash the text names one day, which is used as both ends.
            const qsizetype strich = text.indexOf(u'-');
            const auto von = LeseTagnummer(strich < 0 ? text : text.left(strich));
            const auto bis = strich < 0 ? von : LeseTagnummer(text.mid(strich + 1));
            // Reading stops at the first unreadable end; the ranges read so far are kept and
            // joined below.
            if (!von || !bis) {
                ende[s] = Ende::Fehler;
                break;
            }
            // A range whose start lies after its end is dropped without marking the server.
            if (*von <= *bis)
                spannen.push_back({int32_t(*von), int32_t(*bis)});
        }
        VereinigeSpannen(spannen, spanneAb[s]);
    }
    spanneAb[std::size_t(n)] = uint32_t(spannen.size());
}

bool Abwesenheiten::inSpanne(int mini, int32_t tag) const
{
    // Linear scan over the server's joined ranges; they do not overlap, so the first hit decides.
    for (uint32_t k = spanneAb[std::size_t(mini)]; k < spanneAb[std::size_t(mini) + 1]; ++k) {
        if (spannen[k].von <= tag && tag <= spannen[k].bis)
            return true;
    }
    return false;
}

void Rotation::beginne(const Abwesenheiten &a, const int16_t *einsaetze, const int16_t *sperre, int32_t ersterTag,
                       int32_t letzterTag)
{
    const int n = a.anzahl();
    // Rounded up: 65 servers need 2 words.
    m_worte = (n + 63) / 64;
    const std::size_t worte = std::size_t(m_worte);
    for (Bits *b : {&m_basis, &m_fehlerhaft, &m_inSpanne, &m_tagFrei, &m_sperreFrei})
        b->assign(worte, 0);
    for (Bits &b : m_woche)
        b.assign(worte, 0);

    m_eimer.clear();
    // end() marks a server that is in no bucket; gibFrei checks for it.
    m_eimerVon.assign(std::size_t(n), m_eimer.end());
    m_bis.assign(std::size_t(n), KeineSperre);
    m_anfangsSperren.clear();
    m_freigaben.clear();
    m_naechsteAnfangsSperre = m_naechsteFreigabe = 0;
    m_dienst = 0;

    for (int i = 0; i < n; ++i) {
        const std::size_t s = std::size_t(i);
        for (int tag = 1; tag <= 7; ++tag) {
            if (a.wochentage[s] & (1u << tag))
                Setze(m_woche[std::size_t(tag)], i);
        }
        // Both an unreadable entry and a missing record land in m_fehlerhaft; such a server never
        // joins a bucket, so suche never returns it.
        if (a.ende[s] != Abwesenheiten::Ende::Gut) {
            Setze(m_fehlerhaft, i);
        } else if (!a.nichtEinteilen[s]) {
            Setze(m_basis, i);
            // 0xFE covers bits 1 to 7, so a server excluded on every weekday stays out of the
            // buckets while remaining in m_basis.
            if ((a.wochentage[s] & 0xFE) != 0xFE) {   // some weekday on which it may serve
                const auto it = eimer(einsaetze[s]);
                Setze(it->second.mitglieder, i);
                ++it->second.anzahl;
                m_eimerVon[s] = it;
            }
        }
        // A positive starting Sperre becomes a block that lifts once that many services are
        // closed; every other server is free from the first service.
        if (sperre[s] > 0) {
            m_bis[s] = sperre[s];
            m_anfangsSperren.push_back({sperre[s], i});
        } else {
            Setze(m_sperreFrei, i);
        }
    }
    std::sort(m_anfangsSperren.begin(), m_anfangsSperren.end(),
              [](const Freigabe &x, const Freigabe &y) { return x.dienst < y.dienst; });

    // Range starts and ends by day, sorted by counting: a server's ranges are joined, so it
    // changes at most once a day and each change flips its bit.
    m_ersterTag = ersterTag;
    // Clamped so that a last day before the first yields no days.
    m_tage = std::max(letzterTag - ersterTag + 1, 0);
    m_angewandt = 0;
    m_wechselAb.assign(std::size_t(m_tage) + 2, 0);
    auto jeWechsel = [&](auto &&tue) {
        for (int i = 0; i < n; ++i) {
            for (uint32_t k = a.spanneAb[std::size_t(i)]; k < a.spanneAb[std::size_t(i) + 1]; ++k) {
                const Abwesenheiten::Spanne &sp = a.spannen[k];
                // Ranges wholly outside the computation never change state.
                if (sp.bis < ersterTag || sp.von > letzterTag)
                    continue;
                // A range already running on the first day needs no entering change, since the
                // pass at the end sets that state; likewise a range lasting past the last day
                // needs no leaving change.
                if (sp.von > ersterTag)
                    tue(sp.von - ersterTag, i);
                if (sp.bis < letzterTag)
                    tue(sp.bis + 1 - ersterTag, i);
            }
        }
    };
    // Counting sort, first pass: each change is counted one slot further on, so the prefix sum
    // turns the counts into start offsets. One change on day index 2 and two on index 3 give
    // offsets 0, 1 and 3 at m_wechselAb[2], [3] and [4].
    jeWechsel([&](int t, int) { ++m_wechselAb[std::size_t(t) + 1]; });
    for (std::size_t t = 1; t < m_wechselAb.size(); ++t)
        m_wechselAb[t] += m_wechselAb[t - 1];
    m_wechsel.resize(m_wechselAb.back());
    // One write cursor per day index, starting at that day's offset.
    std::vector<uint32_t> frei(m_wechselAb.begin(), m_wechselAb.end() - 1);
    jeWechsel([&](int t, int i) { m_wechsel[frei[std::size_t(t)]++] = i; });
    // The state on the first day; later days reach theirs through the flips in setzeTag.
    for (int i = 0; i < n; ++i) {
        if (a.inSpanne(i, ersterTag))
            Setze(m_inSpanne, i);
    }
}

Rotation::Eimerliste::iterator Rotation::eimer(int einsaetze)
{
    // Keeps the map ordered by count; the hint spares a second search on insertion.
    auto it = m_eimer.lower_bound(einsaetze);
    if (it == m_eimer.end() || it->first != einsaetze)
        it = m_eimer.emplace_hint(it, einsaetze, Eimer{Bits(std::size_t(m_worte)), Bits(std::size_t(m_worte)), 0, 0});
    return it;
}

bool Rotation::setzeTag(int32_t tag, int wochentag)
{
    const int64_t index = int64_t(tag) - m_ersterTag;
    // Setting the same day again applies no flips; an earlier day is refused because flips are
    // never undone.
    if (index < m_angewandt || index >= m_tage || wochentag < 1 || wochentag > 7)
        return false;
    // Applies the changes of every day passed over; each flip is an entry into or an exit from a
    // range.
    for (int t = m_angewandt + 1; t <= index; ++t) {
        for (uint32_t k = m_wechselAb[std::size_t(t)]; k < m_wechselAb[std::size_t(t) + 1]; ++k)
            m_inSpanne[std::size_t(m_wechsel[k]) >> 6] ^= uint64_t(1) << (m_wechsel[k] & 63);
    }
    m_angewandt = int(index);

    const Bits &woche = m_woche[std::size_t(wochentag)];
    uint64_t fehler = 0;
    for (std::size_t w = 0; w < std::size_t(m_worte); ++w) {
        // A server is open on the day when neither its weekday nor a range excludes it.
        const uint64_t offen = ~(woche[w] | m_inSpanne[w]);
        m_tagFrei[w] = m_basis[w] & offen;
        // An open server with a faulty list would make the plain test reach its unreadable entry,
        // so this day cannot be served from the bitsets.
        fehler |= m_fehlerhaft[w] & offen;
    }
    if (fehler)
        return false;
    // Each bucket's free set is rebuilt for the new day, while blocks carry over through
    // m_sperreFrei.
    for (auto &[einsaetze, e] : m_eimer) {
        e.anzahlFrei = 0;
        for (std::size_t w = 0; w < std::size_t(m_worte); ++w) {
            e.frei[w] = e.mitglieder[w] & m_tagFrei[w] & m_sperreFrei[w];
            e.anzahlFrei += int(qPopulationCount(quint64(e.frei[w])));
        }
    }
    return true;
}

int Rotation::suche(int start, int16_t &einsaetze) const
{
    // Buckets ascend by count, so the first one with a free member holds the fewest assignments.
    for (const auto &[anzahl, e] : m_eimer) {
        if (e.anzahlFrei == 0)
            continue;
        // Some bit is set, so the walk ends at the latest back in the start word, whose lower
        // bits come last in the ring.
        int w = start >> 6;
        // Bits below start are masked off in the start word; with start = 70 the search begins at
        // word 1, bit 6.
        uint64_t x = e.frei[std::size_t(w)] & (~uint64_t(0) << (start & 63));
        while (!x) {
            w = w + 1 == m_worte ? 0 : w + 1;
            x = e.frei[std::size_t(w)];
        }
        einsaetze = int16_t(anzahl);
        return w * 64 + int(qCountTrailingZeroBits(quint64(x)));
    }
    return -1;
}

void Rotation::buche(int mini, int16_t sperre)
{
    // The server must sit in a bucket here; the iterator is dereferenced without a check.
    const auto it = m_eimerVon[std::size_t(mini)];
    Eimer &alt = it->second;
    Loesche(alt.mitglieder, mini);
    --alt.anzahl;
    if (bit(alt.frei, mini)) {
        Loesche(alt.frei, mini);
        --alt.anzahlFrei;
    }
    // The bucket for count + 1 is either the next one in the map or inserted right before it,
    // which keeps the ascending order.
    auto neu = std::next(it);
    if (neu == m_eimer.end() || neu->first != it->first + 1)
        neu = m_eimer.emplace_hint(neu, it->first + 1,
                                   Eimer{Bits(std::size_t(m_worte)), Bits(std::size_t(m_worte)), 0, 0});
    Setze(neu->second.mitglieder, mini);
    ++neu->second.anzahl;
    m_eimerVon[std::size_t(mini)] = neu;
    // Erased only after neu is in place; erasing a std::map element leaves the other iterators
    // valid.
    if (alt.anzahl == 0)
        m_eimer.erase(it);

    Loesche(m_sperreFrei, mini);
    // Booked while 5 services are closed with sperre 2, the server is released when the seventh
    // service closes.
    const Freigabe f{m_dienst + sperre, mini};
    m_bis[std::size_t(mini)] = f.dienst;
    // The interval is the same for every booking of a computation, so the order holds; should it
    // not, the release still goes to its place.
    const auto vorher = std::upper_bound(
        m_freigaben.begin() + std::ptrdiff_t(m_naechsteFreigabe), m_freigaben.end(), f,
        [](const Freigabe &x, const Freigabe &y) { return x.dienst < y.dienst; });
    // upper_bound places the release after equal release points, so releases for one service keep
    // booking order.
    m_freigaben.insert(vorher, f);
}

void Rotation::schliesseDienst()
{
    // Releases happen only at a close, so a block of 1 keeps the server out of the rest of the
    // current service.
    ++m_dienst;
    while (m_naechsteAnfangsSperre < m_anfangsSperren.size()
           && m_anfangsSperren[m_naechsteAnfangsSperre].dienst <= m_dienst)
        gibFrei(m_anfangsSperren[m_naechsteAnfangsSperre++].mini);
    while (m_naechsteFreigabe < m_freigaben.size() && m_freigaben[m_naechsteFreigabe].dienst <= m_dienst)
        gibFrei(m_freigaben[m_naechsteFreigabe++].mini);
}

void Rotation::gibFrei(int32_t mini)
{
    Setze(m_sperreFrei, mini);
    const auto it = m_eimerVon[std::size_t(mini)];
    // Rejoins its bucket's free set only if the day allows it; otherwise only the block bit
    // changes, and the next setzeTag picks it up.
    if (it != m_eimer.end() && bit(m_tagFrei, mini)) {
        Setze(it->second.frei, mini);
        ++it->second.anzahlFrei;
    }
}

int16_t Rotation::sperre(int mini, int16_t vorher) const
{
    const int32_t bis = m_bis[std::size_t(mini)];
    // With m_bis 7 and 5 services closed this gives 2; a release point already passed gives 0.
    return bis == KeineSperre ? vorher : int16_t(std::max(bis - m_dienst, 0));
}
