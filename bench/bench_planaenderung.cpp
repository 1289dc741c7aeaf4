// The substitutes of one service of a computed year, as the plan view lists them on "Ersetzen".

#include "bench/Gemeinde.h"
#include "data/Uhr.h"
#include "plan/PlanAenderung.h"
#include "plan/PlanGenerator.h"
#include "plan/Zufall.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Ersatzliste(benchmark::State &state)
{
    // Mixed single days and ranges; the plan is computed once, untimed, and only the substitute
    // list is timed.
    InitMini d = Gemeinde(int(state.range(0)), 30, 10, 2028, false);
    StandardZufall zufall(7);
    JaMeldungen meldungen;
    PlanGenerator generator(d, zufall);
    if (generator.BtnErstellen_Click(QStringLiteral("01.01.2028"), QStringLiteral("31.12.2028"), meldungen,
                                     SystemUhr())
        != PlanGenerator::Ergebnis::Fertig)
        state.SkipWithError("computation failed");
    // A service halfway through the year.
    const int mitte = d.AnzahlPlanEintraege / 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(Ersatzliste(d, mitte));
    // Computed once more after the loop, to report how many substitutes were found.
    state.counters["Ersatz"] = double(Ersatzliste(d, mitte).ersatz.size());
    state.counters["Dienste"] = d.AnzahlPlanEintraege;
}
BENCHMARK(BM_Ersatzliste)->Arg(2000)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
