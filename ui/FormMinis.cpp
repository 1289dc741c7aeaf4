/*
 * Main window of the program: a toolbar with a clock, an overview panel and three stacked editing
 * frames, with menus enabled according to how much data is loaded. Secondary windows open through
 * ZeigeSekundaer. It keeps a toolbar button pressed while the window is open, and when the window
 * closes it runs FormActivate to clear the file browser flags in InitMini and schedule an overview
 * refresh. Loading and saving go through the data layer, and each success records the file among
 * the recent files and removes the recovery copy. A timer writes that copy while changes are
 * unsaved, and a confirmed end removes it.
 */
#include "ui/FormMinis.h"

#include "data/Meldungen.h"
#include "data/MinisTabelle.h"
#include "data/Tabelle.h"
#include "data/Uhr.h"
#include "output/PlanDienste.h"
#include "output/Tabelle.h"
#include "output/TextExport.h"
#include "ui/Dateiwahl.h"
#include "ui/Ersetzen.h"
#include "plan/Statistik.h"
#include "ui/FormDrucken.h"
#include "ui/FormEinstellungen.h"
#include "ui/FormFileBrw.h"
#include "ui/FormImport.h"
#include "ui/FormInfo.h"
#include "ui/FormKalender.h"
#include "ui/FormPlan.h"
#include "ui/FormStatistik.h"
#include "ui/FrameGodi.h"
#include "ui/FrameMinis.h"
#include "ui/FramePlan.h"
#include "ui/Hilfe.h"
#include "ui/Programmeinstellungen.h"
#include "ui/Sekundaerfenster.h"
#include "ui/Werkzeugknopf.h"
#include "ui/ZuletztGeoeffnet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// F1 opens the help contents from every window of the program, also from secondary windows and
// while the main window is disabled, so it is caught for the whole application.
class HilfeTaste : public QObject
{
public:
    // Installed on qApp, so key presses for every window pass through it first; the destructor
    // removes it again.
    HilfeTaste(FormMinis &haupt) : QObject(&haupt), m_haupt(haupt) { qApp->installEventFilter(this); }
    ~HilfeTaste() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Only an unmodified F1 press is consumed; returning true keeps it from the focused
        // widget, and every other event passes on.
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() != Qt::Key_F1 || k->modifiers() != Qt::NoModifier)
            return false;
        m_haupt.HilfeOeffnen();
        return true;
    }

private:
    FormMinis &m_haupt;
};

// Toolbar positions of the design (twips / 15): the gaps between the button groups.
constexpr int LinkerRand = 8;
constexpr int GruppenAbstand = 12;
constexpr int HilfeAbstand = 80;
constexpr int UhrAbstand = 68;

// The items of the "Datei" menu that need servers: enabled and disabled together.
constexpr const char *SpeichernUndDrucken[] = {
    "MnuSpeichern", "MnuSpeichernUnter", "MnuAdressenSpeichern", "MnuPlanSpeichern",
    "MnuDrucken",   "MnuPdfSpeichern",   "MnuKalenderExportieren", "MnuTabelleSpeichern", "MnuAdressTabelle"};

// Interval of the recovery copy: 2 × 60 × 1000 = 120000 ms.
constexpr int SicherungsTakt = 2 * 60 * 1000;
// Key in the program's INI settings; SitzungBeenden writes it and the constructor reads it once.
const QString GeometrieSchluessel = QStringLiteral("Hauptfenster/Geometrie");

} // namespace

