/*
 * Shows the feasts of a chosen year in a table and turns each ticked one into an exception page.
 * Each row holds the name with a tick box, the date and weekday, then four time and count pairs
 * copied from the template page. fuelleListe rebuilds the table and m_feste whenever the year
 * changes, so row z always belongs to m_feste[z]. Ticking a name runs schalteZeile, which enables
 * or greys that row's service cells. OK reads the ticked rows, refuses a count above 40, and
 * otherwise closes the dialog and hands the pages to the callback.
 */
#include "ui/FormFeiertage.h"

#include "data/Datum.h"
#include "data/Meldungen.h"
#include "data/Werte.h"
#include "plan/Kirchenjahr.h"
#include "ui/Cp1252Eingabe.h"
#include "ui/OkAbbrechen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

// Column 2, SpalteDatum + 1, holds the weekday, which puts the first service column at 3.
constexpr int SpalteName = 0;
constexpr int SpalteDatum = 1;
constexpr int ErsteDienstspalte = 3;   // then Zeit 1, Anzahl 1, ... Zeit 4, Anzahl 4
constexpr double MaxMinisJeDienst = 40;

// Each service k takes two adjacent columns: k = 0 gives 3 and 4, and k = 3 gives 9 and 10. That
// makes 11 columns in all, which is ErsteDienstspalte + 8.
int ZeitSpalte(int k) { return ErsteDienstspalte + 2 * k; }
int AnzahlSpalte(int k) { return ErsteDienstspalte + 2 * k + 1; }

// The services typed into the list must fit the data file like every other text.
class Cp1252Zellen : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only a line-edit editor is limited to cp1252 characters; any other editor the base delegate
    // creates is returned unchanged.
    QWidget *createEditor(QWidget *eltern, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(eltern, option, index);
        if (auto *feld = qobject_cast<QLineEdit *>(editor))
            NurCp1252(feld);
        return editor;
    }
};

} // namespace

FormFeiertage::FormFeiertage(int jahr, const AusnahmeSeite &vorlage, const std::array<QString, 8> &wochentag,
                             Meldungen &meldungen, Uebernahme beimOK, QWidget *parent)
    : QDialog(parent), m_vorlage(vorlage), m_wochentag(wochentag), m_meldungen(meldungen), m_beimOK(std::move(beimOK))
{
    setObjectName(QStringLiteral("FormFeiertage"));
    setWindowTitle(QStringLiteral("Feiertage"));

    auto *labJahr = new QLabel(QStringLiteral("&Jahr"), this);
    m_spinJahr = new QSpinBox(this);
    m_spinJahr->setObjectName(QStringLiteral("SpinJahr"));
    m_spinJahr->setRange(ErstesOsterjahr, LetztesOsterjahr);
    // The table is built for the year the spin box shows, so a year outside the Easter range
    // starts at the nearest allowed year.
    m_spinJahr->setValue(std::clamp(jahr, ErstesOsterjahr, LetztesOsterjahr));
    labJahr->setBuddy(m_spinJahr);
    auto *labHinweis = new QLabel(
        QStringLiteral("Für jeden angekreuzten Feiertag wird eine Seite mit diesen Gottesdiensten angelegt."), this);

    m_listFeiertage = new QTableWidget(0, ErsteDienstspalte + 8, this);
    m_listFeiertage->setObjectName(QStringLiteral("ListFeiertage"));
    QStringList spalten = {QStringLiteral("Feiertag"), QStringLiteral("Datum"), QStringLiteral("Wochentag")};
    for (int k = 1; k <= 4; ++k)
        spalten << QStringLiteral("Uhrzeit %1").arg(k) << QStringLiteral("Minis");
    m_listFeiertage->setHorizontalHeaderLabels(spalten);
    m_listFeiertage->verticalHeader()->hide();
    m_listFeiertage->setSelectionMode(QAbstractItemView::SingleSelection);
    // With AnyKeyPressed, typing into a selected service cell starts editing it at once.
    m_listFeiertage->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                     | QAbstractItemView::AnyKeyPressed);
    m_listFeiertage->setItemDelegate(new Cp1252Zellen(m_listFeiertage));
    // Without this, Tab would move from cell to cell and never leave the table for the buttons.
    m_listFeiertage->setTabKeyNavigation(false);
    // Ticking or unticking a name also emits itemChanged. Edits in any other column are ignored
    // here.
    connect(m_listFeiertage, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == SpalteName)
            schalteZeile(item->row());
    });

    std::tie(m_btnOK, m_btnAbbrechen) = OkAbbrechen(this);
    connect(m_btnOK, &QPushButton::clicked, this, &FormFeiertage::BtnOK_Click);

    auto *kopf = new QHBoxLayout;
    kopf->addWidget(labJahr);
    kopf->addWidget(m_spinJahr);
    kopf->addSpacing(12);
    kopf->addWidget(labHinweis, 1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_btnOK);
    knoepfe->addWidget(m_btnAbbrechen);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(m_listFeiertage, 1);
    layout->addLayout(knoepfe);

    // The rows are filled before the columns are sized, so resizeColumnsToContents can measure the
    // real texts.
    fuelleListe(m_spinJahr->value());
    m_listFeiertage->resizeColumnsToContents();
    m_listFeiertage->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // The width of the header plus both frame edges, a vertical scroll bar, the layout margins and
    // 4 spare pixels. sizeHint needs this so no column has to scroll sideways.
    m_breite = m_listFeiertage->horizontalHeader()->length() + m_listFeiertage->frameWidth() * 2
               + m_listFeiertage->verticalScrollBar()->sizeHint().width() + layout->contentsMargins().left()
               + layout->contentsMargins().right() + 4;
    // Connected only after the first fill. A later year change rebuilds every row from the
    // template, which drops the ticks and services already entered.
    connect(m_spinJahr, &QSpinBox::valueChanged, this, &FormFeiertage::fuelleListe);
    m_listFeiertage->setFocus();
    m_listFeiertage->setCurrentCell(0, SpalteName);
}

