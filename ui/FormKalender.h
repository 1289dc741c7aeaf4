#pragma once

#include <QDialog>

struct InitMini;
class Dateiwahl;
class Meldungen;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Uhr;

// "Kalender exportieren": which calendar files (per server, per family, the whole plan) and the
// folder they go into. OK writes them and closes; a refused replacement or a failed write
// leaves the dialog open for another folder.
class FormKalender : public QDialog
{
    Q_OBJECT
public:
    FormKalender(const InitMini &daten, Meldungen &meldungen, Dateiwahl &dateiwahl, const Uhr &uhr,
                 QWidget *parent = nullptr);

private:
    void BtnOrdner_Click();
    void BtnOK_Click();

    const InitMini &m_daten;
    Meldungen &m_meldungen;
    Dateiwahl &m_dateiwahl;
    const Uhr &m_uhr;
    QRadioButton *m_optMini;
    QRadioButton *m_optFamilie;
    QRadioButton *m_optPlan;
    QLineEdit *m_txtOrdner;
};
