#include "ui/FramePlan.h"

#include "support_seiten.h"
#include "ui/FormPlan.h"

#include <QLabel>
#include <QListView>
#include <QScreen>

class TestFramePlan : public Seitentest
{
    Q_OBJECT

    bool erstellbar() { return kind(seite, "BtnErstellen")->isEnabled(); }
    void zeitraum(const QString &start, const QString &ende)
    {
        tipp(QStringLiteral("TxtStartDatum"), start);
        tipp(QStringLiteral("TxtEndDatum"), ende);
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
};

QTEST_MAIN(TestFramePlan)
#include "tst_frameplan.moc"
