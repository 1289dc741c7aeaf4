#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct InitMini;

// Why a server is not eligible for a position, in the order the reasons are counted: each server
// counts once, at the first reason that applies.
enum class LeerGrund : uint8_t { ImDienst, NichtEinteilen, Wochentag, Termin, Intervall };
inline constexpr int AnzahlGruende = 5;
using Gruende = std::array<int, AnzahlGruende>;   // servers per reason, indexed by LeerGrund

// A position for which the selection found nobody; the positions after it in the same service
// stay empty without a selection.
struct LeererPlatz {
    int eintrag = 0;   // index into Plan
    int platz = 0;     // 0-based position within the service
    Gruende gruende{};
};

// The rules of the eligibility test that depend on the day alone: "nicht einteilen", the
// excluded weekdays and the excluded dates. Read once from the roster; an entry that is no date
// excludes nothing here (the plan computation reports it).
class Verfuegbarkeit
{
public:
    enum class Ausschluss : uint8_t { Keiner, NichtEinteilen, Wochentag, Termin };

    explicit Verfuegbarkeit(const InitMini &d);

    int anzahl() const { return int(m_wochentage.size()); }
    Ausschluss ausschluss(int mini, const QDate &tag) const;

    // For each day from von to bis (at most a few hundred): how many servers are not excluded.
    std::vector<int> verfuegbareProTag(const QDate &von, const QDate &bis) const;

private:
    struct Spanne {
        qint64 von;
        qint64 bis;
    };
    std::vector<uint8_t> m_wochentage;   // bit d: Ausgenommen(d)
    std::vector<uint8_t> m_nichtEinteilen;
    std::vector<uint32_t> m_spanneAb;    // ranges of server i: m_spannen[m_spanneAb[i] .. m_spanneAb[i+1])
    std::vector<Spanne> m_spannen;
};

// A service of a coming period that asks for more servers than are available on its day,
// the interval left aside.
struct Engpass {
    QString Datum;
    QString Wochentag;
    QString Zeit;
    int Plaetze = 0;
    int Verfuegbar = 0;
};

// The services from von to bis as the plan computation would take them (the first exception page
// of a date, otherwise the regular services of its weekday). Pages whose date is no date are
// skipped. Nothing for a period the computation would refuse (end before start, over a year).
std::vector<Engpass> Engpaesse(const InitMini &d, const QDate &von, const QDate &bis);

// "Sonntag, den 07.03.2027, 10.00 Uhr": a service as the plan lines name it.
QString DienstText(const QString &wochentag, const QString &datum, const QString &zeit);
// "Sonntag, den 07.03.2027, 10.00 Uhr: 4 Plätze, 2 verfügbar"
QString EngpassText(const Engpass &e);
