/*
 * Shows a table file that has been read for import and lets the user assign a field to each
 * column. The constructor builds one combo box per header cell, preset by ErkenneFelder, and a
 * preview table backed by VorschauModell. Any change in a box runs Pruefe, which collects the
 * chosen fields in column order and reruns PruefeTabelle on the stored Tabelle against the first
 * anzahl servers. It then hands the new preview to the model and rewrites the summary. The model
 * keeps only a pointer to the dialog's m_vorschau. OK copies the preview and the callback, closes
 * the window, then calls the callback.
 */
#include "ui/FormImport.h"

#include "ui/OkAbbrechen.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

// The rows of the preview; a model, so that a table of thousands of rows shows at once.
class VorschauModell : public QAbstractTableModel
{
public:
    explicit VorschauModell(QObject *eltern) : QAbstractTableModel(eltern) {}

    // Replaces the rows and columns in one reset. Only a pointer is kept, so the preview must stay
    // alive and unchanged until the next call. The header depends on abwesenheiten: five columns
    // for absences, eight for new servers, and "Probleme" is last in both.
    void setze(const ImportVorschau *vorschau)
    {
        beginResetModel();
        m_vorschau = vorschau;
        m_spalten = vorschau->abwesenheiten
                        ? QStringList{"Zeile", "Name", "Vorname", "Termin", "Probleme"}
                        : QStringList{"Zeile", "Name", "Vorname", "Straße", "PLZ, Ort", "Telefon", "Oberministrant",
                                      "Probleme"};
        endResetModel();
    }

    int rowCount(const QModelIndex &eltern) const override
    {
        // A flat table has no rows under a valid parent, and there are none before the first
        // setze.
        return eltern.isValid() || !m_vorschau ? 0 : int(m_vorschau->zeilen.size());
    }
    int columnCount(const QModelIndex &eltern) const override { return eltern.isValid() ? 0 : int(m_spalten.size()); }

    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override
    {
        if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole)
            return m_spalten.value(abschnitt);
        return {};
    }

    // The problems column is found as the last header column, so the check works for both column
    // sets. Its foreground is dark green for a row without problems and dark red otherwise.
    QVariant data(const QModelIndex &index, int rolle) const override
    {
        const ImportZeile &z = m_vorschau->zeilen[std::size_t(index.row())];
        const bool probleme = index.column() == m_spalten.size() - 1;
        if (rolle == Qt::ForegroundRole && probleme)
            return QColor(z.probleme.isEmpty() ? Qt::darkGreen : Qt::darkRed);
        if (rolle != Qt::DisplayRole)
            return {};
        if (probleme)
            return z.probleme.isEmpty() ? QStringLiteral("wird übernommen") : z.probleme.join(QStringLiteral(", "));
        const Mini &m = z.mini;
        const QStringList werte = m_vorschau->abwesenheiten
                                      ? QStringList{QString::number(z.nummer), m.Name, m.Vorname, z.termin}
                                      : QStringList{QString::number(z.nummer), m.Name, m.Vorname, m.Strasse, m.Ort,
                                                    m.Telefon, m.Oberministrant ? QStringLiteral("ja") : QString()};
        // werte holds one entry fewer than there are columns, because the problems column returned
        // above. value() returns an empty string for any index outside the list.
        return werte.value(index.column());
    }

private:
    // Points at FormImport::m_vorschau; null until setze is called.
    const ImportVorschau *m_vorschau = nullptr;
    QStringList m_spalten;
};