FormFeiertage::~FormFeiertage() = default;

QSize FormFeiertage::sizeHint() const
{
    // At least 640 wide and always 600 high.
    return QSize(std::max(m_breite, 640), 600);
}

void FormFeiertage::fuelleListe(int jahr)
{
    m_feste = Feiertage(jahr);
    // Keeps itemChanged quiet while the cells are replaced; schalteZeile is called directly once
    // all cells of a row exist.
    const QSignalBlocker sperre(m_listFeiertage);
    m_listFeiertage->setRowCount(int(m_feste.size()));
    for (int z = 0; z < int(m_feste.size()); ++z) {
        const Feiertag &f = m_feste[std::size_t(z)];
        auto fest = [](const QString &text) {
            auto *item = new QTableWidgetItem(text);
            // Name, date and weekday cells can be selected but not edited.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            return item;
        };
        QTableWidgetItem *name = fest(f.Name);
        name->setFlags(name->flags() | Qt::ItemIsUserCheckable);
        name->setCheckState(f.Ueblich ? Qt::Checked : Qt::Unchecked);
        m_listFeiertage->setItem(z, SpalteName, name);
        m_listFeiertage->setItem(z, SpalteDatum, fest(DatumText(f.Datum)));
        m_listFeiertage->setItem(z, SpalteDatum + 1, fest(m_wochentag[std::size_t(WochentagVon(f.Datum))]));
        for (int k = 0; k < 4; ++k) {
            // Every feast gets its own copy of the template times and counts.
            m_listFeiertage->setItem(z, ZeitSpalte(k), new QTableWidgetItem(m_vorlage.Zeit[std::size_t(k)]));
            m_listFeiertage->setItem(z, AnzahlSpalte(k), new QTableWidgetItem(m_vorlage.MiniAnz[std::size_t(k)]));
        }
        // Must come after all cells of the row are set, because schalteZeile reads every service
        // item of the row.
        schalteZeile(z);
    }
}

// The services of a feast that is not ticked are greyed and cannot be edited.
void FormFeiertage::schalteZeile(int zeile)
{
    // setFlags emits itemChanged, and blocking it keeps these flag changes away from the handler.
    const QSignalBlocker sperre(m_listFeiertage);
    const bool an = m_listFeiertage->item(zeile, SpalteName)->checkState() == Qt::Checked;
    for (int s = ErsteDienstspalte; s < m_listFeiertage->columnCount(); ++s) {
        QTableWidgetItem *item = m_listFeiertage->item(zeile, s);
        // A cell that is only selectable is shown greyed and cannot be edited. Its text stays, but
        // BtnOK_Click skips unticked rows.
        item->setFlags(an ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::ItemIsSelectable);
    }
}

// Walks the rows in table order. A single count above 40 stops the whole OK with nothing handed
// over. For example, "41" in Minis 2 of a ticked row shows the message, puts the cursor on that
// cell and leaves the dialog open.
void FormFeiertage::BtnOK_Click()
{
    std::vector<FeiertagsSeite> seiten;
    for (int z = 0; z < m_listFeiertage->rowCount(); ++z) {
        if (m_listFeiertage->item(z, SpalteName)->checkState() != Qt::Checked)
            continue;
        // The page's date is the feast's date text; the two empty arrays are filled by the loop
        // below.
        FeiertagsSeite s{m_feste[std::size_t(z)].Name, {DatumText(m_feste[std::size_t(z)].Datum), {}, {}}};
        for (int k = 0; k < 4; ++k) {
            s.seite.Zeit[std::size_t(k)] = m_listFeiertage->item(z, ZeitSpalte(k))->text();
            s.seite.MiniAnz[std::size_t(k)] = m_listFeiertage->item(z, AnzahlSpalte(k))->text();
            // The services page refuses more than 40 servers; so does this list, before anything is taken.
            if (ZahlWert(s.seite.MiniAnz[std::size_t(k)]) > MaxMinisJeDienst) {
                m_meldungen.zeige(QStringLiteral("Sie haben die Maximalzahl von Ministranten bei ") + s.name
                                      + QStringLiteral(" überschritten. Diese beträgt ") + QStringLiteral(" 40")
                                      + QStringLiteral(". Bitte korrigieren Sie auf einen kleineren Wert!"),
                                  Knoepfe::OK, Symbol::Kritisch, QStringLiteral("Fehler in Anwendung"));
                m_listFeiertage->setCurrentCell(z, AnzahlSpalte(k));
                m_listFeiertage->setFocus();
                return;
            }
        }
        seiten.push_back(std::move(s));
    }
    // The main window is enabled again first, so the page it shows can take the focus.
    const Uebernahme beimOK = m_beimOK;
    close();
    // Also called with an empty list when no feast is ticked.
    beimOK(seiten);
}
