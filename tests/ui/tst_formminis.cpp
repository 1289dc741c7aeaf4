// The main window and what it opens directly: menus, toolbar, clock, editing state, shortcuts,
// secondary windows, the settings dialog, the info window, help and the message boxes.
#include "support_umgebung.h"

#include "ui/FormEinstellungen.h"
#include "ui/FormFileBrw.h"
#include "ui/FormInfo.h"
#include "ui/QtMeldungen.h"
#include "ui/Uebersetzung.h"

#include "support_person.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTranslator>

namespace {

QWidget *Kind(QWidget *w, const char *name) { return w->findChild<QWidget *>(name); }
// The settings through the toolbar's question mark.
FormEinstellungen *Oeffne(FormMinis &f) { return Person::Klick(Kind(&f, "ImSearchUp")), OffenesFenster<FormEinstellungen>(); }
QLineEdit *Text(QWidget *e) { return e->findChild<QLineEdit *>("TxtIntervall"); }
int Sichtbare() { int n = 0; for (QWidget *w : QApplication::topLevelWidgets()) n += w->isVisible(); return n; }

} // namespace

class TestFormMinis : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Aufraeumen(); }
    void startzustand();
    void bearbeitungszustandUndZurueck();
    void tastenUndHilfe();
    void sekundaerfensterSperrenBisZumSchliessen();
    void infoUndHilfe();
    void meldungenMitDeutschenKnoepfen();
    void einstellungen();
    void qtTexteDeutsch();
};

// Menus with captions ("~": starts disabled) and no access key twice in one menu but the design's
// pair; toolbar images (only Up reacts), title and clock.
void TestFormMinis::startzustand()
{
    Testumgebung t;
    t.uhr.setze(QDateTime(QDate(2027, 3, 4), QTime(5, 6, 7)));
    auto f = NeuesHauptfenster(t);
    const QStringList baum = {"&Datei: Datei &öffnen ... | ~&Speichern | ~Speichern &unter ... | - | "
                              "~A&dressliste als Text speichern | ~&Plan als Text speichern | "
                              "~&Adressliste als Tabelle speichern ... | - | ~&Drucken ... | "
                              "~Als PD&F speichern ... | ~&Kalender exportieren ... | ~Plan als &Tabelle speichern ... | - | "
                              "Programm &beenden",
                              "&Bearbeiten: &Liste ... | &Termine ... | Minis &importieren ...", "~An&sicht: Plan &anzeigen | &Statistik ...",
                              "~&Ausführen: &Plan erstellen ...", "&Optionen: Einstellungen ...",
                              "&Hilfe: I&nhalt - F1 | Hilfe &zur Hilfe | - | &Info"};
    QStringList ist, doppelt;
    const auto tasten = [&doppelt](const QString &wo, const QList<QAction *> &eintraege) {
        QString gesehen;
        for (QAction *a : eintraege)
            if (const QString k = a->text().section('&', 1).left(1).toLower(); !k.isEmpty() && (gesehen += k).count(k) > 1)
                doppelt << wo + k;
    };
    tasten("Leiste ", f->menuBar()->actions());
    for (QAction *m : f->menuBar()->actions()) {
        QStringList eintraege;
        for (QAction *a : m->menu()->actions())
            eintraege << (a->isSeparator() ? "-" : (a->isEnabled() ? "" : "~") + a->text());
        ist << (m->isEnabled() ? "" : "~") + m->text() + ": " + eintraege.join(" | ");
        tasten(m->text() + " ", m->menu()->actions());
    }
    QCOMPARE(doppelt, QStringList{"&Datei d"});   // "A&dressliste" and "&Drucken"
    QCOMPARE(ist, baum);
    QCOMPARE(Zustand(*f), ZustandStart);

    // The second click lands on the disabled main window.
    for (const char *bild : {"ImSaveDis", "ImPrintDis", "ImNewDis", "ImOpenUp", "ImOpenDown"})
        Person::Klick(Kind(f.get(), bild));
    QVERIFY(Sichtbare() == 2 && OffenesFenster<FormFileBrw>() && t.meldungen.gezeigt().empty());

    QCOMPARE(f->windowTitle(), "Ministrantenplan - " + f->Daten().Dateiname.toUpper());
    auto *uhr = f->findChild<QLabel *>("PanelDatum");
    QCOMPARE(uhr->text(), QString("04.03.2027 05:06:07"));
    t.uhr.setze(QDateTime(QDate(2027, 12, 31), QTime(23, 59, 58)));
    QTRY_COMPARE_WITH_TIMEOUT(uhr->text(), QString("31.12.2027 23:59:58"), 3000);
}

