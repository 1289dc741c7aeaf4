/*
 * A file browser for loading the data file or choosing a name for "save as". The folder tree on
 * the right sets m_pfad, and ChangePath then points the path label and the file list at that
 * folder. The format list, or typing "*.*", sets the name pattern of the file list, and clicking a
 * file copies its name into the name box. OK either runs OeffneDatei, which asks about unsaved
 * changes, finds the file and loads it, or checks the new name, asks before replacing a file and
 * saves. m_letztesGutesLaufwerk holds the drive the combo returns to when another drive does not
 * answer. The free functions do their work without the dialog.
 */
#include "ui/FormFileBrw.h"

#include "data/InitMini.h"
#include "data/Meldungen.h"
#include "ui/Ersetzen.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QString PlanMuster = QStringLiteral("*.prd");
const QString AlleMuster = QStringLiteral("*.*");
const QString BakMuster = QStringLiteral("*.bak");

// After QDir::cleanPath only a root keeps a trailing separator: "/" or "C:/" gives true, "/home"
// gives false. This avoids a doubled separator when a name is appended.
bool istRoot(const QString &pfad)
{
    return pfad.endsWith(QLatin1Char('/')) || pfad.endsWith(QLatin1Char('\\'));
}

// "*.*" means every file, also one without an extension, as on the systems the data files
// come from.
QString qtMuster(const QString &muster)
{
    // Qt's "*.*" would need a dot in the name, but "*" matches every name.
    return muster == QLatin1String("*.*") ? QStringLiteral("*") : muster;
}

bool hatMuster(const QString &name)
{
    // One glob character is enough for the name to be treated as a pattern.
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')) || name.contains(QLatin1Char('['));
}

// A name of one file in the folder, as the systems the data files come from accept it.
bool brauchbarerName(const QString &name)
{
    // Rejects blank names, "." and "..", and any name with a separator, wildcard, quote, angle
    // bracket, pipe or control character. For example, "plan?.prd" is refused.
    static const QString verboten = QStringLiteral("/\\*?\"<>|");
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name) {
        if (verboten.contains(c) || c.unicode() < 32)
            return false;
    }
    return true;
}

// Shows the root with native separators and without trailing separators, but keeps at least one
// character. "C:/" becomes "C:", while "/" stays "/".
QString laufwerksName(const QString &wurzel)
{
    QString name = QDir::toNativeSeparators(wurzel);
    while (name.size() > 1 && (name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'))))
        name.chop(1);
    return name;
}

// The folder path as shown: a path's last component, elided in the middle when too long.
class PfadLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // The full path is kept for the tooltip and for shortening again after each resize.
    void setzePfad(const QString &pfad)
    {
        m_pfad = pfad;
        setToolTip(pfad);
        kuerze();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        kuerze();
    }

private:
    // Shortened to the label's width minus 2 pixels, and never to a negative width.
    void kuerze() { setText(fontMetrics().elidedText(m_pfad, Qt::ElideMiddle, qMax(0, width() - 2))); }
    QString m_pfad;
};

} // namespace

// An absolute data file name whose folder exists opens that folder; otherwise the home folder is
// used. "C:\Daten\plan.prd" gives "C:/Daten", while a bare "plan.prd" gives the home folder.
QString StartOrdner(const QString &dateiname, const QString &heimOrdner)
{
    const QFileInfo datei(QDir::fromNativeSeparators(dateiname));
    if (datei.isAbsolute() && datei.dir().exists())
        return QDir::cleanPath(datei.absolutePath());
    return QDir::cleanPath(heimOrdner);
}

// One absolute root path per drive; a system with a single root yields one entry.
QStringList SystemLaufwerke()
{
    QStringList wurzeln;
    for (const QFileInfo &info : QDir::drives())
        wurzeln << info.absoluteFilePath();
    return wurzeln;
}

