/*
 * Builds plan statistics from the loaded plan and roster. Each distinct name pair of the roster
 * gets one line, and each named place matching no roster pair gets a line of its own, alongside
 * totals and a list of services with empty places. BerechneStatistik walks the plan entries in
 * order and counts every assignment through ZaehleEinsatz, which keeps each line's previous entry
 * index and date to derive the smallest gaps. Afterwards roster lines without assignments get a
 * reason from Verfuegbarkeit, and the summary figures are taken over all lines that have
 * assignments. StatistikSpalten, StatistikWert and StatistikText share one column numbering, while
 * ZusammenfassungZeilen and LeererDienstText render text.
 */
#include "plan/Statistik.h"

#include "data/Datum.h"
#include "data/InitMini.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Schluessel = std::pair<QString, QString>;   // family name, first name

// Per statistics line: index and date of the previous assignment; -1 and an invalid date until the
// first one.
struct Letzter {
    int eintrag = -1;
    QDate datum;
};

MiniStatistik Zeile(const Schluessel &schluessel)
{
    MiniStatistik m;
    m.Name = schluessel.first;
    m.Vorname = schluessel.second;
    return m;
}

void Kleinster(int &bisher, int wert)
{
    // Negative values mean no gap; the first non-negative value replaces the -1 start, and later
    // ones only when smaller.
    if (wert >= 0 && (bisher < 0 || wert < bisher))
        bisher = wert;
}

void ZaehleEinsatz(MiniStatistik &m, Letzter &l, int eintrag, const std::optional<QDate> &datum, bool ausnahme)
{
    ++m.Einsaetze;
    m.AufAusnahmen += ausnahme;
    if (datum) {
        // Columns 5 to 11 read ProWochentag at indexes 1 to 7.
        ++m.ProWochentag[std::size_t(WochentagVon(*datum))];
        // Erster and Letzter follow plan order, the first and the latest dated assignment met, not
        // a minimum and maximum over dates.
        if (!m.Erster.isValid())
            m.Erster = *datum;
        m.Letzter = *datum;
    }
    if (l.eintrag >= 0) {
        // Gaps in services count plan entries: two places in one entry give 0, and entries 3 and 7
        // give 4.
        Kleinster(m.AbstandDienste, eintrag - l.eintrag);
        // A day gap needs both dates readable; an undated assignment still becomes the previous
        // one, so the next dated one gets no day gap.
        if (datum && l.datum.isValid())
            Kleinster(m.AbstandTage, int(l.datum.daysTo(*datum)));
    }
    l = {eintrag, datum.value_or(QDate())};
}

// Why roster server i was never planned, over the days that have a service.
NieGrund GrundFuer(const InitMini &d, const Verfuegbarkeit &v, int i, const std::vector<QDate> &tage)
{
    // NichtEinteilen takes precedence over any date check.
    if (d.Minis[std::size_t(i)].NichtEinteilen)
        return NieGrund::NichtEinteilen;
    // With no dated service, alleAus is false and the reason becomes NieGewaehlt.
    const bool alleAus = !tage.empty() && std::all_of(tage.begin(), tage.end(), [&](const QDate &tag) {
        return v.ausschluss(i, tag) != Verfuegbarkeit::Ausschluss::Keiner;
    });
    return alleAus ? NieGrund::AlleTageAusgenommen : NieGrund::NieGewaehlt;
}

QString Anzahl(int n, const char *einzahl, const char *mehrzahl)
{
    // 1 gives "1 Tag", 3 gives "3 Tage".
    return QString::number(n) + u' ' + QString::fromUtf8(n == 1 ? einzahl : mehrzahl);
}

} // namespace

int AnzahlLeererPlaetze(const InitMini &d)
{
    int leer = 0;
    // Both counts are clamped to what the data holds, so a negative count contributes nothing.
    for (int e = 0, ende = std::clamp<int>(d.AnzahlPlanEintraege, 0, int(d.Plan.size())); e < ende; ++e) {
        const PlanEintrag &p = d.Plan[std::size_t(e)];
        for (int j = 0, plaetze = std::clamp<int>(p.MiniAnz, 0, MaxPlaetze); j < plaetze; ++j)
            leer += p.Name[std::size_t(j)].isEmpty() && p.Vorname[std::size_t(j)].isEmpty();
    }
    return leer;
}

