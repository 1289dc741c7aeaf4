/*
 * Builds the statistics window from one PlanStatistik computed when it opens. It shows a summary
 * label, a tab with the servers' table (plus a second table for those no longer in the roster), a
 * tab of empty services and a bar chart of assignments. The tables show StatistikModell through a
 * Sortierer proxy that sorts by each cell's raw value, with German collation for text. A sort
 * chosen with the combo box and check box, or by a click on any header, goes to every table, and
 * the controls follow the headers.
 */
#include "ui/FormStatistik.h"

#include "data/InitMini.h"
#include "plan/Statistik.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QCollator>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Read-only table over its own copy of the per-server statistics; the column titles come from
// StatistikSpalten, and each cell's text and raw value from StatistikText and StatistikWert.
class StatistikModell : public QAbstractTableModel
{
public:
    StatistikModell(std::vector<MiniStatistik> zeilen, QObject *parent)
        : QAbstractTableModel(parent), m_zeilen(std::move(zeilen)), m_spalten(StatistikSpalten())
    {
    }

    int rowCount(const QModelIndex &eltern = {}) const override { return eltern.isValid() ? 0 : int(m_zeilen.size()); }
    int columnCount(const QModelIndex &eltern = {}) const override { return eltern.isValid() ? 0 : int(m_spalten.size()); }

    QVariant data(const QModelIndex &index, int rolle) const override
    {
        const MiniStatistik &m = m_zeilen[std::size_t(index.row())];
        switch (rolle) {
        case Qt::DisplayRole:
            return StatistikText(m, index.column());
        case Qt::UserRole:
            return StatistikWert(m, index.column());
        case Qt::TextAlignmentRole:
            // Integer cells are right-aligned, except in columns 2 and 16.
            return StatistikWert(m, index.column()).typeId() == QMetaType::Int && index.column() != 2
                           && index.column() != 16
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant();
        default:
            return {};
        }
    }

    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override
    {
        // value() gives an empty title for a column past the end of the list.
        if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole)
            return m_spalten.value(abschnitt);
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    }

private:
    std::vector<MiniStatistik> m_zeilen;
    QStringList m_spalten;
};

// Names in German order (Bäumler before Brandstätter), whatever the system's locale.
class Sortierer : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex &links, const QModelIndex &rechts) const override
    {
        const QVariant a = links.data(sortRole()), b = rechts.data(sortRole());
        // Only two strings go through the collator; numbers and mixed types keep the proxy's
        // default order.
        if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
            return m_vergleich.compare(a.toString(), b.toString()) < 0;
        return QSortFilterProxyModel::lessThan(links, rechts);
    }

private:
    QCollator m_vergleich{QLocale(QLocale::German, QLocale::Germany)};
};

// Strg+C copies the selected rows, headed by the column names, as tab-separated lines.
class KopierTabelle : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!event->matches(QKeySequence::Copy)) {
            QTableView::keyPressEvent(event);
            return;
        }
        // With no whole row selected, the current row is copied alone; with neither, only the
        // header line is copied.
        QModelIndexList zeilen = selectionModel()->selectedRows();
        if (zeilen.isEmpty() && currentIndex().isValid())
            zeilen << currentIndex();
        // selectedRows follows the order of selection, so the rows are sorted to copy them as
        // shown.
        std::sort(zeilen.begin(), zeilen.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
        QStringList kopf;
        for (int s = 0; s < model()->columnCount(); ++s)
            kopf << model()->headerData(s, Qt::Horizontal).toString();
        QString text = kopf.join(u'\t') + u'\n';
        for (const QModelIndex &zeile : zeilen) {
            QStringList felder;
            // Read through the view's model, which is the proxy, so the copied text is the
            // displayed text in sorted order.
            for (int s = 0; s < model()->columnCount(); ++s)
                felder << model()->index(zeile.row(), s).data().toString();
            text += felder.join(u'\t') + u'\n';
        }
        QApplication::clipboard()->setText(text);
        event->accept();
    }
};

// The proxy belongs to the table and the source model to the proxy, so deleting the table frees
// both.
QTableView *NeueTabelle(const QString &name, std::vector<MiniStatistik> zeilen, QWidget *eltern)
{
    auto *tabelle = new KopierTabelle(eltern);
    tabelle->setObjectName(name);
    auto *sortierer = new Sortierer(tabelle);
    sortierer->setSourceModel(new StatistikModell(std::move(zeilen), sortierer));
    // Sorting uses UserRole, the raw values, so numbers sort numerically instead of as text.
    sortierer->setSortRole(Qt::UserRole);
    tabelle->setModel(sortierer);
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setTabKeyNavigation(false);   // Tab leaves the table, as in the other windows
    tabelle->setSortingEnabled(true);
    tabelle->verticalHeader()->hide();
    // Rows only 6 pixels taller than the font keep long lists short.
    tabelle->verticalHeader()->setDefaultSectionSize(tabelle->fontMetrics().height() + 6);
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return tabelle;
}

