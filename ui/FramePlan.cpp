/*
 * Turns a start and an end date into a plan through the shared PlanGenerator, and lists the
 * shortages of the typed period after every change to either date. MnuPlanErstellen_Click disables
 * the main menu and opens the panel. Only a computation that returns Fertig or the button
 * "Abbrechen" hides the panel and enables the menu again, so each opening is paired with one
 * MenueAktivieren. Progress comes back from the generator through a callback that repaints the
 * caption. PlanBerechnet is emitted only after the panel has closed and the menu is back.
 */
#include "ui/FramePlan.h"

#include "data/Datum.h"
#include "data/Meldungen.h"
#include "data/Uhr.h"
#include "plan/PlanGenerator.h"
#include "plan/Verfuegbarkeit.h"
#include "ui/Cp1252Eingabe.h"
#include "ui/Hauptfenster.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The generator works on the shared data; the panel itself only passes the typed texts on.
FramePlan::FramePlan(const InitMini &daten, Meldungen &meldungen, Hauptfenster &hauptfenster, PlanGenerator &generator,
                     const Uhr &uhr, QWidget *parent)
    : QGroupBox(parent), m_daten(daten), m_meldungen(meldungen), m_hauptfenster(hauptfenster), m_generator(generator),
      m_uhr(uhr)
{
    setObjectName(QStringLiteral("FramePlan"));
    setTitle(QStringLiteral("Plan erstellen"));

    auto *label13 = new QLabel(QStringLiteral("Startdatum:"), this);
    label13->setObjectName(QStringLiteral("Label13"));
    auto *label14 = new QLabel(QStringLiteral("Enddatum:"), this);
    label14->setObjectName(QStringLiteral("Label14"));
    m_txtStartDatum = new QLineEdit(this);
    m_txtStartDatum->setObjectName(QStringLiteral("TxtStartDatum"));
    m_txtEndDatum = new QLineEdit(this);
    m_txtEndDatum->setObjectName(QStringLiteral("TxtEndDatum"));
    NurCp1252(m_txtStartDatum);
    NurCp1252(m_txtEndDatum);
    m_btnErstellen = new QPushButton(QStringLiteral("Erstellen"), this);
    m_btnErstellen->setObjectName(QStringLiteral("BtnErstellen"));
    m_btnAbbruch3 = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_btnAbbruch3->setObjectName(QStringLiteral("BtnAbbruch3"));
    m_panelPlanAnzeige = new QLabel(this);
    m_panelPlanAnzeige->setObjectName(QStringLiteral("PanelPlanAnzeige"));
    m_panelPlanAnzeige->setFrameShape(QFrame::Panel);
    m_panelPlanAnzeige->setFrameShadow(QFrame::Sunken);
    m_panelPlanAnzeige->setAlignment(Qt::AlignCenter);
    // The width is measured on the widest caption, "Bearbeitet:  100%", plus 24 pixels, so the
    // label does not grow while the percentage climbs and the grid does not shift.
    m_panelPlanAnzeige->setMinimumWidth(m_panelPlanAnzeige->fontMetrics().horizontalAdvance(
                                            QStringLiteral("Bearbeitet:  100%"))
                                        + 24);

    auto *labEngpaesse = new QLabel(QStringLiteral("E&ngpässe:"), this);
    labEngpaesse->setObjectName(QStringLiteral("LabEngpaesse"));
    labEngpaesse->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_listEngpaesse = new QListWidget(this);
    m_listEngpaesse->setObjectName(QStringLiteral("ListEngpaesse"));
    // The height is fixed at four text lines plus 12 pixels for the frame, so the list never takes
    // the extra height of the panel.
    m_listEngpaesse->setFixedHeight(4 * m_listEngpaesse->fontMetrics().height() + 12);
    // The width is measured on a sample line as long as a shortage text gets, so one entry fits
    // without scrolling sideways.
    m_listEngpaesse->setMinimumWidth(m_listEngpaesse->fontMetrics().horizontalAdvance(
                                         QStringLiteral("Donnerstag, den 00.00.0000, 10.00 Uhr: 40 Plätze, 40 verfügbar"))
                                     + 24);
    // The mnemonic of "E&ngpässe" moves the focus to the list, since a label cannot take it.
    labEngpaesse->setBuddy(m_listEngpaesse);

    // Labels and buttons go in column 0, inputs and the caption in column 1, and the list spans
    // columns 1 and 2. Row 3 is a 12-pixel gap, and the stretch of row 6 and column 2 takes any
    // extra room, so the controls stay at the top left.
    auto *raster = new QGridLayout(this);
    raster->setHorizontalSpacing(24);
    raster->addWidget(label13, 0, 0);
    raster->addWidget(m_txtStartDatum, 0, 1);
    raster->addWidget(label14, 1, 0);
    raster->addWidget(m_txtEndDatum, 1, 1);
    raster->addWidget(labEngpaesse, 2, 0);
    raster->addWidget(m_listEngpaesse, 2, 1, 1, 2);
    raster->setRowMinimumHeight(3, 12);
    raster->addWidget(m_btnErstellen, 4, 0);
    raster->addWidget(m_panelPlanAnzeige, 4, 1);
    raster->addWidget(m_btnAbbruch3, 5, 0);
    raster->setRowStretch(6, 1);
    raster->setColumnStretch(2, 1);

    setTabOrder(m_txtStartDatum, m_txtEndDatum);
    setTabOrder(m_txtEndDatum, m_btnErstellen);
    setTabOrder(m_btnErstellen, m_btnAbbruch3);
    setTabOrder(m_btnAbbruch3, m_listEngpaesse);

    // Both boxes feed both slots. Qt calls slots in the order they were connected, so the button
    // state is settled before the list is rebuilt.
    connect(m_txtStartDatum, &QLineEdit::textChanged, this, &FramePlan::TxtDatum_Change);
    connect(m_txtEndDatum, &QLineEdit::textChanged, this, &FramePlan::TxtDatum_Change);
    connect(m_txtStartDatum, &QLineEdit::textChanged, this, &FramePlan::ZeigeEngpaesse);
    connect(m_txtEndDatum, &QLineEdit::textChanged, this, &FramePlan::ZeigeEngpaesse);
    connect(m_btnErstellen, &QPushButton::clicked, this, &FramePlan::BtnErstellen_Click);
    connect(m_btnAbbruch3, &QPushButton::clicked, this, &FramePlan::BtnAbbruch3_Click);
    hide();
}