FormMinis::FormMinis(const Umgebung &umgebung, QWidget *parent)
    : QMainWindow(parent), m_umgebung(umgebung), m_generator(m_daten, umgebung.zufall),
      m_wiederherstellung(Wiederherstellungsordner())
{
    setObjectName(QStringLiteral("FormMinis"));
    setWindowTitle(QStringLiteral("Ministrantenplan"));
    QFont schrift = font();
    schrift.setBold(true);
    setFont(schrift);

    auto *mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("Arbeitsbereich"));
    auto *spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);

    auto *leiste = new QFrame(mitte);
    leiste->setObjectName(QStringLiteral("Picture1"));
    leiste->setFrameShape(QFrame::Panel);
    leiste->setFrameShadow(QFrame::Raised);
    baueWerkzeugleiste(leiste);
    spalte->addWidget(leiste);

    // The three frames lie on top of each other below the toolbar; at most one is visible.
    auto *flaeche = new QWidget(mitte);
    flaeche->setObjectName(QStringLiteral("Rahmenflaeche"));
    auto *raster = new QGridLayout(flaeche);
    raster->setContentsMargins(8, 7, 8, 8);
    // The overview goes into cell 0,0 first and the frames go on top of it; aktualisiereUebersicht
    // hides the overview while any frame is visible.
    m_frameMinis = new FrameMinis(m_daten, m_umgebung.meldungen, *this, flaeche);
    m_frameGodi = new FrameGodi(m_daten, m_umgebung.meldungen, *this, m_umgebung.uhr, flaeche);
    m_framePlan = new FramePlan(m_daten, m_umgebung.meldungen, *this, m_generator, m_umgebung.uhr, flaeche);
    // A finished computation reaches PlanBerechnet, which offers the statistics when places stayed
    // empty.
    connect(m_framePlan, &FramePlan::PlanBerechnet, this, &FormMinis::PlanBerechnet);
    raster->addWidget(baueUebersicht(flaeche), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    m_frameMinis->setObjectName(QStringLiteral("FrameMinis"));
    m_frameGodi->setObjectName(QStringLiteral("FrameGodi"));
    m_framePlan->setObjectName(QStringLiteral("FramePlan"));
    for (QWidget *rahmen : {static_cast<QWidget *>(m_frameMinis), static_cast<QWidget *>(m_frameGodi),
                            static_cast<QWidget *>(m_framePlan)}) {
        raster->addWidget(rahmen, 0, 0, Qt::AlignLeft | Qt::AlignTop);
        rahmen->hide();
    }
    spalte->addWidget(flaeche, 1);
    mitte->setMinimumSize(629, 421);   // the design's client area, 9435 x 6315 twips
    setCentralWidget(mitte);

    baueMenues();

    m_timerDatum = new QTimer(this);
    m_timerDatum->setObjectName(QStringLiteral("TimerDatum"));
    m_timerDatum->setInterval(1000);
    connect(m_timerDatum, &QTimer::timeout, this, &FormMinis::zeigeUhrzeit);
    m_timerDatum->start();
    // Called once directly, so the panel is not empty during the first second.
    zeigeUhrzeit();

    m_hilfeTaste = new HilfeTaste(*this);

    m_timerSicherung = new QTimer(this);
    m_timerSicherung->setObjectName(QStringLiteral("TimerSicherung"));
    m_timerSicherung->setInterval(SicherungsTakt);
    connect(m_timerSicherung, &QTimer::timeout, this, &FormMinis::Zwischensichern);
    m_timerSicherung->start();
    setAcceptDrops(true);

    // Centring gives the default place; restoreGeometry below overrides it only when the settings
    // hold a stored geometry, and an empty value leaves it unchanged.
    adjustSize();
    if (QScreen *bildschirm = screen()) {
        const QRect flaecheBildschirm = bildschirm->availableGeometry();
        move(flaecheBildschirm.x() + (flaecheBildschirm.width() - width()) / 2,
             flaecheBildschirm.y() + (flaecheBildschirm.height() - height()) / 2);
    }
    // The place of the last run; Qt brings it back onto a screen that is there now.
    restoreGeometry(QSettings(Programmeinstellungen(), QSettings::IniFormat).value(GeometrieSchluessel).toByteArray());
    // Starts with both browser flags cleared and an overview refresh scheduled.
    FormActivate();
}

FormMinis::~FormMinis()
{
    delete m_hilfeTaste;
}

void FormMinis::baueWerkzeugleiste(QWidget *leiste)
{
    struct Beschreibung {
        Knopf knopf;
        const char *name;
        Motiv motiv;
        const char *tooltip;
    };
    const Beschreibung knoepfe[] = {
        {Knopf::Open, "Open", Motiv::Oeffnen, "Öffnen"},
        {Knopf::Save, "Save", Motiv::Speichern, "Speichern"},
        {Knopf::Print, "Print", Motiv::Drucken, "Drucken"},
        {Knopf::Search, "Search", Motiv::Frage, "Einstellungen"},
        {Knopf::New, "New", Motiv::Blatt, "Plan anzeigen"},
        {Knopf::Help, "Help", Motiv::Hilfe, "Hilfe"},
    };
    auto *reihe = new QHBoxLayout(leiste);
    reihe->setContentsMargins(LinkerRand, 4, 8, 4);
    reihe->setSpacing(0);
    // A gap goes before Print, Search and New and a wider one before Help, giving the groups Open
    // Save | Print | Search | New | Help, then the clock.
    for (const Beschreibung &b : knoepfe) {
        auto *k = new Werkzeugknopf(QString::fromLatin1(b.name), b.motiv, QString::fromUtf8(b.tooltip),
                                    b.knopf != Knopf::Help, leiste);
        // m_knoepfe is indexed by the Knopf value; knopf() relies on each value being filled here.
        m_knoepfe[static_cast<int>(b.knopf)] = k;
        if (b.knopf == Knopf::Print || b.knopf == Knopf::Search || b.knopf == Knopf::New)
            reihe->addSpacing(GruppenAbstand);
        else if (b.knopf == Knopf::Help)
            reihe->addSpacing(HilfeAbstand);
        reihe->addWidget(k);
    }
    reihe->addSpacing(UhrAbstand);

    m_panelDatum = new QLabel(leiste);
    m_panelDatum->setObjectName(QStringLiteral("PanelDatum"));
    m_panelDatum->setFrameShape(QFrame::Panel);
    m_panelDatum->setFrameShadow(QFrame::Sunken);
    m_panelDatum->setAlignment(Qt::AlignCenter);
    // Wide enough for the longest date and time text in the window's font.
    m_panelDatum->setMinimumWidth(qMax(145, m_panelDatum->fontMetrics().horizontalAdvance(
                                                QStringLiteral("00.00.0000 00:00:00")) + 16));
    reihe->addWidget(m_panelDatum);
    reihe->addStretch(1);

    connect(&knopf(Knopf::Open), &Werkzeugknopf::geklickt, this, &FormMinis::DateiOeffnen);
    connect(&knopf(Knopf::Save), &Werkzeugknopf::geklickt, this, [this] { Speichern(); });
    connect(&knopf(Knopf::Print), &Werkzeugknopf::geklickt, this, &FormMinis::Drucken);
    connect(&knopf(Knopf::Search), &Werkzeugknopf::geklickt, this, &FormMinis::Einstellungen);
    connect(&knopf(Knopf::New), &Werkzeugknopf::geklickt, this, &FormMinis::AnzeigePlan);
    connect(&knopf(Knopf::Help), &Werkzeugknopf::geklickt, this, &FormMinis::HilfeOeffnen);

    // Save, Print and New stay unavailable until MenueAktivieren finds servers or plan entries.
    knopf(Knopf::Save).setzeVerfuegbar(false);
    knopf(Knopf::Print).setzeVerfuegbar(false);
    knopf(Knopf::New).setzeVerfuegbar(false);
}

