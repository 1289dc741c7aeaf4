// The plan view of a stress year (2,000 servers, 366 days, four services of ten a day): from
// constructing the window to its first paint, and one page of scrolling.

#include "bench/Gemeinde.h"
#include "data/Uhr.h"
#include "plan/PlanGenerator.h"
#include "plan/Zufall.h"
#include "ui/FormPlan.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

// Computed once for both benchmarks; qFatal ends the program if the year fails to compute, because
// the views would have nothing to show.
InitMini &Stressjahr()
{
    static InitMini d = [] {
        InitMini g = Gemeinde(2000, 30, 10, 2028, true);
        StandardZufall zufall(7);
        JaMeldungen meldungen;
        SystemUhr uhr;
        PlanGenerator generator(g, zufall);
        if (generator.BtnErstellen_Click(QStringLiteral("01.01.2028"), QStringLiteral("31.12.2028"), meldungen, uhr)
            != PlanGenerator::Ergebnis::Fertig)
            qFatal("computation failed");
        return g;
    }();
    return d;
}

// Notes when the list's viewport has been painted.
class Gemalt : public QObject
{
public:
    bool gemalt = false;
    // Returns false, so the paint event still reaches the viewport.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            gemalt = true;
        return false;
    }
};

void WarteAufBild(Gemalt &gemalt)
{
    // Each pass processes events for at most 5 ms, then checks the flag again.
    while (!gemalt.gemalt)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();   // the paint itself has run once the loop returns
}

void BM_PlanansichtErstesBild(benchmark::State &state)
{
    InitMini &d = Stressjahr();
    JaMeldungen meldungen;
    for (auto _ : state) {
        Gemalt gemalt;
        // Created anew in every iteration, so construction is timed along with the first paint.
        auto *fenster = new FormPlan(d, meldungen);
        fenster->findChild<QListView *>(QStringLiteral("ListPlan"))->viewport()->installEventFilter(&gemalt);
        fenster->show();
        WarteAufBild(gemalt);
        // Deleting the window, and handling the events that follow, happens with the clock paused.
        state.PauseTiming();
        delete fenster;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_PlanansichtSeiteWeiter(benchmark::State &state)
{
    InitMini &d = Stressjahr();
    JaMeldungen meldungen;
    FormPlan fenster(d, meldungen);
    auto *liste = fenster.findChild<QListView *>(QStringLiteral("ListPlan"));
    Gemalt gemalt;
    liste->viewport()->installEventFilter(&gemalt);
    fenster.show();
    WarteAufBild(gemalt);
    QScrollBar *leiste = liste->verticalScrollBar();
    for (auto _ : state) {
        // Cleared before scrolling, so the wait ends only at the paint that the scroll triggers.
        gemalt.gemalt = false;
        // Goes back to the top once the next page would pass the maximum, so any number of
        // iterations keeps scrolling.
        leiste->setValue(leiste->value() + leiste->pageStep() > leiste->maximum() ? 0
                                                                                  : leiste->value() + leiste->pageStep());
        WarteAufBild(gemalt);
    }
}

} // namespace

BENCHMARK(BM_PlanansichtErstesBild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanansichtSeiteWeiter)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Without a platform chosen by the caller, the windows are drawn offscreen, so no display is
    // needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns on every window shown.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // QApplication removes its own options from argc and argv, so the benchmark library only sees
    // what is left.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
