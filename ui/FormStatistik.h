#pragma once

#include <QWidget>

#include <vector>

struct InitMini;
struct LeererPlatz;
class QCheckBox;
class QComboBox;
class QTableView;

// "Statistik": the summary of the plan, a sortable table of the servers (Strg+C copies the
// selected rows for a spreadsheet), the services with empty places and their reasons, and a
// bar chart of the assignments per server with the mean. Built afresh on every opening; the
// main window shows it with ZeigeSekundaerfenster.
class FormStatistik : public QWidget
{
    Q_OBJECT
public:
    // leerePlaetze: the reasons recorded when the plan was computed, or null when unknown.
    FormStatistik(const InitMini &daten, const std::vector<LeererPlatz> *leerePlaetze, QWidget *parent = nullptr);

    QSize sizeHint() const override;

private:
    void sortiere();
    void uebernimmSortierung(int spalte, Qt::SortOrder richtung);

    QComboBox *m_cmbSortierung = nullptr;
    QCheckBox *m_checkAbsteigend = nullptr;
    std::vector<QTableView *> m_tabellen;
};
