/*
 * Builds the print dialog in code, fills it from a Drucker obtained through a replaceable
 * DruckerQuelle, and hands the chosen font, size, line spacing and documents to Druckauftrag.
 * Laden creates the printer, or a PDF printer when a PDF path is given, and then the dialog;
 * FormLoad fills the printer and font lists and the defaults, and any failure there yields no
 * dialog. The first show sets the focus, Enter in the size box adds the typed size as an item, and
 * the two check boxes cannot both end up unticked. For PDF output, OK first asks for the file and
 * swaps in a new PDF printer if the path changed.
 */
#include "ui/FormDrucken.h"

#include "data/Meldungen.h"
#include "output/Druckauftrag.h"
#include "output/Drucker.h"
#include "output/qt/QtDrucker.h"
#include "ui/Dateiwahl.h"
#include "ui/Ersetzen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// Default source: the Qt printer, or a Qt printer that writes a PDF file at pfad.
class QtDruckerQuelle : public DruckerQuelle
{
public:
    std::unique_ptr<Drucker> drucker() override { return std::make_unique<QtDrucker>(); }
    std::unique_ptr<Drucker> pdfDrucker(const QString &pfad) override { return QtDrucker::pdfDatei(pfad); }
};

// While set, replaces the Qt source for every later call of AktuelleDruckerQuelle; null means the
// Qt source.
DruckerQuelle *g_druckerQuelle = nullptr;

// Stands for Enter in CmbSchriftgroesse_KeyDown, which eventFilter calls for both Return and
// Enter.
constexpr int TastenCodeEnter = 13;

// Control sizes of the design, in pixels at 15 twips each.
QComboBox *NeueListe(const QString &name, int breite, QWidget *eltern)
{
    auto *liste = new QComboBox(eltern);
    liste->setObjectName(name);
    // breite is only a minimum; the layout may make the box wider.
    liste->setMinimumWidth(breite);
    return liste;
}

QLabel *NeuesLabel(const QString &name, const QString &text, QWidget *eltern)
{
    auto *label = new QLabel(text, eltern);
    label->setObjectName(name);
    return label;
}

} // namespace

DruckerQuelle &AktuelleDruckerQuelle()
{
    // Function-local static, so the Qt source is built on first use and lives for the whole run.
    static QtDruckerQuelle qt;
    return g_druckerQuelle ? *g_druckerQuelle : qt;
}

void SetzeDruckerQuelle(DruckerQuelle *quelle)
{
    // The pointer is stored without ownership and is not deleted here; nullptr brings back the Qt
    // source.
    g_druckerQuelle = quelle;
}

