#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct InitMini;
struct PlanEintrag;

// Changing single places of a computed plan by hand: who could take a place, and the four
// operations replace, fill, empty and swap. The operations only work out a change and its
// warnings; Anwenden and Rueckgaengig carry it out and take it back, so the window can ask
// first and keep an undo stack. Servers are found in the roster by first and family name, as
// the plan holds nothing else.

// A server who could take a place of one service: eligible that day by every rule of the
// selection but the interval, and not yet in the service.
struct Ersatz {
    int mini = 0;                 // roster index
    int einsaetze = 0;            // places in the current plan
    int vorherDienste = -1;       // nearest other service before: services back, -1 none
    int vorherTage = -1;          //   and days back (-1 none or no date)
    int nachherDienste = -1;      // nearest other service after
    int nachherTage = -1;
    bool brichtIntervall = false; // a service of his lies within Intervall services
};

struct ErsatzListe {
    std::vector<Ersatz> ersatz;   // fewest assignments, then nearest service furthest away, then roster order
    QStringList hinweise;         // excluded dates that are no date, and other things left unchecked
};

// A place without a server: both names empty.
bool PlatzFrei(const PlanEintrag &e, int platz);

// The substitutes for service `eintrag` (index into Plan); empty for an index outside the plan.
ErsatzListe Ersatzliste(const InitMini &d, int eintrag);

// "3 Dienste vorher (5 Tage), 4 nachher (7 Tage)", "kein anderer Dienst"
QString NaechsterDienstText(const Ersatz &e);

// One place before and after a change.
struct PlatzWechsel {
    int eintrag = 0;
    int platz = 0;
    QString alterName, alterVorname;
    QString neuerName, neuerVorname;
};

struct Aenderung {
    QString fehler;               // not empty: refused, nothing to carry out
    QStringList warnungen;        // rules the change breaks; the caller asks before carrying it out
    std::vector<PlatzWechsel> wechsel;
    QString text;                 // what it does, for the undo menu: "Ersetzen", "Tauschen", ...
};

// Replace the server of a filled place, or fill an empty place, with roster server `mini`.
Aenderung Ersetze(const InitMini &d, int eintrag, int platz, int mini);
Aenderung Fuelle(const InitMini &d, int eintrag, int platz, int mini);
Aenderung Leere(const InitMini &d, int eintrag, int platz);
// Swap two places of different services; either may be empty.
Aenderung Tausche(const InitMini &d, int eintrag1, int platz1, int eintrag2, int platz2);

// Carry a change out or take it back; both set Geaendert.
void Anwenden(InitMini &d, const Aenderung &a);
void Rueckgaengig(InitMini &d, const Aenderung &a);
