/*
 * Reads the roster once into a compact table of exclusions that depend on the day alone: the
 * "nicht einteilen" flag, a weekday bitmask, and each server's date ranges stored one after
 * another with an offset array. The table answers two questions: why one server is excluded on one
 * day, and how many servers are free on each day of a period. Engpaesse combines these per-day
 * counts with the services of each day, taken from the date's first exception page or else from
 * the regular weekday, and reports each service that has more places than free servers. DienstText
 * builds the service text that EngpassText extends.
 */
#include "plan/Verfuegbarkeit.h"

#include "data/Datum.h"
#include "data/InitMini.h"
#include "data/Werte.h"

#include <QHash>

#include <algorithm>

Verfuegbarkeit::Verfuegbarkeit(const InitMini &d)
{
    // The count is clamped to the stored roster, so a negative AnzahlMinis or one larger than
    // Minis never indexes past it; servers beyond the count are ignored.
    const int n = std::clamp<int>(d.AnzahlMinis, 0, int(d.Minis.size()));
    m_wochentage.assign(std::size_t(n), 0);
    m_nichtEinteilen.assign(std::size_t(n), 0);
    // There is one more offset than servers because m_spanneAb[i+1] ends the ranges of server i;
    // the last server's end is the value written after the loop.
    m_spanneAb.assign(std::size_t(n) + 1, 0);
    for (int i = 0; i < n; ++i) {
        const Mini &m = d.Minis[std::size_t(i)];
        m_spanneAb[std::size_t(i)] = uint32_t(m_spannen.size());
        // Bit tag is set when Ausgenommen[tag] is set, and bit 0 stays clear; for example,
        // exclusions at 1 and 7 give 0b10000010, which is 130.
        for (int tag = 1; tag <= 7; ++tag)
            m_wochentage[std::size_t(i)] |= m.Ausgenommen[std::size_t(tag)] ? uint8_t(1u << tag) : 0;
        m_nichtEinteilen[std::size_t(i)] = m.NichtEinteilen;
        for (int k = 0, ende = std::min<int>(m.AnzahlTermine, MaxTermine); k < ende; ++k) {
            const QString &text = m.Termine[std::size_t(k)];
            // "a-b" is split at the first '-', and a text without a dash is the single day a..a;
            // an entry that fails to parse or ends before it starts adds no range.
            const qsizetype strich = text.indexOf(u'-');
            const auto von = LeseDatum(strich < 0 ? text : text.left(strich));
            const auto bis = strich < 0 ? von : LeseDatum(text.mid(strich + 1));
            if (von && bis && *von <= *bis)
                m_spannen.push_back({von->toJulianDay(), bis->toJulianDay()});
        }
    }
    m_spanneAb[std::size_t(n)] = uint32_t(m_spannen.size());
}

// The reasons are tested in this order, and the first that matches wins; mini must lie in
// 0..anzahl()-1, since no range check is made.
Verfuegbarkeit::Ausschluss Verfuegbarkeit::ausschluss(int mini, const QDate &tag) const
{
    const std::size_t i = std::size_t(mini);
    if (m_nichtEinteilen[i])
        return Ausschluss::NichtEinteilen;
    if (m_wochentage[i] & (1u << WochentagVon(tag)))
        return Ausschluss::Wochentag;
    const qint64 t = tag.toJulianDay();
    for (uint32_t s = m_spanneAb[i]; s < m_spanneAb[i + 1]; ++s) {
        if (m_spannen[s].von <= t && t <= m_spannen[s].bis)
            return Ausschluss::Termin;
    }
    return Ausschluss::Keiner;
}