void TestFormMinis::bearbeitungszustandUndZurueck()
{
    Testumgebung t;
    auto f = NeuesHauptfenster(t, Beispieldaten({"Abel"}));   // "Plan erstellen" needs servers
    for (const QString seite : {"Liste:FrameMinis:BtnAbbruch", "Termine:FrameGodi:BtnAbbruch2",
                                "PlanErstellen:FramePlan:BtnAbbruch3"}) {
        auto *rahmen = f->findChild<QWidget *>(seite.section(':', 1, 1));
        QVERIFY(Waehle(*f, "Mnu" + seite.section(':', 0, 0)) && rahmen->isVisible());
        QCOMPARE(Zustand(*f), ZustandBearbeitung);
        Person::Klick(f->findChild<QPushButton *>(seite.section(':', 2)));
        QVERIFY(!rahmen->isVisible());
        QCOMPARE(Zustand(*f), ZustandMitMinis);
    }
}

// Strg+S, Strg+O and Strg+Q act only while their item is reachable. Help is reachable by menu,
// toolbar and F1 always, also in the editing state.
void TestFormMinis::tastenUndHilfe()
{
    Testumgebung t;
    auto f = NeuesHauptfenster(t);
    f->Daten() = Beispieldaten({"Abel"});
    f->Daten().Dateiname = t.pfad("kurz.prd");
    f->Daten().Geaendert = true;
    Person::Taste(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(Waehle(*f, "MnuListe"));
    for (Qt::Key taste : {Qt::Key_S, Qt::Key_O, Qt::Key_Q})
        Person::Taste(taste, Qt::ControlModifier);
    QVERIFY(!QFile::exists(t.pfad("kurz.prd")) && !OffenesFenster<FormFileBrw>() && t.meldungen.gezeigt().empty());
    QVERIFY(Waehle(*f, "MnuInhalt") && Waehle(*f, "MnuHilfeZurHilfe"));
    Person::Klick(Kind(f.get(), "ImHelpUp"));
    Person::Taste(Qt::Key_F1);
    Person::Klick(Kind(f.get(), "BtnAbbruch"));
    Person::Taste(Qt::Key_S, Qt::ControlModifier);
    t.meldungen.antworte(Antwort::Nein);
    Person::Taste(Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(t.meldungen.texte(), QStringList{"Soll das Programm beendet werden?"});
    QVERIFY(QFile::exists(t.pfad("kurz.prd")) && t.hilfe.inhalt == 3 && t.hilfe.hilfeZurHilfe == 1);
}

// A secondary window disables the main window (close box included) but stays usable; every way of
// closing it enables and activates the main window with its focus, restores menus (also disabled
// ones) and image, and deletes it.
void TestFormMinis::sekundaerfensterSperrenBisZumSchliessen()
{
    Testumgebung t;
    auto f = NeuesHauptfenster(t);
    SchreibeBeispiel(t.pfad("plan.prd"), Beispieldaten({"Abel"}, 2));
    f->Daten().Dateiname = t.pfad("plan.prd");
    QVERIFY(f->Laden());
    for (const QString fenster : {"Einstellungen:Search:BtnAbbruchEinstellungen", "Info:Help:CmdOK",
                                  "PlanAnzeigen:New:BtnOK", "Laden:Open:CmdAbbruch", "PdfSpeichern:Print:BtnAbbruch"}) {
        const QString knopf = fenster.section(':', 1, 1);
        for (int weg = 0; weg < 3; ++weg) {
            const QString vorher = Zustand(*f);
            QVERIFY2(Waehle(*f, "Mnu" + fenster.section(':', 0, 0)), qPrintable(fenster));
            QPointer<QWidget> w = QApplication::activeWindow();
            QVERIFY(w && w != f.get() && w->isVisible() && !w->parentWidget() && !f->isEnabled());
            QCOMPARE(SichtbaresBild(*f, knopf), QString(knopf == "Help" ? "Up" : "Down"));
            Person::Klick(Kind(f.get(), "ImOpenUp"));
            Person::Taste(Qt::Key_O, Qt::ControlModifier);
            QVERIFY(!Person::Schliessfeld(f.get()) && Sichtbare() == 2 && t.meldungen.gezeigt().empty());
            if (weg == 0)
                Person::Klick(Kind(w, qPrintable(fenster.section(':', 2))));
            else
                weg == 1 ? Person::Taste(Qt::Key_Escape) : void(Person::Schliessfeld(w));
            QCOMPARE(QApplication::activeWindow(), f.get());
            QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == f.get());
            QCOMPARE(Zustand(*f), vorher);
            Aufraeumen();
            QVERIFY(w.isNull() && f->isEnabled());
        }
    }
}

// The info window of the start names the help file and shows the main window. "Info" while it is
// still open brings it to the front; closed while the settings are open, it leaves the main window
// to them. The real help window: Escape closes it and the window it was called from is active
// again, with its focus.
void TestFormMinis::infoUndHilfe()
{
    Testumgebung t;
    HilfeFenster hilfe;
    FormMinis haupt(Umgebung{t.meldungen, t.uhr, t.zufall, hilfe, t.dateiwahl, t.ordner.path()});
    auto *info = new FormInfo(haupt, hilfe, PRADILON_QUELLEN "/help/");   // as the program starts
    QVERIFY(hilfe.datei() == PRADILON_QUELLEN "/help/pradilon.hlp" && haupt.isVisible() && haupt.isEnabled());
    info->show();
    info->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(info));
    // By mouse, since the keys go to the info window.
    QMenuBar *leiste = haupt.menuBar();
    Person::Klick(leiste, leiste->actionGeometry(haupt.findChild<QMenu *>("MnuHilfe")->menuAction()).center());
    Person::Tippe("i");
    QCOMPARE(Sichtbare(), 2);
    QVERIFY(QApplication::activeWindow() == info && haupt.isEnabled());

    auto *e = Oeffne(haupt);
    Person::Klick(Kind(info, "CmdOK"));
    QVERIFY(!OffenesFenster<FormInfo>() && !haupt.isEnabled());
    Person::Klick(Text(e), QPoint(8, 8));
    Person::Taste(Qt::Key_F1);
    QVERIFY(QApplication::activeWindow() == hilfe.fenster() && hilfe.browser()->source().fragment() == "inhalt");
    Person::Taste(Qt::Key_Escape);
    QVERIFY(!hilfe.fenster()->isVisible() && QApplication::activeWindow() == e && QApplication::focusWidget() == Text(e));
    Person::Taste(Qt::Key_Escape);
    QVERIFY(haupt.isEnabled() && QApplication::activeWindow() == &haupt);
    QVERIFY(Person::Menue(&haupt, "Hilfe/Hilfe zur Hilfe") && !hilfe.fenster()->parentWidget());
    QVERIFY(QApplication::activeWindow() == hilfe.fenster() && hilfe.browser()->source().fragment() == "hilfe-zur-hilfe");
    Person::Taste(Qt::Key_Escape);
    QVERIFY(!hilfe.fenster()->isVisible() && QApplication::activeWindow() == &haupt);
}

