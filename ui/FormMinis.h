#pragma once

#include "data/DatenDatei.h"
#include "data/InitMini.h"
#include "data/Wiederherstellung.h"
#include "plan/PlanGenerator.h"
#include "ui/FormFileBrw.h"
#include "ui/Hauptfenster.h"
#include "ui/Umgebung.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class FrameGodi;
class FrameMinis;
class FramePlan;
class QAction;
class QLabel;
class QMenu;
class QMimeData;
class QTimer;
class Werkzeugknopf;
class ZuletztGeoeffnet;

// The main window: menu tree, toolbar, clock, the three editing frames and the file commands.
// It owns the shared data of the run.
class FormMinis : public QMainWindow, public Hauptfenster
{
    Q_OBJECT
public:
    enum class Knopf { Open, Save, Print, Search, New, Help };

    explicit FormMinis(const Umgebung &umgebung, QWidget *parent = nullptr);
    ~FormMinis() override;

    InitMini &Daten() { return m_daten; }

    void MenueAktivieren() override;
    void MenueDeaktivieren() override;
    void ZeigeFenster(QWidget *fenster) override;
    // Writes unsaved changes into the recovery copy, or removes the copy when there are none.
    void Zwischensichern() override;

    // The start after the info window has appeared: offers the changes a crashed run left
    // behind, then opens datei (a path as typed on the command line; empty: none) unless the
    // restored changes are those of datei.
    void Start(const QString &datei);

    // "Datei öffnen" with this file instead of the browser's choice: the same question, messages
    // and title.
    Oeffnen OeffneDatei(const QString &pfad);

    // The data file procedures with their window parts: the pages' reset, the title, the menus,
    // the toolbar image while writing.
    bool Laden();
    SpeicherErgebnis Speichern(bool speichernUnter = false);

    void DateiOeffnen();
    void SpeichernUnter();
    void ZeigeDateibrowser(const QString &titel);
    void ProgrammBeenden();
    void Einstellungen();
    void AnzeigePlan();
    void AnzeigeStatistik();
    void Information();
    void HilfeOeffnen();
    void HilfeZurHilfe();
    void FormActivate();

    Werkzeugknopf &knopf(Knopf k) const;

    // Opens a secondary window: the main window is disabled and the button (if any) shows its
    // Down image until the window closes, whichever way; then the main window is activated
    // again (title, reset of the browser flags).
    void ZeigeSekundaer(QWidget *fenster, std::optional<Knopf> gedrueckt,
                        std::function<void()> beimSchliessen = {});

signals:
    // The user confirmed ending the program; main() quits the event loop on it.
    void ProgrammEnde();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Laden and Speichern with their window parts, for the shared open and the browser.
    DateiProzeduren dateiProzeduren();
    void baueMenues();
    void baueWerkzeugleiste(QWidget *leiste);
    QAction *eintrag(QMenu *menu, const QString &name, const QString &text, std::function<void()> aktion);
    QMenu *menue(const QString &name, const QString &text);
    void zeigeUhrzeit();
    bool BeendenBestaetigt();
    void Beenden();
    void SitzungBeenden();
    void DatenUebernommen();
    bool BieteWiederherstellungAn();
    QString abgelegteDatei(const QMimeData *daten) const;
    void Drucken();
    void AlsPdfSpeichern();
    void KalenderExportieren();
    void TabelleSpeichern();
    void MinisImportieren();
    void AdresslisteAlsTabelle();
    void setzeMenueaktion(const QString &name, bool an);
    void setzeMenue(const QString &name, bool an);
    QWidget *baueUebersicht(QWidget *eltern);
    void planeUebersicht();
    void aktualisiereUebersicht();
    void PlanBerechnet();

    Umgebung m_umgebung;
    InitMini m_daten;
    PlanGenerator m_generator;
    bool m_planVonHand = false;   // the plan differs from the computed one by changes in the plan view

    QLabel *m_panelDatum = nullptr;
    QTimer *m_timerDatum = nullptr;
    Werkzeugknopf *m_knoepfe[6] = {};
    FrameMinis *m_frameMinis = nullptr;
    FrameGodi *m_frameGodi = nullptr;
    FramePlan *m_framePlan = nullptr;
    QObject *m_hilfeTaste = nullptr;
    QWidget *m_uebersicht = nullptr;
    bool m_uebersichtGeplant = false;
    QTimer *m_timerSicherung = nullptr;
    Wiederherstellung m_wiederherstellung;
    std::unique_ptr<ZuletztGeoeffnet> m_zuletzt;
    bool m_beendet = false;
};
