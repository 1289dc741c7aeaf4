/*
 * Shows the plan as a list of text lines and lets the user replace, fill, empty or swap single
 * places of it, with undo and redo. PlanModell maps each list line to a (plan entry, place) pair
 * and reads the names from the plan at every draw, so a change needs only a repaint of the lines
 * it touched. Each action asks the core for an Aenderung and passes its error or warnings through
 * the message service. It then pushes a PlanBefehl, whose redo and undo apply or revert the change
 * and call back to repaint and report. A swap takes two calls of tauschen: the first stores the
 * start place in m_tauschVon and the second performs it.
 */
#include "ui/FormPlan.h"

#include "data/InitMini.h"
#include "data/Meldungen.h"
#include "output/TextExport.h"
#include "plan/PlanAenderung.h"
#include "plan/Verfuegbarkeit.h"

#include <QAbstractListModel>
#include <QAction>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Draws the list lines with fixed tab stops, so the two TABs before each server indent it
// by the same width on every platform.
class TabZeilen : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Lets the style draw background, selection and focus with the text removed, then draws the
    // text itself so the tab stops come from TabAbstand and not from the style's default.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
        textOption.setWrapMode(QTextOption::NoWrap);
        textOption.setTabStopDistance(TabAbstand(opt.fontMetrics));
        painter->save();
        painter->setFont(opt.font);
        // Selected lines use the highlighted text colour so they stay readable on the selection
        // background.
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        // The 3 pixel inset on each side is counted again as the 6 in the window width computed in
        // FormPlan's constructor.
        painter->drawText(QRectF(opt.rect.adjusted(3, 0, -3, 0)), text, textOption);
        painter->restore();
    }

    // Shared with FormPlan's width computation so measured and drawn lines match; e.g. an average
    // character width of 7 gives tab stops every 14 pixels, so the two leading TABs indent a
    // server by 28.
    static qreal TabAbstand(const QFontMetrics &metrik) { return 2.0 * metrik.averageCharWidth(); }
};

// Title of every message box this window shows.
const QString Titel = QStringLiteral("Plan ändern");

// One change on the window's undo stack; the change itself is the core's.
class PlanBefehl : public QUndoCommand
{
public:
    // aenderung.text becomes the command's undo text; danach runs after each apply and each
    // revert, with the same change.
    PlanBefehl(InitMini &daten, Aenderung aenderung, std::function<void(const Aenderung &)> danach)
        : QUndoCommand(aenderung.text), m_daten(daten), m_aenderung(std::move(aenderung)), m_danach(std::move(danach))
    {
    }
    // QUndoStack::push calls this at once, so pushing the command is what applies the change to
    // the plan; a redo after an undo applies it again.
    void redo() override
    {
        Anwenden(m_daten, m_aenderung);
        m_danach(m_aenderung);
    }
    // Reverts the change in the plan and then, as redo does, runs danach so the view and the owner
    // see the reverted state.
    void undo() override
    {
        Rueckgaengig(m_daten, m_aenderung);
        m_danach(m_aenderung);
    }

private:
    // Held by reference, so the plan must outlive the undo stack that owns this command.
    InitMini &m_daten;
    Aenderung m_aenderung;
    std::function<void(const Aenderung &)> m_danach;
};

} // namespace

// The lines of the plan text, read from the plan as they are drawn, so a view of a year's plan
// builds no item per line; a place without a server reads "(frei)".
class PlanModell : public QAbstractListModel
{
public:
    PlanModell(const InitMini &daten, QObject *parent)
        : QAbstractListModel(parent), m_daten(daten), m_fest(PlanZeilen(daten))
    {
        m_eintragVon.assign(std::size_t(m_fest.size()), -1);
        int zeile = 2;
        for (int e = 0; zeile < m_fest.size(); ++e) {
            zeile += 2;
            m_ersteZeile.push_back(zeile);
            // The clamp keeps a negative or oversized count to 0..MaxPlaetze marked lines; an
            // entry with no places still advances the counter by two lines.
            const int plaetze = std::clamp<int>(daten.Plan[std::size_t(e)].MiniAnz, 0, MaxPlaetze);
            for (int p = 0; p < plaetze; ++p)
                m_eintragVon[std::size_t(zeile++)] = e;
        }
    }

