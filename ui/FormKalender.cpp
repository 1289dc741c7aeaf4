/*
 * Collects which kind of calendar files to export and the folder for them, then hands both to
 * KalenderExportieren together with the current time from Uhr. The folder field starts at
 * StandardKalenderOrdner for the current data file, and Durchsuchen replaces it with a choice from
 * Dateiwahl. The field shows native separators, and every call converts back to Qt's form first.
 */
#include "ui/FormKalender.h"

#include "data/InitMini.h"
#include "data/Uhr.h"
#include "output/Kalender.h"
#include "ui/Dateiwahl.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FormKalender::FormKalender(const InitMini &daten, Meldungen &meldungen, Dateiwahl &dateiwahl, const Uhr &uhr,
                           QWidget *parent)
    : QDialog(parent), m_daten(daten), m_meldungen(meldungen), m_dateiwahl(dateiwahl), m_uhr(uhr)
{
    setObjectName(QStringLiteral("FormKalender"));
    setWindowTitle(QStringLiteral("Kalender exportieren"));

    auto *art = new QGroupBox(QStringLiteral("Kalenderdateien"), this);
    art->setObjectName(QStringLiteral("FrameArt"));
    m_optMini = new QRadioButton(QStringLiteral("je &Mini eine Datei (Vorname Name.ics)"), art);
    m_optMini->setObjectName(QStringLiteral("OptMini"));
    m_optFamilie = new QRadioButton(QStringLiteral("je &Familie eine Datei (Familie Name.ics)"), art);
    m_optFamilie->setObjectName(QStringLiteral("OptFamilie"));
    m_optPlan = new QRadioButton(QStringLiteral("der ganze &Plan in einer Datei (Ministrantenplan.ics)"), art);
    m_optPlan->setObjectName(QStringLiteral("OptPlan"));
    // Files per server are the default. The three buttons share one group box, so checking one
    // unchecks the others.
    m_optMini->setChecked(true);
    auto *spalte = new QVBoxLayout(art);
    for (QRadioButton *o : {m_optMini, m_optFamilie, m_optPlan})
        spalte->addWidget(o);

    auto *label = new QLabel(QStringLiteral("&Ordner:"), this);
    m_txtOrdner = new QLineEdit(QDir::toNativeSeparators(StandardKalenderOrdner(daten.Dateiname)), this);
    m_txtOrdner->setObjectName(QStringLiteral("TxtOrdner"));
    m_txtOrdner->setMinimumWidth(320);
    label->setBuddy(m_txtOrdner);
    auto *btnOrdner = new QPushButton(QStringLiteral("&Durchsuchen ..."), this);
    btnOrdner->setObjectName(QStringLiteral("BtnOrdner"));
    // Only OK is the default button, so Enter in the folder field runs the export and not the
    // folder chooser.
    btnOrdner->setAutoDefault(false);
    connect(btnOrdner, &QPushButton::clicked, this, &FormKalender::BtnOrdner_Click);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    ok->setDefault(true);
    auto *abbruch = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbruch->setObjectName(QStringLiteral("BtnAbbruch"));
    abbruch->setAutoDefault(false);
    for (QPushButton *k : {ok, abbruch})
        k->setMinimumWidth(105);
    connect(ok, &QPushButton::clicked, this, &FormKalender::BtnOK_Click);
    connect(abbruch, &QPushButton::clicked, this, &QWidget::close);

    auto *ordner = new QHBoxLayout;
    ordner->addWidget(label);
    ordner->addWidget(m_txtOrdner, 1);
    ordner->addWidget(btnOrdner);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbruch);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(art);
    layout->addLayout(ordner);
    layout->addLayout(knoepfe);

    // The tab order follows the visual order; the chain starts at the first radio button.
    setTabOrder(m_optMini, m_txtOrdner);
    setTabOrder(m_txtOrdner, btnOrdner);
    setTabOrder(btnOrdner, ok);
    setTabOrder(ok, abbruch);
    m_optMini->setFocus(Qt::OtherFocusReason);
}

// The chooser starts at what is typed; a cancelled choice gives an empty optional and leaves the
// field as it was.
void FormKalender::BtnOrdner_Click()
{
    if (const auto ordner = m_dateiwahl.ordner(this, QStringLiteral("Ordner für die Kalender"),
                                               QDir::fromNativeSeparators(m_txtOrdner->text().trimmed())))
        m_txtOrdner->setText(QDir::toNativeSeparators(*ordner));
}

void FormKalender::BtnOK_Click()
{
    // ProMini is taken whenever neither of the other two buttons is checked.
    const KalenderArt art = m_optFamilie->isChecked() ? KalenderArt::ProFamilie
                            : m_optPlan->isChecked()  ? KalenderArt::GanzerPlan
                                                      : KalenderArt::ProMini;
    QString ordner = QDir::fromNativeSeparators(m_txtOrdner->text().trimmed());
    // An emptied field falls back to the default folder instead of passing an empty path.
    if (ordner.isEmpty())
        ordner = StandardKalenderOrdner(m_daten.Dateiname);
    const ExportErgebnis ergebnis = KalenderExportieren(m_daten, art, ordner, m_uhr.jetzt(), m_meldungen);
    // NichtsZuSchreiben closes as well, since another folder would not change it; any other result
    // keeps the dialog open.
    if (ergebnis == ExportErgebnis::Geschrieben || ergebnis == ExportErgebnis::NichtsZuSchreiben)
        close();
}