PlanStatistik BerechneStatistik(const InitMini &d, const std::vector<LeererPlatz> *leerePlaetze)
{
    PlanStatistik s;
    const int n = std::clamp<int>(d.AnzahlMinis, 0, int(d.Minis.size()));
    QHash<Schluessel, int> zeileVon;   // >= 0: line of Minis, < 0: line -1 - k of Fremde
    std::vector<int> zeileDesMinis(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Mini &m = d.Minis[std::size_t(i)];
        const Schluessel schluessel(m.Name, m.Vorname);
        auto it = zeileVon.constFind(schluessel);
        if (it == zeileVon.cend()) {
            // Servers sharing both names share one line, which is marked Oberministrant when any
            // of them is.
            it = zeileVon.insert(schluessel, int(s.Minis.size()));
            s.Minis.push_back(Zeile(schluessel));
        }
        s.Minis[std::size_t(*it)].Oberministrant |= m.Oberministrant;
        zeileDesMinis[std::size_t(i)] = *it;
    }

    QSet<qint64> ausnahmeTage;
    for (int i = 0, ende = std::min<int>(d.AnzahlAusnahmen, int(d.Ausnahmen.size())); i < ende; ++i) {
        // Unreadable exception dates are skipped.
        if (const auto datum = LeseDatum(d.Ausnahmen[std::size_t(i)].Datum))
            ausnahmeTage.insert(datum->toJulianDay());
    }
    QHash<int, Gruende> gruendeVon;
    if (leerePlaetze) {
        for (const LeererPlatz &l : *leerePlaetze) {
            // Only the first record for an entry is kept.
            if (!gruendeVon.contains(l.eintrag))
                gruendeVon.insert(l.eintrag, l.gruende);
        }
    }

    std::vector<Letzter> letzte(s.Minis.size()), letzteFremde;
    std::vector<QDate> dienstTage;
    s.Dienste = std::clamp<int>(d.AnzahlPlanEintraege, 0, int(d.Plan.size()));
    for (int e = 0; e < s.Dienste; ++e) {
        const PlanEintrag &p = d.Plan[std::size_t(e)];
        const int plaetze = std::clamp<int>(p.MiniAnz, 0, MaxPlaetze);
        const auto datum = LeseDatum(p.Datum);
        const bool ausnahme = datum && ausnahmeTage.contains(datum->toJulianDay());
        // Only a date differing from the previous entry's date is added; a repeat that is not
        // adjacent is added again, which the all_of in GrundFuer tolerates.
        if (datum && (dienstTage.empty() || dienstTage.back() != *datum))
            dienstTage.push_back(*datum);
        int leer = 0;
        for (int j = 0; j < plaetze; ++j) {
            const Schluessel schluessel(p.Name[std::size_t(j)], p.Vorname[std::size_t(j)]);
            if (schluessel.first.isEmpty() && schluessel.second.isEmpty()) {
                ++leer;
                continue;
            }
            auto it = zeileVon.constFind(schluessel);
            if (it == zeileVon.cend()) {
                // Fremde line k is stored as -1 - k, so 0 becomes -1 and 2 becomes -3; the sign
                // separates the two lists.
                it = zeileVon.insert(schluessel, -1 - int(s.Fremde.size()));
                s.Fremde.push_back(Zeile(schluessel));
                // letzteFremde grows together with Fremde, so one index k serves both.
                letzteFremde.emplace_back();
            }
            const bool fremd = *it < 0;
            const std::size_t k = std::size_t(fremd ? -1 - *it : *it);
            ZaehleEinsatz(fremd ? s.Fremde[k] : s.Minis[k], fremd ? letzteFremde[k] : letzte[k], e, datum, ausnahme);
        }
        s.Plaetze += plaetze;
        s.Leer += leer;
        if (leer > 0) {
            // The reasons stay null when the current computation recorded none for this entry.
            LeererDienst l{e, leer, std::nullopt};
            if (const auto it = gruendeVon.constFind(e); it != gruendeVon.cend())
                l.gruende = *it;
            s.LeereDienste.push_back(l);
        }
    }
    s.Besetzt = s.Plaetze - s.Leer;

    // Without services no reasons are derived.
    if (s.Dienste > 0) {
        const Verfuegbarkeit v(d);
        // Of servers sharing both names, the one least excluded speaks for the line.
        for (int i = 0; i < n; ++i) {
            MiniStatistik &m = s.Minis[std::size_t(zeileDesMinis[std::size_t(i)])];
            if (m.Einsaetze == 0)
                m.Grund = std::max(m.Grund, GrundFuer(d, v, i, dienstTage));
        }
    }

    double summe = 0, quadrate = 0;
    for (const auto *liste : {&s.Minis, &s.Fremde}) {
        for (const MiniStatistik &m : *liste) {
            if (m.Einsaetze == 0)
                continue;
            // The first counted line sets the start, so the initial 0 of Wenigste cannot remain
            // the minimum.
            s.Wenigste = s.Eingeteilt == 0 ? m.Einsaetze : std::min(s.Wenigste, m.Einsaetze);
            s.Meiste = std::max(s.Meiste, m.Einsaetze);
            ++s.Eingeteilt;
            summe += m.Einsaetze;
            quadrate += double(m.Einsaetze) * m.Einsaetze;
            Kleinster(s.KleinsterAbstandTage, m.AbstandTage);
            Kleinster(s.KleinsterAbstandDienste, m.AbstandDienste);
        }
    }
    if (s.Eingeteilt > 0) {
        s.Mittel = summe / s.Eingeteilt;
        // Population standard deviation, computed as the mean of squares minus the squared mean
        // and clamped at 0 against rounding; counts 2 and 4 give Mittel 3 and Streuung sqrt(10 -
        // 9) = 1.
        s.Streuung = std::sqrt(std::max(0.0, quadrate / s.Eingeteilt - s.Mittel * s.Mittel));
    }
    return s;
}

