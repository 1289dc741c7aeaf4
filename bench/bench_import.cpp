/*
 * Times how a semicolon-separated UTF-8 table is read, its columns recognized, its rows checked
 * against a roster and taken over, for two inputs: a table of new servers, and one absence for
 * each server of a full roster. Each table is built once, before the timed loop. Every iteration
 * parses, checks and imports into a fresh copy of the roster, so imports never pile up. An
 * iteration is flagged as an error unless every row of the table counts as good and the import
 * returns no negative result.
 */
#include "data/MinisTabelle.h"
#include "data/Tabelle.h"

#include <benchmark/benchmark.h>

namespace {

// This is the largest int16_t, the type of the count that UebernimmImport updates.
constexpr int Zeilen = 32767;   // as many servers as a roster holds

// A table of new servers, UTF-8 with semicolons, as a spreadsheet exports it.
QByteArray MinisTabelle()
{
    QString text = QStringLiteral("Nachname;Vorname;Straße;PLZ;Ort;Telefon;Oberministrant\r\n");
    // The street is quoted because it contains a semicolon, and every ninth row has "x" as the
    // last field; row 0 reads Müller-0;Jörg;"Hauptstraße 0; Hinterhaus";12345;Großdorf;0815/0;x.
    for (int i = 0; i < Zeilen; ++i)
        text += QStringLiteral("Müller-%1;Jörg;\"Hauptstraße %2; Hinterhaus\";12345;Großdorf;0815/%1;%3\r\n")
                    .arg(i)
                    .arg(i % 200)
                    .arg(i % 9 == 0 ? QStringLiteral("x") : QString());
    return text.toUtf8();
}

// One absence for each server of a full roster.
QByteArray AbwesenheitsTabelle(std::vector<Mini> &minis)
{
    // One entry more than there are servers; Importiere counts size() - 1, so the last default
    // entry is not counted as a server.
    minis.assign(Zeilen + 1, Mini{});
    QString text = QStringLiteral("Name;Vorname;Von;Bis\r\n");
    for (int i = 0; i < Zeilen; ++i) {
        minis[std::size_t(i)].Name = QStringLiteral("Müller-%1").arg(i);
        minis[std::size_t(i)].Vorname = QStringLiteral("Jörg");
        // Names match the roster entries built above; for example, i = 13 gives 14.08.2027 to
        // 23.08.2027.
        text += QStringLiteral("Müller-%1;Jörg;%2.08.2027;%3.08.2027\r\n").arg(i).arg(i % 14 + 1).arg(i % 14 + 10);
    }
    return text.toUtf8();
}

void Importiere(benchmark::State &state, const QByteArray &bytes, const std::vector<Mini> &liste)
{
    for (auto _ : state) {
        const Tabelle t = LeseTabelle(bytes);
        const ImportVorschau v = PruefeTabelle(t, ErkenneFelder(t.kopf), liste, int(liste.size()) - 1);
        // A copy for each iteration, so every import starts from the same roster.
        std::vector<Mini> minis = liste;
        int16_t anzahl = int16_t(liste.size() - 1);
        if (v.gute != Zeilen || UebernimmImport(v, minis, anzahl) < 0)
            state.SkipWithError("nicht alle Zeilen übernommen");
        benchmark::DoNotOptimize(minis.data());
    }
    state.counters["Bytes"] = double(bytes.size());
}

void BM_MinisImportieren(benchmark::State &state)
{
    const QByteArray bytes = MinisTabelle();   // built before the clock runs
    Importiere(state, bytes, std::vector<Mini>(1));
}

void BM_AbwesenheitenImportieren(benchmark::State &state)
{
    std::vector<Mini> liste;
    const QByteArray bytes = AbwesenheitsTabelle(liste);
    Importiere(state, bytes, liste);
}

} // namespace

BENCHMARK(BM_MinisImportieren)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbwesenheitenImportieren)->Unit(benchmark::kMillisecond);