    // A flat list: only the invisible root has children.
    int rowCount(const QModelIndex &eltern = {}) const override { return eltern.isValid() ? 0 : int(m_fest.size()); }
    QVariant data(const QModelIndex &index, int rolle) const override
    {
        return rolle == Qt::DisplayRole && index.isValid() ? QVariant(text(index.row())) : QVariant();
    }

    // Lines that are not places come from the fixed text. Place lines ignore it and are built from
    // the current plan with the same two-TAB indent, so a change shows after a repaint without
    // rebuilding m_fest.
    QString text(int zeile) const
    {
        const std::optional<std::pair<int, int>> p = platz(zeile);
        if (!p)
            return m_fest[zeile];
        const PlanEintrag &e = m_daten.Plan[std::size_t(p->first)];
        return PlatzFrei(e, p->second) ? QStringLiteral("\t\t(frei)")
                                       : QStringLiteral("\t\t") + e.Vorname[std::size_t(p->second)] + u' '
                                             + e.Name[std::size_t(p->second)];
    }
    std::optional<std::pair<int, int>> platz(int zeile) const
    {
        if (zeile < 0 || zeile >= int(m_eintragVon.size()) || m_eintragVon[std::size_t(zeile)] < 0)
            return std::nullopt;
        const int e = m_eintragVon[std::size_t(zeile)];
        return std::pair(e, zeile - m_ersteZeile[std::size_t(e)]);
    }
    // Inverse of platz; expects a valid entry index.
    int zeile(int eintrag, int platz) const { return m_ersteZeile[std::size_t(eintrag)] + platz; }
    // Signals a single line so the view redraws it; called after every apply and revert for each
    // place the change touched.
    void geaendert(int eintrag, int platz)
    {
        const QModelIndex i = index(zeile(eintrag, platz));
        emit dataChanged(i, i, {Qt::DisplayRole});
    }

private:
    // The plan is read at every draw, so it must stay alive as long as the model.
    const InitMini &m_daten;
    QStringList m_fest;               // the lines of the plan text
    std::vector<int> m_eintragVon;    // per line: the plan entry of a place line, -1 for the others
    std::vector<int> m_ersteZeile;    // per plan entry: the line of its first place
};

