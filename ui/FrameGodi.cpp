/*
 * Edits the service times: a grid of four time and count fields for each weekday, and a stack of
 * exception pages, each a date with four times and counts. Opening copies InitMini's regular
 * services into the grid and its exceptions into the working copy Seiten, whose first AnzahlSeiten
 * entries are the pages, followed by at least one spare entry; AktuelleSeite is the page shown.
 * Every move to another page first stores the shown fields with LadeTerminDaten and then shows the
 * target with AnzeigeTerminDaten, so edits survive leafing. Only OK writes back, after checking
 * the counts against 40, and sorts the stored pages by date text; Abbrechen just hides the page.
 */
#include "ui/FrameGodi.h"

#include "data/Datum.h"
#include "data/Meldungen.h"
#include "data/Uhr.h"
#include "data/Werte.h"
#include "ui/Cp1252Eingabe.h"
#include "ui/FormFeiertage.h"
#include "ui/Hauptfenster.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Caption of the error messages shown on this page.
const QString TitelFehler = QStringLiteral("Fehler in Anwendung");
// Highest count accepted for one service, compared with what ZahlWert reads from a count field;
// the message texts spell out the same 40, so both change together.
constexpr double MaxMinisJeDienst = 40;

} // namespace

// Builds all widgets once and starts hidden; MnuTermine_Click shows the page. The references are
// kept, so daten, meldungen, hauptfenster and uhr must outlive the page.
FrameGodi::FrameGodi(InitMini &daten, Meldungen &meldungen, Hauptfenster &hauptfenster, const Uhr &uhr,
                     QWidget *parent)
    : QGroupBox(parent), m_daten(daten), m_meldungen(meldungen), m_hauptfenster(hauptfenster), m_uhr(uhr)
{
    setObjectName(QStringLiteral("FrameGodi"));
    setTitle(QStringLiteral("Gottesdienste"));
    baueSeite();
    hide();
}