QStringList StatistikSpalten()
{
    // StatistikWert and StatistikText switch on this column order.
    return {QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("Oberministrant"),
            QStringLiteral("Einsätze"), QStringLiteral("davon Ausnahmen"), QStringLiteral("So"),
            QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"), QStringLiteral("Do"),
            QStringLiteral("Fr"), QStringLiteral("Sa"), QStringLiteral("Erster"), QStringLiteral("Letzter"),
            QStringLiteral("Abstand Tage"), QStringLiteral("Abstand Dienste"), QStringLiteral("Grund")};
}

QVariant StatistikWert(const MiniStatistik &m, int spalte)
{
    switch (spalte) {
    case 0:
        return m.Name;
    case 1:
        return m.Vorname;
    case 2:
        return int(m.Oberministrant);
    case 3:
        return m.Einsaetze;
    case 4:
        return m.AufAusnahmen;
    case 12:
        return m.Erster;
    case 13:
        return m.Letzter;
    case 14:
        return m.AbstandTage;
    case 15:
        return m.AbstandDienste;
    case 16:
        return int(m.Grund);
    default:
        // Columns 5 to 11 (So to Sa) read ProWochentag 1 to 7; any other column gives an invalid
        // QVariant.
        return spalte >= 5 && spalte <= 11 ? QVariant(m.ProWochentag[std::size_t(spalte - 4)]) : QVariant();
    }
}

