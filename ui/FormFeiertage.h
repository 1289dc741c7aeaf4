#pragma once

#include "data/InitMini.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class Meldungen;
class QPushButton;
class QSpinBox;
class QTableWidget;
struct Feiertag;

struct FeiertagsSeite {
    QString name;
    AusnahmeSeite seite;
};

// "Feiertage": the feasts of a year with date and weekday; each ticked one becomes an exception
// page with the services of its row, at first the regular Sunday services.
class FormFeiertage : public QDialog
{
    Q_OBJECT
public:
    using Uebernahme = std::function<void(const std::vector<FeiertagsSeite> &)>;

    // vorlage: the services every feast starts with (its date is not used). beimOK receives the
    // ticked feasts in date order after the window has closed.
    FormFeiertage(int jahr, const AusnahmeSeite &vorlage, const std::array<QString, 8> &wochentag,
                  Meldungen &meldungen, Uebernahme beimOK, QWidget *parent = nullptr);
    ~FormFeiertage() override;

    // Wide enough for every column of the list; the window opener sizes the window by it.
    QSize sizeHint() const override;

private:
    void fuelleListe(int jahr);
    void schalteZeile(int zeile);
    void BtnOK_Click();

    AusnahmeSeite m_vorlage;
    std::array<QString, 8> m_wochentag;
    Meldungen &m_meldungen;
    Uebernahme m_beimOK;
    std::vector<Feiertag> m_feste;
    QSpinBox *m_spinJahr;
    QTableWidget *m_listFeiertage;
    QPushButton *m_btnOK;
    QPushButton *m_btnAbbrechen;
    int m_breite = 0;
};