void FrameGodi::baueSeite()
{
    // Each helper creates a widget with its object name; text fields also go through NurCp1252.
    auto feld = [](QWidget *eltern, const QString &name) {
        auto *f = new QLineEdit(eltern);
        f->setObjectName(name);
        NurCp1252(f);
        return f;
    };
    auto anzahlFeld = [&feld](QWidget *eltern, const QString &name) {
        QLineEdit *f = feld(eltern, name);
        // Count fields are just wide enough for three digits in the current font, plus 12 pixels.
        f->setFixedWidth(f->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
        return f;
    };
    auto beschriftung = [](QWidget *eltern, const char *name, const QString &text) {
        auto *l = new QLabel(text, eltern);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    auto knopf = [](QWidget *eltern, const char *name, const QString &text) {
        auto *k = new QPushButton(text, eltern);
        k->setObjectName(QString::fromUtf8(name));
        return k;
    };
    auto zeile = [](QLineEdit *zeit, QLineEdit *anzahl) {
        auto *z = new QHBoxLayout;
        // In each row the time field takes the spare width (stretch 1) and the count field keeps
        // its fixed width.
        z->setSpacing(2);
        z->addWidget(zeit, 1);
        z->addWidget(anzahl);
        return z;
    };

    auto *panelRegulaer = new QGroupBox(QStringLiteral("reguläre Gottesdienste"), this);
    panelRegulaer->setObjectName(QStringLiteral("PanelRegulär"));
    auto *raster = new QGridLayout(panelRegulaer);
    raster->setVerticalSpacing(6);
    raster->setHorizontalSpacing(10);
    // Montag .. Donnerstag above, Freitag, Samstag, Sonntag below: weekday index, label.
    const std::pair<int, const char *> bloecke[] = {{2, "Label3"}, {3, "Label4"}, {4, "Label5"}, {5, "Label6"},
                                                    {6, "Label7"}, {7, "Label8"}, {1, "Label9"}};
    // block counts the seven weekday columns: block / 4 and block % 4 put blocks 0 to 3 in row 0
    // and blocks 4 to 6 in row 1, e.g. Sonntag, the seventh entry (block 6), lands at row 1,
    // column 2.
    int block = 0;
    for (const auto &[d, label] : bloecke) {
        auto *spalte = new QVBoxLayout;
        spalte->setSpacing(2);
        spalte->addWidget(beschriftung(panelRegulaer, label, m_daten.Wochentag[d]));
        for (int k = 0; k < 4; ++k) {
            // Names carry the slot and then the weekday, e.g. slot k = 0 of Montag (d = 2) gives
            // TxtZeit1(2) and TxtMiniAnz1(2).
            const QString nummer = QStringLiteral("%1(%2)").arg(k + 1).arg(d);
            m_txtZeit[k][d] = feld(panelRegulaer, QStringLiteral("TxtZeit") + nummer);
            m_txtMiniAnz[k][d] = anzahlFeld(panelRegulaer, QStringLiteral("TxtMiniAnz") + nummer);
            spalte->addLayout(zeile(m_txtZeit[k][d], m_txtMiniAnz[k][d]));
        }
        raster->addLayout(spalte, block / 4, block % 4);
        ++block;
    }
    // The hint sits in row 2 under both block rows and spans all four columns; row 3 takes the
    // spare height, so the blocks stay at the top.
    raster->addWidget(beschriftung(panelRegulaer, "Label10", QStringLiteral("Links: Uhrzeit, Rechts: Anzahl der Minis")),
                      2, 0, 1, 4);
    raster->setRowStretch(3, 1);

    auto *panelAusnahmen = new QGroupBox(QStringLiteral("Ausnahmen/Feiertage"), this);
    panelAusnahmen->setObjectName(QStringLiteral("PanelAusnahmen"));
    auto *seite = new QVBoxLayout(panelAusnahmen);
    seite->setSpacing(3);
    seite->addWidget(beschriftung(panelAusnahmen, "Label11", QStringLiteral("Datum")));
    m_txtDatum = feld(panelAusnahmen, QStringLiteral("TxtDatum"));
    seite->addWidget(m_txtDatum);
    seite->addWidget(beschriftung(panelAusnahmen, "Label12", QStringLiteral("Uhrzeit, Anzahl Minis")));
    for (int k = 0; k < 4; ++k) {
        m_txtZeitT[k] = feld(panelAusnahmen, QStringLiteral("TxtZeitT%1").arg(k + 1));
        m_txtMiniAnzT[k] = anzahlFeld(panelAusnahmen, QStringLiteral("TxtMiniAnzT%1").arg(k + 1));
        seite->addLayout(zeile(m_txtZeitT[k], m_txtMiniAnzT[k]));
    }
    // The arrow buttons show only an icon, so the accessible name carries their meaning.
    auto pfeil = [panelAusnahmen](const char *name, QStyle::StandardPixmap bild, const QString &bedeutung) {
        auto *k = new QPushButton(panelAusnahmen);
        k->setObjectName(QString::fromUtf8(name));
        k->setIcon(panelAusnahmen->style()->standardIcon(bild));
        k->setIconSize(QSize(24, 24));
        k->setFixedSize(49, 33);
        k->setAccessibleName(bedeutung);
        return k;
    };
    m_btnLeft2 = pfeil("BtnLeft2", QStyle::SP_ArrowLeft, QStringLiteral("Vorige Seite"));
    m_btnRight2 = pfeil("BtnRight2", QStyle::SP_ArrowRight, QStringLiteral("Nächste Seite"));
    auto *pfeile = new QHBoxLayout;
    pfeile->addStretch(1);
    pfeile->addWidget(m_btnLeft2);
    pfeile->addWidget(m_btnRight2);
    pfeile->addStretch(1);
    seite->addSpacing(4);
    seite->addLayout(pfeile);
    seite->addSpacing(4);
    m_btnHinzufuegen2 = knopf(panelAusnahmen, "BtnHinzufügen2", QStringLiteral("Hinzufügen"));
    m_btnLoeschen2 = knopf(panelAusnahmen, "BtnLöschen2", QStringLiteral("Löschen"));
    m_btnAlleLoeschen = knopf(panelAusnahmen, "BtnAlleLöschen", QStringLiteral("Alle Seiten löschen"));
    seite->addWidget(m_btnHinzufuegen2);
    seite->addWidget(m_btnLoeschen2);
    seite->addWidget(m_btnAlleLoeschen);
    m_btnFeiertage = knopf(panelAusnahmen, "BtnFeiertage", QStringLiteral("Feiertage ..."));
    seite->addWidget(m_btnFeiertage);
    seite->addStretch(1);

    m_btnOK2 = knopf(this, "BtnOK2", QStringLiteral("OK"));
    m_btnAbbruch2 = knopf(this, "BtnAbbruch2", QStringLiteral("Abbrechen"));
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_btnOK2);
    knoepfe->addWidget(m_btnAbbruch2);
    knoepfe->addStretch(1);
    auto *links = new QVBoxLayout;
    links->addWidget(panelRegulaer, 1);
    links->addLayout(knoepfe);
    auto *haupt = new QHBoxLayout(this);
    // The regular services get three parts of the width, the exceptions one.
    haupt->addLayout(links, 3);
    haupt->addWidget(panelAusnahmen, 1);

    connect(m_btnOK2, &QPushButton::clicked, this, &FrameGodi::BtnOK2_Click);
    connect(m_btnAbbruch2, &QPushButton::clicked, this, &FrameGodi::BtnAbbruch2_Click);
    connect(m_btnHinzufuegen2, &QPushButton::clicked, this, &FrameGodi::BtnHinzufuegen2_Click);
    connect(m_btnLoeschen2, &QPushButton::clicked, this, &FrameGodi::BtnLoeschen2_Click);
    connect(m_btnAlleLoeschen, &QPushButton::clicked, this, &FrameGodi::BtnAlleLoeschen_Click);
    connect(m_btnLeft2, &QPushButton::clicked, this, &FrameGodi::BtnLeft2_Click);
    connect(m_btnRight2, &QPushButton::clicked, this, &FrameGodi::BtnRight2_Click);
    connect(m_btnFeiertage, &QPushButton::clicked, this, &FrameGodi::BtnFeiertage_Click);
}

void FrameGodi::MnuTermine_Click()
{
    const InitMini &d = m_daten;
    // The menu stays disabled while the page is open; OK and Abbrechen enable it again.
    m_hauptfenster.MenueDeaktivieren();
    show();
    // The page controls are enabled first; if there turn out to be no pages, they are disabled
    // again at the end.
    AktiviereTerminListe();
    for (int tag = 1; tag <= 7; ++tag) {
        for (int k = 0; k < 4; ++k) {
            m_txtZeit[k][tag]->setText(d.Regulaer[tag].Zeit[k]);
            m_txtMiniAnz[k][tag]->setText(d.Regulaer[tag].MiniAnz[k]);
        }
    }
    AktuelleSeite = 0;
    // A negative count is treated as none. The working copy holds one entry more than there are
    // pages, e.g. 3 exceptions give 4 entries, the last one blank.
    const int anzahl = std::max<int>(d.AnzahlAusnahmen, 0);
    Seiten.assign(size_t(anzahl) + 1, LeereSeite);
    for (int i = 0; i < anzahl; ++i)
        Seiten[i] = d.Ausnahmen[i];
    AnzahlSeiten = int16_t(anzahl);
    // Without pages the page controls are cleared, so a first page added starts empty.
    AnzeigeTerminDaten();
    if (AnzahlSeiten == 0)
        DeaktiviereTerminListe();
}

void FrameGodi::DatenGeladen()
{
    // Only the working copy is resized and blanked; AnzahlSeiten and AktuelleSeite are set by the
    // next MnuTermine_Click.
    Seiten.assign(size_t(std::max<int>(m_daten.AnzahlAusnahmen, 0)) + 1, LeereSeite);
}

QList<QWidget *> FrameGodi::seitenSteuerelemente() const
{
    // These controls need a page to act on. Hinzufügen, Feiertage, OK, Abbrechen and the regular
    // fields are not in the list, so they stay usable without pages.
    QList<QWidget *> liste{m_btnLoeschen2, m_btnAlleLoeschen, m_btnLeft2, m_btnRight2, m_txtDatum};
    for (QLineEdit *f : m_txtZeitT)
        liste << f;
    for (QLineEdit *f : m_txtMiniAnzT)
        liste << f;
    return liste;
}

void FrameGodi::AktiviereTerminListe()
{
    for (QWidget *w : seitenSteuerelemente())
        w->setEnabled(true);
    m_txtDatum->setFocus();
}

void FrameGodi::DeaktiviereTerminListe()
{
    for (QWidget *w : seitenSteuerelemente())
        w->setEnabled(false);
    // Focus moves to Hinzufügen, which stays enabled when the page controls are off.
    m_btnHinzufuegen2->setFocus();
}

void FrameGodi::AnzeigeTerminDaten()
{
    // AktuelleSeite must lie within Seiten; with no pages it is 0 and the blank spare entry is
    // shown.
    const AusnahmeSeite &s = Seiten[AktuelleSeite];
    m_txtDatum->setText(s.Datum);
    for (int k = 0; k < 4; ++k) {
        m_txtZeitT[k]->setText(s.Zeit[k]);
        m_txtMiniAnzT[k]->setText(s.MiniAnz[k]);
    }
}

void FrameGodi::LadeTerminDaten()
{
    // Stores the fields into page AktuelleSeite, starting with the date. A date that LeseDatum
    // cannot read drops the whole page through entferneSeite, and the page that takes its place is
    // shown. A readable date is stored in DatumText's form. An empty date field leaves the stored
    // date as it was.
    AusnahmeSeite &s = Seiten[AktuelleSeite];
    const QString datum = m_txtDatum->text();
    if (!datum.isEmpty()) {
        const auto gelesen = LeseDatum(datum);
        if (!gelesen) {
            m_meldungen.zeige(QStringLiteral("Sie haben ungültige Werte unter Datum")
                                  + QStringLiteral(" eingegeben. Die Seite wurde") + QStringLiteral(" nicht übernommen."),
                              Knoepfe::OK, Symbol::Keins, TitelFehler);
            entferneSeite();
            return;
        }
        s.Datum = DatumText(*gelesen);
    }
    // The times are stored before the counts are checked, so a refused count leaves the new times
    // in place and only the counts at their former values.
    for (int k = 0; k < 4; ++k)
        s.Zeit[k] = m_txtZeitT[k]->text();
    for (QLineEdit *f : m_txtMiniAnzT) {
        // Every count field is checked before any count is stored, so the four counts are taken
        // over together or not at all.
        if (ZahlWert(f->text()) > MaxMinisJeDienst) {
            m_meldungen.zeige(QStringLiteral("Sie haben die Maximalzahl von Ministranten ")
                                  + QStringLiteral("bei der Einteilung unter 'Ausnahmen/Feiertage' ")
                                  + QStringLiteral("überschritten. Diese beträgt ") + QStringLiteral(" 40")
                                  + QStringLiteral(". Die Werte wurden nicht übernommen! ")
                                  + QStringLiteral("Bitte überprüfen Sie Ihre zuletzt bearbeitete Seite ")
                                  + QStringLiteral("und korrigieren Sie auf einen kleineren Wert!"),
                              Knoepfe::OK, Symbol::Kritisch, TitelFehler);
            return;
        }
    }
    for (int k = 0; k < 4; ++k)
        s.MiniAnz[k] = m_txtMiniAnzT[k]->text();
}

// Removes page AktuelleSeite from the working copy and shows the page that takes its place.
void FrameGodi::entferneSeite()
{
    const int alt = AnzahlSeiten;
    // Without pages there is nothing to remove.
    if (alt < 1)
        return;
    --AnzahlSeiten;
    // Later pages move down one place and the freed last entry is blanked. For example, with 3
    // pages and page 1 removed, page 2 moves to 1, entry 2 is blanked and the copy shrinks to 3
    // entries.
    for (int i = AktuelleSeite; i < alt - 1; ++i)
        Seiten[i] = Seiten[i + 1];
    Seiten[alt - 1] = LeereSeite;
    Seiten.resize(size_t(AnzahlSeiten) + 1);
    // If the last page was removed, the view falls back to the new last page, e.g. removing page 2
    // of 3 shows page 1. With no page left, AktuelleSeite stays 0 and the blank entry is shown.
    if (AktuelleSeite > AnzahlSeiten - 1 && AnzahlSeiten > 0)
        AktuelleSeite = int16_t(AnzahlSeiten - 1);
    AnzeigeTerminDaten();
    if (AnzahlSeiten == 0)
        DeaktiviereTerminListe();
}

void FrameGodi::BtnHinzufuegen2_Click()
{
    // The count is a 16-bit value; there is no room for another page.
    if (AnzahlSeiten == INT16_MAX)
        return;
    // The new page takes the spare entry after the last page, and the resize adds a fresh spare.
    ++AnzahlSeiten;
    Seiten.resize(size_t(AnzahlSeiten) + 1);
    // For the first page the controls are enabled, and LadeTerminDaten then stores the blank
    // fields into page 0.
    if (AnzahlSeiten == 1)
        AktiviereTerminListe();
    // The shown page is stored before the jump to the new last page. For example, with 3 pages and
    // page 1 shown, page 1 is stored, AnzahlSeiten becomes 4 and page 3 is shown.
    LadeTerminDaten();
    AktuelleSeite = int16_t(AnzahlSeiten - 1);
    AnzeigeTerminDaten();
    m_txtDatum->setFocus();
}

void FrameGodi::BtnLeft2_Click()
{
    if (AktuelleSeite > 0) {
        LadeTerminDaten();
        // The max with 0 repeats the check above.
        AktuelleSeite = int16_t(std::max(AktuelleSeite - 1, 0));
        AnzeigeTerminDaten();
    }
    m_txtDatum->setFocus();
}

void FrameGodi::BtnRight2_Click()
{
    if (AnzahlSeiten > 0 && AktuelleSeite < AnzahlSeiten - 1) {
        LadeTerminDaten();
        AktuelleSeite = int16_t(std::min(AktuelleSeite + 1, AnzahlSeiten - 1));
        AnzeigeTerminDaten();
    }
    m_txtDatum->setFocus();
}

void FrameGodi::BtnLoeschen2_Click()
{
    // Nothing is removed unless the user answers Ja.
    if (m_meldungen.zeige(QStringLiteral("Soll Seite wirklich gelöscht werden?"), Knoepfe::JaNein, Symbol::Keins,
                          QStringLiteral("Löschen"))
        != Antwort::Ja)
        return;
    entferneSeite();
}

void FrameGodi::BtnAlleLoeschen_Click()
{
    if (m_meldungen.zeige(QStringLiteral("Sollen wirklich alle Seiten gelöscht werden?"), Knoepfe::JaNein,
                          Symbol::Keins, QStringLiteral("Löschen"))
        != Antwort::Ja)
        return;
    // Only the page entries are blanked; the working copy keeps its size until the next add or
    // removal resizes it.
    for (int i = 0; i < AnzahlSeiten; ++i)
        Seiten[i] = LeereSeite;
    AnzahlSeiten = 0;
    AktuelleSeite = 0;
    AnzeigeTerminDaten();
    DeaktiviereTerminListe();
}

void FrameGodi::BtnFeiertage_Click()
{
    // The page shown is stored first, as leafing does, so its date counts as taken.
    if (AnzahlSeiten >= 1)
        LadeTerminDaten();
    // The regular Sunday services (weekday index 1) serve as the pattern for the new feast pages.
    AusnahmeSeite sonntag;
    for (int k = 0; k < 4; ++k) {
        sonntag.Zeit[k] = m_txtZeit[k][1]->text();
        sonntag.MiniAnz[k] = m_txtMiniAnz[k][1]->text();
    }
    // Pages are made ahead of time: in December the coming year is meant.
    const int jahr = m_uhr.jetzt().date().addMonths(1).year();
    // Chosen feasts come back through the callback, which captures this page and passes them to
    // FeiertageHinzufuegen.
    m_hauptfenster.ZeigeFenster(new FormFeiertage(jahr, sonntag, m_daten.Wochentag, m_meldungen,
                                                  [this](const std::vector<FeiertagsSeite> &feste) {
                                                      FeiertageHinzufuegen(feste);
                                                  }));
}

void FrameGodi::FeiertageHinzufuegen(const std::vector<FeiertagsSeite> &feste)
{
    const int vorher = AnzahlSeiten;
    QStringList belegt;
    for (const FeiertagsSeite &f : feste) {
        // Only the first AnzahlSeiten entries are searched, not the spare. Pages added earlier in
        // this loop count too, so a date that appears twice in feste is added once and reported
        // once.
        const auto ende = Seiten.begin() + AnzahlSeiten;
        const bool hatSeite = std::any_of(Seiten.begin(), ende, [&f](const AusnahmeSeite &s) {
            return s.Datum == f.seite.Datum;
        });
        if (hatSeite || AnzahlSeiten == INT16_MAX) {
            // Each skipped feast is listed as its date with the feast name in parentheses.
            belegt << f.seite.Datum + QStringLiteral(" (") + f.name + u')';
            continue;
        }
        // The spare entry takes the new page, and the resize sets the size back to AnzahlSeiten +
        // 1.
        Seiten[AnzahlSeiten] = f.seite;
        ++AnzahlSeiten;
        Seiten.resize(size_t(AnzahlSeiten) + 1);
    }
    // Shows the first new page without storing the shown one, which BtnFeiertage_Click has already
    // stored. For example, with 2 pages before and two feasts added, pages 2 and 3 are new and
    // page 2 is shown.
    if (AnzahlSeiten > vorher) {
        if (vorher == 0)
            AktiviereTerminListe();
        AktuelleSeite = int16_t(vorher);
        AnzeigeTerminDaten();
        m_txtDatum->setFocus();
    }
    // Skipped feasts are reported in one message, after the new pages are in place.
    if (!belegt.isEmpty())
        m_meldungen.zeige(QStringLiteral("Für diese Tage gibt es schon eine Seite; sie bleiben, wie sie sind: ")
                              + belegt.join(QStringLiteral(", ")),
                          Knoepfe::OK, Symbol::Information, QStringLiteral("Feiertage"));
}

void FrameGodi::BtnOK2_Click()
{
    InitMini &d = m_daten;
    // Every regular count is checked before anything is written, so a refusal leaves InitMini
    // untouched and the page open.
    for (int tag = 1; tag <= 7; ++tag) {
        for (int k = 0; k < 4; ++k) {
            if (ZahlWert(m_txtMiniAnz[k][tag]->text()) > MaxMinisJeDienst) {
                m_meldungen.zeige(QStringLiteral("Sie haben die Maximalzahl von Ministranten ")
                                      + QStringLiteral("bei der Einteilung unter 'reguläre Gottesdienste' ")
                                      + QStringLiteral("überschritten. Diese beträgt ") + QStringLiteral(" 40")
                                      + QStringLiteral(". Bitte korrigieren Sie auf einen kleineren Wert!"),
                                  Knoepfe::OK, Symbol::Kritisch, TitelFehler);
                return;
            }
        }
    }
    for (int tag = 1; tag <= 7; ++tag) {
        for (int k = 0; k < 4; ++k) {
            d.Regulaer[tag].Zeit[k] = m_txtZeit[k][tag]->text();
            d.Regulaer[tag].MiniAnz[k] = m_txtMiniAnz[k][tag]->text();
        }
    }
    if (AnzahlSeiten >= 1) {
        // LadeTerminDaten can drop the shown page for an unreadable date. That is why the count is
        // read only afterwards and checked again: a single page with a bad date leaves 0
        // exceptions.
        LadeTerminDaten();
        d.AnzahlAusnahmen = AnzahlSeiten;
        if (d.AnzahlAusnahmen >= 1) {
            // Ausnahmen gets one entry more than there are exceptions, as the working copy has;
            // that last entry is not filled here.
            d.Ausnahmen.resize(size_t(d.AnzahlAusnahmen) + 1);
            for (int i = 0; i < d.AnzahlAusnahmen; ++i)
                d.Ausnahmen[i] = Seiten[i];
            // The stored exceptions are sorted, not the working copy, so the on-screen order stays
            // as entered until the next opening.
            SortiereTermin(0, d.AnzahlAusnahmen - 1);
        }
    } else {
        d.AnzahlAusnahmen = 0;
    }
    hide();
    m_hauptfenster.MenueAktivieren();
    // The data is marked as changed even when nothing differs.
    d.Geaendert = true;
}

void FrameGodi::BtnAbbruch2_Click()
{
    // The working copy is left as it is; the next MnuTermine_Click rebuilds it from InitMini, so
    // the edits are dropped.
    hide();
    m_hauptfenster.MenueAktivieren();
}

// Hoare quicksort by the date text compared by code value, so day of month comes first.
void FrameGodi::SortiereTermin(int L, int R)
{
    std::vector<AusnahmeSeite> &seiten = m_daten.Ausnahmen;
    int i = L;
    int j = R;
    // Works on m_daten.Ausnahmen over the inclusive range L..R. The pivot value lies in the range,
    // so both scans stop at it at the latest and stay inside L..R.
    const QString pivot = seiten[(L + R) / 2].Datum;
    do {
        while (seiten[i].Datum < pivot)
            ++i;
        while (seiten[j].Datum > pivot)
            --j;
        if (i <= j) {
            if (i < j)
                std::swap(seiten[i], seiten[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    // After partitioning, entries up to j are not greater than the pivot and entries from i on are
    // not less; only parts with more than one entry recurse.
    if (L < j)
        SortiereTermin(L, j);
    if (i < R)
        SortiereTermin(i, R);
}

QSize FrameGodi::sizeHint() const
{
    // The hint is never smaller than 613 by 369 pixels; a larger hint from the layout, e.g. with a
    // bigger font, wins.
    return QGroupBox::sizeHint().expandedTo(QSize(613, 369));
}
