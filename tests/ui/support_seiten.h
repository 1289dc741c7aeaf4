#pragma once

#include "support_person.h"
#include "support_umgebung.h"
#include "ui/FormMinis.h"

// Shared by the page tests, with the Qt headers they all use.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

template <class T = QWidget>
T *kind(const QObject *eltern, const QString &name)
{
    T *w = eltern->findChild<T *>(name);
    return w ? w : (qFatal("missing child %s", qPrintable(name)), nullptr);
}

// Base of the page tests: a fresh main window for each test; the helpers act on the page in seite.
class Seitentest : public QObject
{
protected:
    std::unique_ptr<Testumgebung> t;
    std::unique_ptr<FormMinis> f;
    QWidget *seite = nullptr;

    // A fresh main window, after the one of the test before is gone.
    void starte(const QString &seitenname)
    {
        f.reset();
        Aufraeumen();
        t = std::make_unique<Testumgebung>();
        f = NeuesHauptfenster(*t);
        seite = kind(f.get(), seitenname);
    }
    InitMini &d() { return f->Daten(); }
    // The main window's menus are off while a page is open.
    bool menueAn() const { return kind<QMenu>(f.get(), QStringLiteral("MnuDatei"))->menuAction()->isEnabled(); }
    QString text(const QString &feld) const { return kind<QLineEdit>(seite, feld)->text(); }
    // Replaces the text of a line edit or combo box as a user does: click into it, Strg+A, type.
    void tipp(const QString &feld, const QString &text) { Person::Ersetze(kind(seite, feld), text); }
    void klick(const QString &knopf)
    {
        auto *k = kind<QAbstractButton>(seite, knopf);
        // A check box stretched by its layout reacts only on its box and caption.
        if (qobject_cast<QCheckBox *>(k))
            Person::Klick(k, QPoint(8, k->height() / 2));
        else
            Person::Klick(k);
    }
    // A menu item chosen by keyboard; fails the test when it cannot be reached.
    void menue(const QString &pfad) { QVERIFY2(Person::Menue(f.get(), pfad), qPrintable(pfad)); }
    // "title: text" of every message box shown.
    QStringList meldungen() const { return t->meldungen.zeilen(); }
    // The named controls in the wrong state: those in aus enabled, those in an disabled.
    QStringList falschGeschaltet(const QStringList &aus, const QStringList &an) const
    {
        QStringList falsch;
        for (const QString &n : aus + an)
            if (kind(seite, n)->isEnabled() != an.contains(n))
                falsch << n;
        return falsch;
    }
};