FormPlan::FormPlan(InitMini &daten, Meldungen &meldungen, std::function<void(bool)> beiAenderung, bool vonHand,
                   QWidget *parent)
    : QWidget(parent, Qt::Window), m_daten(daten), m_meldungen(meldungen), m_beiAenderung(std::move(beiAenderung)),
      m_vonHandBeimOeffnen(vonHand)
{
    setObjectName(QStringLiteral("FormPlan"));
    setWindowTitle(QStringLiteral("Ministrantenplan"));

    m_modell = new PlanModell(daten, this);
    m_liste = new QListView(this);
    m_liste->setObjectName(QStringLiteral("ListPlan"));
    // Uniform sizes let the view skip measuring each row, which matters for a plan with many
    // lines.
    m_liste->setUniformItemSizes(true);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setItemDelegate(new TabZeilen(m_liste));
    m_liste->setModel(m_modell);
    auto *btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("BtnOK"));
    btnOK->setMinimumWidth(121);
    connect(btnOK, &QPushButton::clicked, this, &QWidget::close);

    m_stapel = new QUndoStack(this);
    // Creates a window-owned action whose trigger runs one of this class's slots.
    auto aktion = [this](const QString &text, auto slot) {
        auto *a = new QAction(text, this);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_ersetzen = aktion(QStringLiteral("&Ersetzen ..."), &FormPlan::ersetzen);
    m_tauschen = aktion(QStringLiteral("&Tauschen ..."), &FormPlan::tauschen);
    m_leeren = aktion(QStringLiteral("&Leeren"), &FormPlan::leeren);
    // Delete empties the place only while the list has the focus, since the action is added to the
    // list below.
    m_leeren->setShortcut(QKeySequence::Delete);
    m_leeren->setShortcutContext(Qt::WidgetShortcut);
    // Escape cancels a pending swap. The action has no text and sits on the window, not in the
    // context menu, and schalteAktionen enables it only while a swap waits.
    m_abbrechen = aktion(QString(), &FormPlan::brichTauschenAb);
    m_abbrechen->setShortcut(Qt::Key_Escape);
    addAction(m_abbrechen);
    auto *rueckgaengig = new QAction(QStringLiteral("&Rückgängig"), this);
    rueckgaengig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(rueckgaengig, &QAction::triggered, m_stapel, &QUndoStack::undo);
    connect(m_stapel, &QUndoStack::canUndoChanged, rueckgaengig, &QAction::setEnabled);
    auto *wiederholen = new QAction(QStringLiteral("&Wiederholen"), this);
    wiederholen->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(wiederholen, &QAction::triggered, m_stapel, &QUndoStack::redo);
    connect(m_stapel, &QUndoStack::canRedoChanged, wiederholen, &QAction::setEnabled);
    // The stack emits canUndoChanged and canRedoChanged only on a change, so both actions start
    // disabled by hand.
    rueckgaengig->setEnabled(false);
    wiederholen->setEnabled(false);
    // On the window so their shortcuts work wherever the focus is, and on the list below for its
    // context menu.
    addActions({rueckgaengig, wiederholen});
    auto *trenner = new QAction(this);
    trenner->setSeparator(true);
    m_liste->addActions({m_ersetzen, m_tauschen, m_leeren, trenner, rueckgaengig, wiederholen});
    m_liste->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto *knoepfe = new QVBoxLayout;
    // Each button mirrors its action: it triggers the action and follows its enabled state through
    // QAction::changed, so the state set by schalteAktionen shows on the buttons too.
    for (const auto &[a, name] : {std::pair{m_ersetzen, "BtnErsetzen"}, {m_tauschen, "BtnTauschen"},
                                  {m_leeren, "BtnLeeren"}}) {
        auto *knopf = new QPushButton(a->text(), this);
        knopf->setObjectName(QString::fromLatin1(name));
        connect(knopf, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, knopf, [knopf, a = a] { knopf->setEnabled(a->isEnabled()); });
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch(1);
    m_hinweis = new QLabel(this);
    m_hinweis->setObjectName(QStringLiteral("LabHinweis"));
    m_hinweis->setWordWrap(true);
    m_hinweis->hide();
    m_vonHand = new QLabel(QStringLiteral("Von Hand geändert"), this);
    m_vonHand->setObjectName(QStringLiteral("LabVonHand"));
    m_vonHand->setVisible(m_vonHandBeimOeffnen);
    // The stack turns clean again after undoing back to the opening state; the mark then stays
    // only if the plan was already changed by hand when the view opened.
    connect(m_stapel, &QUndoStack::cleanChanged, m_vonHand,
            [this](bool unveraendert) { m_vonHand->setVisible(m_vonHandBeimOeffnen || !unveraendert); });

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_liste, 0, 0);
    layout->addLayout(knoepfe, 0, 1);
    layout->addWidget(m_vonHand, 1, 0, 1, 2);
    layout->addWidget(m_hinweis, 2, 0, 1, 2);
    layout->addWidget(btnOK, 3, 0, 1, 2, Qt::AlignHCenter);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(0, 1);

    // With no plan entry, the title and the width stay at their defaults.
    const int n = daten.AnzahlPlanEintraege - 1;
    if (n >= 0) {
        setWindowTitle(QStringLiteral("Plan (") + daten.Plan[0].Datum + QStringLiteral(" - ") + daten.Plan[n].Datum
                       + u')');
        // Wide enough for the longest line, as the delegate draws it, within the screen.
        const QFontMetrics metrik(m_liste->font());
        const int tab = qRound(TabZeilen::TabAbstand(metrik));
        int breiteste = 0;
        for (int z = 0, zeilen = m_modell->rowCount(); z < zeilen; ++z)
            breiteste = qMax(breiteste, metrik.size(Qt::TextExpandTabs, m_modell->text(z), tab).width());
        // Frame on both sides, the delegate's 3 pixel inset on each side, a vertical scroll bar,
        // the layout margins and 8 pixels of slack; e.g. frame 1, scroll bar 16 and margins 8 give
        // 2 + 6 + 16 + 16 + 8 = 48.
        const int rand = 2 * m_liste->frameWidth() + 6 + m_liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                         + layout->contentsMargins().left() + layout->contentsMargins().right() + 8;
        // The list part is at least 306 pixels, the default of m_breite; the button column and the
        // spacing are added on top.
        m_breite = qMax(m_breite, breiteste + rand) + knoepfe->sizeHint().width() + layout->horizontalSpacing();
        // Kept 40 pixels narrower than the screen's available area.
        if (const QScreen *bildschirm = screen())
            m_breite = qMin(m_breite, bildschirm->availableGeometry().width() - 40);
    }
    // A click sets the current line before it selects it.
    connect(m_liste->selectionModel(), &QItemSelectionModel::currentChanged, this, &FormPlan::schalteAktionen);
    // Without this connection a click would leave the actions in the state seen at currentChanged,
    // when gewaehlterPlatz still finds the line unselected.
    connect(m_liste->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FormPlan::schalteAktionen);
    // A double click completes a pending swap, otherwise it opens the replacement dialog; both
    // slots ignore lines that are not places.
    connect(m_liste, &QListView::doubleClicked, this, [this] {
        m_tauschVon ? tauschen() : ersetzen();
    });
    // Sets the initial enabled state, which also disables the buttons through QAction::changed.
    schalteAktionen();
    resize(sizeHint());
    btnOK->setFocus();
}