// The real box. Per row: buttons, icon, button pressed ("": Escape, "Enter": the default button),
// buttons seen, Qt's icon, answer.
void TestFormMinis::meldungenMitDeutschenKnoepfen()
{
    const QList<std::tuple<Knoepfe, Symbol, QString, QString, QMessageBox::Icon, Antwort>> faelle = {
        {Knoepfe::OK, Symbol::Kritisch, "OK", "OK", QMessageBox::Critical, Antwort::OK},
        {Knoepfe::OKAbbrechen, Symbol::Ausrufezeichen, "", "Abbrechen OK", QMessageBox::Warning, Antwort::Abbrechen},
        {Knoepfe::JaNeinAbbrechen, Symbol::Keins, "Nein", "Abbrechen Ja Nein", QMessageBox::NoIcon, Antwort::Nein},
        {Knoepfe::JaNein, Symbol::Information, "Enter", "Ja Nein", QMessageBox::Information, Antwort::Ja}};
    for (const auto &[knoepfe, symbol, druecke, gesehen, qtSymbol, antwort] : faelle) {
        QStringList ist;
        QTimer::singleShot(0, [&ist, taste = druecke] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(QTest::qWaitForWindowActive(box));
            for (QAbstractButton *b : box->buttons())
                ist << b->text();
            ist.sort();
            ist << box->windowTitle() + "|" + box->text() + "|" + QString::number(box->icon());
            for (QAbstractButton *b : box->buttons())
                if (b->text() == taste)
                    return Person::Klick(b);
            Person::Taste(taste == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        });
        QCOMPARE(QtMeldungen().zeige("Text", knoepfe, symbol, "Titel"), antwort);
        QCOMPARE(ist, gesehen.split(' ') << "Titel|Text|" + QString::number(qtSymbol));
    }
}