QMenu *FormMinis::menue(const QString &name, const QString &text)
{
    QMenu *m = menuBar()->addMenu(text);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name + QStringLiteral("Aktion"));
    return m;
}

// Returns the action so that callers can add a shortcut; the object name is what setzeMenueaktion
// later finds with findChild.
QAction *FormMinis::eintrag(QMenu *menu, const QString &name, const QString &text, std::function<void()> aktion)
{
    QAction *a = menu->addAction(text);
    a->setObjectName(name);
    // A shortcut reaches an item even while its menu is disabled; the item acts only when both
    // are enabled, as a click in the menu would.
    connect(a, &QAction::triggered, this, [a, menu, aktion = std::move(aktion)] {
        if (a->isEnabled() && menu->menuAction()->isEnabled())
            aktion();
    });
    return a;
}

void FormMinis::baueMenues()
{
    QMenu *datei = menue(QStringLiteral("MnuDatei"), QStringLiteral("&Datei"));
    QAction *laden = eintrag(datei, QStringLiteral("MnuLaden"), QStringLiteral("Datei &öffnen ..."),
                             [this] { DateiOeffnen(); });
    laden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction *speichern = eintrag(datei, QStringLiteral("MnuSpeichern"), QStringLiteral("&Speichern"),
                                 [this] { Speichern(); });
    speichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    eintrag(datei, QStringLiteral("MnuSpeichernUnter"), QStringLiteral("Speichern &unter ..."),
            [this] { SpeichernUnter(); });
    datei->addSeparator()->setObjectName(QStringLiteral("MnuSep0"));
    eintrag(datei, QStringLiteral("MnuAdressenSpeichern"), QStringLiteral("A&dressliste als Text speichern"),
            [this] {
                AdresslisteAlsTextSpeichern(m_daten, m_umgebung.meldungen, m_umgebung.uhr.jetzt().date());
            });
    eintrag(datei, QStringLiteral("MnuPlanSpeichern"), QStringLiteral("&Plan als Text speichern"),
            [this] { PlanAlsTextSpeichern(m_daten, m_umgebung.meldungen); });
    eintrag(datei, QStringLiteral("MnuAdressTabelle"), QStringLiteral("&Adressliste als Tabelle speichern ..."),
            [this] { AdresslisteAlsTabelle(); });
    datei->addSeparator()->setObjectName(QStringLiteral("MnuSep1"));
    QAction *drucken = eintrag(datei, QStringLiteral("MnuDrucken"), QStringLiteral("&Drucken ..."),
                               [this] { Drucken(); });
    drucken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    eintrag(datei, QStringLiteral("MnuPdfSpeichern"), QStringLiteral("Als PD&F speichern ..."),
            [this] { AlsPdfSpeichern(); });
    eintrag(datei, QStringLiteral("MnuKalenderExportieren"), QStringLiteral("&Kalender exportieren ..."),
            [this] { KalenderExportieren(); });
    eintrag(datei, QStringLiteral("MnuTabelleSpeichern"), QStringLiteral("Plan als &Tabelle speichern ..."),
            [this] { TabelleSpeichern(); });
    datei->addSeparator()->setObjectName(QStringLiteral("MnuSep2"));
    QAction *beenden = eintrag(datei, QStringLiteral("MnuProgrammBeenden"), QStringLiteral("Programm &beenden"),
                               [this] { ProgrammBeenden(); });
    beenden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Gets the Datei menu, the Beenden action and the callback for a chosen path. Abgebrochen and
    // Geoeffnet keep the entry; only a file that was not found or did not load is forgotten.
    m_zuletzt = std::make_unique<ZuletztGeoeffnet>(datei, beenden, [this](const QString &pfad) {
        // A file that no longer loads leaves the list once the user has seen why.
        if (const Oeffnen o = OeffneDatei(pfad); o == Oeffnen::Ungueltig || o == Oeffnen::Fehlgeschlagen)
            m_zuletzt->Vergiss(pfad);
    });

    QMenu *bearbeiten = menue(QStringLiteral("MnuBearbeiten"), QStringLiteral("&Bearbeiten"));
    eintrag(bearbeiten, QStringLiteral("MnuListe"), QStringLiteral("&Liste ..."),
            [this] { m_frameMinis->MnuListe_Click(); });
    eintrag(bearbeiten, QStringLiteral("MnuTermine"), QStringLiteral("&Termine ..."),
            [this] { m_frameGodi->MnuTermine_Click(); });
    eintrag(bearbeiten, QStringLiteral("MnuMinisImportieren"), QStringLiteral("Minis &importieren ..."),
            [this] { MinisImportieren(); });

    QMenu *ansicht = menue(QStringLiteral("MnuAnsicht"), QStringLiteral("An&sicht"));
    eintrag(ansicht, QStringLiteral("MnuPlanAnzeigen"), QStringLiteral("Plan &anzeigen"), [this] { AnzeigePlan(); });
    eintrag(ansicht, QStringLiteral("MnuStatistik"), QStringLiteral("&Statistik ..."), [this] { AnzeigeStatistik(); });

    QMenu *ausfuehren = menue(QStringLiteral("MnuAusführen"), QStringLiteral("&Ausführen"));
    eintrag(ausfuehren, QStringLiteral("MnuPlanErstellen"), QStringLiteral("&Plan erstellen ..."),
            [this] { m_framePlan->MnuPlanErstellen_Click(); });

    QMenu *optionen = menue(QStringLiteral("MnuOptionen"), QStringLiteral("&Optionen"));
    eintrag(optionen, QStringLiteral("MnuEinstellungen"), QStringLiteral("Einstellungen ..."),
            [this] { Einstellungen(); });

    QMenu *hilfe = menue(QStringLiteral("MnuHilfe"), QStringLiteral("&Hilfe"));
    eintrag(hilfe, QStringLiteral("MnuInhalt"), QStringLiteral("I&nhalt - F1"), [this] { HilfeOeffnen(); });
    eintrag(hilfe, QStringLiteral("MnuHilfeZurHilfe"), QStringLiteral("Hilfe &zur Hilfe"),
            [this] { HilfeZurHilfe(); });
    hilfe->addSeparator()->setObjectName(QStringLiteral("MnuSep3"));
    eintrag(hilfe, QStringLiteral("MnuInfo"), QStringLiteral("&Info"), [this] { Information(); });

    // At start all items that need servers, and the Ansicht and Ausführen menus, are off until
    // data arrives.
    for (const char *name : SpeichernUndDrucken)
        setzeMenueaktion(QString::fromLatin1(name), false);
    setzeMenue(QStringLiteral("MnuAnsicht"), false);
    setzeMenue(QStringLiteral("MnuAusführen"), false);
}

