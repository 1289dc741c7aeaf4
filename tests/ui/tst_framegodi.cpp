// The services page and its feasts dialog, driven by keyboard and clicks.
#include "ui/FrameGodi.h"

#include "support_seiten.h"
#include "ui/FormFeiertage.h"

#include <QSpinBox>
#include <QTableWidget>

class TestFrameGodi : public Seitentest
{
    Q_OBJECT

    FrameGodi *godi() { return static_cast<FrameGodi *>(seite); }
    void oeffne(const QStringList &daten)
    {
        d().Ausnahmen.resize(daten.size() + 1);
        for (int i = 0; i < daten.size(); ++i)
            d().Ausnahmen[i].Datum = daten[i];
        d().AnzahlAusnahmen = int16_t(daten.size());
        menue("Bearbeiten/Termine ...");
    }
    // The dates of the pages in the working copy; voll: "date time count" of their first service.
    QStringList feste(bool voll = true)
    {
        QStringList l;
        for (int i = 0; i < godi()->AnzahlSeiten; ++i) {
            const AusnahmeSeite &p = godi()->Seiten[i];
            l << (voll ? p.Datum + ' ' + p.Zeit[0] + ' ' + p.MiniAnz[0] : p.Datum);
        }
        return l;
    }
    QString seiten() { return feste(false).join(u','); }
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

    void feiertagsdaten()
    {
        d().Regulaer[1].Zeit[0] = "9.30";
        d().Regulaer[1].MiniAnz[0] = "4";
        d().Ausnahmen = {AusnahmeSeite{"25.12.2027", {"22 Uhr"}, {"8"}}, AusnahmeSeite{}};
        d().AnzahlAusnahmen = 1;
    }

private slots:
    void init() { starte(QStringLiteral("FrameGodi")); }

    void rasterMitPruefungBeiOK()
    {
        d().Regulaer[7].Zeit[3] = QStringLiteral("7:4");
        oeffne({});
        QCOMPARE(QApplication::focusWidget(), kind(seite, "BtnHinzufügen2"));   // no page yet
        tipp("TxtZeit1(1)", " 10 Uhr ");
        tipp("TxtMiniAnz2(6)", "40");
        for (const char *wert : {"41", "40.5", "4 1"}) {
            tipp("TxtMiniAnz3(5)", wert);
            klick("BtnOK2");
        }
        const QString meldung = QStringLiteral(
            "Fehler in Anwendung: Sie haben die Maximalzahl von Ministranten bei der Einteilung unter 'reguläre "
            "Gottesdienste' überschritten. Diese beträgt  40. Bitte korrigieren Sie auf einen kleineren Wert!");
        QCOMPARE(meldungen(), QStringList(3, meldung));
        QVERIFY(seite->isVisible() && !menueAn() && !d().Geaendert && d().Regulaer[1].Zeit[0].isEmpty());
        tipp("TxtMiniAnz3(5)", "3 Minis");
        klick("BtnOK2");
        QVERIFY(!seite->isVisible() && d().Geaendert && menueAn());
        const auto &r = d().Regulaer;
        QCOMPARE(QStringList({r[1].Zeit[0], r[6].MiniAnz[1], r[5].MiniAnz[2], r[7].Zeit[3]}).join(u'|'),
                 " 10 Uhr |40|3 Minis|7:4");
    }

    // Ticked feasts become pages of the working copy, a taken date is named once; Abbrechen of
    // the page drops them, OK keeps them.
    void festeWerdenSeitenDerArbeitskopie()
    {
        feiertagsdaten();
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
        const QStringList neu = feste();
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
        feiertagsdaten();
        FormFeiertage *dialog = oeffneFeiertage();
        QVERIFY(dialog);
        Person::Ersetze(kind(dialog, "SpinJahr"), "2024");
        auto *liste = kind<QTableWidget>(dialog, "ListFeiertage");
        QVERIFY(Person::TabBis(liste));
        geheZu(liste, "Ostersonntag");   // the feasts' dates: test_kirchenjahr
        QCOMPARE(liste->item(liste->currentRow(), 1)->text(), "31.03.2024");
        geheZu(liste, "Josef");
        for (int i = 0; i < 3; ++i)
            Person::Taste(Qt::Key_Right);
        Person::Tippe("8");
        QCOMPARE(liste->item(liste->currentRow(), 3)->text(), "9.30");
        Person::Taste(Qt::Key_Escape);
        Aufraeumen();
        QVERIFY(!OffenesFenster<FormFeiertage>() && f->isEnabled());
        QCOMPARE(feste(), QStringList{"25.12.2027 22 Uhr 8"});
    }

    void blaetternAnDenEndenUndUnlesbaresDatum()
    {
        oeffne({"01.01.2003", "02.01.2003"});
        klick("BtnLeft2");
        tipp("TxtDatum", "1.2.02");
        klick("BtnRight2");
        tipp("TxtDatum", "3.1.03");
        klick("BtnRight2");
        // At the last page "Vor" stores nothing; leafing on normalises the dates.
        QCOMPARE(seiten(), "01.02.2002,02.01.2003");
        klick("BtnLeft2");
        klick("BtnLeft2");
        QCOMPARE(seiten() + " / " + text("TxtDatum"), "01.02.2002,03.01.2003 / 01.02.2002");
        // A page with an unreadable date is removed.
        klick("BtnRight2");
        tipp("TxtDatum", "31.02.2003");
        klick("BtnLeft2");
        const QString meldung = QStringLiteral("Fehler in Anwendung: Sie haben ungültige Werte unter Datum "
                                               "eingegeben. Die Seite wurde nicht übernommen.");
        QCOMPARE(meldungen(), QStringList{meldung});
        QCOMPARE(seiten() + " / " + text("TxtDatum"), "01.02.2002 / 01.02.2002");
        // Even the only page: OK removes it and still closes.
        tipp("TxtDatum", "Ostern");
        klick("BtnOK2");
        QCOMPARE(meldungen().last(), meldung);
        QVERIFY(!seite->isVisible() && d().Geaendert && d().AnzahlAusnahmen == 0);
    }

    void okSortiertNachDatumstext()
    {
        oeffne({"24.03.2002"});
        // A new page puts the focus into its date box, so the date is typed straight away.
        for (const char *datum : {"1.12.2002", "15.06.02", "05.01.2003", "6.12.02", "01.12.2002"}) {
            klick("BtnHinzufügen2");
            Person::Tippe(datum);
        }
        klick("BtnOK2");
        menue("Bearbeiten/Termine ...");
        // Compared as text: the day of the month comes first.
        QCOMPARE(seiten(), "01.12.2002,01.12.2002,05.01.2003,06.12.2002,15.06.2002,24.03.2002");
    }
};

QTEST_MAIN(TestFrameGodi)
#include "tst_framegodi.moc"
