#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

struct InitMini;

// The roster as the eligibility test reads it, one entry per server index 0 .. AnzahlMinis - 1.
struct Abwesenheiten {
    // How a server's excluded dates end: all readable, an unreadable entry (or a 32nd) after the
    // readable ones, or no roster record at all for the index.
    enum class Ende : uint8_t { Gut, Fehler, KeinEintrag };
    struct Spanne {
        int32_t von;   // Julian days, both included
        int32_t bis;
    };

    std::vector<uint8_t> wochentage;   // bit d: Ausgenommen(d)
    std::vector<uint8_t> nichtEinteilen;
    std::vector<Ende> ende;
    // Server i: spannen[spanneAb[i] .. spanneAb[i + 1]), the readable entries before the first
    // unreadable one, sorted and joined where they overlap or touch. Later entries are never
    // reached: an earlier one excludes the day or the unreadable one fails.
    std::vector<uint32_t> spanneAb;
    std::vector<Spanne> spannen;
    bool eintraegeFehlen = false;   // some index has no roster record

    void lese(const InitMini &d);
    int anzahl() const { return int(ende.size()); }
    bool inSpanne(int mini, int32_t tag) const;
};

// Who is eligible and who has the fewest assignments during one computation, kept as bitsets of
// servers: one per assignment count, one for the day, one for the interval. A place costs a
// word-wise search from the random start; closing a service costs only the servers it frees; a
// new day costs the servers whose excluded ranges start or end on it and a pass over the words.
class Rotation
{
public:
    // The counters as the computation finds them; the days it may ask about.
    void beginne(const Abwesenheiten &a, const int16_t *einsaetze, const int16_t *sperre, int32_t ersterTag,
                 int32_t letzterTag);

    // Moves on to tag (never back). False when some server fails the eligibility test on that
    // day (an unreadable entry is reached) or the day lies outside the computation: the caller
    // then needs the plain test.
    [[nodiscard]] bool setzeTag(int32_t tag, int wochentag);

    bool frei(int mini) const { return bit(m_tagFrei, mini) && bit(m_sperreFrei, mini); }

    // The eligible server with the fewest assignments, the first met from start walking the
    // roster as a ring; -1 if nobody is eligible.
    int suche(int start, int16_t &einsaetze) const;

    // mini, eligible, has one assignment more and is blocked for sperre (>= 1) services.
    void buche(int mini, int16_t sperre);
    void schliesseDienst();

    // Sperre(mini) now; vorher is its value when the computation began.
    int16_t sperre(int mini, int16_t vorher) const;

private:
    using Bits = std::vector<uint64_t>;
    struct Eimer {
        Bits mitglieder;   // servers with this assignment count
        Bits frei;         // those of them eligible now
        int anzahl = 0;
        int anzahlFrei = 0;
    };
    using Eimerliste = std::map<int, Eimer>;
    struct Freigabe {
        int32_t dienst;   // free once this many services are closed
        int32_t mini;
    };
    static constexpr int32_t KeineSperre = INT32_MIN;   // Sperre not positive at the start and not set since

    static bool bit(const Bits &b, int i) { return (b[std::size_t(i) >> 6] >> (i & 63)) & 1u; }
    Eimerliste::iterator eimer(int einsaetze);
    void gibFrei(int32_t mini);

    int m_worte = 0;
    Bits m_basis;        // neither "nicht einteilen" nor an unreadable entry
    Bits m_fehlerhaft;   // an unreadable entry after the readable ones
    std::array<Bits, 8> m_woche;
    Bits m_inSpanne;
    Bits m_tagFrei;
    Bits m_sperreFrei;

    int32_t m_ersterTag = 0;
    int m_tage = 0;
    int m_angewandt = 0;                 // day index whose range starts and ends are in m_inSpanne
    std::vector<uint32_t> m_wechselAb;   // per day index: m_wechsel[m_wechselAb[t] .. m_wechselAb[t + 1])
    std::vector<int32_t> m_wechsel;      // servers entering or leaving a range that day

    Eimerliste m_eimer;   // only counts some server has; ascending
    std::vector<Eimerliste::iterator> m_eimerVon;   // end() for servers never eligible

    int32_t m_dienst = 0;   // services closed
    std::vector<int32_t> m_bis;
    std::vector<Freigabe> m_anfangsSperren;   // by dienst
    std::size_t m_naechsteAnfangsSperre = 0;
    std::vector<Freigabe> m_freigaben;        // in booking order, so by dienst
    std::size_t m_naechsteFreigabe = 0;
};
