#include "ui/FormPlan.h"

#include "data/InitMini.h"
#include "output/TextExport.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QVBoxLayout>

namespace {

// Draws the list lines with fixed tab stops, so the two TABs before each server indent it
// by the same width on every platform.
class TabZeilen : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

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
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        painter->drawText(QRectF(opt.rect.adjusted(3, 0, -3, 0)), text, textOption);
        painter->restore();
    }

    static qreal TabAbstand(const QFontMetrics &metrik) { return 2.0 * metrik.averageCharWidth(); }
};

} // namespace

FormPlan::FormPlan(const InitMini &daten, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormPlan"));
    setWindowTitle(QStringLiteral("Ministrantenplan"));

    auto *listPlan = new QListWidget(this);
    listPlan->setObjectName(QStringLiteral("ListPlan"));
    listPlan->setItemDelegate(new TabZeilen(listPlan));
    auto *btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("BtnOK"));
    btnOK->setMinimumWidth(121);
    connect(btnOK, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(listPlan, 1);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);

    const int n = daten.AnzahlPlanEintraege - 1;
    if (n >= 0) {
        setWindowTitle(QStringLiteral("Plan (") + daten.Plan[0].Datum + QStringLiteral(" - ") + daten.Plan[n].Datum
                       + u')');
        const QStringList zeilen = PlanZeilen(daten);
        listPlan->addItems(zeilen);
        // Wide enough for the longest line, as the delegate draws it, within the screen.
        const QFontMetrics metrik(listPlan->font());
        const int tab = qRound(TabZeilen::TabAbstand(metrik));
        int breiteste = 0;
        for (const QString &zeile : zeilen)
            breiteste = qMax(breiteste, metrik.size(Qt::TextExpandTabs, zeile, tab).width());
        const int rand = 2 * listPlan->frameWidth() + 6 + listPlan->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                         + layout->contentsMargins().left() + layout->contentsMargins().right() + 8;
        m_breite = qMax(m_breite, breiteste + rand);
        if (const QScreen *bildschirm = screen())
            m_breite = qMin(m_breite, bildschirm->availableGeometry().width() - 40);
    }
    resize(sizeHint());
    btnOK->setFocus();
}

QSize FormPlan::sizeHint() const
{
    return QSize(m_breite, 383);
}

void FormPlan::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the button that has the focus, as in every dialog of the program.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto *knopf = qobject_cast<QPushButton *>(focusWidget()); knopf && knopf->isEnabled()) {
            knopf->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