// One bar per server; a line at the mean of those planned at least once.
QChartView *NeuesDiagramm(const PlanStatistik &s, QWidget *eltern)
{
    // Bars run over Minis and then Fremde, in the same order as the names, so bar i and name i
    // belong together.
    auto *einsaetze = new QBarSet(QStringLiteral("Einsätze"));
    QStringList namen;
    int meiste = 0;
    for (const auto *liste : {&s.Minis, &s.Fremde}) {
        for (const MiniStatistik &m : *liste) {
            *einsaetze << m.Einsaetze;
            namen << (m.Vorname + u' ' + m.Name).trimmed();
            meiste = std::max(meiste, m.Einsaetze);
        }
    }
    auto *balken = new QBarSeries;
    balken->append(einsaetze);
    balken->setBarWidth(0.8);
    auto *mittel = new QLineSeries;
    // German number format with one decimal; e.g. a mean of 3.2 is labelled Mittel 3,2.
    mittel->setName(QStringLiteral("Mittel ") + QLocale(QLocale::German).toString(s.Mittel, 'f', 1));
    // The line spans -0.5 to n - 0.5, the outer edges of the n categories centred on 0..n-1, so it
    // crosses the whole chart.
    mittel->append(-0.5, s.Mittel);
    mittel->append(double(namen.size()) - 0.5, s.Mittel);
    QPen stift(Qt::red);
    stift.setWidth(2);
    mittel->setPen(stift);

    auto *chart = new QChart;
    chart->addSeries(balken);
    chart->addSeries(mittel);
    auto *achseX = new QBarCategoryAxis;
    achseX->append(namen);
    achseX->setLabelsAngle(-90);
    achseX->setLabelsVisible(namen.size() <= 60);   // more names than that are unreadable; the tooltip names them
    auto *achseY = new QValueAxis;
    // At least 1, so a plan with no assignments still gets a usable range.
    achseY->setRange(0, std::max(1, meiste));
    achseY->setTickType(QValueAxis::TicksDynamic);
    // About ten ticks: e.g. a maximum of 25 gives a tick every 2, and any maximum below 20 a tick
    // every 1.
    achseY->setTickInterval(std::max(1, meiste / 10));
    achseY->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(achseX, Qt::AlignBottom);
    chart->addAxis(achseY, Qt::AlignLeft);
    for (QAbstractSeries *reihe : {static_cast<QAbstractSeries *>(balken), static_cast<QAbstractSeries *>(mittel)}) {
        reihe->attachAxis(achseX);
        reihe->attachAxis(achseY);
    }
    chart->legend()->setAlignment(Qt::AlignTop);

    auto *ansicht = new QChartView(chart, eltern);
    ansicht->setObjectName(QStringLiteral("Diagramm"));
    ansicht->setRenderHint(QPainter::Antialiasing);
    ansicht->setFocusPolicy(Qt::NoFocus);   // nothing in it to operate
    // The names are copied into the lambda; the hovered index picks the name and the bar value for
    // the tooltip.
    QObject::connect(einsaetze, &QBarSet::hovered, ansicht, [namen, einsaetze](bool ueber, int index) {
        if (ueber)
            QToolTip::showText(QCursor::pos(), namen.value(index) + QStringLiteral(": ")
                                                   + QString::number(int(einsaetze->at(index))));
    });
    return ansicht;
}

} // namespace

