// The statistics window, the shortages in the plan panel and the idle window's overview, by
// keyboard and clicks through the real widgets.
#include "support_person.h"
#include "support_umgebung.h"

#include "ui/FormEinstellungen.h"
#include "ui/FormStatistik.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QTableView>

namespace {

// Texts of all items, top to bottom; an empty list gives an empty list.
QStringList Zeilen(const QListWidget *liste)
{
    QStringList l;
    for (int i = 0; i < liste->count(); ++i)
        l << liste->item(i)->text();
    return l;
}

// First-column texts of every row in model order, joined by commas, as in "Christ,Abel,Bauer".
QString Spalte(const QTableView *tabelle)
{
    QStringList l;
    for (int r = 0; r < tabelle->model()->rowCount(); ++r)
        l << tabelle->model()->index(r, 0).data().toString();
    return l.join(u',');
}

} // namespace

class TestFormStatistik : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Aufraeumen(); }

    // Two servers for three places each Sunday (the interval 2 blocks them the next Sunday), a
    // third "nicht einteilen": shortages before, the question after, then the window.
    void vomPlanZurStatistik()
    {
        Testumgebung t;
        InitMini d = Beispieldaten({"Abel", "Bauer", "Christ"});
        // Christ is never placed, leaving two servers for the three places of each date.
        d.Minis[2].NichtEinteilen = true;
        d.Regulaer[1].Zeit[0] = "10.00";
        d.Regulaer[1].MiniAnz[0] = "3";
        auto f = NeuesHauptfenster(t, d);
        for (int i = 0; i < 4; ++i)   // one number per position tried
            t.zufall.dazu(0.0);

        QVERIFY(Waehle(*f, "MnuPlanErstellen"));
        // Typing the dates fills the shortages list before Erstellen is pressed.
        Person::Tippe("07.03.2027");
        Person::Taste(Qt::Key_Tab);
        Person::Tippe("14.03.2027");
        QCOMPARE(Zeilen(f->findChild<QListWidget *>("ListEngpaesse")),
                 QStringList({"Sonntag, den 07.03.2027, 10.00 Uhr: 3 Plätze, 2 verfügbar",
                              "Sonntag, den 14.03.2027, 10.00 Uhr: 3 Plätze, 2 verfügbar"}));
        Person::Taste(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("BtnErstellen"));
        Person::Taste(Qt::Key_Space);
        // 2 dates × 3 places = 6, with 2 filled, leaves 4 empty, as the summary below confirms.
        QCOMPARE(t.meldungen.texte(), QStringList{"Es konnten 4 Plätze nicht besetzt werden. Statistik anzeigen?"});

        auto *s = OffenesFenster<FormStatistik>();
        QVERIFY(s && !f->isEnabled());
        // Makes the statistics window active, so the following keys reach its table.
        QApplication::setActiveWindow(s);
        QVERIFY(s->findChild<QLabel *>("LabZusammenfassung")->text().startsWith("Gottesdienste: 2, Plätze: 6, besetzt: 2, leer: 4\n"));
        auto *tabelle = s->findChild<QTableView *>("TabelleMinis");
        QCOMPARE(QApplication::focusWidget(), tabelle);
        Person::Taste(Qt::Key_A, Qt::ControlModifier);
        Person::Taste(Qt::Key_C, Qt::ControlModifier);
        const QStringList kopiert = QApplication::clipboard()->text().split(u'\n');
        QCOMPARE(kopiert.size(), 5);   // the header, three servers, the end of the last line
        // Row 3 is Christ, the last of the three servers: name, first name, zeros and empty
        // columns, and finally "nicht einteilen".
        QCOMPARE(kopiert[3], "Christ\tVorname2\t\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t\t\t\tnicht einteilen");

        // Sorted by "Einsätze", then descending, by the labels' access keys.
        Person::Taste(Qt::Key_R, Qt::AltModifier);
        Person::Tippe("Ei");
        // Ascending by Einsätze puts Christ, who has 0, first.
        QCOMPARE(Spalte(tabelle), QString("Christ,Abel,Bauer"));
        Person::Taste(Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(Spalte(tabelle), QString("Abel,Bauer,Christ"));   // a mnemonic clicks after a moment

        Person::Taste(Qt::Key_L, Qt::AltModifier);
        auto *leer = s->findChild<QListWidget *>("ListLeer");
        QTRY_VERIFY(leer->isVisible());
        // On the 14th all 3 places stay empty: Christ is excluded and Abel and Bauer are blocked
        // by the interval.
        QCOMPARE(Zeilen(leer).last(), "Sonntag, den 14.03.2027, 10.00 Uhr: 3 von 3 Plätzen leer; nicht verfügbar: "
                                      "1 nicht einteilen, 2 Intervall");
        Person::Taste(Qt::Key_D, Qt::AltModifier);
        auto *diagramm = s->findChild<QChartView *>("Diagramm");
        QTRY_VERIFY(diagramm->isVisible());
        // The first bar set has one bar per server, three in all.
        QCOMPARE(qobject_cast<QBarSeries *>(diagramm->chart()->series().value(0))->barSets()[0]->count(), 3);
        Person::Taste(Qt::Key_Escape);
        // The window is only gone after Aufraeumen, so the check follows it.
        Aufraeumen();
        QVERIFY(!OffenesFenster<FormStatistik>() && f->isEnabled());
    }

    // The overview follows loading and the settings dialog, hides behind a page, takes no focus
    // by a click; a loaded plan's reasons are unknown.
    void uebersichtUndGeladenerPlan()
    {
        Testumgebung t;
        auto f = NeuesHauptfenster(t);
        InitMini daten = Beispieldaten({"Abel", "Bauer"}, 2);
        daten.Minis[1].NichtEinteilen = true;
        // Two places on the second date, with one server left to fill them, give the one empty
        // place shown in LabDienste.
        daten.Plan[1].MiniAnz = 2;
        SchreibeBeispiel(t.pfad("plan.prd"), daten);
        f->Daten().Dateiname = t.pfad("plan.prd");
        QVERIFY(f->Laden());
        const auto text = [&f](const char *name) { return f->findChild<QLabel *>(name)->text(); };
        // Waits because the overview labels update some time after loading.
        QTRY_COMPARE(text("LabPlan") + '|' + text("LabDienste"), QString("01.01.2027 bis 02.01.2027|2, leere Plätze: 1"));
        QCOMPARE(text("LabDatei") + '|' + text("LabMinis") + '|' + text("LabAusnahmen") + '|' + text("LabAenderungen"),
                 t.pfad("plan.prd") + "|2, davon 1 „nicht einteilen“|0|nein");

        Person::Klick(f->findChild<QWidget *>("ImSearchUp"));
        // OK marks the data changed even though nothing was edited, so LabAenderungen turns to
        // "ja".
        Person::Klick(OffenesFenster<FormEinstellungen>()->findChild<QWidget *>("BtnOKEinstellungen"));
        QTRY_COMPARE(text("LabAenderungen"), QString("ja"));

        auto *uebersicht = f->findChild<QWidget *>("FrameUebersicht");
        // An open page hides the overview; cancelling it shows the overview again.
        QVERIFY(Waehle(*f, "MnuListe") && !uebersicht->isVisible());
        Person::Klick(f->findChild<QWidget *>("BtnAbbruch"));
        QTRY_VERIFY(uebersicht->isVisible());
        // Clicking any label leaves the focus outside the overview and off its frame.
        for (QLabel *l : uebersicht->findChildren<QLabel *>()) {
            Person::Klick(l);
            QVERIFY(!uebersicht->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != uebersicht);
        }

        QVERIFY(Waehle(*f, "MnuStatistik"));
        // The plan came from a file rather than being built in this session, so the reasons for
        // the empty place are reported as unknown.
        QCOMPARE(Zeilen(OffenesFenster<FormStatistik>()->findChild<QListWidget *>("ListLeer")),
                 QStringList{"Freitag, den 02.01.2027, 9.30 Uhr: 1 von 2 Plätzen leer; Gründe unbekannt "
                             "(Plan nicht in dieser Sitzung berechnet)"});
    }
};

QTEST_MAIN(TestFormStatistik)
#include "tst_formstatistik.moc"