FormPlan::~FormPlan() = default;

QSize FormPlan::sizeHint() const
{
    // The height is fixed; the width is the one computed in the constructor.
    return QSize(m_breite, 383);
}

// A place counts only when the current line is also selected, so after Ctrl+click deselects it
// nothing is chosen; lines that are not places give nothing too.
std::optional<FormPlan::Platz> FormPlan::gewaehlterPlatz() const
{
    const QModelIndex i = m_liste->currentIndex();
    if (!i.isValid() || !m_liste->selectionModel()->isSelected(i))
        return std::nullopt;
    return m_modell->platz(i.row());
}

// Replace needs a chosen place and no pending swap, and empty also needs the place occupied. Swap
// needs at least two plan entries and, while a swap waits, a place of an entry other than the
// start's. Cancel is on only while a swap waits.
void FormPlan::schalteAktionen()
{
    const std::optional<Platz> p = gewaehlterPlatz();
    const bool frei = p && PlatzFrei(m_daten.Plan[std::size_t(p->first)], p->second);
    m_ersetzen->setEnabled(p && !m_tauschVon);
    m_leeren->setEnabled(p && !frei && !m_tauschVon);
    m_tauschen->setEnabled(p && m_daten.AnzahlPlanEintraege > 1 && !(m_tauschVon && m_tauschVon->first == p->first));
    m_abbrechen->setEnabled(bool(m_tauschVon));
}

