#pragma once

#include "plan/Rotation.h"
#include "plan/Verfuegbarkeit.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct InitMini;
struct PlanEintrag;
class Meldungen;
class Uhr;
class Zufall;

// The plan computation behind "Erstellen" and the selection rules it uses (eligibility, the
// fewest-assignments rotation from a random start, siblings together, the interval). One object
// lives as long as the main window, because MemName and MemStrasse carry over between runs.
class PlanGenerator
{
public:
    PlanGenerator(InitMini &daten, Zufall &zufall);

    enum class Ergebnis {
        Fertig,       // plan complete, Geaendert set
        Abgelehnt,    // period refused or the question answered No; old plan kept
        Fehler        // "Fehler bei der Planberechnung" shown; entries made so far stay
    };

    // Computes a plan for the two typed texts. Messages and questions go through meldungen;
    // fortschritt receives the percentage after every day but the last.
    Ergebnis BtnErstellen_Click(const QString &startText, const QString &endText, Meldungen &meldungen,
                                const Uhr &uhr, const std::function<void(int)> &fortschritt = {});

    // The selection rules, public for tests. They throw Laufzeitfehler where the computation fails
    // (also for an index outside 0 .. AnzahlMinis - 1 or outside Minis, Sperre or Einsaetze).
    // Called from outside a computation they read the data afresh on every call.
    bool Bedingungen(int16_t wahl);
    void ErmittleMinimum();
    void WaehleMini(int p);
    void BucheEinsatz();
    void ZaehleSperreHerunter();

    QDate AktDatum;
    QDate EndDatum;
    bool TerminGefunden = false;
    int16_t Wahl = 0;
    int16_t Minimum = 0;
    int16_t RingZaehler = 0;
    int16_t Zaehler = 0;
    bool gefunden = false;
    QString MemName;
    QString MemStrasse;

    // Where a computation found nobody for a position, and why. Recording only reads the data, so
    // it changes no choice and no random number. Null when the reasons for the current plan are
    // unknown: nothing recorded, or VergissGruende (the plan came from a file).
    bool GruendeAufzeichnen = true;
    const std::vector<LeererPlatz> *LeerePlaetze() const { return m_gruendeBekannt ? &m_leerePlaetze : nullptr; }
    void VergissGruende();

private:
    bool pruefe(int16_t wahl);
    void ermittleMinimum();
    void waehleMini(int p);
    void waehleSchnell();
    bool waehleGeschwister();
    void buche();
    void schliesseDienst();
    int16_t zufallsIndex(int n);
    int16_t einsaetze(int i) const;
    int16_t &sperre(int i);

    void planeTag();
    void zeichneLeerAuf(int platz, const int16_t *imDienst, int anzahlImDienst);
    PlanEintrag &neuerEintrag();
    void leereRest();
    void leseTagesdienste();
    int sucheAusnahme() const;

    void cacheFuerAufruf();
    void bereiteMinisVor();
    void bereiteFamilienVor();
    void bereiteAusnahmenVor();
    bool schnellBereit();
    void beendeSchnell();

    InitMini &d;
    Zufall &m_zufall;

    // What does not change while a plan is computed is read once; calls from outside a
    // computation read it afresh.
    bool m_imLauf = false;
    bool m_planBegonnen = false;
    bool m_minisBereit = false;
    bool m_familienBereit = false;
    Abwesenheiten m_abwesenheiten;
    QHash<std::pair<QString, QString>, int> m_familieNach;   // (Name, Strasse) -> m_familien index
    std::vector<std::vector<int16_t>> m_familien;            // members in index order
    std::vector<std::pair<QString, QString>> m_familienSchluessel;
    std::vector<int> m_familieVon;                           // per server

    // During a computation on counters as long as the roster, the choice runs on m_rotation and
    // Sperre lives there until the computation ends or a day needs the plain test.
    enum class Schnell : uint8_t { Aus, Ungeprueft, An };
    Schnell m_schnell = Schnell::Aus;
    qint64 m_schnellTag = 0;
    Rotation m_rotation;
    int m_memVon = -1;   // the server MemName and MemStrasse stand for, not yet copied; -1: they are set

    int m_leerenAb = 0;    // places of the newest entry still holding names of the previous plan
    int m_leerenBis = 0;

    bool m_gruendeBekannt = false;
    std::vector<LeererPlatz> m_leerePlaetze;
    std::optional<Verfuegbarkeit> m_verfuegbarkeit;   // read when the first place stays empty

    int m_ersteFehlerSeite = 0;               // first page the search cannot read past
    QHash<qint64, int> m_seiteNach;           // day -> first page of that date
};
