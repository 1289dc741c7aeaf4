#pragma once

#include "data/MinisTabelle.h"
#include "data/Tabelle.h"

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class VorschauModell;

// "Minis importieren": which column becomes which field (as the header row suggests, changeable;
// a field chosen for several columns is read from the first),
// every row with its problems, and OK for the rows that are good.
class FormImport : public QDialog
{
    Q_OBJECT
public:
    using Uebernahme = std::function<void(const ImportVorschau &)>;

    // The rows are checked against minis[0 .. anzahl-1], which must outlive the window; beimOK
    // receives the preview after the window has closed.
    FormImport(Tabelle tabelle, const QString &pfad, const std::vector<Mini> &minis, int anzahl, Uebernahme beimOK,
               QWidget *parent = nullptr);
    ~FormImport() override;

    QSize sizeHint() const override { return QSize(780, 560); }

private:
    void Pruefe();
    void BtnOK_Click();

    Tabelle m_tabelle;
    const std::vector<Mini> &m_minis;
    int m_anzahl;
    Uebernahme m_beimOK;
    ImportVorschau m_vorschau;
    std::vector<QComboBox *> m_cmbSpalten;
    VorschauModell *m_modell;
    QTableView *m_listZeilen;
    QLabel *m_labZusammenfassung;
    QPushButton *m_btnOK;
    QPushButton *m_btnAbbrechen;
};
