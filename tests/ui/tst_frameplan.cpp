// The plan panel and the plan view.
#include "ui/FramePlan.h"

#include "support_seiten.h"
#include "ui/FormPlan.h"

#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QTreeWidget>

class TestFramePlan : public Seitentest
{
    Q_OBJECT

    bool erstellbar() { return kind(seite, "BtnErstellen")->isEnabled(); }
    void zeitraum(const QString &start, const QString &ende)
    {
        tipp(QStringLiteral("TxtStartDatum"), start);
        tipp(QStringLiteral("TxtEndDatum"), ende);
    }

    QListView *liste() { return kind<QListView>(OffenesFenster<FormPlan>(), "ListPlan"); }
    // The place lines of the plan (rows 4, 5 | 8, 9 | 12), joined.
    QString plaetze()
    {
        QStringList l;
        for (const int zeile : {4, 5, 8, 9, 12})
            l << liste()->model()->index(zeile, 0).data().toString().mid(2);
        return l.join(u'|');
    }
    static void tasten(Qt::Key taste, int mal)
    {
        while (mal-- > 0)
            Person::Taste(taste);
    }

    // Four servers; Fridays 01., 08. and 15.01.2027: Anna and an empty place | Ben, Carl | Anna.
    void handplan()
    {
        d() = Beispieldaten({"Berg", "Dorn", "Eck", "Fink"}, 3);
        const char *vornamen[] = {"Anna", "Ben", "Carl", "Dora"};
        for (int i = 0; i < 4; ++i)
            d().Minis[std::size_t(i)].Vorname = QString::fromLatin1(vornamen[i]);
        d().Minis[2].Termine[0] = QStringLiteral("15.01.2027");
        d().Minis[2].AnzahlTermine = 1;
        d().Intervall = 1;
        const char *plan[][2][2] = {{{"Berg", "Anna"}, {"", ""}}, {{"Dorn", "Ben"}, {"Eck", "Carl"}},
                                    {{"Berg", "Anna"}, {nullptr, nullptr}}};
        for (int e = 0; e < 3; ++e) {
            PlanEintrag &p = d().Plan[std::size_t(e)];
            p.Datum = QStringLiteral("%1.01.2027").arg(1 + 7 * e, 2, 10, QLatin1Char('0'));
            p.MiniAnz = plan[e][1][0] ? 2 : 1;
            for (int k = 0; k < p.MiniAnz; ++k)
                p.Name[std::size_t(k)] = plan[e][k][0], p.Vorname[std::size_t(k)] = plan[e][k][1];
        }
        f->MenueAktivieren();
    }

private slots:
    void init()
    {
        starte(QStringLiteral("FramePlan"));
        d() = Beispieldaten({"Bauer"}, 2);
        d().Plan[1].Datum = QStringLiteral("31.12.2027");
        f->MenueAktivieren();   // as after loading the file
    }