// Returns only a name, never a path; an empty name or one with a separator gives nullopt. A plain
// name that exists as a file is returned as typed. Otherwise the name is used as a list filter,
// which QDir matches without regard to case, and the first hit in case-insensitive name order
// wins. For example, "*.prd" over B.prd and a.prd gives "a.prd".
std::optional<QString> FindeDatei(const QString &ordner, const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return std::nullopt;
    const QDir dir(ordner);
    if (!hatMuster(name)) {
        if (QFileInfo(dir.filePath(name)).isFile())
            return name;
    }
    // Among the files the list shows: a pattern must not pick a hidden file the user cannot see.
    const QStringList treffer = dir.entryList(QStringList{qtMuster(name)}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (treffer.isEmpty())
        return std::nullopt;
    return treffer.front();
}

FormFileBrw::FormFileBrw(InitMini &daten, Meldungen &meldungen, DateiProzeduren prozeduren,
                         const QString &heimOrdner, const QStringList &laufwerke, QWidget *parent)
    : QDialog(parent), m_daten(daten), m_meldungen(meldungen), m_prozeduren(std::move(prozeduren)),
      m_heimOrdner(heimOrdner), m_laufwerke(laufwerke)
{
    setObjectName(QStringLiteral("FormFileBrw"));
    // Without this fallback the drive combo and waehleLaufwerk(0) would have no root to open.
    if (m_laufwerke.isEmpty())
        m_laufwerke << QDir::rootPath();

    auto *labDatei = new QLabel(QStringLiteral("Dateiname:"), this);
    labDatei->setObjectName(QStringLiteral("LabDatei"));
    m_txtDatei = new QLineEdit(this);
    m_txtDatei->setObjectName(QStringLiteral("TxtDatei"));

    m_dateiModell = new QFileSystemModel(this);
    // The file list shows plain files only; folders are chosen in the tree.
    m_dateiModell->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    // Files that do not match the pattern are hidden rather than shown greyed.
    m_dateiModell->setNameFilterDisables(false);
    m_fileList = new QListView(this);
    m_fileList->setObjectName(QStringLiteral("FileList"));
    m_fileList->setModel(m_dateiModell);
    m_fileList->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *labDateiFormat = new QLabel(QStringLiteral("Dateiformat:"), this);
    labDateiFormat->setObjectName(QStringLiteral("LabDateiFormat"));
    m_cmbDateiFormat = new QComboBox(this);
    m_cmbDateiFormat->setObjectName(QStringLiteral("CmbDateiFormat"));

    auto *labVerzeichnis = new QLabel(QStringLiteral("Verzeichnisse:"), this);
    labVerzeichnis->setObjectName(QStringLiteral("LabVerzeichnis"));
    auto *labVerzStruk = new PfadLabel(this);
    m_labVerzStruk = labVerzStruk;
    m_labVerzStruk->setObjectName(QStringLiteral("LabVerzStruk"));
    m_labVerzStruk->setMinimumWidth(209);
    m_labVerzStruk->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    m_ordnerModell = new QFileSystemModel(this);
    // An empty root path makes the model cover the whole file system, so the tree can show every
    // drive.
    m_ordnerModell->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    m_ordnerModell->setRootPath(QString());
    m_dirList = new QTreeView(this);
    m_dirList->setObjectName(QStringLiteral("DirList"));
    m_dirList->setModel(m_ordnerModell);
    m_dirList->setHeaderHidden(true);
    // Only the name column stays visible; size, type and date are hidden.
    for (int spalte = 1; spalte < m_ordnerModell->columnCount(); ++spalte)
        m_dirList->hideColumn(spalte);
    m_dirList->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_labLaufwerk = new QLabel(QStringLiteral("Laufwerke:"), this);
    m_labLaufwerk->setObjectName(QStringLiteral("LabLaufwerk"));
    m_driveList = new QComboBox(this);
    m_driveList->setObjectName(QStringLiteral("DriveList"));
    for (const QString &wurzel : m_laufwerke)
        m_driveList->addItem(laufwerksName(wurzel));
    // Where the system has a single root there is nothing to choose.
    m_labLaufwerk->setVisible(m_laufwerke.size() > 1);
    m_driveList->setVisible(m_laufwerke.size() > 1);

    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("CmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdAbbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    m_cmdAbbruch->setObjectName(QStringLiteral("CmdAbbruch"));
    m_cmdAbbruch->setAutoDefault(false);
    for (QPushButton *k : {m_cmdOK, m_cmdAbbruch})
        k->setMinimumWidth(97);   // 1455 twips

    auto *raster = new QGridLayout(this);
    raster->setContentsMargins(16, 16, 16, 16);
    raster->setHorizontalSpacing(18);
    raster->setVerticalSpacing(4);
    raster->addWidget(labDatei, 0, 0);
    raster->addWidget(m_txtDatei, 1, 0);
    raster->addWidget(m_fileList, 2, 0);
    raster->addWidget(labDateiFormat, 3, 0);
    raster->addWidget(m_cmbDateiFormat, 4, 0);
    raster->addWidget(labVerzeichnis, 0, 1);
    raster->addWidget(m_labVerzStruk, 1, 1);
    raster->addWidget(m_dirList, 2, 1);
    raster->addWidget(m_labLaufwerk, 3, 1);
    raster->addWidget(m_driveList, 4, 1);
    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(m_cmdOK);
    knoepfe->addWidget(m_cmdAbbruch);
    knoepfe->addStretch(1);
    raster->addLayout(knoepfe, 2, 2, 3, 1);
    raster->setRowStretch(2, 1);
    raster->setColumnStretch(0, 1);
    raster->setColumnStretch(1, 1);
    m_fileList->setMinimumSize(217, 140);
    m_dirList->setMinimumSize(209, 140);

    // The chain runs format, name, file list, tree, drives, OK, Abbruch.
    setTabOrder(m_cmbDateiFormat, m_txtDatei);
    setTabOrder(m_txtDatei, m_fileList);
    setTabOrder(m_fileList, m_dirList);
    setTabOrder(m_dirList, m_driveList);
    setTabOrder(m_driveList, m_cmdOK);
    setTabOrder(m_cmdOK, m_cmdAbbruch);

    connect(m_cmdOK, &QPushButton::clicked, this, &FormFileBrw::CmdOK_Click);
    // Abbruch closes the dialog without touching the data.
    connect(m_cmdAbbruch, &QPushButton::clicked, this, &QWidget::close);
    connect(m_fileList, &QListView::clicked, this, &FormFileBrw::FileList_Click);
    // Moving through the list with the arrow keys chooses the file as a click does.
    connect(m_fileList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList gewaehlt = m_fileList->selectionModel()->selectedIndexes();
        if (!gewaehlt.isEmpty())
            FileList_Click(gewaehlt.front());
    });
    // A double click first emits clicked, which copies the name into the box, so OK then uses that
    // file.
    connect(m_fileList, &QListView::doubleClicked, this, [this](const QModelIndex &) { CmdOK_Click(); });
    connect(m_dirList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &aktuell) { DirList_Change(aktuell); });
    connect(m_txtDatei, &QLineEdit::textChanged, this, &FormFileBrw::TxtDatei_Change);
    // Code that sets the combo itself blocks its signals, so this slot runs only for the user's
    // choice.
    connect(m_driveList, &QComboBox::currentIndexChanged, this, &FormFileBrw::DriveList_Change);
    // The tree fills and sorts itself in the background, which moves the rows; until the user
    // touches the tree, the open folder is kept in view.
    m_nachfuehren = new QTimer(this);
    m_nachfuehren->setSingleShot(true);
    // A single-shot timer with no delay merges a burst of model signals into one scroll once the
    // event loop runs again.
    m_nachfuehren->setInterval(0);
    connect(m_nachfuehren, &QTimer::timeout, this, [this] {
        m_dirList->scrollTo(m_dirList->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
    connect(m_ordnerModell, &QAbstractItemModel::layoutChanged, m_nachfuehren, qOverload<>(&QTimer::start));
    connect(m_ordnerModell, &QAbstractItemModel::rowsInserted, m_nachfuehren, qOverload<>(&QTimer::start));
    // The filter watches both the viewport and the scroll bar, so a click, wheel turn or key on
    // either one counts as touching the tree.
    m_dirList->viewport()->installEventFilter(this);
    m_dirList->verticalScrollBar()->installEventFilter(this);

    // Form_Load: the first drive at its root, the data file pattern, then the format list.
    waehleLaufwerk(0);
    // This sets m_muster, filters the file list and, because the pattern is new, puts it into the
    // name box.
    setzeMuster(PlanMuster);
    m_txtDatei->setText(PlanMuster);
    m_cmbDateiFormat->addItem(QStringLiteral("Planformat (*.prd)"));
    m_cmbDateiFormat->addItem(QStringLiteral("Alle Dateien (*.*)"));
    m_cmbDateiFormat->addItem(QStringLiteral("Sicherungskopien (*.bak)"));
    // Connected after the items are added, so adding the first item does not call the slot.
    // setCurrentIndex(0) does not change anything at that point and emits nothing, which is why
    // the slot is called directly next.
    connect(m_cmbDateiFormat, &QComboBox::currentIndexChanged, this, &FormFileBrw::CmbDateiFormat_Click);
    m_cmbDateiFormat->setCurrentIndex(0);
    CmbDateiFormat_Click(0);
    m_letztesGutesLaufwerk = 0;
    // Shows m_pfad, which is the first drive's root when the tree knew it.
    ChangePath();

    // The dialog is never smaller than 594 by 300 pixels.
    resize(sizeHint().expandedTo(QSize(594, 300)));
}

// FormActivate runs on the first show only, so showing the same dialog again keeps the folder the
// user left it in.
void FormFileBrw::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_aktiviert) {
        m_aktiviert = true;
        FormActivate();
    }
}

// The first press, wheel turn or key in the tree stops the follow-up for good. The model's signals
// are cut from the timer and any pending scroll is dropped. The event itself still goes on to the
// tree.
bool FormFileBrw::eventFilter(QObject *objekt, QEvent *event)
{
    const auto art = event->type();
    if (art == QEvent::MouseButtonPress || art == QEvent::Wheel || art == QEvent::KeyPress) {
        m_ordnerModell->disconnect(m_nachfuehren);
        m_nachfuehren->stop();
    }
    return QDialog::eventFilter(objekt, event);
}

void FormFileBrw::FormActivate()
{
    // Keeps the current file name before anything is chosen.
    m_daten.AlterDateiname = m_daten.Dateiname;
    const QString ordner = StartOrdner(m_daten.Dateiname, m_heimOrdner);
    const int laufwerk = laufwerkVon(ordner);
    // The combo is moved with its signals blocked, so DriveList_Change does not open the drive's
    // root over the folder chosen here.
    if (laufwerk != m_driveList->currentIndex()) {
        const QSignalBlocker sperre(m_driveList);
        m_driveList->setCurrentIndex(laufwerk);
        m_letztesGutesLaufwerk = laufwerk;
    }
    oeffneOrdner(ordner);
}

// Finds the drive whose root holds the folder, comparing without regard to case; the longest
// matching root wins. For roots "C:/" and "D:/", the folder "D:/Daten" matches only "D:/" and
// gives 1. When no root matches, the result is 0.
int FormFileBrw::laufwerkVon(const QString &ordner) const
{
    int bestes = 0;
    int laenge = -1;
    for (int i = 0; i < m_laufwerke.size(); ++i) {
        const QString wurzel = QDir::cleanPath(m_laufwerke[i]);
        const bool passt = ordner.compare(wurzel, Qt::CaseInsensitive) == 0 ||
                           ordner.startsWith(istRoot(wurzel) ? wurzel : wurzel + QLatin1Char('/'), Qt::CaseInsensitive);
        if (passt && wurzel.size() > laenge) {
            bestes = i;
            laenge = wurzel.size();
        }
    }
    return bestes;
}

// A folder the model does not know leaves tree, path and file list as they were. Every ancestor is
// expanded so the row can be seen.
void FormFileBrw::oeffneOrdner(const QString &ordner)
{
    const QModelIndex index = m_ordnerModell->index(QDir::cleanPath(ordner));
    if (!index.isValid())
        return;
    for (QModelIndex oben = index.parent(); oben.isValid(); oben = oben.parent())
        m_dirList->expand(oben);
    m_dirList->setCurrentIndex(index);
    m_dirList->scrollTo(index, QAbstractItemView::PositionAtCenter);
    // setCurrentIndex reports no change when the index was current already.
    if (m_pfad != QDir::cleanPath(ordner))
        DirList_Change(index);
}

void FormFileBrw::waehleLaufwerk(int index)
{
    // QList::value gives an empty string for an index outside the list instead of failing.
    oeffneOrdner(m_laufwerke.value(index));
}

void FormFileBrw::ChangePath()
{
    // The constructor created m_labVerzStruk as a PfadLabel, which makes the cast hold.
    static_cast<PfadLabel *>(m_labVerzStruk)->setzePfad(QDir::toNativeSeparators(m_pfad));
    // The file model must load the folder before its index can become the list's root.
    m_dateiModell->setRootPath(m_pfad);
    m_fileList->setRootIndex(m_dateiModell->index(m_pfad));
}

void FormFileBrw::DirList_Change(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_pfad = QDir::cleanPath(m_ordnerModell->filePath(index));
    ChangePath();
}

// A root that is not a readable folder, such as a drive with no medium, shows an error. The combo
// then goes back to the last drive that worked, with signals blocked so this slot does not run
// again.
void FormFileBrw::DriveList_Change(int index)
{
    const QString wurzel = m_laufwerke.value(index);
    const QFileInfo info(wurzel);
    if (!info.isDir() || !info.isReadable()) {
        const QString name = laufwerksName(wurzel).toUpper();
        m_meldungen.zeige(QStringLiteral("Laufwerk ") + name +
                              QStringLiteral(" antwortet nicht! Prüfen Sie, ob ein Datenträger eingelegt ist, "
                                             "oder ob das Laufwerk existiert."),
                          Knoepfe::OK, Symbol::Kritisch, QStringLiteral("Fehler bei Laufwerk ") + name);
        const QSignalBlocker sperre(m_driveList);
        m_driveList->setCurrentIndex(m_letztesGutesLaufwerk);
        return;
    }
    waehleLaufwerk(index);
    m_letztesGutesLaufwerk = index;
}

void FormFileBrw::FileList_Click(const QModelIndex &index)
{
    if (index.isValid())
        m_txtDatei->setText(m_dateiModell->fileName(index));
}

// The filter is always applied again. The name box is overwritten only when the pattern really
// changes, so choosing the same format again keeps a typed name.
void FormFileBrw::setzeMuster(const QString &muster)
{
    const bool neu = muster != m_muster;
    m_muster = muster;
    m_dateiModell->setNameFilters(QStringList{qtMuster(muster)});
    if (neu)
        FileList_PatternChange();
}

void FormFileBrw::FileList_PatternChange()
{
    m_txtDatei->setText(m_muster);
}

// Of all typed text, only exactly "*.*" changes the filter. Moving the combo to index 1 runs
// CmbDateiFormat_Click with the same pattern, which leaves the box as typed.
void FormFileBrw::TxtDatei_Change(const QString &text)
{
    if (text == AlleMuster) {
        setzeMuster(AlleMuster);
        m_cmbDateiFormat->setCurrentIndex(1);
    }
}

void FormFileBrw::CmbDateiFormat_Click(int index)
{
    // Index 1, and any index other than 0 and 2, shows all files.
    setzeMuster(index == 0 ? PlanMuster : index == 2 ? BakMuster : AlleMuster);
}

void FormFileBrw::MeldeDateiUngueltig()
{
    ::MeldeDateiUngueltig(m_meldungen);
}

void MeldeDateiUngueltig(Meldungen &meldungen)
{
    meldungen.zeige(QStringLiteral("Datei befindet sich nicht in diesem Verzeichnis oder der Dateiname ist ungültig!"),
                    Knoepfe::OK, Symbol::Kritisch, QStringLiteral("Ungültiger Dateiname"));
}

// When there are unsaved changes, the user is asked first. "Ja" with a failed save stops before
// anything else is touched. With "Nein", verworfen stays true, so a name that cannot be found, or
// a load that fails, restores Geaendert to true and the changes still count as unsaved. A
// successful save followed by a failed load leaves Geaendert false. The file name is replaced
// before laden runs.
Oeffnen OeffneDatei(InitMini &daten, Meldungen &meldungen, const DateiProzeduren &prozeduren,
                    const std::function<std::optional<QString>()> &finde)
{
    daten.AlterDateiname = daten.Dateiname;
    bool verworfen = false;
    if (daten.Geaendert) {
        const Antwort a = meldungen.zeige(QStringLiteral("Sollen Änderungen in ") + daten.Dateiname.toUpper() +
                                              QStringLiteral(" gesichert werden?"),
                                          Knoepfe::JaNein, Symbol::Keins, QStringLiteral("Datei öffnen"));
        // A failed save has been reported; loading now would throw the data away.
        if (a == Antwort::Ja && prozeduren.speichern(false) == SpeicherErgebnis::Fehlgeschlagen)
            return Oeffnen::Abgebrochen;
        verworfen = a != Antwort::Ja;
        // Cleared while the file is looked up and loaded; the failure paths below restore it.
        daten.Geaendert = false;
    }
    const std::optional<QString> pfad = finde();
    if (!pfad) {
        daten.Geaendert = verworfen;
        MeldeDateiUngueltig(meldungen);
        return Oeffnen::Ungueltig;
    }
    daten.Dateiname = *pfad;
    if (prozeduren.laden())
        return Oeffnen::Geoeffnet;
    daten.Geaendert = verworfen;
    return Oeffnen::Fehlgeschlagen;
}

// A full path typed into the box replaces the open folder. "C:\Daten\plan.prd" gives the folder
// "C:/Daten" and the name "plan.prd". Anything else is taken as a name inside m_pfad.
void FormFileBrw::CmdOK_Click()
{
    // A full path typed into the name box counts as it stands, when its folder exists.
    QString ordner = m_pfad;
    QString name = m_txtDatei->text();
    const QFileInfo getippt(QDir::fromNativeSeparators(name));
    if (getippt.isAbsolute() && getippt.dir().exists() && !getippt.fileName().isEmpty()) {
        ordner = QDir::cleanPath(getippt.absolutePath());
        name = getippt.fileName();
    }
    const QString trenner = istRoot(ordner) ? QString() : QStringLiteral("/");

    // Only Ungueltig and Abgebrochen keep the browser open; a successful load and a failed one
    // both close it.
    if (m_daten.DateiLaden) {
        const Oeffnen ergebnis = OeffneDatei(m_daten, m_meldungen, m_prozeduren, [&]() -> std::optional<QString> {
            const std::optional<QString> gefunden = FindeDatei(ordner, name);
            return gefunden ? std::optional(QDir::toNativeSeparators(ordner + trenner + *gefunden)) : std::nullopt;
        });
        // The browser stays for another name, or after the failed save for another try.
        if (ergebnis == Oeffnen::Ungueltig || ergebnis == Oeffnen::Abgebrochen)
            return;
    } else if (m_daten.DateiSpeichernUnter) {
        // Save as takes the name literally, so a pattern or a blank name is refused here.
        if (!brauchbarerName(name)) {
            MeldeDateiUngueltig();
            return;
        }
        const QString ziel = QDir::toNativeSeparators(ordner + trenner + name);
        // One click in the list and OK must not replace another file unasked.
        if (!ErsetzenErlaubt(ziel, m_meldungen))
            return;
        // The new name is set and the data is marked changed before speichern runs. The browser
        // then closes, whatever speichern reports.
        m_daten.Dateiname = ziel;
        m_daten.Geaendert = true;
        m_prozeduren.speichern(true);
    }
    // Closing also ends the dialog when neither load nor save-as mode is set.
    close();
}