void FramePlan::MnuPlanErstellen_Click()
{
    // The menu stays off while the panel is open; BtnErstellen_Click (on Fertig) and
    // BtnAbbruch3_Click turn it on again.
    m_hauptfenster.MenueDeaktivieren();
    show();
    // Every opening starts with "Erstellen" disabled. The boxes keep their text from the last
    // opening, so TxtDatum_Change below enables the button again at once when both still hold
    // text.
    m_btnErstellen->setEnabled(false);
    m_btnAbbruch3->setEnabled(true);
    m_panelPlanAnzeige->setText(QStringLiteral("Bearbeitet: 0%"));
    TxtDatum_Change();
    ZeigeEngpaesse();
    m_txtStartDatum->setFocus();
}

// Before "Erstellen": the services of the typed period that need more servers than are available
// on their day. Fast enough to follow every key.
void FramePlan::ZeigeEngpaesse()
{
    m_listEngpaesse->clear();
    const auto von = LeseDatum(m_txtStartDatum->text());
    const auto bis = LeseDatum(m_txtEndDatum->text());
    // While either date does not yet parse, for example half typed, the list stays empty.
    if (!von || !bis)
        return;
    for (const Engpass &e : Engpaesse(m_daten, *von, *bis))
        m_listEngpaesse->addItem(EngpassText(e));
}

// Emptying a box does not disable "Erstellen" again; only opening the panel does.
void FramePlan::TxtDatum_Change()
{
    // Only emptiness is checked here, not whether the text is a date; the generator judges the
    // texts themselves.
    if (!m_txtStartDatum->text().isEmpty() && !m_txtEndDatum->text().isEmpty())
        m_btnErstellen->setEnabled(true);
}

void FramePlan::BtnErstellen_Click()
{
    // Unsaved changes are secured before the long computation starts.
    m_hauptfenster.Zwischensichern();
    const auto ergebnis = m_generator.BtnErstellen_Click(m_txtStartDatum->text(), m_txtEndDatum->text(),
                                                         m_meldungen, m_uhr,
                                                         [this](int prozent) { ZeigeFortschritt(prozent); });
    // A refused or failed computation leaves the panel open; "Abbrechen" is the way out.
    if (ergebnis == PlanGenerator::Ergebnis::Fertig) {
        // The panel is hidden and the menu enabled before the signal, so receivers already find
        // the main window in its idle state.
        hide();
        m_hauptfenster.MenueAktivieren();
        emit PlanBerechnet();
    }
}

void FramePlan::ZeigeFortschritt(int prozent)
{
    // For 37 the caption reads "Bearbeitet:  37%" with two spaces, the same form the minimum width
    // was measured on.
    m_panelPlanAnzeige->setText(QStringLiteral("Bearbeitet: ") + u' ' + QString::number(prozent) + u'%');
    // The computation does not return to the event loop, so the caption is painted at once.
    m_panelPlanAnzeige->repaint();
}

void FramePlan::BtnAbbruch3_Click()
{
    // The typed dates are left in their boxes and are there again at the next opening.
    hide();
    m_hauptfenster.MenueAktivieren();
}

QSize FramePlan::sizeHint() const
{
    // Each dimension takes the larger of the two, so a layout hint of 350 × 250 gives 377 × 250.
    return QGroupBox::sizeHint().expandedTo(QSize(377, 213));
}