// m_pdfPfad holding a value means the output goes to a PDF file instead of a printer; the object
// names are the ones looked up with findChild.
FormDrucken::FormDrucken(const InitMini &daten, Meldungen &meldungen, const Uhr &uhr, std::unique_ptr<Drucker> drucker,
                         std::optional<QString> pdfPfad, Dateiwahl *dateiwahl, QWidget *parent)
    : QDialog(parent), m_daten(daten), m_meldungen(meldungen), m_uhr(uhr), m_drucker(std::move(drucker)),
      m_pdfPfad(std::move(pdfPfad)), m_dateiwahl(dateiwahl)
{
    setObjectName(QStringLiteral("FormDrucken"));
    setWindowTitle(QStringLiteral("Drucken"));

    auto *einstellungen = new QGroupBox(QStringLiteral("Einstellungen"), this);
    einstellungen->setObjectName(QStringLiteral("FrameEinstellungen"));
    m_cmbDrucker = NeueListe(QStringLiteral("CmbDrucker"), 157, einstellungen);
    m_cmbSchriftart = NeueListe(QStringLiteral("CmbSchriftart"), 213, einstellungen);
    m_cmbZeilenabstand = NeueListe(QStringLiteral("CmbZeilenabstand"), 57, einstellungen);
    m_cmbSchriftgroesse = NeueListe(QStringLiteral("CmbSchriftgroesse"), 57, einstellungen);
    // Only the size box is editable, so any size can be typed; the other three boxes only offer
    // their items.
    m_cmbSchriftgroesse->setEditable(true);
    // Enter appends by its own rule, and a typed size must stay as typed, not completed.
    m_cmbSchriftgroesse->setInsertPolicy(QComboBox::NoInsert);
    m_cmbSchriftgroesse->setCompleter(nullptr);
    // Keys reach the focused combo box, which passes them to its line edit by a direct call:
    // Enter is caught on both.
    m_cmbSchriftgroesse->installEventFilter(this);
    m_cmbSchriftgroesse->lineEdit()->installEventFilter(this);

    auto *raster = new QGridLayout(einstellungen);
    raster->setHorizontalSpacing(18);
    raster->addWidget(NeuesLabel(QStringLiteral("Label1"), QStringLiteral("Druckerauswahl"), einstellungen), 0, 0);
    raster->addWidget(m_cmbDrucker, 1, 0, Qt::AlignLeft);
    raster->addWidget(NeuesLabel(QStringLiteral("Label2"), QStringLiteral("Schriftart"), einstellungen), 2, 0);
    raster->addWidget(m_cmbSchriftart, 3, 0);
    raster->addWidget(NeuesLabel(QStringLiteral("Label5"), QStringLiteral("Zeilenabstand"), einstellungen), 0, 1);
    raster->addWidget(m_cmbZeilenabstand, 1, 1, Qt::AlignLeft);
    raster->addWidget(NeuesLabel(QStringLiteral("Label3"), QStringLiteral("Schriftgröße"), einstellungen), 2, 1);
    raster->addWidget(m_cmbSchriftgroesse, 3, 1, Qt::AlignLeft);
    // Keeps the second row of labels at least 28 pixels high below the first boxes; row 4 takes
    // all spare height, so the rows stay at the top.
    raster->setRowMinimumHeight(2, 28);
    raster->setRowStretch(4, 1);

    auto *dokument = new QGroupBox(QStringLiteral("Dokument"), this);
    dokument->setObjectName(QStringLiteral("FrameDokument"));
    m_checkAdressliste = new QCheckBox(QStringLiteral("Adressliste"), dokument);
    m_checkAdressliste->setObjectName(QStringLiteral("CheckAdressliste"));
    m_checkPlan = new QCheckBox(QStringLiteral("Plan"), dokument);
    m_checkPlan->setObjectName(QStringLiteral("CheckPlan"));
    auto *spalte = new QVBoxLayout(dokument);
    spalte->addWidget(NeuesLabel(QStringLiteral("Label4"), QStringLiteral("Drucken ..."), dokument));
    spalte->addWidget(m_checkAdressliste);
    spalte->addWidget(m_checkPlan);
    dokument->setMinimumWidth(125);

    m_btnOK = new QPushButton(QStringLiteral("OK"), this);
    m_btnOK->setObjectName(QStringLiteral("BtnOK"));
    m_btnAbbruch = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_btnAbbruch->setObjectName(QStringLiteral("BtnAbbruch"));
    for (QPushButton *k : {m_btnOK, m_btnAbbruch}) {
        // Enter belongs to the size box; no button takes it as a default.
        k->setAutoDefault(false);
        k->setDefault(false);
    }

    auto *rechts = new QVBoxLayout;
    rechts->addWidget(dokument);
    rechts->addStretch(1);
    rechts->addWidget(m_btnOK);
    rechts->addWidget(m_btnAbbruch);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(einstellungen, 1);
    layout->addLayout(rechts);

    // Tab goes down the left column, then the right column, then the check boxes and the buttons.
    setTabOrder(m_cmbDrucker, m_cmbSchriftart);
    setTabOrder(m_cmbSchriftart, m_cmbZeilenabstand);
    setTabOrder(m_cmbZeilenabstand, m_cmbSchriftgroesse);
    setTabOrder(m_cmbSchriftgroesse, m_checkAdressliste);
    setTabOrder(m_checkAdressliste, m_checkPlan);
    setTabOrder(m_checkPlan, m_btnOK);
    setTabOrder(m_btnOK, m_btnAbbruch);

    // activated fires only on the user's choice, not on setCurrentIndex in FormLoad, so loading
    // does not refill the fonts a second time.
    connect(m_cmbDrucker, &QComboBox::activated, this, &FormDrucken::CmbDrucker_Click);
    // clicked rather than toggled: the setChecked calls in WasDrucken and FormLoad do not re-enter
    // these handlers.
    connect(m_checkAdressliste, &QCheckBox::clicked, this, &FormDrucken::CheckAdressliste_Click);
    connect(m_checkPlan, &QCheckBox::clicked, this, &FormDrucken::CheckPlan_Click);
    connect(m_btnOK, &QPushButton::clicked, this, &FormDrucken::BtnOK_Click);
    connect(m_btnAbbruch, &QPushButton::clicked, this, &FormDrucken::BtnAbbruch_Click);
}