// Arrows stop at 0 and 10, move values outside only towards the range. Typed values are checked on OK
// or leaving the box: outside 0..10 (also beyond 16 bits) the message and 2 (-1 below), else rounded,
// a leading number counts. OK marks the data changed even unchanged; Abbrechen and Escape keep it.
void TestFormMinis::einstellungen()
{
    Testumgebung t;
    auto f = NeuesHauptfenster(t);
    f->Daten().Intervall = 7;
    f->Daten().Geschwister = false;
    auto *e = Oeffne(*f);
    QVERIFY(!e->findChild<QCheckBox *>("CheckGeschwister")->isChecked() && Text(e)->text() == "7");
    const QList<std::tuple<QString, const char *, QString>> pfeile = {
        {"10", "Hoch", "10"}, {"0", "Runter", "0"}, {"15", "Hoch", "15"}, {"-3", "Hoch", "-2"}, {"6", "Hoch", "7"}};
    for (const auto &[start, pfeil, ergebnis] : pfeile) {
        Person::Ersetze(Text(e), start);
        Person::Klick(Kind(e, QByteArray("SpinBtnIntervall") + pfeil));
        QCOMPARE(Text(e)->text(), ergebnis);
    }
    Person::Klick(Kind(e, "BtnOKEinstellungen"));
    QVERIFY(f->Daten().Geaendert && !f->Daten().Geschwister && f->Daten().Intervall == 7);

    const QString warnung = "Den Abstand zwischen zwei Einteilungen >10 oder <0 zu wählen, macht keinen Sinn. "
                            "Korrigiere auf Default-Wert 2.";
    const QList<QPair<QString, int>> faelle = {{"11", -1}, {"-1", -1}, {"10.6", -1}, {"1E300", -1},
                                               {"10", 10}, {"0", 0}, {"3.7", 4}, {"6 Gottesdienste", 6}};
    for (const auto &[eingabe, wert] : faelle) {
        for (bool perTab : {false, true}) {
            t.meldungen.leeren();
            e = Oeffne(*f);
            Person::Ersetze(Text(e), eingabe);
            if (perTab)
                Person::Taste(Qt::Key_Tab);
            QCOMPARE(Text(e)->text(), perTab ? QString::number(wert < 0 ? 2 : wert) : eingabe);
            Person::Klick(Kind(e, "BtnOKEinstellungen"));
            QCOMPARE(f->Daten().Intervall, int16_t(wert < 0 ? 2 : wert));
            QCOMPARE(t.meldungen.titel() + t.meldungen.texte(),
                     (wert < 0 ? QStringList{"Intervall zu groß", warnung} : QStringList()));
        }
    }

    for (const char *weg : {"BtnAbbruchEinstellungen", "Escape", "BtnOKEinstellungen"}) {
        f->Daten().Geaendert = false;
        t.meldungen.leeren();
        e = Oeffne(*f);
        Person::Klick(Kind(e, "CheckGeschwister"), QPoint(8, 8));   // on the box, not the rest of its row
        Person::Ersetze(Text(e), "11");
        const bool ok = weg[3] == 'O', escape = weg[0] == 'E';
        escape ? Person::Taste(Qt::Key_Escape) : Person::Klick(Kind(e, weg));
        // Leaving the text box comes first, so OK and Abbrechen show its message.
        QCOMPARE(t.meldungen.titel(), escape ? QStringList() : QStringList{"Intervall zu groß"});
        QVERIFY(f->Daten().Intervall == (ok ? 2 : 6) && f->Daten().Geschwister == ok && f->Daten().Geaendert == ok);
        QVERIFY(!OffenesFenster<FormEinstellungen>() && f->isEnabled());
    }
}

// Qt's own texts in German once the translation is loaded: a text field's menu.
void TestFormMinis::qtTexteDeutsch()
{
    QVERIFY(LadeQtUebersetzung());
    Testumgebung t;
    auto f = NeuesHauptfenster(t);
    Person::Klick(Text(Oeffne(*f)), QPoint(8, 8), Qt::RightButton);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->actions().value(0)->text().section('\t', 0, 0), "&Rückgängig");
    Person::Taste(Qt::Key_Escape);
    qDeleteAll(qApp->findChildren<QTranslator *>());
}

QTEST_MAIN(TestFormMinis)
#include "tst_formminis.moc"