std::vector<int> Verfuegbarkeit::verfuegbareProTag(const QDate &von, const QDate &bis) const
{
    const qint64 erster = von.toJulianDay();
    // The days are counted inclusively, so 01.03 to 14.03 gives 14; an end before the start gives
    // 0 and an empty result.
    const int tage = int(std::max<qint64>(von.daysTo(bis) + 1, 0));
    std::vector<int> verfuegbar(std::size_t(tage), 0);
    std::vector<uint8_t> wochentagBit(static_cast<std::size_t>(tage));
    for (int t = 0; t < tage; ++t)
        wochentagBit[std::size_t(t)] = uint8_t(1u << WochentagVon(von.addDays(t)));
    // ausgeschlossen[t] == i + 1: server i is excluded on day t by one of his dates. Marking the
    // days of each range costs less than testing every range on every day.
    std::vector<uint32_t> ausgeschlossen(std::size_t(tage), 0);
    for (std::size_t i = 0; i < m_wochentage.size(); ++i) {
        if (m_nichtEinteilen[i])
            continue;
        // Each server marks days with its own i + 1, so earlier marks never need clearing: a day
        // holding another server's mark counts as free for this one. 0 is never a mark.
        const uint32_t marke = uint32_t(i + 1);
        for (uint32_t s = m_spanneAb[i]; s < m_spanneAb[i + 1]; ++s) {
            // Each range is clipped to the period. A range wholly outside gives a > b and marks
            // nothing; with erster at 01.03, the range 28.02..02.03 gives a = 0 and b = 1.
            const qint64 a = std::max<qint64>(m_spannen[s].von - erster, 0);
            const qint64 b = std::min<qint64>(m_spannen[s].bis - erster, tage - 1);
            for (qint64 t = a; t <= b; ++t)
                ausgeschlossen[std::size_t(t)] = marke;
        }
        for (int t = 0; t < tage; ++t) {
            if (ausgeschlossen[std::size_t(t)] != marke && !(m_wochentage[i] & wochentagBit[std::size_t(t)]))
                ++verfuegbar[std::size_t(t)];
        }
    }
    return verfuegbar;
}

std::vector<Engpass> Engpaesse(const InitMini &d, const QDate &von, const QDate &bis)
{
    std::vector<Engpass> engpaesse;
    const qint64 dauer = von.daysTo(bis);
    // Invalid dates, an end before the start and a difference over 365 days give an empty list.
    if (!von.isValid() || !bis.isValid() || dauer < 0 || dauer > 365)
        return engpaesse;

    QHash<qint64, int> seiteNach;   // day -> first page of that date
    // The pages are walked backwards, so for a date on several pages the lowest index is inserted
    // last and wins; pages 2 and 5 on one date leave 2.
    for (int i = std::min<int>(d.AnzahlAusnahmen, int(d.Ausnahmen.size())) - 1; i >= 0; --i) {
        if (const auto datum = LeseDatum(d.Ausnahmen[std::size_t(i)].Datum))
            seiteNach.insert(datum->toJulianDay(), i);
    }
    const std::vector<int> verfuegbar = Verfuegbarkeit(d).verfuegbareProTag(von, bis);
    for (int t = 0; t <= int(dauer); ++t) {
        const QDate tag = von.addDays(t);
        const int wochentag = WochentagVon(tag);
        const auto seite = seiteNach.constFind(tag.toJulianDay());
        const auto &zeiten = seite != seiteNach.cend() ? d.Ausnahmen[std::size_t(*seite)].Zeit
                                                       : d.Regulaer[std::size_t(wochentag)].Zeit;
        const auto &anzahlen = seite != seiteNach.cend() ? d.Ausnahmen[std::size_t(*seite)].MiniAnz
                                                         : d.Regulaer[std::size_t(wochentag)].MiniAnz;
        // There are four service slots per day. A place count that RundeInt16 rejects reads as 0,
        // so that slot is never a shortage.
        for (int k = 0; k < 4; ++k) {
            const int plaetze = RundeInt16(ZahlWert(anzahlen[std::size_t(k)])).value_or(0);
            // Only strictly more places than free servers counts: 4 places with 4 free is fine,
            // while 4 places with 3 free is reported.
            if (plaetze >= 1 && plaetze > verfuegbar[std::size_t(t)])
                engpaesse.push_back({DatumText(tag), d.Wochentag[std::size_t(wochentag)], zeiten[std::size_t(k)],
                                     plaetze, verfuegbar[std::size_t(t)]});
        }
    }
    return engpaesse;
}

QString DienstText(const QString &wochentag, const QString &datum, const QString &zeit)
{
    // Joined, not formatted: a typed time may hold a '%'.
    return wochentag + QStringLiteral(", den ") + datum + QStringLiteral(", ") + zeit + QStringLiteral(" Uhr");
}

QString EngpassText(const Engpass &e)
{
    return DienstText(e.Wochentag, e.Datum, e.Zeit) + QStringLiteral(": ") + QString::number(e.Plaetze)
           + QStringLiteral(" Plätze, ") + QString::number(e.Verfuegbar) + QStringLiteral(" verfügbar");
}