FormStatistik::FormStatistik(const InitMini &daten, const std::vector<LeererPlatz> *leerePlaetze, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormStatistik"));
    setWindowTitle(QStringLiteral("Statistik"));
    // Computed once here, and the tables and the chart keep copies, so the window shows the plan
    // as it was when it opened.
    const PlanStatistik s = BerechneStatistik(daten, leerePlaetze);

    auto *zusammenfassung = new QLabel(ZusammenfassungZeilen(s).join(u'\n'), this);
    zusammenfassung->setObjectName(QStringLiteral("LabZusammenfassung"));

    auto *seiten = new QTabWidget(this);
    seiten->setObjectName(QStringLiteral("TabStatistik"));

    auto *minis = new QWidget(seiten);
    auto *spalte = new QVBoxLayout(minis);
    auto *reihe = new QHBoxLayout;
    auto *labSortierung = new QLabel(QStringLiteral("So&rtieren nach:"), minis);
    m_cmbSortierung = new QComboBox(minis);
    m_cmbSortierung->setObjectName(QStringLiteral("CmbSortierung"));
    m_cmbSortierung->addItems(StatistikSpalten());
    labSortierung->setBuddy(m_cmbSortierung);
    m_checkAbsteigend = new QCheckBox(QStringLiteral("a&bsteigend"), minis);
    m_checkAbsteigend->setObjectName(QStringLiteral("CheckAbsteigend"));
    reihe->addWidget(labSortierung);
    reihe->addWidget(m_cmbSortierung);
    reihe->addWidget(m_checkAbsteigend);
    reihe->addStretch(1);
    spalte->addLayout(reihe);
    m_tabellen.push_back(NeueTabelle(QStringLiteral("TabelleMinis"), s.Minis, minis));
    spalte->addWidget(m_tabellen.back(), 3);
    // The second table and its label exist only when some counted server is no longer in the
    // roster; the label's mnemonic focuses that table.
    if (!s.Fremde.empty()) {
        auto *labFremde = new QLabel(QStringLiteral("&Nicht mehr im Verzeichnis:"), minis);
        m_tabellen.push_back(NeueTabelle(QStringLiteral("TabelleFremde"), s.Fremde, minis));
        labFremde->setBuddy(m_tabellen.back());
        spalte->addWidget(labFremde);
        spalte->addWidget(m_tabellen.back(), 1);
    }
    seiten->addTab(minis, QStringLiteral("&Minis"));

    auto *listLeer = new QListWidget(seiten);
    listLeer->setObjectName(QStringLiteral("ListLeer"));
    for (const LeererDienst &l : s.LeereDienste)
        listLeer->addItem(LeererDienstText(daten, l));
    // A placeholder line when every place is filled; the tab title shows the number of empty
    // places.
    if (s.LeereDienste.empty())
        listLeer->addItem(QStringLiteral("Alle Plätze sind besetzt."));
    seiten->addTab(listLeer, QStringLiteral("&Leere Plätze (%1)").arg(s.Leer));
    seiten->addTab(NeuesDiagramm(s, seiten), QStringLiteral("&Diagramm"));

    auto *btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("BtnOK"));
    btnOK->setMinimumWidth(121);
    connect(btnOK, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(zusammenfassung);
    layout->addWidget(seiten, 1);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);

    // Both controls and every header feed one sort. The header signal also fires when sortiere
    // sorts, and uebernimmSortierung ignores it when it matches the controls.
    connect(m_cmbSortierung, &QComboBox::currentIndexChanged, this, &FormStatistik::sortiere);
    connect(m_checkAbsteigend, &QCheckBox::toggled, this, &FormStatistik::sortiere);
    for (QTableView *tabelle : m_tabellen)
        connect(tabelle->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
                &FormStatistik::uebernimmSortierung);
    // Applies the controls' initial state, the first column ascending, to every table.
    sortiere();
    resize(sizeHint());
    m_tabellen.front()->setFocus();
}

void FormStatistik::sortiere()
{
    // Sorts every table by the combo box's column in the check box's direction; each sort emits
    // its header's sortIndicatorChanged.
    const Qt::SortOrder richtung = m_checkAbsteigend->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder;
    for (QTableView *tabelle : m_tabellen)
        tabelle->sortByColumn(m_cmbSortierung->currentIndex(), richtung);
}

// A click on a column header sorts every table and shows it in the two controls.
void FormStatistik::uebernimmSortierung(int spalte, Qt::SortOrder richtung)
{
    // Returns when the header only reports the sort the controls already hold, as after sortiere,
    // so the two slots never call each other in a loop.
    if (spalte == m_cmbSortierung->currentIndex() && (richtung == Qt::DescendingOrder) == m_checkAbsteigend->isChecked())
        return;
    {
        // Blocked so that setting the two controls does not run sortiere twice, once with a
        // half-updated state; it runs once below.
        const QSignalBlocker a(m_cmbSortierung), b(m_checkAbsteigend);
        m_cmbSortierung->setCurrentIndex(spalte);
        m_checkAbsteigend->setChecked(richtung == Qt::DescendingOrder);
    }
    sortiere();
}

QSize FormStatistik::sizeHint() const
{
    // Fixed initial size of the window.
    return QSize(760, 560);
}
