// The exports of a year's plan for a parish of 160 servers: the calendar files (built and
// written into a folder) and the spreadsheet.

#include "data/InitMini.h"
#include "data/Meldungen.h"
#include "data/Uhr.h"
#include "output/Kalender.h"
#include "output/Tabelle.h"
#include "plan/PlanGenerator.h"
#include "plan/Zufall.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Stands in for message boxes: OK for the OK button sets and Ja for any other set, so every
// question is answered yes without being shown.
class StilleMeldungen : public Meldungen
{
public:
    Antwort zeige(const QString &, Knoepfe knoepfe, Symbol, const QString &) override
    {
        return knoepfe == Knoepfe::OK || knoepfe == Knoepfe::OKAbbrechen ? Antwort::OK : Antwort::Ja;
    }
};

// 160 servers in families of up to three; Sundays three services of four servers, Saturdays
// one of four, weekdays one of two ("Abendmesse", all-day events): 469 services in 2027.
const InitMini &Jahresplan()
{
    // Built once, on the first call, which Kalender and BM_TabelleXlsx make before their timed
    // loops, so the plan computation is never timed.
    static const InitMini d = [] {
        InitMini g;
        const int n = 160;
        g.Minis.resize(n + 1);
        for (int i = 0; i < n; ++i) {
            g.Minis[std::size_t(i)].Name = QStringLiteral("Müller-%1").arg(i / 3);
            g.Minis[std::size_t(i)].Vorname = QStringLiteral("Jörg %1").arg(i);
            g.Minis[std::size_t(i)].Strasse = QStringLiteral("Straße %1").arg(i / 3);
        }
        g.AnzahlMinis = n;
        g.Sperre.assign(n + 1, 0);
        g.Einsaetze.assign(n + 1, 0);
        // Regulaer[1] holds Sunday's times, and the fourth slot stays empty; index 7 is Saturday,
        // and 2 to 6 are the weekdays.
        g.Regulaer[1].Zeit = {QStringLiteral("8.30"), QStringLiteral("10.00 Uhr"), QStringLiteral("18 Uhr"), QString()};
        g.Regulaer[1].MiniAnz = {QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("4"), QString()};
        g.Regulaer[7].Zeit[0] = QStringLiteral("18.30");
        g.Regulaer[7].MiniAnz[0] = QStringLiteral("4");
        for (int tag = 2; tag <= 6; ++tag) {
            g.Regulaer[std::size_t(tag)].Zeit[0] = QStringLiteral("Abendmesse");   // all-day events
            g.Regulaer[std::size_t(tag)].MiniAnz[0] = QStringLiteral("2");
        }
        // A fixed seed, so that every run exports the same plan.
        StandardZufall zufall(7);
        StilleMeldungen meldungen;
        PlanGenerator(g, zufall).BtnErstellen_Click(QStringLiteral("01.01.2027"), QStringLiteral("31.12.2027"),
                                                     meldungen, SystemUhr());
        return g;
    }();
    return d;
}

void Kalender(benchmark::State &state, KalenderArt art)
{
    const InitMini &d = Jahresplan();
    // Every iteration writes into the same temporary folder, replacing the files of the last one;
    // the folder is removed when the function returns.
    QTemporaryDir ordner;
    StilleMeldungen meldungen;
    // Set by the export; the counter reports the number of files from the last iteration.
    int anzahl = 0;
    for (auto _ : state) {
        // The export time is taken afresh on each call, so every iteration produces new file
        // content.
        if (KalenderExportieren(d, art, ordner.path(), QDateTime::currentDateTimeUtc(), meldungen, &anzahl)
            != ExportErgebnis::Geschrieben)
            state.SkipWithError("export failed");
    }
    state.counters["Dateien"] = anzahl;
    state.counters["Dienste"] = d.AnzahlPlanEintraege;
}

void BM_KalenderProMini(benchmark::State &state) { Kalender(state, KalenderArt::ProMini); }
void BM_KalenderProFamilie(benchmark::State &state) { Kalender(state, KalenderArt::ProFamilie); }
void BM_KalenderGanzerPlan(benchmark::State &state) { Kalender(state, KalenderArt::GanzerPlan); }

void BM_TabelleXlsx(benchmark::State &state)
{
    const InitMini &d = Jahresplan();
    // DoNotOptimize keeps the built workbook from being optimized away.
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanAlsXlsx(d));
}

} // namespace

BENCHMARK(BM_KalenderProMini)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KalenderProFamilie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KalenderGanzerPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabelleXlsx)->Unit(benchmark::kMillisecond);