// A name without a matching action is ignored.
void FormMinis::setzeMenueaktion(const QString &name, bool an)
{
    if (auto *a = findChild<QAction *>(name))
        a->setEnabled(an);
}

void FormMinis::setzeMenue(const QString &name, bool an)
{
    // The menu itself, not only its entry in the menu bar: a menu re-enables its entry whenever
    // its own enabled state changes, which happens each time the main window is enabled again.
    if (auto *m = findChild<QMenu *>(name))
        m->setEnabled(an);
}

// There is no range check: k must be one of the six buttons filled in baueWerkzeugleiste.
Werkzeugknopf &FormMinis::knopf(Knopf k) const
{
    return *m_knoepfe[static_cast<int>(k)];
}

void FormMinis::zeigeUhrzeit()
{
    // Runs every second from m_timerDatum; the format has the length the panel's minimum width was
    // measured for.
    m_panelDatum->setText(m_umgebung.uhr.jetzt().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
}

// The idle window's overview of the data. Labels only, so it never takes the focus.
QWidget *FormMinis::baueUebersicht(QWidget *eltern)
{
    auto *rahmen = new QGroupBox(QStringLiteral("Übersicht"), eltern);
    rahmen->setObjectName(QStringLiteral("FrameUebersicht"));
    rahmen->setFocusPolicy(Qt::NoFocus);
    auto *formular = new QFormLayout(rahmen);
    const char *zeilen[][2] = {{"LabDatei", "Datei:"},
                               {"LabMinis", "Minis:"},
                               {"LabAusnahmen", "Ausnahmen/Feiertage:"},
                               {"LabPlan", "Plan:"},
                               {"LabDienste", "Gottesdienste:"},
                               {"LabAenderungen", "Ungespeicherte Änderungen:"}};
    for (const auto &zeile : zeilen) {
        auto *wert = new QLabel(rahmen);
        wert->setObjectName(QString::fromLatin1(zeile[0]));
        QFont schrift = wert->font();   // the values in the normal weight, the window's captions bold
        schrift.setBold(false);
        wert->setFont(schrift);
        wert->setTextFormat(Qt::PlainText);
        formular->addRow(QString::fromUtf8(zeile[1]), wert);
    }
    m_uebersicht = rahmen;
    return rahmen;
}

// Changes end in several places (a page's OK, a computation, loading, saving, a dialog); the
// overview is brought up to date once they are all done.
void FormMinis::planeUebersicht()
{
    // Several calls before the event loop runs again collapse into one refresh. The flag is reset
    // inside the deferred call, so a later change schedules again.
    if (m_uebersichtGeplant)
        return;
    m_uebersichtGeplant = true;
    QTimer::singleShot(0, this, [this] {
        m_uebersichtGeplant = false;
        aktualisiereUebersicht();
    });
}

void FormMinis::aktualisiereUebersicht()
{
    // While any frame is shown, the overview is hidden and not updated.
    const bool bearbeitung = m_frameMinis->isVisible() || m_frameGodi->isVisible() || m_framePlan->isVisible();
    m_uebersicht->setVisible(!bearbeitung);
    if (bearbeitung)
        return;
    const auto setze = [this](const char *name, const QString &text) {
        m_uebersicht->findChild<QLabel *>(QString::fromLatin1(name))->setText(text);
    };
    // The count is clamped to 0..Minis.size(), so a wrong AnzahlMinis cannot read past the vector.
    // Example: AnzahlMinis 12 with 10 entries shows 10.
    const int n = std::clamp<int>(m_daten.AnzahlMinis, 0, int(m_daten.Minis.size()));
    const auto nicht = std::count_if(m_daten.Minis.begin(), m_daten.Minis.begin() + n,
                                     [](const Mini &m) { return m.NichtEinteilen; });
    setze("LabDatei", m_daten.Dateiname);
    setze("LabMinis", QStringLiteral("%1, davon %2 „nicht einteilen“").arg(n).arg(nicht));
    setze("LabAusnahmen", QString::number(m_daten.AnzahlAusnahmen));
    // The plan count gets the same clamp; with entries, the text runs from the first date to the
    // date of entry dienste-1.
    const int dienste = std::clamp<int>(m_daten.AnzahlPlanEintraege, 0, int(m_daten.Plan.size()));
    setze("LabPlan", dienste == 0 ? QStringLiteral("keiner")
                                  : m_daten.Plan[0].Datum + QStringLiteral(" bis ")
                                        + m_daten.Plan[std::size_t(dienste - 1)].Datum);
    setze("LabDienste", QStringLiteral("%1, leere Plätze: %2").arg(dienste).arg(AnzahlLeererPlaetze(m_daten)));
    setze("LabAenderungen", m_daten.Geaendert ? QStringLiteral("ja") : QStringLiteral("nein"));
}

// Switches off everything a page could conflict with; the Hilfe menu and the Help button stay
// usable.
void FormMinis::MenueDeaktivieren()
{
    m_uebersicht->hide();
    planeUebersicht();
    for (const char *name : SpeichernUndDrucken)
        setzeMenueaktion(QString::fromLatin1(name), false);
    for (const QString &name : {QStringLiteral("MnuDatei"), QStringLiteral("MnuBearbeiten"),
                                QStringLiteral("MnuAnsicht"), QStringLiteral("MnuAusführen"),
                                QStringLiteral("MnuOptionen")})
        setzeMenue(name, false);
    for (Knopf k : {Knopf::Open, Knopf::Save, Knopf::Print, Knopf::Search, Knopf::New})
        knopf(k).setzeVerfuegbar(false);
}

// With AnzahlMinis > 0 it enables the items that need servers, Ausführen, Save and Print; with
// plan entries it also enables Ansicht and New.
void FormMinis::MenueAktivieren()
{
    planeUebersicht();
    // Only ever enables: what a condition does not cover keeps its state.
    for (const char *name : {"MnuDatei", "MnuBearbeiten", "MnuOptionen"})
        setzeMenue(QString::fromLatin1(name), true);
    knopf(Knopf::Open).setzeVerfuegbar(true);
    knopf(Knopf::Search).setzeVerfuegbar(true);

    if (m_daten.AnzahlMinis > 0) {
        for (const char *name : SpeichernUndDrucken)
            setzeMenueaktion(QString::fromLatin1(name), true);
        setzeMenue(QStringLiteral("MnuAusführen"), true);
        knopf(Knopf::Save).setzeVerfuegbar(true);
        knopf(Knopf::Print).setzeVerfuegbar(true);
    }
    if (m_daten.AnzahlPlanEintraege > 0) {
        setzeMenue(QStringLiteral("MnuAnsicht"), true);
        knopf(Knopf::New).setzeVerfuegbar(true);
    }
}

bool FormMinis::Laden()
{
    // The title and overview are updated whatever the result of the data-layer load.
    const bool gelesen = ::Laden(m_daten, m_umgebung.meldungen);
    setWindowTitle(Fenstertitel(m_daten));
    planeUebersicht();
    if (!gelesen)
        return false;
    // Only after a successful read is the file added to the recent list and the recovery copy
    // dropped.
    m_zuletzt->Merke(m_daten.Dateiname);
    m_wiederherstellung.Entferne();
    DatenUebernommen();
    return true;
}

// The window parts of a load: the pages' reset, the title, the menus and toolbar.
void FormMinis::DatenUebernommen()
{
    setWindowTitle(Fenstertitel(m_daten));
    m_generator.VergissGruende();   // the file keeps no reasons for its plan
    m_planVonHand = false;
    planeUebersicht();
    m_frameMinis->DatenGeladen();
    m_frameGodi->DatenGeladen();
    MenueAktivieren();
    // MenueAktivieren only ever enables, so a file without plan entries must switch Ansicht and
    // New off here, or the state left by an earlier file would remain.
    if (m_daten.AnzahlPlanEintraege < 1) {
        setzeMenue(QStringLiteral("MnuAnsicht"), false);
        knopf(Knopf::New).setzeVerfuegbar(false);
    }
}

SpeicherErgebnis FormMinis::Speichern(bool speichernUnter)
{
    // With no changes nothing is written and no message appears.
    if (!m_daten.Geaendert)
        return SpeicherErgebnis::NichtsGeaendert;
    Werkzeugknopf &save = knopf(Knopf::Save);
    // Save shows pressed during the write; repaint draws it at once, because the write blocks the
    // event loop. The earlier state is restored afterwards, since Speichern unter keeps the button
    // pressed while the browser is open.
    const bool warGedrueckt = save.gedrueckt();
    save.setzeGedrueckt(true);
    save.repaint();
    const SpeicherErgebnis ergebnis = ::Speichern(m_daten, m_umgebung.meldungen, speichernUnter);
    save.setzeGedrueckt(warGedrueckt);
    setWindowTitle(Fenstertitel(m_daten));
    planeUebersicht();
    if (ergebnis == SpeicherErgebnis::Gespeichert) {
        m_zuletzt->Merke(m_daten.Dateiname);
        m_wiederherstellung.Entferne();
    }
    return ergebnis;
}

// The button stays pressed while the window is open. On close the callback releases it, runs
// beimSchliessen and then FormActivate, so the browser flags are cleared after every secondary
// window.
void FormMinis::ZeigeSekundaer(QWidget *fenster, std::optional<Knopf> gedrueckt,
                               std::function<void()> beimSchliessen)
{
    if (gedrueckt)
        knopf(*gedrueckt).setzeGedrueckt(true);
    ZeigeSekundaerfenster(fenster, this, [this, gedrueckt, beimSchliessen = std::move(beimSchliessen)] {
        if (gedrueckt)
            knopf(*gedrueckt).setzeGedrueckt(false);
        if (beimSchliessen)
            beimSchliessen();
        FormActivate();
    });
}

void FormMinis::ZeigeFenster(QWidget *fenster)
{
    ZeigeSekundaer(fenster, std::nullopt);
}

void FormMinis::DateiOeffnen()
{
    // The flag is set before the browser is built, because the browser takes its mode from it.
    m_daten.DateiLaden = true;
    knopf(Knopf::Open).setzeGedrueckt(true);
    ZeigeDateibrowser(QStringLiteral("Datei öffnen"));
}

void FormMinis::SpeichernUnter()
{
    m_daten.DateiSpeichernUnter = true;
    ZeigeDateibrowser(QStringLiteral("Datei speichern unter"));
    knopf(Knopf::Save).setzeGedrueckt(true);
}

// The browser acts on DateiLaden / DateiSpeichernUnter when its OK is clicked.
void FormMinis::ZeigeDateibrowser(const QString &titel)
{
    // The home folder is the browser's fallback start; Laden and Speichern of this window reach it
    // through dateiProzeduren.
    auto *browser = new FormFileBrw(m_daten, m_umgebung.meldungen, dateiProzeduren(), QDir::homePath());
    ZeigeSekundaer(browser, std::nullopt, [this] {
        knopf(Knopf::Open).setzeGedrueckt(false);
        knopf(Knopf::Save).setzeGedrueckt(false);
    });
    browser->setWindowTitle(titel);
}

// Ja saves and ends unless the save failed, Nein ends without saving, and Abbrechen keeps the
// program running.
bool FormMinis::BeendenBestaetigt()
{
    Meldungen &m = m_umgebung.meldungen;
    const QString titel = QStringLiteral("Programm beenden");
    if (m_daten.Geaendert) {
        const Antwort a = m.zeige(QStringLiteral("Sollen Änderungen in ") + m_daten.Dateiname.toUpper() +
                                      QStringLiteral(" gesichert werden?"),
                                  Knoepfe::JaNeinAbbrechen, Symbol::Keins, titel);
        // A failed save keeps the program open: the user has seen why and can save elsewhere.
        if (a == Antwort::Ja)
            return Speichern() != SpeicherErgebnis::Fehlgeschlagen;
        return a == Antwort::Nein;
    }
    return m.zeige(QStringLiteral("Soll das Programm beendet werden?"), Knoepfe::JaNein, Symbol::Keins, titel) ==
           Antwort::Ja;
}

void FormMinis::ProgrammBeenden()
{
    if (BeendenBestaetigt())
        Beenden();
}

// close() is reached with m_beendet already true, so closeEvent accepts without asking again.
void FormMinis::Beenden()
{
    SitzungBeenden();
    m_beendet = true;
    m_timerDatum->stop();
    close();
    emit ProgrammEnde();
}

void FormMinis::closeEvent(QCloseEvent *event)
{
    if (m_beendet) {
        event->accept();
        return;
    }
    // The close box asks exactly what "Programm beenden" asks. While a secondary window is
    // open the main window takes no input, its close box included.
    if (!isEnabled() || !BeendenBestaetigt()) {
        event->ignore();
        return;
    }
    // These are the end steps of Beenden, except that the event is accepted instead of close()
    // being called.
    SitzungBeenden();
    m_beendet = true;
    m_timerDatum->stop();
    event->accept();
    emit ProgrammEnde();
}

// A clean end: the user has decided about the changes, so no copy is kept; the window's place is.
void FormMinis::SitzungBeenden()
{
    m_timerSicherung->stop();
    m_wiederherstellung.Entferne();
    // The geometry is stored on each confirmed end, whether it came from the menu or the close
    // box.
    QSettings(Programmeinstellungen(), QSettings::IniFormat).setValue(GeometrieSchluessel, saveGeometry());
}

void FormMinis::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A disabled main window can still be activated by the window system while a secondary
    // window is open; the browser flags must survive that.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isEnabled())
        FormActivate();
}