QString StatistikText(const MiniStatistik &m, int spalte)
{
    switch (spalte) {
    case 0:
    case 1:
        return StatistikWert(m, spalte).toString();
    case 2:
        return m.Oberministrant ? QStringLiteral("ja") : QString();
    case 12:
    case 13:
        return DatumText(StatistikWert(m, spalte).toDate());
    case 14:
    case 15: {
        // A gap of -1 means none and shows as an empty cell.
        const int abstand = StatistikWert(m, spalte).toInt();
        return abstand < 0 ? QString() : QString::number(abstand);
    }
    case 16:
        switch (m.Grund) {
        case NieGrund::Keiner:
            break;
        case NieGrund::NichtEinteilen:
            return QStringLiteral("nicht einteilen");
        case NieGrund::AlleTageAusgenommen:
            return QStringLiteral("alle Tage ausgenommen");
        case NieGrund::NieGewaehlt:
            return QStringLiteral("nie gewählt");
        }
        // Keiner shows as an empty cell.
        return QString();
    default:
        // Counts and weekday columns appear as numbers; an invalid QVariant converts to 0.
        return QString::number(StatistikWert(m, spalte).toInt());
    }
}

QStringList ZusammenfassungZeilen(const PlanStatistik &s)
{
    // The German locale gives the decimal comma for Mittel and Streuung, each with one decimal.
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QStringList zeilen;
    zeilen << QStringLiteral("Gottesdienste: %1, Plätze: %2, besetzt: %3, leer: %4")
                  .arg(s.Dienste)
                  .arg(s.Plaetze)
                  .arg(s.Besetzt)
                  .arg(s.Leer);
    if (s.Eingeteilt > 0)
        zeilen << QStringLiteral("Eingeteilte Minis: %1; Einsätze je Mini: wenigstens %2, höchstens %3, "
                                 "Mittel %4, Standardabweichung %5")
                      .arg(s.Eingeteilt)
                      .arg(s.Wenigste)
                      .arg(s.Meiste)
                      .arg(deutsch.toString(s.Mittel, 'f', 1), deutsch.toString(s.Streuung, 'f', 1));
    else
        zeilen << QStringLiteral("Eingeteilte Minis: 0");
    QStringList abstand;
    // A negative value means no line had such a gap, so that part is left out.
    if (s.KleinsterAbstandTage >= 0)
        abstand << Anzahl(s.KleinsterAbstandTage, "Tag", "Tage");
    if (s.KleinsterAbstandDienste >= 0)
        abstand << Anzahl(s.KleinsterAbstandDienste, "Gottesdienst", "Gottesdienste");
    if (!abstand.isEmpty())
        zeilen << QStringLiteral("Kleinster Abstand: ") + abstand.join(QStringLiteral(", "));
    // Counts roster lines carrying a reason, which BerechneStatistik sets only for lines without
    // assignments and only when the plan has services.
    const auto nie = std::count_if(s.Minis.begin(), s.Minis.end(), [](const MiniStatistik &m) {
        return m.Grund != NieGrund::Keiner;
    });
    zeilen << QStringLiteral("Nie eingeteilt: %1, nicht mehr im Verzeichnis: %2").arg(nie).arg(s.Fremde.size());
    return zeilen;
}

QString LeererDienstText(const InitMini &d, const LeererDienst &l)
{
    // l.Eintrag must index an existing plan entry; it is not checked here.
    const PlanEintrag &p = d.Plan[std::size_t(l.Eintrag)];
    QString text = DienstText(p.Wochentag, p.Datum, p.Zeit) + QStringLiteral(": %1 von %2 Plätzen leer")
                                                                  .arg(l.Leer)
                                                                  .arg(p.MiniAnz);
    if (!l.gruende)
        return text + QStringLiteral("; Gründe unbekannt (Plan nicht in dieser Sitzung berechnet)");
    // Name order follows the reason indexes of the counts array.
    static const char *const namen[AnzahlGruende] = {"schon im Dienst", "nicht einteilen", "Wochentag ausgenommen",
                                                     "Termin ausgenommen", "Intervall"};
    QStringList teile;
    for (int g = 0; g < AnzahlGruende; ++g) {
        // Reasons with a count of 0 are left out; when every count is 0 the text reports an empty
        // roster.
        if ((*l.gruende)[std::size_t(g)] > 0)
            teile << QString::number((*l.gruende)[std::size_t(g)]) + u' ' + QString::fromUtf8(namen[g]);
    }
    return text + (teile.isEmpty() ? QStringLiteral("; keine Minis im Verzeichnis")
                                   : QStringLiteral("; nicht verfügbar: ") + teile.join(QStringLiteral(", ")));
}
