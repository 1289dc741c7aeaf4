// Changing the plan in the plan view by keyboard, as a user does: fill, swap, empty, undo, redo.

#include "support_seiten.h"
#include "ui/FormPlan.h"

#include <QLabel>
#include <QListView>
#include <QTreeWidget>

// Builds on Seitentest; init starts it on FramePlan and puts a three-date plan with four servers
// into its data before any test runs.
class TestFormPlan : public Seitentest
{
    Q_OBJECT

    QListView *liste() { return kind<QListView>(OffenesFenster<FormPlan>(), "ListPlan"); }
    // The place lines of the plan (rows 4, 5 | 8, 9 | 12), joined.
    QString plaetze()
    {
        // The list's lines start with two leading characters, which mid(2) drops. For example, the
        // start plan gives "Anna Berg|(frei)|Ben Dorn|Carl Eck|Anna Berg".
        QStringList l;
        for (const int zeile : {4, 5, 8, 9, 12})
            l << liste()->model()->index(zeile, 0).data().toString().mid(2);
        return l.join(u'|');
    }
    // Presses the key mal times; zero or a negative count presses nothing.
    static void tasten(Qt::Key taste, int mal)
    {
        while (mal-- > 0)
            Person::Taste(taste);
    }

private slots:
    void init()
    {
        starte(QStringLiteral("FramePlan"));
        d() = Beispieldaten({"Berg", "Dorn", "Eck", "Fink"}, 3);
        // The first names replace those from Beispieldaten, in the order Berg, Dorn, Eck, Fink.
        const char *vornamen[] = {"Anna", "Ben", "Carl", "Dora"};
        for (int i = 0; i < 4; ++i)
            d().Minis[std::size_t(i)].Vorname = QString::fromLatin1(vornamen[i]);
        // Carl Eck (index 2) is excluded on 15.01.2027, which the swap below runs into.
        d().Minis[2].Termine[0] = QStringLiteral("15.01.2027");
        d().Minis[2].AnzahlTermine = 1;
        // With Intervall 1, the substitutes who serve again 7 days later are listed as "zu kurz".
        d().Intervall = 1;
        // Fridays 01., 08. and 15.01.2027: Anna and an empty place | Ben, Carl | Anna.
        const char *plan[][2][2] = {{{"Berg", "Anna"}, {"", ""}}, {{"Dorn", "Ben"}, {"Eck", "Carl"}},
                                    {{"Berg", "Anna"}, {nullptr, nullptr}}};
        for (int e = 0; e < 3; ++e) {
            PlanEintrag &p = d().Plan[std::size_t(e)];
            // Day 1 + 7 * e, padded to two digits: e = 0 gives "01.01.2027", e = 1 "08.01.2027", e
            // = 2 "15.01.2027".
            p.Datum = QStringLiteral("%1.01.2027").arg(1 + 7 * e, 2, 10, QLatin1Char('0'));
            // Only a non-null second name makes two places. The empty string of the first date
            // still counts, giving a free place; the nullptr of the third date leaves one place.
            p.MiniAnz = plan[e][1][0] ? 2 : 1;
            for (int k = 0; k < p.MiniAnz; ++k)
                p.Name[std::size_t(k)] = plan[e][k][0], p.Vorname[std::size_t(k)] = plan[e][k][1];
        }
        // Called once the plan is in the data.
        f->MenueAktivieren();
    }

    void aendernPerTastaturMitRueckfrageUndRueckgaengig()
    {
        menue("Ansicht/Plan anzeigen");
        auto *ansicht = OffenesFenster<FormPlan>();
        QVERIFY(ansicht);
        QCOMPARE(plaetze(), "Anna Berg|(frei)|Ben Dorn|Carl Eck|Anna Berg");
        QVERIFY(!kind(ansicht, "LabVonHand")->isVisible());
        // The access keys of the buttons and of the list's menu differ from each other.
        QString zugriff;
        for (QAction *a : liste()->actions())
            zugriff += a->text().section(u'&', 1).left(1).toLower();
        // Gathers the letter after the first '&' of each list action, in order; every letter
        // appears once.
        QCOMPARE(zugriff, "etlrw");

        // Click the empty place, Alt+E, the second substitute, Enter.
        const QModelIndex frei = liste()->model()->index(5, 0);
        liste()->scrollTo(frei);
        // visualRect is in viewport coordinates, so the viewport's offset inside the list is added
        // before clicking on the list widget.
        Person::Klick(liste(), liste()->visualRect(frei).center() + liste()->viewport()->pos());
        // On a free place there is nothing to empty, but it can be filled.
        QVERIFY(!kind(ansicht, "BtnLeeren")->isEnabled() && kind(ansicht, "BtnErsetzen")->isEnabled());
        Person::Taste(Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(OffenesFenster<ErsatzDialog>());
        auto *ersatz = kind<QTreeWidget>(OffenesFenster<ErsatzDialog>(), "ListErsatz");
        QTRY_COMPARE(QApplication::focusWidget(), ersatz);
        QStringList zeilen;
        for (int i = 0; i < ersatz->topLevelItemCount(); ++i) {
            QStringList spalten;
            for (int s = 0; s < 4; ++s)
                spalten << ersatz->topLevelItem(i)->text(s);
            zeilen << spalten.join(u'/');
        }
        // Columns are the name and three further texts, joined by '/'. Dora Fink heads the list
        // with 0.
        QCOMPARE(zeilen, QStringList({"Dora Fink/0/kein anderer Dienst/",
                                      "Ben Dorn/1/nachher 1 Dienst (7 Tage)/zu kurz",
                                      "Carl Eck/1/nachher 1 Dienst (7 Tage)/zu kurz"}));
        // Down moves from Dora to Ben, the second row; Return takes him and leads to the question
        // below.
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
        // The current row stays on the filled place, row 5; four steps down reach row 9, Carl Eck
        // on the 8th.
        tasten(Qt::Key_Down, 4);
        Person::Taste(Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(kind(ansicht, "LabHinweis")->isVisible());
        Person::Taste(Qt::Key_Escape);   // ends the swap, not the window
        QVERIFY(!kind(ansicht, "LabHinweis")->isVisible() && ansicht->isVisible());
        // Both rounds ask the same question; Nein keeps the plan, and Ja swaps. Three steps down
        // from row 9 reach row 12, Anna on the 15th, and three up return to row 9 for the next
        // round.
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
        // Each Ctrl+Z takes back one step: first the emptying, then the swap. The filling of the
        // 1st remains.
        for (const char *erwartet : nachUndo) {
            Person::Taste(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(plaetze(), erwartet);
        }
        // Ctrl+Y brings the swap back.
        Person::Taste(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(plaetze(), nachUndo[0]);

        // Closing keeps the changes; the view opens on the edited plan.
        Person::Klick(kind(ansicht, "BtnOK"));
        // The closed window is only gone after Aufraeumen, so the check follows it.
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

QTEST_MAIN(TestFormPlan)
#include "tst_formplan.moc"
