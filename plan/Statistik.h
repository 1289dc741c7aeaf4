#pragma once

#include "plan/Verfuegbarkeit.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

struct InitMini;

// Why a server of the roster has no assignment in the plan, checked in this order over the days
// that have a service. Keiner: there is no plan.
enum class NieGrund : uint8_t { Keiner, NichtEinteilen, AlleTageAusgenommen, NieGewaehlt };

// One server as the plan names him (family and first name).
struct MiniStatistik {
    QString Name;
    QString Vorname;
    bool Oberministrant = false;
    int Einsaetze = 0;
    int AufAusnahmen = 0;                  // of those on days with an exception page
    std::array<int, 8> ProWochentag{};     // 1 = Sonntag .. 7 = Samstag
    QDate Erster;
    QDate Letzter;
    int AbstandTage = -1;                  // smallest gap between two of his services; -1: fewer than two
    int AbstandDienste = -1;               // the same in services (plan entries)
    NieGrund Grund = NieGrund::Keiner;     // set for roster servers without assignment
};

// A service with empty places; the reasons belong to its first empty place, where the selection
// found nobody. Unknown for a plan that was not computed in this run.
struct LeererDienst {
    int Eintrag = 0;
    int Leer = 0;
    std::optional<Gruende> gruende;
};

struct PlanStatistik {
    int Dienste = 0;
    int Plaetze = 0;
    int Besetzt = 0;
    int Leer = 0;
    // Among the servers planned at least once.
    int Eingeteilt = 0;
    int Wenigste = 0;
    int Meiste = 0;
    double Mittel = 0;
    double Streuung = 0;                   // standard deviation of the population
    int KleinsterAbstandTage = -1;
    int KleinsterAbstandDienste = -1;
    std::vector<MiniStatistik> Minis;      // the roster in its order; servers sharing both names are one line
    std::vector<MiniStatistik> Fremde;     // names in the plan no longer in the roster, in plan order
    std::vector<LeererDienst> LeereDienste;
};

// Places of the plan without a server.
int AnzahlLeererPlaetze(const InitMini &d);

// leerePlaetze: what the plan computation recorded for the current plan, or null when unknown.
PlanStatistik BerechneStatistik(const InitMini &d, const std::vector<LeererPlatz> *leerePlaetze);

// The per-server table as the window and the command-line tool show it.
QStringList StatistikSpalten();
// Value of a column for sorting: a number, a date or a text; its display text is StatistikText.
QVariant StatistikWert(const MiniStatistik &m, int spalte);
QString StatistikText(const MiniStatistik &m, int spalte);

QStringList ZusammenfassungZeilen(const PlanStatistik &s);
// "Sonntag, den 07.03.2027, 10.00 Uhr: 2 von 4 Plätzen leer; nicht verfügbar: ..."
QString LeererDienstText(const InitMini &d, const LeererDienst &l);