void FormMinis::FormActivate()
{
    // Both flags are meaningful only while a browser is open; every activation and every closed
    // secondary window clears them.
    m_daten.DateiLaden = false;
    m_daten.DateiSpeichernUnter = false;
    setWindowTitle(Fenstertitel(m_daten));
    planeUebersicht();
}

void FormMinis::Einstellungen()
{
    ZeigeSekundaer(new FormEinstellungen(m_daten, m_umgebung.meldungen), Knopf::Search);
}

void FormMinis::AnzeigePlan()
{
    // A place changed by hand no longer has the reasons the computation recorded for it.
    // A place changed by hand no longer has the reasons the computation recorded for it.
    auto geaendert = [this](bool vonHand) {
        m_generator.VergissGruende();
        m_planVonHand = vonHand;
    };
    // FormPlan gets the callback and whether the plan was last changed by hand.
    ZeigeSekundaer(new FormPlan(m_daten, m_umgebung.meldungen, geaendert, m_planVonHand), Knopf::New);
}

void FormMinis::AnzeigeStatistik()
{
    // The statistics get the generator's list of empty places.
    ZeigeSekundaer(new FormStatistik(m_daten, m_generator.LeerePlaetze()), std::nullopt);
}

void FormMinis::PlanBerechnet()
{
    // A fresh computation makes the plan the generator's again. With no empty places nothing is
    // asked; otherwise the text is singular or plural, e.g. 3 gives "Es konnten 3 Plätze nicht
    // besetzt werden".
    m_planVonHand = false;
    const int leer = AnzahlLeererPlaetze(m_daten);
    if (leer == 0)
        return;
    const QString text = leer == 1 ? QStringLiteral("Es konnte 1 Platz nicht besetzt werden. Statistik anzeigen?")
                                   : QStringLiteral("Es konnten %1 Plätze nicht besetzt werden. Statistik anzeigen?").arg(leer);
    if (m_umgebung.meldungen.zeige(text, Knoepfe::JaNein, Symbol::Ausrufezeichen, QStringLiteral("Planberechnung"))
        == Antwort::Ja)
        AnzeigeStatistik();
}