FormDrucken::~FormDrucken() = default;

FormDrucken *FormDrucken::Laden(const InitMini &daten, Meldungen &meldungen, const Uhr &uhr,
                                std::optional<QString> pdfPfad, Dateiwahl *dateiwahl)
{
    // An exception from creating the printer or the dialog is swallowed, and Laden returns nullptr
    // just as it does when FormLoad fails.
    try {
        DruckerQuelle &quelle = AktuelleDruckerQuelle();
        auto drucker = pdfPfad ? quelle.pdfDrucker(*pdfPfad) : quelle.drucker();
        auto dialog = std::make_unique<FormDrucken>(daten, meldungen, uhr, std::move(drucker), std::move(pdfPfad),
                                                    dateiwahl);
        // release hands ownership to the caller only on success; otherwise the unique_ptr deletes
        // the half-filled dialog.
        if (dialog->FormLoad())
            return dialog.release();
    } catch (const std::exception &) {
        // Showing the dialog has no failure message of its own.
    }
    return nullptr;
}

bool FormDrucken::FormLoad()
{
    try {
        // Each printer is selected before its name is read; afterwards printer 0 is selected again
        // to match the first list entry.
        for (int i = 0; i < m_drucker->druckerAnzahl(); ++i) {
            m_drucker->waehleDrucker(i);
            m_cmbDrucker->addItem(m_drucker->druckerName(i));
        }
        m_drucker->waehleDrucker(0);
        m_cmbDrucker->setCurrentIndex(0);
        // Fonts of printer 0; a printer that reports none throws DruckerFehler, which is caught
        // below like any other printer error.
        FuelleSchriften();
    } catch (const std::exception &) {
        // The message is shown here, before Laden returns nullptr.
        MeldeKeinDrucker();
        return false;
    }
    m_cmbZeilenabstand->addItems({QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2"),
                                  QStringLiteral("2.5"), QStringLiteral("3")});
    m_cmbZeilenabstand->setCurrentIndex(0);
    m_cmbSchriftgroesse->addItems({QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14")});
    // Index 2 preselects size 12.
    m_cmbSchriftgroesse->setCurrentIndex(2);
    m_checkAdressliste->setChecked(true);
    m_checkPlan->setChecked(true);
    // Both documents start ticked, and WasDrucken falls back to these remembered states.
    m_merkeAdressliste = m_merkePlan = true;
    return true;
}

void FormDrucken::FuelleSchriften()
{
    // Cleared first because choosing another printer refills the list.
    m_cmbSchriftart->clear();
    for (int i = 0; i < m_drucker->schriftAnzahl(); ++i)
        m_cmbSchriftart->addItem(m_drucker->schriftName(i));
    // Throwing leaves the list empty; both callers catch the exception and report that there is no
    // printer.
    if (m_cmbSchriftart->count() == 0)
        throw DruckerFehler("der Drucker meldet keine Schriften");
    m_cmbSchriftart->setCurrentIndex(0);
}

void FormDrucken::MeldeKeinDrucker()
{
    m_meldungen.zeige(QStringLiteral("Kein Drucker installiert!"), Knoepfe::OK, Symbol::Kritisch,
                      QStringLiteral("Fehler beim Drucken"));
}

void FormDrucken::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Once per opening: coming back from another window must not move the focus.
    if (!m_aktiviert) {
        m_aktiviert = true;
        FormActivate();
    }
}

void FormDrucken::FormActivate()
{
    m_btnOK->setEnabled(true);
    m_btnAbbruch->setEnabled(true);
    // Focus starts on Abbrechen rather than on the first list.
    m_btnAbbruch->setFocus(Qt::OtherFocusReason);
}

bool FormDrucken::eventFilter(QObject *objekt, QEvent *event)
{
    // Only key presses on the size box or its line edit are handled; every other event goes on to
    // QDialog.
    if ((objekt == m_cmbSchriftgroesse || objekt == m_cmbSchriftgroesse->lineEdit())
        && event->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent *>(event)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            CmbSchriftgroesse_KeyDown(TastenCodeEnter);
            // Returning true consumes the key, so neither the combo box nor the dialog acts on
            // Enter.
            return true;
        }
    }
    return QDialog::eventFilter(objekt, event);
}