    // The complete run is part of the end-to-end test.
    void erstellenErstMitBeidenTextenAblehnungLaesstOffen()
    {
        menue("Ausführen/Plan erstellen ...");
        QCOMPARE(QApplication::focusWidget(), kind(seite, "TxtStartDatum"));
        QVERIFY(seite->isVisible() && !erstellbar() && !menueAn());
        // Emptying a box again leaves the button enabled; only opening the panel checks afresh.
        for (const auto &[start, ende, an] : {std::tuple("x", "", false), {"x", "y", true}, {"", "y", true}}) {
            zeitraum(start, ende);
            QCOMPARE(erstellbar(), an);
        }
        klick("BtnAbbruch3");
        QVERIFY(!seite->isVisible() && !d().Geaendert && menueAn());
        menue("Ausführen/Plan erstellen ...");
        QVERIFY(!erstellbar());
        tipp("TxtStartDatum", "1.12.02");
        klick("BtnAbbruch3");
        menue("Ausführen/Plan erstellen ...");
        QVERIFY(erstellbar());

        // Start, end, whether the question is answered "Nein", the start of the one message box.
        const char *faelle[][4] = {{"3.12.02", "1.12.02", "", "Fehler im Datum: Datum wurde falsch angegeben!"},
                                   {"1.12.02", "1.12.03", "Nein", "Planberechnung: "},
                                   {"kein Datum", "3.12.02", "", "Fehler bei der Planberechnung: "}};
        for (const auto &fall : faelle) {
            zeitraum(fall[0], fall[1]);
            if (*fall[2])
                t->meldungen.antworte(Antwort::Nein);
            klick("BtnErstellen");
            QCOMPARE(meldungen().size() == 1 ? meldungen()[0].left(qstrlen(fall[3])) : meldungen().join(u'|'), fall[3]);
            QVERIFY(seite->isVisible() && erstellbar() && !d().Geaendert && !menueAn());
            QCOMPARE(d().Plan[0].Datum + ' ' + kind<QLabel>(seite, "PanelPlanAnzeige")->text(),
                     "01.01.2027 Bearbeitet: 0%");
            t->meldungen.leeren();
        }
    }

    // A year's plan: the view opens wide enough for its heading, yet within the screen even for a
    // line longer than the screen; Enter (Return, then the keypad's) presses the focused OK.
    void ansichtBreitGenugUndEnterIstOK()
    {
        for (const bool lang : {false, true}) {
            d().Plan[0].Name[0] = lang ? QString(400, u'W') : QStringLiteral("Bauer");
            menue("Ansicht/Plan anzeigen");
            auto *ansicht = OffenesFenster<FormPlan>();
            QVERIFY(ansicht && !f->isEnabled());
            auto *liste = kind<QListView>(ansicht, "ListPlan");
            const QString kopf = liste->model()->index(0, 0).data().toString();
            QCOMPARE(kopf, "Ministrantenplan vom 01.01.2027 bis 31.12.2027");
            // The list draws its lines 3 pixels in from either side.
            QVERIFY(liste->fontMetrics().horizontalAdvance(kopf) + 6 <= liste->viewport()->width());
            QVERIFY(ansicht->frameGeometry().width() <= ansicht->screen()->availableGeometry().width());
            QCOMPARE(QApplication::focusWidget(), kind(ansicht, "BtnOK"));
            Person::Taste(lang ? Qt::Key_Enter : Qt::Key_Return, lang ? Qt::KeypadModifier : Qt::NoModifier);
            Aufraeumen();
            QVERIFY(!OffenesFenster<FormPlan>() && f->isEnabled());
        }
    }

