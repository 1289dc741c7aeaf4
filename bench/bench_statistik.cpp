// Statistics of a computed year and the shortage forecast for a typed year, on the stress roster
// and a parish-sized one; the plan computation with and without recording the empty places.

#include "bench/Gemeinde.h"
#include "data/Uhr.h"
#include "plan/PlanGenerator.h"
#include "plan/Statistik.h"
#include "plan/Zufall.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

const QDate Anfang(2028, 1, 1), Ende(2028, 12, 31);

void BM_Statistik(benchmark::State &state)
{
    InitMini d = Gemeinde(int(state.range(0)), 30, 10, 2028, true);
    StandardZufall zufall(7);
    JaMeldungen meldungen;
    PlanGenerator generator(d, zufall);
    if (generator.BtnErstellen_Click(DatumText(Anfang), DatumText(Ende), meldungen, SystemUhr())
        != PlanGenerator::Ergebnis::Fertig)
        state.SkipWithError("computation failed");
    for (auto _ : state)
        benchmark::DoNotOptimize(BerechneStatistik(d, generator.LeerePlaetze()));
    state.counters["Leer"] = AnzahlLeererPlaetze(d);
}

void BM_Engpaesse(benchmark::State &state)
{
    const InitMini d = Gemeinde(int(state.range(0)), 30, 10, 2028, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(Engpaesse(d, Anfang, Ende));
    state.counters["Engpaesse"] = double(Engpaesse(d, Anfang, Ende).size());
}

// A roster too small for its services, so that many places stay empty.
void BM_PlanMitLeerenPlaetzen(benchmark::State &state)
{
    InitMini d = Gemeinde(30, 30, 10, 2028, true);
    StandardZufall zufall(7);
    JaMeldungen meldungen;
    SystemUhr uhr;
    PlanGenerator generator(d, zufall);
    generator.GruendeAufzeichnen = state.range(0) != 0;
    for (auto _ : state) {
        std::fill(d.Einsaetze.begin(), d.Einsaetze.end(), int16_t(0));
        std::fill(d.Sperre.begin(), d.Sperre.end(), int16_t(0));
        if (generator.BtnErstellen_Click(DatumText(Anfang), DatumText(Ende), meldungen, uhr)
            != PlanGenerator::Ergebnis::Fertig)
            state.SkipWithError("computation failed");
    }
    state.counters["Leer"] = AnzahlLeererPlaetze(d);
}

} // namespace

BENCHMARK(BM_Statistik)->Arg(160)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engpaesse)->Arg(160)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanMitLeerenPlaetzen)->ArgName("Gruende")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
