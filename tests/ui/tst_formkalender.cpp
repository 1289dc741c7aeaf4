// "Kalender exportieren" and "Plan als Tabelle speichern" from the menu, used by mouse and keys.
#include "support_person.h"
#include "support_umgebung.h"

#include "ui/FormKalender.h"

// Each test gets a fresh Testumgebung with TZ set to Europe/Berlin and a main window holding the
// families Bauer and Weiß; cleanup resets the window before calling Aufraeumen.
class TestFormKalender : public QObject
{
    Q_OBJECT

    std::unique_ptr<Testumgebung> t;
    std::unique_ptr<FormMinis> f;

    // Returns the dialog only when the menu item could be chosen and its window got exposed, else
    // nullptr, so each test can check the result with a single QVERIFY.
    FormKalender *oeffne()
    {
        auto *k = Waehle(*f, "MnuKalenderExportieren") ? OffenesFenster<FormKalender>() : nullptr;
        return k && QTest::qWaitForWindowExposed(k) ? k : nullptr;
    }
    static void klicke(FormKalender *k, const char *name) { Person::Klick(k->findChild<QWidget *>(name), QPoint(8, 8)); }

private slots:
    void init()
    {
        t = std::make_unique<Testumgebung>();
        // Set before the main window is built, so everything created in init already sees this
        // zone.
        qputenv("TZ", "Europe/Berlin");
        f = NeuesHauptfenster(*t, Beispieldaten({"Bauer", "Weiß"}, 3));
    }
    void cleanup()
    {
        f.reset();
        Aufraeumen();
    }

    void familienInEinenGetipptenOrdner()
    {
        FormKalender *k = oeffne();
        // An open export dialog leaves the main window disabled until it closes.
        QVERIFY(k && !f->isEnabled());
        auto *ordner = k->findChild<QLineEdit *>("TxtOrdner");
        // The folder box starts on the environment's "Kalender" folder, written with native
        // separators.
        QCOMPARE(ordner->text(), QDir::toNativeSeparators(t->pfad("Kalender")));
        klicke(k, "OptFamilie");
        Person::Ersetze(ordner, t->pfad("Familien"));
        Person::Taste(Qt::Key_Return);   // the default button
        QTRY_VERIFY(!OffenesFenster<FormKalender>() && f->isEnabled());
        // Only the file for family Bauer is expected, and the message counts that one file.
        QCOMPARE(QDir(t->pfad("Familien")).entryList(QDir::Files), QStringList{"Familie Bauer.ics"});
        QCOMPARE(t->meldungen.texte(), QStringList{"1 Kalenderdatei wurde in " + t->pfad("Familien") + " geschrieben."});
    }

    void nachNeinBleibtDerDialogOffen()
    {
        // A file already waiting in the default folder makes OK ask before replacing it.
        QVERIFY(QDir().mkpath(t->pfad("Kalender")));
        const QString alt = t->pfad("Kalender/Vorname0 Bauer.ics");
        QVERIFY(Schreibe(alt, "alt"));
        FormKalender *k = oeffne();
        QVERIFY(k);
        t->meldungen.antworte(Antwort::Nein);
        klicke(k, "BtnOK");
        // After Nein the dialog stays open and the old file keeps its content "alt".
        QVERIFY(OffenesFenster<FormKalender>() == k && Lies(alt) == "alt");
        // The queued path is what the folder chooser returns; vorschlaege records the folder it
        // was asked to start in, which is the one in the box.
        t->dateiwahl.antworten << t->pfad("gewaehlt");
        klicke(k, "BtnOrdner");
        QCOMPARE(t->dateiwahl.vorschlaege, QStringList{t->pfad("Kalender")});
        QCOMPARE(k->findChild<QLineEdit *>("TxtOrdner")->text(), QDir::toNativeSeparators(t->pfad("gewaehlt")));
        Person::Taste(Qt::Key_Escape);
        QTRY_VERIFY(!OffenesFenster<FormKalender>() && f->isEnabled());
        // Escape writes nothing, so the chosen folder is never created.
        QVERIFY(!QFileInfo::exists(t->pfad("gewaehlt")));
    }

    void tabelleMitEndungUndFrageVorDemErsetzen()
    {
        // One queued answer per save: "plan" without an ending is stored as plan.xlsx; the second
        // save picks that same file and is asked about replacing it; the third writes plan.csv.
        t->dateiwahl.antworten << t->pfad("plan") << t->pfad("plan.xlsx") << t->pfad("plan.csv");
        QVERIFY(Waehle(*f, "MnuTabelleSpeichern"));
        QCOMPARE(t->dateiwahl.vorschlaege, QStringList{t->pfad("Ministrantenplan.xlsx")});
        QVERIFY(QFileInfo(t->pfad("plan.xlsx")).size() > 1000 && t->meldungen.texte().isEmpty());
        t->meldungen.antworte(Antwort::Nein);
        QVERIFY(Waehle(*f, "MnuTabelleSpeichern"));
        QCOMPARE(t->meldungen.texte(), QStringList{"Die Datei " + t->pfad("plan.xlsx")
                                                   + " existiert bereits. Soll sie ersetzt werden?"});
        QVERIFY(Waehle(*f, "MnuTabelleSpeichern") && QFileInfo(t->pfad("plan.csv")).size() > 10);

        f->Daten().AnzahlPlanEintraege = 0;   // without a plan: only a message, neither dialog
        t->meldungen.leeren();
        QVERIFY(Waehle(*f, "MnuKalenderExportieren") && Waehle(*f, "MnuTabelleSpeichern"));
        // vorschlaege still holds 3 entries, so neither menu item opened the file chooser a fourth
        // time.
        QVERIFY(!OffenesFenster<FormKalender>() && t->dateiwahl.vorschlaege.size() == 3);
        QCOMPARE(t->meldungen.texte(), QStringList(2, "Es ist noch kein Plan erstellt."));
    }
};

QTEST_MAIN(TestFormKalender)
#include "tst_formkalender.moc"
