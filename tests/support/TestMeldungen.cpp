/*
 * Records every box passed to zeige, answers it from the script filled by antworte, and renders
 * the recorded boxes as lines for comparison in tests.
 */
#include "support/TestMeldungen.h"

Antwort TestMeldungen::zeige(const QString &text, Knoepfe knoepfe, Symbol symbol, const QString &titel)
{
    m_gezeigt.push_back({text, knoepfe, symbol, titel});
    if (!m_antworten.empty()) {
        Antwort a = m_antworten.front();
        m_antworten.pop_front();
        return a;
    }
    // With the script used up, OK and OKAbbrechen boxes get OK and every other button set gets Ja.
    return (knoepfe == Knoepfe::OK || knoepfe == Knoepfe::OKAbbrechen) ? Antwort::OK : Antwort::Ja;
}

QStringList TestMeldungen::liste(bool mitTitel, bool mitText) const
{
    QStringList l;
    for (const auto &e : m_gezeigt)
        l << (mitTitel ? e.titel : QString()) + (mitTitel && mitText ? QStringLiteral(": ") : QString())
                 + (mitText ? e.text : QString());
    return l;
}

QStringList TestMeldungen::boxen() const
{
    QStringList l;
    for (const auto &b : m_gezeigt)
        l << QStringLiteral("%1: %2 [%3 %4]").arg(b.titel, b.text).arg(int(b.knoepfe)).arg(int(b.symbol));
    return l;
}
