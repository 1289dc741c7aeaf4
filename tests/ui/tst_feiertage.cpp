// The feasts dialog of the services page, driven by keyboard and clicks.
#include "ui/FormFeiertage.h"
#include "ui/FrameGodi.h"

#include "support_person.h"
#include "support_seiten.h"

#include <QSpinBox>
#include <QTableWidget>

class TestFeiertage : public Seitentest
{
    Q_OBJECT

    FrameGodi *godi() { return static_cast<FrameGodi *>(seite); }
    // "date time count" of every page of the working copy.
    QStringList seiten()
    {
        QStringList l;
        for (int i = 0; i < godi()->AnzahlSeiten; ++i)
            l << godi()->Seiten[i].Datum + ' ' + godi()->Seiten[i].Zeit[0] + ' ' + godi()->Seiten[i].MiniAnz[0];
        return l;
    }
    // The services page opened by keyboard, then its "Feiertage ..." clicked.
    FormFeiertage *oeffneFeiertage()
    {
        // Offscreen, no window system hands the activation back when a window closes.
        QApplication::setActiveWindow(f.get());
        if (!seite->isVisible() && !Person::Menue(f.get(), "Bearbeiten/Termine ..."))
            return nullptr;
        Person::Klick(kind(seite, "BtnFeiertage"));
        auto *dialog = OffenesFenster<FormFeiertage>();
        if (dialog)
            QApplication::setActiveWindow(dialog);
        return dialog;
    }
    // Moves the list's cursor to the feast named, in the name column.
    static void geheZu(QTableWidget *liste, const QString &fest)
    {
        Person::Taste(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < liste->rowCount() && liste->currentItem()->text() != fest; ++i)
            Person::Taste(Qt::Key_Down);
    }

private slots:
    void init()
    {
        starte(QStringLiteral("FrameGodi"));
        d().Regulaer[1].Zeit[0] = "9.30";
        d().Regulaer[1].MiniAnz[0] = "4";
        d().Ausnahmen = {AusnahmeSeite{"25.12.2027", {"22 Uhr"}, {"8"}}, AusnahmeSeite{}};
        d().AnzahlAusnahmen = 1;
    }

    // Ticked feasts become pages of the working copy, a taken date is named once; Abbrechen of
    // the page drops them, OK keeps them.
    void festeWerdenSeitenDerArbeitskopie()
    {
        FormFeiertage *dialog = oeffneFeiertage();
        QVERIFY(dialog && !f->isEnabled());
        // The clock says 05.12.2026: the pages are for the coming year.
        QCOMPARE(kind<QSpinBox>(dialog, "SpinJahr")->value(), 2027);
        auto *liste = kind<QTableWidget>(dialog, "ListFeiertage");
        QCOMPARE(liste->rowCount(), 26);

        geheZu(liste, "Heiligabend");
        Person::Taste(Qt::Key_Space);   // not ticked any more
        geheZu(liste, "Neujahr");
        for (int i = 0; i < 3; ++i)
            Person::Taste(Qt::Key_Right);
        Person::Tippe("11:00");
        Person::Taste(Qt::Key_Return);   // the list takes the text when its editor has closed
        QTRY_COMPARE(QApplication::focusWidget(), liste);
        Person::Taste(Qt::Key_Right);
        Person::Tippe("41");
        Person::Taste(Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), liste);
        Person::Klick(kind(dialog, "BtnOK"));
        QCOMPARE(meldungen(), QStringList{"Fehler in Anwendung: Sie haben die Maximalzahl von Ministranten bei "
                                          "Neujahr überschritten. Diese beträgt  40. Bitte korrigieren Sie auf "
                                          "einen kleineren Wert!"});
        QVERIFY(dialog->isVisible() && godi()->AnzahlSeiten == 1);
        QVERIFY(Person::TabBis(liste));
        Person::Tippe("5");
        Person::Taste(Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), liste);
        Person::Klick(kind(dialog, "BtnOK"));
        Aufraeumen();
        QVERIFY(!OffenesFenster<FormFeiertage>() && f->isEnabled());
        QCOMPARE(meldungen().last(), "Feiertage: Für diese Tage gibt es schon eine Seite; sie bleiben, wie sie "
                                     "sind: 25.12.2027 (1. Weihnachtstag)");
        // The feasts ticked at first (their dates: test_kirchenjahr), in date order after the old page.
        const QStringList neu = seiten();
        QCOMPARE(neu.size(), 15);
        QCOMPARE(neu.mid(0, 3), QStringList({"25.12.2027 22 Uhr 8", "01.01.2027 11:00 5", "06.01.2027 9.30 4"}));
        QCOMPARE(neu.last(), "26.12.2027 9.30 4");
        QCOMPARE(text("TxtDatum") + ' ' + text("TxtZeitT1"), "01.01.2027 11:00");

        Person::Klick(kind(seite, "BtnAbbruch2"));
        QCOMPARE(d().AnzahlAusnahmen, 1);
        oeffneFeiertage();
        Person::Klick(kind(OffenesFenster<FormFeiertage>(), "BtnOK"));
        Aufraeumen();
        Person::Klick(kind(seite, "BtnOK2"));
        QCOMPARE(d().AnzahlAusnahmen, 16);
        QVERIFY(d().Geaendert);
    }

    // Another year fills the list afresh; a feast not ticked keeps its services greyed; Escape
    // closes without a page.
    void jahrWechselnUndEscape()
    {
        FormFeiertage *dialog = oeffneFeiertage();
        QVERIFY(dialog);
        Person::Ersetze(kind(dialog, "SpinJahr"), "2024");
        auto *liste = kind<QTableWidget>(dialog, "ListFeiertage");
        QVERIFY(Person::TabBis(liste));
        geheZu(liste, "Ostersonntag");
        QCOMPARE(liste->item(liste->currentRow(), 1)->text() + ' ' + liste->item(liste->currentRow(), 2)->text(),
                 "31.03.2024 Sonntag");
        geheZu(liste, "Josef");
        Person::Taste(Qt::Key_Right);
        Person::Taste(Qt::Key_Right);
        Person::Taste(Qt::Key_Right);
        Person::Tippe("8");
        QCOMPARE(liste->item(liste->currentRow(), 3)->text(), "9.30");
        Person::Taste(Qt::Key_Escape);
        Aufraeumen();
        QVERIFY(!OffenesFenster<FormFeiertage>() && f->isEnabled());
        QCOMPARE(seiten(), QStringList{"25.12.2027 22 Uhr 8"});
    }
};

QTEST_MAIN(TestFeiertage)
#include "tst_feiertage.moc"