    // Changing the plan in the plan view by keyboard: fill, swap, empty, undo, redo.
    void aendernPerTastaturMitRueckfrageUndRueckgaengig()
    {
        handplan();
        menue("Ansicht/Plan anzeigen");
        auto *ansicht = OffenesFenster<FormPlan>();
        QVERIFY(ansicht);
        QCOMPARE(plaetze(), "Anna Berg|(frei)|Ben Dorn|Carl Eck|Anna Berg");
        QVERIFY(!kind(ansicht, "LabVonHand")->isVisible());
        // The access keys of the buttons and of the list's menu differ from each other.
        QString zugriff;
        for (QAction *a : liste()->actions())
            zugriff += a->text().section(u'&', 1).left(1).toLower();
        QCOMPARE(zugriff, "etlrw");

        // Click the empty place, Alt+E, the second substitute, Enter.
        const QModelIndex frei = liste()->model()->index(5, 0);
        liste()->scrollTo(frei);
        Person::Klick(liste(), liste()->visualRect(frei).center() + liste()->viewport()->pos());
        QVERIFY(!kind(ansicht, "BtnLeeren")->isEnabled() && kind(ansicht, "BtnErsetzen")->isEnabled());
        Person::Taste(Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(OffenesFenster<ErsatzDialog>());
        auto *ersatz = kind<QTreeWidget>(OffenesFenster<ErsatzDialog>(), "ListErsatz");
        QTRY_COMPARE(QApplication::focusWidget(), ersatz);
        // The texts of the distances are pinned by the plan changes' own test.
        QCOMPARE(ersatz->topLevelItemCount(), 3);
        const QTreeWidgetItem *ben = ersatz->topLevelItem(1);
        QCOMPARE(ben->text(0) + '/' + ben->text(1) + '/' + ben->text(3), "Ben Dorn/1/zu kurz");
        Person::Taste(Qt::Key_Down);
        Person::Taste(Qt::Key_Return);
        QTRY_VERIFY(!OffenesFenster<ErsatzDialog>());
        QCOMPARE(meldungen(),
                 QStringList{"Plan ändern: Ben Dorn: Abstand kleiner als das Intervall\n\nTrotzdem ändern?"});
        QCOMPARE(plaetze(), "Anna Berg|Ben Dorn|Ben Dorn|Carl Eck|Anna Berg");
        QVERIFY(d().Geaendert && kind(ansicht, "LabVonHand")->isVisible());
        t->meldungen.leeren();

        // Swap Carl of the 8th with Anna of the 15th: refused once at the question, then done.
        QTRY_COMPARE(QApplication::focusWidget(), liste());
        tasten(Qt::Key_Down, 4);
        Person::Taste(Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(kind(ansicht, "LabHinweis")->isVisible());
        Person::Taste(Qt::Key_Escape);   // ends the swap, not the window
        QVERIFY(!kind(ansicht, "LabHinweis")->isVisible() && ansicht->isVisible());
        for (const Antwort antwort : {Antwort::Nein, Antwort::Ja}) {
            t->meldungen.antworte(antwort);
            Person::Taste(Qt::Key_T, Qt::AltModifier);
            QTRY_VERIFY(kind(ansicht, "LabHinweis")->isVisible());
            QTRY_COMPARE(QApplication::focusWidget(), liste());
            tasten(Qt::Key_Down, 3);
            Person::Taste(Qt::Key_Return);
            QVERIFY(!kind(ansicht, "LabHinweis")->isVisible());
            tasten(Qt::Key_Up, 3);
        }
        QCOMPARE(meldungen(), QStringList(2, "Plan ändern: Carl Eck ist am 15.01.2027 ausgenommen\n"
                                             "Anna Berg: Abstand kleiner als das Intervall\n\nTrotzdem ändern?"));
        QCOMPARE(plaetze(), "Anna Berg|Ben Dorn|Ben Dorn|Anna Berg|Carl Eck");

        // Empty a place, then undo twice and redo once.
        Person::Taste(Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(plaetze(), "Anna Berg|Ben Dorn|Ben Dorn|(frei)|Carl Eck");
        const char *nachUndo[] = {"Anna Berg|Ben Dorn|Ben Dorn|Anna Berg|Carl Eck",
                                  "Anna Berg|Ben Dorn|Ben Dorn|Carl Eck|Anna Berg"};
        for (const char *erwartet : nachUndo) {
            Person::Taste(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(plaetze(), erwartet);
        }
        Person::Taste(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(plaetze(), nachUndo[0]);

        // Closing keeps the changes; the view opens on the edited plan.
        Person::Klick(kind(ansicht, "BtnOK"));
        Aufraeumen();
        QVERIFY(!OffenesFenster<FormPlan>() && f->isEnabled());
        menue("Ansicht/Plan anzeigen");
        QVERIFY(OffenesFenster<FormPlan>());
        QCOMPARE(plaetze(), nachUndo[0]);
        QVERIFY(kind(OffenesFenster<FormPlan>(), "LabVonHand")->isVisible());   // still marked as changed
        Person::Taste(Qt::Key_Escape);
        Aufraeumen();
    }
};

QTEST_MAIN(TestFramePlan)
#include "tst_frameplan.moc"
