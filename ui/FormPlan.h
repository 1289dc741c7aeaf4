#pragma once

#include <QDialog>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

struct Aenderung;
struct ErsatzListe;
struct InitMini;
class Meldungen;
class PlanModell;
class QAction;
class QLabel;
class QListView;
class QTreeWidget;
class QUndoStack;

// The plan view: lists the plan line by line. The main window shows it with
// ZeigeSekundaerfenster; "OK" closes it. A place of the plan can be changed here by hand
// (replaced, filled, emptied, swapped), with undo and redo while the view is open; every change
// goes straight into the plan, so closing the view keeps it.
class FormPlan : public QWidget
{
    Q_OBJECT
public:
    // beiAenderung runs after every change and every undo, for what depends on the plan; it is
    // told whether the plan now differs from the computed one. vonHand: it already did when the
    // view opened (changed in an earlier opening), so the mark shows from the start.
    FormPlan(InitMini &daten, Meldungen &meldungen, std::function<void(bool vonHand)> beiAenderung = {},
             bool vonHand = false, QWidget *parent = nullptr);
    ~FormPlan() override;

    // The designed client area; the window opener sizes the window by it.
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    using Platz = std::pair<int, int>;   // (plan entry, place)

    std::optional<Platz> gewaehlterPlatz() const;
    void schalteAktionen();
    void ersetzen();
    void tauschen();
    void leeren();
    void brichTauschenAb();
    void fuehreAus(const Aenderung &aenderung);
    void zeigeAenderung();

    InitMini &m_daten;
    Meldungen &m_meldungen;
    std::function<void(bool)> m_beiAenderung;
    bool m_vonHandBeimOeffnen = false;
    PlanModell *m_modell = nullptr;
    QListView *m_liste = nullptr;
    QUndoStack *m_stapel = nullptr;
    QLabel *m_hinweis = nullptr;
    QLabel *m_vonHand = nullptr;
    QAction *m_ersetzen = nullptr;
    QAction *m_tauschen = nullptr;
    QAction *m_leeren = nullptr;
    QAction *m_abbrechen = nullptr;
    std::optional<Platz> m_tauschVon;
    int m_breite = 306;
};

// The substitutes of one service to choose from: name, assignments, nearest other service and a
// mark where taking him would break the interval. Enter takes the selected one.
class ErsatzDialog : public QDialog
{
    Q_OBJECT
public:
    ErsatzDialog(const InitMini &daten, const ErsatzListe &liste, const QString &dienst, QWidget *parent);

    int gewaehlterMini() const;   // roster index, -1 for none

private:
    QTreeWidget *m_liste = nullptr;
};