void FormMinis::Information()
{
    // The info window of the start may still be open: it comes to the front instead of a second one.
    for (QWidget *fenster : QApplication::topLevelWidgets()) {
        if (qobject_cast<FormInfo *>(fenster) && fenster->isVisible()) {
            fenster->raise();
            fenster->activateWindow();
            return;
        }
    }
    ZeigeSekundaer(new FormInfo(*this, m_umgebung.hilfe, m_umgebung.programmOrdner), std::nullopt);
}

void FormMinis::HilfeOeffnen()
{
    m_umgebung.hilfe.ZeigeInhalt();
}

void FormMinis::HilfeZurHilfe()
{
    m_umgebung.hilfe.ZeigeHilfeZurHilfe();
}

void FormMinis::Drucken()
{
    // Nothing opens when FormDrucken::Laden returns null.
    if (auto *dialog = FormDrucken::Laden(m_daten, m_umgebung.meldungen, m_umgebung.uhr))
        ZeigeSekundaer(dialog, Knopf::Print);
}

void FormMinis::AlsPdfSpeichern()
{
    // The PDF path is suggested next to the data file, and the Dateiwahl pointer is passed so that
    // the dialog can ask for another.
    const QString pfad = PfadNebenDatei(m_daten.Dateiname, QStringLiteral("PLAN.PDF"));
    if (auto *dialog = FormDrucken::Laden(m_daten, m_umgebung.meldungen, m_umgebung.uhr, pfad, &m_umgebung.dateiwahl))
        ZeigeSekundaer(dialog, Knopf::Print);
}