// Builds all widgets and then runs Pruefe once, so the preview, summary and OK state match the
// preset column choices from the start.
FormImport::FormImport(Tabelle tabelle, const QString &pfad, const std::vector<Mini> &minis, int anzahl,
                       Uebernahme beimOK, QWidget *parent)
    : QDialog(parent), m_tabelle(std::move(tabelle)), m_minis(minis), m_anzahl(anzahl), m_beimOK(std::move(beimOK))
{
    setObjectName(QStringLiteral("FormImport"));
    setWindowTitle(QStringLiteral("Minis importieren"));

    auto *labDatei = new QLabel(QStringLiteral("%1\n%2, getrennt durch %3")
                                    .arg(QDir::toNativeSeparators(pfad), KodierungText(m_tabelle.kodierung),
                                         TrennerText(m_tabelle.trenner)),
                                this);
    labDatei->setObjectName(QStringLiteral("LabDatei"));
    labDatei->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // One choice per column, as the header row suggests.
    auto *spalten = new QWidget;
    auto *form = new QFormLayout(spalten);
    // ErkenneFelder gives one field per header cell, and the loop makes one box for each, so the
    // order of m_cmbSpalten is the order of the table's columns.
    const std::vector<Feld> felder = ErkenneFelder(m_tabelle.kopf);
    for (int s = 0; s < int(felder.size()); ++s) {
        auto *cmb = new QComboBox(spalten);
        cmb->setObjectName(QStringLiteral("CmbSpalte%1").arg(s + 1));
        // Every field is offered in every box, with the enum value as item data; Pruefe reads it
        // back through currentData.
        for (const Feld f : AlleFelder)
            cmb->addItem(FeldName(f), int(f));
        // findData returns -1 when the suggested field is not among the items, and index -1 leaves
        // the box without a current item.
        cmb->setCurrentIndex(cmb->findData(int(felder[std::size_t(s)])));
        connect(cmb, &QComboBox::currentIndexChanged, this, &FormImport::Pruefe);
        form->addRow(QStringLiteral("Spalte %1 „%2“").arg(s + 1).arg(m_tabelle.kopf[s].trimmed()), cmb);
        m_cmbSpalten.push_back(cmb);
    }
    auto *rollen = new QScrollArea(this);
    rollen->setWidget(spalten);
    rollen->setWidgetResizable(true);
    // The scroll area grows with the number of columns up to 190 pixels; the 4 pixels add room
    // beyond the content's own height.
    rollen->setMaximumHeight(std::min(spalten->sizeHint().height() + 4, 190));

    m_modell = new VorschauModell(this);
    m_listZeilen = new QTableView(this);
    m_listZeilen->setObjectName(QStringLiteral("ListZeilen"));
    m_listZeilen->setModel(m_modell);
    m_listZeilen->verticalHeader()->hide();
    m_listZeilen->horizontalHeader()->setStretchLastSection(true);
    m_listZeilen->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listZeilen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listZeilen->setTabKeyNavigation(false);

    m_labZusammenfassung = new QLabel(this);
    m_labZusammenfassung->setObjectName(QStringLiteral("LabZusammenfassung"));
    // OkAbbrechen returns both buttons; only OK is connected here.
    std::tie(m_btnOK, m_btnAbbrechen) = OkAbbrechen(this);
    connect(m_btnOK, &QPushButton::clicked, this, &FormImport::BtnOK_Click);

    auto *unten = new QHBoxLayout;
    unten->addWidget(m_labZusammenfassung, 1);
    unten->addWidget(m_btnOK);
    unten->addWidget(m_btnAbbrechen);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(labDatei);
    layout->addWidget(rollen);
    layout->addWidget(m_listZeilen, 1);
    layout->addLayout(unten);

    // Without this first run the preview would stay empty and OK disabled until a box changed.
    Pruefe();
    if (!m_cmbSpalten.empty())
        m_cmbSpalten.front()->setFocus();
}

FormImport::~FormImport() = default;

// doppelt names each repeat of a field after its first column, and Feld::Keins may repeat freely.
// Example: columns set to Name, Vorname, Name give felder [Name, Vorname, Name] and doppelt „Name“
// once.
void FormImport::Pruefe()
{
    std::vector<Feld> felder;
    QStringList doppelt;
    for (QComboBox *cmb : m_cmbSpalten) {
        const Feld feld = Feld(cmb->currentData().toInt());
        if (feld != Feld::Keins && std::find(felder.begin(), felder.end(), feld) != felder.end())
            doppelt << QStringLiteral("„") + FeldName(feld) + QStringLiteral("“");
        // Duplicates are pushed too, so an index into felder stays the column index.
        felder.push_back(feld);
    }
    // The model points at this member, so setze must follow the assignment at once to reset the
    // view onto the new rows.
    m_vorschau = PruefeTabelle(m_tabelle, felder, m_minis, m_anzahl);
    m_modell->setze(&m_vorschau);
    m_listZeilen->resizeColumnsToContents();
    const int alle = int(m_vorschau.zeilen.size());
    m_labZusammenfassung->setText(
        QStringLiteral("%1: %2 von %3 Zeilen werden übernommen.")
            .arg(m_vorschau.abwesenheiten ? QStringLiteral("Abwesenheiten") : QStringLiteral("Neue Minis"))
            .arg(m_vorschau.gute)
            .arg(alle)
        // Choosing a field for a column leaves the other columns as they are, so that leafing
        // through the choices with the keyboard takes nothing away.
        + (doppelt.isEmpty() ? QString()
                             : QStringLiteral(" Mehreren Spalten zugeordnet, es gilt die erste: ")
                                   + doppelt.join(QStringLiteral(", "))));
    // OK is possible only when at least one row would be taken over.
    m_btnOK->setEnabled(m_vorschau.gute > 0);
}

// The preview and callback are copied before close(), so the callback's argument and the callback
// itself do not depend on the dialog's members after it has closed.
void FormImport::BtnOK_Click()
{
    // The main window is enabled again first, so the roster page can open in it.
    const ImportVorschau vorschau = m_vorschau;
    const Uebernahme beimOK = m_beimOK;
    close();
    beimOK(vorschau);
}