void FormPlan::ersetzen()
{
    const std::optional<Platz> p = gewaehlterPlatz();
    // Checked again because double click and Enter call this without looking at the action's
    // state.
    if (!p || m_tauschVon)
        return;
    const ErsatzListe liste = Ersatzliste(m_daten, p->first);
    // With no candidate no dialog opens; the core's hints follow the message line.
    if (liste.ersatz.empty()) {
        const QStringList text = QStringList{QStringLiteral("Für diesen Dienst ist niemand frei.")} + liste.hinweise;
        m_meldungen.zeige(text.join(u'\n'), Knoepfe::OK, Symbol::Information, Titel);
        return;
    }
    const PlanEintrag &e = m_daten.Plan[std::size_t(p->first)];
    auto *dialog = new ErsatzDialog(m_daten, liste, DienstText(e.Wochentag, e.Datum, e.Zeit), this);
    // The dialog deletes itself when closed; open() shows it without blocking, so the result
    // arrives through the signals below.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The place is copied into the lambda, since p is gone once this method returns.
    connect(dialog, &QDialog::accepted, this, [this, dialog, p = *p] {
        const int mini = dialog->gewaehlterMini();
        if (mini < 0)
            return;
        // Free or occupied is decided at acceptance: a free place is filled, an occupied one
        // replaced.
        const bool frei = PlatzFrei(m_daten.Plan[std::size_t(p.first)], p.second);
        fuehreAus(frei ? Fuelle(m_daten, p.first, p.second, mini) : Ersetze(m_daten, p.first, p.second, mini));
    });
    connect(dialog, &QDialog::finished, m_liste, [this] {
        activateWindow();   // not every window system gives it back when the dialog closes
        m_liste->setFocus();
    });
    dialog->open();
}

void FormPlan::tauschen()
{
    const std::optional<Platz> p = gewaehlterPlatz();
    if (!p)
        return;
    // First step: remember the start place and show the hint; schalteAktionen then turns off
    // replace and empty and turns on cancel.
    if (!m_tauschVon) {
        m_tauschVon = p;
        const PlanEintrag &e = m_daten.Plan[std::size_t(p->first)];
        m_hinweis->setText(QStringLiteral("Tauschen mit ") + e.Datum + QStringLiteral(", ") + e.Zeit
                           + QStringLiteral(" Uhr: den zweiten Platz wählen und Enter drücken, Esc bricht ab."));
        m_hinweis->show();
        schalteAktionen();
        m_liste->setFocus();
        return;
    }
    const Platz von = *m_tauschVon;
    // A second place in the same entry is ignored and the swap stays pending, matching the
    // disabled swap action there.
    if (von.first == p->first)
        return;
    // The start is copied first because this resets m_tauschVon; ending the swap before running it
    // also hides the hint when the change is refused.
    brichTauschenAb();
    fuehreAus(Tausche(m_daten, von.first, von.second, p->first, p->second));
}

void FormPlan::brichTauschenAb()
{
    m_tauschVon.reset();
    m_hinweis->hide();
    schalteAktionen();
    m_liste->setFocus();
}

void FormPlan::leeren()
{
    // Reached through the action or Delete, which schalteAktionen enables only for an occupied
    // place outside a swap.
    if (const std::optional<Platz> p = gewaehlterPlatz())
        fuehreAus(Leere(m_daten, p->first, p->second));
}

void FormPlan::fuehreAus(const Aenderung &aenderung)
{
    // Focus returns to the list also when the change is refused below.
    m_liste->setFocus();
    // An error stops the change with a message, and nothing reaches the stack.
    if (!aenderung.fehler.isEmpty()) {
        m_meldungen.zeige(aenderung.fehler, Knoepfe::OK, Symbol::Ausrufezeichen, Titel);
        return;
    }
    // Warnings become a yes/no question; any answer but Ja drops the change.
    if (!aenderung.warnungen.isEmpty()
        && m_meldungen.zeige(aenderung.warnungen.join(u'\n') + QStringLiteral("\n\nTrotzdem ändern?"), Knoepfe::JaNein,
                             Symbol::Ausrufezeichen, Titel)
               != Antwort::Ja)
        return;
    // Pushing runs redo and so applies the change; each apply or revert then repaints the touched
    // place lines and reports to the owner.
    m_stapel->push(new PlanBefehl(m_daten, aenderung, [this](const Aenderung &a) {
        for (const PlatzWechsel &w : a.wechsel)
            m_modell->geaendert(w.eintrag, w.platz);
        zeigeAenderung();
    }));
}