void FormMinis::KalenderExportieren()
{
    // The dialog opens only when PlanVorhanden returns true.
    if (PlanVorhanden(m_daten, m_umgebung.meldungen, QStringLiteral("Kalender exportieren")))
        ZeigeSekundaer(new FormKalender(m_daten, m_umgebung.meldungen, m_umgebung.dateiwahl, m_umgebung.uhr),
                       std::nullopt);
}

void FormMinis::TabelleSpeichern()
{
    const QString titel = QStringLiteral("Plan als Tabelle speichern");
    if (!PlanVorhanden(m_daten, m_umgebung.meldungen, titel))
        return;
    const auto gewaehlt = m_umgebung.dateiwahl.speichern(
        this, titel, PfadNebenDatei(m_daten.Dateiname, QStringLiteral("Ministrantenplan.xlsx")),
        QStringLiteral("Excel-Arbeitsmappe (*.xlsx);;CSV, durch Semikolon getrennt (*.csv)"));
    if (!gewaehlt)
        return;
    QString pfad = *gewaehlt;
    // A name ending in neither .xlsx nor .csv gets .xlsx appended: "Plan" becomes "Plan.xlsx" and
    // "Plan.txt" becomes "Plan.txt.xlsx".
    if (!pfad.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)
        && !pfad.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        pfad += QStringLiteral(".xlsx");
    // The table is written only when an existing file may be replaced.
    if (ErsetzenErlaubt(pfad, m_umgebung.meldungen))
        PlanAlsTabelleSpeichern(m_daten, pfad, m_umgebung.meldungen);
}

void FormMinis::MinisImportieren()
{
    const QString titel = QStringLiteral("Minis importieren");
    // The chooser starts in the folder of the current data file.
    const auto pfad = m_umgebung.dateiwahl.oeffnen(this, titel, QFileInfo(m_daten.Dateiname).absolutePath(),
                                                      QStringLiteral("Tabellen (*.csv *.txt *.tsv);;Alle Dateien (*)"));
    if (!pfad)
        return;
    auto tabelle = LeseTabellenDatei(*pfad);
    // One message covers two failures: a file that could not be read, or a table without a header
    // row.
    if (!tabelle || tabelle->kopf.isEmpty()) {
        m_umgebung.meldungen.zeige(QStringLiteral("Die Datei ") + QDir::toNativeSeparators(*pfad)
                                       + (tabelle ? QStringLiteral(" enthält keine Tabelle.")
                                                  : QStringLiteral(" konnte nicht gelesen werden.")),
                                   Knoepfe::OK, Symbol::Kritisch, titel);
        return;
    }
    // The import dialog checks rows against m_daten.Minis by reference; on OK the preview goes to
    // FrameMinis::Importiere.
    ZeigeSekundaer(new FormImport(std::move(*tabelle), *pfad, m_daten.Minis, m_daten.AnzahlMinis,
                                  [this](const ImportVorschau &v) { m_frameMinis->Importiere(v); }),
                   std::nullopt);
}

