/*
 * Turns the raw plan entries of InitMini into Dienst records for the calendar and spreadsheet
 * code, joins the names of one service, and checks before an export that a plan exists.
 * DiensteDesPlans copies each entry's texts, parses its date and fills one Person per place.
 */
#include "output/PlanDienste.h"

#include "data/Datum.h"
#include "data/InitMini.h"
#include "data/Meldungen.h"

#include <QStringList>

#include <algorithm>

std::vector<Dienst> DiensteDesPlans(const InitMini &d)
{
    // Never read past what the plan holds, whatever the count claims.
    const int anzahl = std::min<int>(d.AnzahlPlanEintraege, int(d.Plan.size()));
    std::vector<Dienst> dienste;
    dienste.reserve(std::size_t(std::max(anzahl, 0)));
    for (int i = 0; i < anzahl; ++i) {
        const PlanEintrag &e = d.Plan[std::size_t(i)];
        Dienst dienst;
        dienst.datum = LeseDatum(e.Datum).value_or(QDate());
        dienst.datumText = e.Datum;
        dienst.wochentag = e.Wochentag;
        dienst.zeit = e.Zeit;
        // Only adjacent entries with equal date text count up: the third service of one date gets
        // 3, while equal dates further apart start again at 1.
        if (!dienste.empty() && dienste.back().datumText == e.Datum)
            dienst.nummerAmTag = dienste.back().nummerAmTag + 1;
        // A negative MiniAnz gives no places, and one above MaxPlaetze is cut to it, so k stays
        // below MaxPlaetze.
        const int plaetze = std::clamp<int>(e.MiniAnz, 0, MaxPlaetze);
        for (int k = 0; k < plaetze; ++k)
            dienst.plaetze.push_back({e.Vorname[std::size_t(k)], e.Name[std::size_t(k)]});
        dienste.push_back(std::move(dienst));
    }
    return dienste;
}

QString NamenImDienst(const Dienst &dienst, int ausser)
{
    QStringList namen;
    for (int k = 0; k < int(dienst.plaetze.size()); ++k) {
        const Person &p = dienst.plaetze[std::size_t(k)];
        // A person equal to the one at ausser is left out too, so a server named twice in one
        // service is not listed as their own partner.
        if (k != ausser && !p.leer() && (ausser < 0 || p != dienst.plaetze[std::size_t(ausser)]))
            namen << p.text();
    }
    return namen.join(QStringLiteral(", "));
}

bool PlanVorhanden(const InitMini &d, Meldungen &meldungen, const QString &titel)
{
    if (d.AnzahlPlanEintraege > 0 && !d.Plan.empty())
        return true;
    meldungen.zeige(QStringLiteral("Es ist noch kein Plan erstellt."), Knoepfe::OK, Symbol::Information, titel);
    return false;
}