void FormPlan::zeigeAenderung()
{
    // Re-checks the actions, since a fill or an empty changes whether the chosen place is free,
    // then tells the owner whether the plan now differs from the computed one.
    schalteAktionen();
    if (m_beiAenderung)
        m_beiAenderung(m_vonHandBeimOeffnen || !m_stapel->isClean());
}

void FormPlan::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the button that has the focus, as in every dialog of the program; on a
    // place of the list it replaces it, or ends a swap.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A disabled focused button leaves Enter to the checks below.
        if (auto *knopf = qobject_cast<QPushButton *>(focusWidget()); knopf && knopf->isEnabled()) {
            knopf->click();
            return;
        }
        if (focusWidget() == m_liste) {
            m_tauschVon ? tauschen() : ersetzen();
            return;
        }
    }
    // Other keys, and Enter on other widgets, take the usual path.
    QWidget::keyPressEvent(event);
}

// One row per candidate, in the core's order. The roster index is kept in the first column's
// UserRole, and the first row is made current so Enter or OK takes it at once.
ErsatzDialog::ErsatzDialog(const InitMini &daten, const ErsatzListe &liste, const QString &dienst, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ErsatzDialog"));
    setWindowTitle(QStringLiteral("Ersatz wählen"));
    // Window-modal: while open it blocks only the plan window.
    setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Wer übernimmt den Platz am ") + dienst + u'?', this));
    m_liste = new QTreeWidget(this);
    m_liste->setObjectName(QStringLiteral("ListErsatz"));
    m_liste->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Einsätze"), QStringLiteral("Nächster Dienst"),
                              QStringLiteral("Intervall")});
    m_liste->setRootIsDecorated(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setAllColumnsShowFocus(true);
    for (const Ersatz &e : liste.ersatz) {
        const Mini &m = daten.Minis[std::size_t(e.mini)];
        // The last column stays empty unless taking this server would break the interval.
        auto *zeile = new QTreeWidgetItem(m_liste, {m.Vorname + u' ' + m.Name, QString::number(e.einsaetze),
                                                    NaechsterDienstText(e),
                                                    e.brichtIntervall ? QStringLiteral("zu kurz") : QString()});
        zeile->setData(0, Qt::UserRole, e.mini);
        zeile->setTextAlignment(1, Qt::AlignRight);
    }
    for (int s = 0; s < m_liste->columnCount(); ++s)
        m_liste->resizeColumnToContents(s);
    // ersetzen opens the dialog only with a non-empty list, so a first row exists.
    m_liste->setCurrentItem(m_liste->topLevelItem(0));
    layout->addWidget(m_liste, 1);
    if (!liste.hinweise.isEmpty()) {
        auto *hinweise = new QLabel(liste.hinweise.join(u'\n'), this);
        hinweise->setObjectName(QStringLiteral("LabHinweise"));
        hinweise->setWordWrap(true);
        layout->addWidget(hinweise);
    }
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    // Default button, so Enter in the list accepts.
    knoepfe->button(QDialogButtonBox::Ok)->setDefault(true);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_liste, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(knoepfe);
    // Wide enough for all columns plus 60 pixels, at most 700; e.g. columns totalling 500 give 560
    // and columns totalling 800 give 700.
    int breite = 0;
    for (int s = 0; s < m_liste->columnCount(); ++s)
        breite += m_liste->columnWidth(s);
    resize(qMin(breite + 60, 700), 320);
    m_liste->setFocus();
}

int ErsatzDialog::gewaehlterMini() const
{
    const QTreeWidgetItem *zeile = m_liste->currentItem();
    // -1 when no row is current.
    return zeile ? zeile->data(0, Qt::UserRole).toInt() : -1;
}