void FormMinis::AdresslisteAlsTabelle()
{
    const QString vorschlag = PfadNebenDatei(m_daten.Dateiname, QStringLiteral("Adressliste.csv"));
    const auto pfad = m_umgebung.dateiwahl.speichern(this, QStringLiteral("Adressliste als Tabelle speichern"),
                                                        vorschlag, QStringLiteral("Tabellen (*.csv)"));
    if (pfad && ErsetzenErlaubt(*pfad, m_umgebung.meldungen))
        AdresslisteAlsTabelleSpeichern(m_daten, m_umgebung.meldungen, *pfad);
}

void FormMinis::Zwischensichern()
{
    // Unchanged data needs no copy, so any older copy is removed.
    if (m_daten.Geaendert)
        m_wiederherstellung.Schreibe(m_daten, m_umgebung.uhr.jetzt());
    else
        m_wiederherstellung.Entferne();
}

void FormMinis::Start(const QString &datei)
{
    // Restored changes of the file named are that file already open, with the changes.
    const bool wiederhergestellt = BieteWiederherstellungAn();
    // The start file is skipped when it is empty or when the restored data already is that file;
    // QFileInfo compares the paths, not the strings.
    if (datei.isEmpty() || (wiederhergestellt && QFileInfo(datei) == QFileInfo(m_daten.Dateiname)))
        return;
    // OeffneDatei asks about unsaved changes first, which matters when a restored copy of another
    // file is open.
    OeffneDatei(QDir::toNativeSeparators(QFileInfo(datei).absoluteFilePath()));
}

bool FormMinis::BieteWiederherstellungAn()
{
    // Each copy found is offered in turn, and Nein discards it before the loop moves on. The first
    // copy taken over ends the loop, with its file name set and the data marked changed.
    while (const std::optional<Wiederherstellung::Stand> stand = m_wiederherstellung.NaechsterFund()) {
        const Antwort a = m_umgebung.meldungen.zeige(
            QStringLiteral("Es gibt ungesicherte Änderungen vom ") +
                stand->zeit.toString(QStringLiteral("dd.MM.yyyy hh:mm")) + QStringLiteral(" an ") +
                stand->dateiname + QStringLiteral(". Sollen sie wiederhergestellt werden?"),
            Knoepfe::JaNein, Symbol::Keins, QStringLiteral("Ungesicherte Änderungen"));
        if (a != Antwort::Ja) {
            m_wiederherstellung.Verwerfen();
            continue;
        }
        // A copy that cannot be taken over lets the loop go on to the next one.
        if (m_wiederherstellung.Uebernehmen(m_daten)) {
            m_daten.Dateiname = stand->dateiname;
            m_daten.Geaendert = true;
            DatenUebernommen();
            return true;
        }
    }
    return false;
}

Oeffnen FormMinis::OeffneDatei(const QString &pfad)
{
    // The finder returns the path only when it names an existing regular file; otherwise
    // OeffneDatei reports Ungueltig.
    return ::OeffneDatei(m_daten, m_umgebung.meldungen, dateiProzeduren(),
                         [&pfad] { return QFileInfo(pfad).isFile() ? std::optional(pfad) : std::nullopt; });
}

DateiProzeduren FormMinis::dateiProzeduren()
{
    // Wraps this window's Laden and Speichern so that the free OeffneDatei and the browser can
    // call them.
    return {[this] { return Laden(); }, [this](bool unter) { return Speichern(unter); }};
}

// One local .prd file, and only while no page is open.
QString FormMinis::abgelegteDatei(const QMimeData *daten) const
{
    // isVisibleTo counts a page as open even while the window is minimised.
    if (!isEnabled() || m_frameMinis->isVisibleTo(this) || m_frameGodi->isVisibleTo(this) ||
        m_framePlan->isVisibleTo(this) || !daten || daten->urls().size() != 1)
        return {};
    const QUrl url = daten->urls().front();
    const QString pfad = url.toLocalFile();
    // Only local files ending in .prd, in any letter case, are accepted; the path is returned with
    // native separators.
    if (!url.isLocalFile() || !pfad.endsWith(QLatin1String(".prd"), Qt::CaseInsensitive))
        return {};
    return QDir::toNativeSeparators(pfad);
}

void FormMinis::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag that is not accepted is refused by the window, so no drop follows.
    if (!abgelegteDatei(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void FormMinis::dropEvent(QDropEvent *event)
{
    const QString pfad = abgelegteDatei(event->mimeData());
    if (pfad.isEmpty())
        return;
    event->acceptProposedAction();
    // Questions and messages come after the drop has ended, so the file manager is not kept waiting.
    QTimer::singleShot(0, this, [this, pfad] { OeffneDatei(pfad); });
}
