// "Kalender exportieren" and "Plan als Tabelle speichern" from the menu, used by mouse and keys.
#include "support_umgebung.h"

#include "ui/FormKalender.h"

#include <QRadioButton>

class TestFormKalender : public QObject
{
    Q_OBJECT

    std::unique_ptr<Testumgebung> t;
    std::unique_ptr<FormMinis> f;

    FormKalender *oeffne()
    {
        if (!Waehle(*f, "MnuKalenderExportieren"))
            return nullptr;
        auto *k = OffenesFenster<FormKalender>();
        return k && QTest::qWaitForWindowExposed(k) ? k : nullptr;
    }
    static void tippe(QWidget *feld, const QString &text)   // select all in the field and type over it
    {
        QTest::mouseClick(feld, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    QStringList ics(const QString &ordner) const { return QDir(t->pfad(ordner)).entryList({"*.ics"}, QDir::Files); }

private slots:
    void init()
    {
        t = std::make_unique<Testumgebung>();
        qputenv("TZ", "Europe/Berlin");
        f = NeuesHauptfenster(*t);
        f->Daten() = Beispieldaten({"Bauer", "Weiß"}, 3);
        f->Daten().Dateiname = t->pfad("gemeinde.prd");
        f->MenueAktivieren();
    }
    void cleanup()
    {
        f.reset();
        Aufraeumen();
    }

    void familienInEinenGetipptenOrdner()
    {
        FormKalender *k = oeffne();
        QVERIFY(k && !f->isEnabled());
        QCOMPARE(k->findChild<QLineEdit *>("TxtOrdner")->text(), QDir::toNativeSeparators(t->pfad("Kalender")));
        QVERIFY(k->findChild<QRadioButton *>("OptMini")->isChecked());
        QTest::mouseClick(k->findChild<QRadioButton *>("OptFamilie"), Qt::LeftButton);
        tippe(k->findChild<QLineEdit *>("TxtOrdner"), t->pfad("Familien"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);   // the default button
        QTRY_VERIFY(!OffenesFenster<FormKalender>());
        QCOMPARE(ics("Familien"), QStringList{"Familie Bauer.ics"});
        QCOMPARE(t->meldungen.texte(), QStringList{"1 Kalenderdatei wurde in " + t->pfad("Familien") + " geschrieben."});
        QTRY_VERIFY(f->isEnabled());
    }

    void vorhandeneDateienNachEinerFrage()
    {
        QVERIFY(QDir().mkpath(t->pfad("Kalender")));
        QFile alt(t->pfad("Kalender/Vorname0 Bauer.ics"));
        QVERIFY(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
        alt.close();
        FormKalender *k = oeffne();
        QVERIFY(k);
        t->meldungen.antworte(Antwort::Nein);
        QTest::mouseClick(k->findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
        QCOMPARE(t->meldungen.gezeigt().back().knoepfe, Knoepfe::JaNein);
        QVERIFY(OffenesFenster<FormKalender>() == k);   // stays open for another folder
        QCOMPARE(QFileInfo(alt).size(), 3);
        QTest::mouseClick(k->findChild<QPushButton *>("BtnOK"), Qt::LeftButton);   // Ja
        QTRY_VERIFY(!OffenesFenster<FormKalender>());
        QVERIFY(QFileInfo(alt).size() > 100);
    }

    void durchsuchenUndEscape()
    {
        FormKalender *k = oeffne();
        QVERIFY(k);
        t->dateiwahl.antworten << t->pfad("gewaehlt");
        QTest::mouseClick(k->findChild<QPushButton *>("BtnOrdner"), Qt::LeftButton);
        QCOMPARE(t->dateiwahl.vorschlaege, QStringList{t->pfad("Kalender")});
        QCOMPARE(k->findChild<QLineEdit *>("TxtOrdner")->text(), QDir::toNativeSeparators(t->pfad("gewaehlt")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!OffenesFenster<FormKalender>());
        QVERIFY(f->isEnabled());
        QVERIFY(!QFileInfo::exists(t->pfad("gewaehlt")) && !QFileInfo::exists(t->pfad("Kalender")));
    }

    void tabelleMitEndungUndFrageVorDemErsetzen()
    {
        t->dateiwahl.antworten << t->pfad("plan") << t->pfad("plan.xlsx") << t->pfad("plan.csv");
        QVERIFY(Waehle(*f, "MnuTabelleSpeichern"));
        QCOMPARE(t->dateiwahl.vorschlaege, QStringList{t->pfad("Ministrantenplan.xlsx")});
        const qint64 groesse = QFileInfo(t->pfad("plan.xlsx")).size();
        QVERIFY(groesse > 1000);
        QVERIFY(t->meldungen.texte().isEmpty());
        t->meldungen.antworte(Antwort::Nein);
        QVERIFY(Waehle(*f, "MnuTabelleSpeichern"));
        QCOMPARE(t->meldungen.texte(), QStringList{"Die Datei " + t->pfad("plan.xlsx")
                                                   + " existiert bereits. Soll sie ersetzt werden?"});
        QVERIFY(Waehle(*f, "MnuTabelleSpeichern"));
        QVERIFY(QFileInfo(t->pfad("plan.csv")).size() > 10);
    }

    void ohnePlanNurEineMeldung()
    {
        f->Daten().AnzahlPlanEintraege = 0;
        QVERIFY(Waehle(*f, "MnuKalenderExportieren") && Waehle(*f, "MnuTabelleSpeichern"));
        QVERIFY(!OffenesFenster<FormKalender>() && t->dateiwahl.vorschlaege.isEmpty());
        QCOMPARE(t->meldungen.titel(), QStringList({"Kalender exportieren", "Plan als Tabelle speichern"}));
        QCOMPARE(t->meldungen.texte().value(0), "Es ist noch kein Plan erstellt.");
    }
};

QTEST_MAIN(TestFormKalender)
#include "tst_formkalender.moc"
