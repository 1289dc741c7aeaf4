// Plan computation for a year: a parish-sized roster and a large one with many excluded ranges.

#include "bench/Gemeinde.h"
#include "data/Uhr.h"
#include "data/Werte.h"
#include "plan/PlanGenerator.h"
#include "plan/Rotation.h"
#include "plan/Zufall.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void Berechne(benchmark::State &state, InitMini d, const QString &start, const QString &ende)
{
    StandardZufall zufall(7);
    JaMeldungen meldungen;
    SystemUhr uhr;
    PlanGenerator generator(d, zufall);
    for (auto _ : state) {
        // Counters carry over between computations; start every run from the same state.
        std::fill(d.Einsaetze.begin(), d.Einsaetze.end(), int16_t(0));
        std::fill(d.Sperre.begin(), d.Sperre.end(), int16_t(0));
        if (generator.BtnErstellen_Click(start, ende, meldungen, uhr) != PlanGenerator::Ergebnis::Fertig)
            state.SkipWithError("computation failed");
        benchmark::DoNotOptimize(d.Plan.data());
    }
    state.counters["Plaetze"] = double(d.AnzahlPlanEintraege) * ZahlWert(d.Regulaer[1].MiniAnz[0]);
}

void BM_Pfarrei(benchmark::State &state)
{
    Berechne(state, Gemeinde(60, 5, 4, 2027, false), QStringLiteral("01.01.2027"), QStringLiteral("31.12.2027"));
}

// 366 days of 2028, 30 excluded ranges per server.
void BM_Gross(benchmark::State &state)
{
    const int n = int(state.range(0));
    Berechne(state, Gemeinde(n, 30, 10, 2028, true), QStringLiteral("01.01.2028"), QStringLiteral("31.12.2028"));
    state.SetComplexityN(n);
}

// The part of BM_Gross that reads the roster (30 ranges a server) before the first place: it
// grows with the roster by nature; the rest is the cost of the places.
void BM_RosterLesen(benchmark::State &state)
{
    const int n = int(state.range(0));
    const InitMini d = Gemeinde(n, 30, 10, 2028, true);
    const int32_t von = int32_t(QDate(2028, 1, 1).toJulianDay());
    Abwesenheiten abwesenheiten;
    Rotation rotation;
    for (auto _ : state) {
        abwesenheiten.lese(d);
        rotation.beginne(abwesenheiten, d.Einsaetze.data(), d.Sperre.data(), von, von + 365);
        benchmark::DoNotOptimize(rotation);
    }
    state.SetComplexityN(n);
}

} // namespace

BENCHMARK(BM_Pfarrei)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gross)->Arg(500)->Arg(1000)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_RosterLesen)->Arg(500)->Arg(1000)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