void FormDrucken::CmbDrucker_Click(int index)
{
    try {
        // The list index matches the printer index, because FormLoad added the names in printer
        // order.
        m_drucker->waehleDrucker(index);
        FuelleSchriften();
    } catch (const std::exception &) {
        // A printer that vanished since the list was filled: as at loading.
        MeldeKeinDrucker();
        // After the message the dialog closes, since it cannot go on without a working printer.
        close();
    }
}

void FormDrucken::CmbSchriftgroesse_KeyDown(int taste)
{
    if (taste != TastenCodeEnter)
        return;
    // The text is appended exactly as typed, even when empty or already listed, and the edit field
    // is then cleared. For example, typing 11 and pressing Enter adds 11 after 14.
    m_cmbSchriftgroesse->addItem(m_cmbSchriftgroesse->currentText());
    m_cmbSchriftgroesse->setEditText(QString());
}

void FormDrucken::CheckAdressliste_Click()
{
    WasDrucken();
    // WasDrucken runs before the state is remembered, so the remembered pair is never both
    // unticked.
    m_merkeAdressliste = m_checkAdressliste->isChecked();
}

void FormDrucken::CheckPlan_Click()
{
    WasDrucken();
    m_merkePlan = m_checkPlan->isChecked();
}

void FormDrucken::WasDrucken()
{
    // Unticking the last ticked box restores the remembered states. For example, with Plan already
    // off, unticking Adressliste ticks it again, because m_merkeAdressliste is still true.
    if (!m_checkAdressliste->isChecked() && !m_checkPlan->isChecked()) {
        m_checkAdressliste->setChecked(m_merkeAdressliste);
        m_checkPlan->setChecked(m_merkePlan);
    }
}

bool FormDrucken::WaehlePdfDatei()
{
    const QString titel = QStringLiteral("Als PDF speichern");
    // Without a Dateiwahl the proposed path counts as chosen; otherwise the user picks a file
    // starting from it. In both cases an existing file must be confirmed.
    const std::optional<QString> pfad =
        m_dateiwahl ? m_dateiwahl->speichern(this, titel, *m_pdfPfad, QStringLiteral("PDF-Dateien (*.pdf)"))
                    : m_pdfPfad;
    if (!pfad || !ErsetzenErlaubt(*pfad, m_meldungen))
        return false;
    if (QDir::toNativeSeparators(*pfad) != QDir::toNativeSeparators(*m_pdfPfad)) {
        try {
            // The new PDF printer replaces the old one only after it has been created and
            // selected; on failure the old printer and path stay.
            auto drucker = AktuelleDruckerQuelle().pdfDrucker(*pfad);
            drucker->waehleDrucker(0);
            m_drucker = std::move(drucker);
        } catch (const std::exception &) {
            MeldeKeinDrucker();
            return false;
        }
        // Remembered so that a later OK proposes this file.
        m_pdfPfad = *pfad;
    }
    return true;
}

void FormDrucken::BtnOK_Click()
{
    // Cancelling the choice returns to the dialog, whose settings are still wanted.
    if (m_pdfPfad && !WaehlePdfDatei())
        return;
    // Both buttons stay disabled while Druckauftrag runs; the dialog closes afterwards.
    m_btnOK->setEnabled(false);
    m_btnAbbruch->setEnabled(false);
    // The settings are passed as the texts the boxes show, with the size exactly as typed.
    DruckEinstellungen einstellungen{m_cmbSchriftart->currentText(), m_cmbSchriftgroesse->currentText(),
                                     m_cmbZeilenabstand->currentText(), m_checkAdressliste->isChecked(),
                                     m_checkPlan->isChecked()};
    Druckauftrag(*m_drucker, m_daten, m_meldungen, m_uhr).fuehreAus(einstellungen);
    m_cmbSchriftgroesse->setEditText(einstellungen.schriftgroesse);
    close();
}

void FormDrucken::BtnAbbruch_Click()
{
    close();
}
