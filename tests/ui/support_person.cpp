#include "support_person.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

namespace Person {

namespace {

QString ohneMarke(QString text)
{
    return text.remove(QLatin1Char('&'));
}

QChar zugriffstaste(const QString &text)
{
    const qsizetype i = text.indexOf(QLatin1Char('&'));
    return i >= 0 && i + 1 < text.size() ? text[i + 1].toLower() : QChar();
}

void taste(QChar zeichen, Qt::KeyboardModifiers mod)
{
    const char16_t code = zeichen.toUpper().unicode();
    QTest::sendKeyEvent(QTest::Click, Tastenziel(), code <= 0xFF ? Qt::Key(code) : Qt::Key_unknown,
                        mod == Qt::NoModifier ? QString(zeichen) : QString(), mod);
    // The program's event loop runs between one key and the next, as QTest does after a click.
    QCoreApplication::processEvents();
}

void maus(QWidget *ziel, const QPoint &pos, bool doppelt, Qt::MouseButton knopf)
{
    QWidget *fenster = ziel->window();
    QWindow *handle = fenster->windowHandle();
    if (!handle)
        qFatal("%s has no window", qPrintable(ziel->objectName()));
    const QPoint imFenster = ziel->mapTo(fenster, pos);
    if (doppelt)
        QTest::mouseDClick(handle, Qt::LeftButton, {}, imFenster);
    else
        QTest::mouseClick(handle, knopf, {}, imFenster);
}

} // namespace

void Klick(QWidget *ziel, const QPoint &pos, Qt::MouseButton knopf)
{
    maus(ziel, pos, false, knopf);
}

void Klick(QWidget *ziel)
{
    maus(ziel, ziel->rect().center(), false, Qt::LeftButton);
}

void Doppelklick(QWidget *ziel, const QPoint &pos)
{
    maus(ziel, pos, true, Qt::LeftButton);
}

bool Schliessfeld(QWidget *fenster)
{
    // QWindow::close goes through the platform window, the path of a window manager's request.
    const bool zu = fenster->windowHandle()->close();
    QCoreApplication::processEvents();
    return zu;
}

QWidget *Tastenziel()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    // The offscreen platform leaves a closed popup as the active window; a window system hands
    // the keys back to the window below it.
    if (QWidget *aktiv = QApplication::activeWindow(); aktiv && !aktiv->isVisible()) {
        const QWidgetList fenster = QApplication::topLevelWidgets();
        for (auto it = fenster.rbegin(); it != fenster.rend(); ++it)
            if ((*it)->isVisible() && !(*it)->windowFlags().testFlag(Qt::Popup) && (*it)->windowType() != Qt::ToolTip) {
                QApplication::setActiveWindow(*it);
                break;
            }
    }
    if (QWidget *fokus = QApplication::focusWidget())
        return fokus;
    return QApplication::activeWindow();
}

void Taste(Qt::Key t, Qt::KeyboardModifiers mod)
{
    QWidget *ziel = Tastenziel();
    if (!ziel)
        qFatal("no window takes keys");
    QTest::keyClick(ziel, t, mod);
    QCoreApplication::processEvents();
}

void Tippe(const QString &text)
{
    for (const QChar c : text)
        taste(c, Qt::NoModifier);
}

void Ersetze(QWidget *feld, const QString &text)
{
    // A click at the left edge of the text area, where every edit field takes it.
    Klick(feld, QPoint(qMin(12, feld->width() / 4), feld->height() / 2));
    Taste(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        Taste(Qt::Key_Delete);
    Tippe(text);
}

bool TabBis(QWidget *ziel)
{
    for (int i = 0; i < 60 && QApplication::focusWidget() != ziel; ++i)
        Taste(Qt::Key_Tab);
    return QApplication::focusWidget() == ziel;
}

bool Menue(QWidget *fenster, const QString &pfad)
{
    const QString menueText = pfad.section(QLatin1Char('/'), 0, 0);
    const QString eintragText = pfad.section(QLatin1Char('/'), 1);
    QMenuBar *leiste = fenster->findChild<QMenuBar *>();
    QMenu *menue = nullptr;
    for (QAction *a : leiste->actions())
        if (ohneMarke(a->text()) == menueText)
            menue = a->menu();
    QAction *eintrag = nullptr;
    if (menue)
        for (QAction *a : menue->actions())
            if (ohneMarke(a->text()) == eintragText)
                eintrag = a;
    if (!menue || !eintrag)
        qFatal("no menu item %s", qPrintable(pfad));

    bool ausgeloest = false;
    const auto verbindung = QObject::connect(eintrag, &QAction::triggered, [&ausgeloest] { ausgeloest = true; });
    taste(zugriffstaste(menue->menuAction()->text()), Qt::AltModifier);
    const QChar zugriff = zugriffstaste(eintrag->text());
    if (QApplication::activePopupWidget() == menue && !zugriff.isNull()) {
        taste(zugriff, Qt::NoModifier);
        // Where two items share the key, each press only moves the highlight to the next of
        // them: a person presses it again until his item is lit, then Enter.
        for (int i = 0; i < 4 && QApplication::activePopupWidget() == menue && menue->activeAction() != eintrag; ++i)
            taste(zugriff, Qt::NoModifier);
        if (QApplication::activePopupWidget() == menue && menue->activeAction() == eintrag && eintrag->isEnabled())
            Taste(Qt::Key_Return);
    } else if (QApplication::activePopupWidget() == menue) {
        for (qsizetype i = 0; i < menue->actions().size() && menue->activeAction() != eintrag; ++i)
            Taste(Qt::Key_Down);
        if (menue->activeAction() == eintrag)
            Taste(Qt::Key_Return);
    }
    // A disabled item, or one whose key another item shares, leaves the menu open.
    while (QApplication::activePopupWidget())
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    if (leiste->activeAction())
        QTest::keyClick(leiste, Qt::Key_Escape);
    QObject::disconnect(verbindung);
    return ausgeloest;
}

} // namespace Person
