// The print dialog: its fills, the Enter rule of the size box, one document always chosen, OK
// and Cancel, the system's fonts, the PDF mode, and through cups-test.sh a real print system.
#include "support_person.h"
#include "support_umgebung.h"

#include "druck/AufzeichnenderDrucker.h"
#include "output/qt/QtDrucker.h"
#include "ui/FormDrucken.h"
#include "ui/FormMinis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>

QStringList Eintraege(const QComboBox *liste)
{
    QStringList l;
    for (int i = 0; i < liste->count(); ++i)
        l << liste->itemText(i);
    return l;
}
// The entries, then "|" and the box's text.
QString Liste(const QComboBox *liste)
{
    return Eintraege(liste).join(',') + '|' + liste->currentText();
}

class TestFormDrucken : public QObject
{
    Q_OBJECT

    InitMini m_daten;
    TestMeldungen m_meldungen;
    TestUhr m_uhr;
    AufzeichnenderDrucker m_vorlage;
    AufzeichnenderDrucker *m_dr = nullptr;   // the printer of the last dialog opened without one
    std::unique_ptr<FormDrucken> m_dialog;

    // A loaded and shown dialog, on a copy of m_vorlage unless drucker is given.
    bool oeffne(std::unique_ptr<Drucker> drucker = nullptr)
    {
        if (!drucker)
            drucker.reset(m_dr = new AufzeichnenderDrucker(m_vorlage));
        m_dialog = std::make_unique<FormDrucken>(m_daten, m_meldungen, m_uhr, std::move(drucker));
        if (!m_dialog->FormLoad())
            return false;
        m_dialog->show();
        QApplication::setActiveWindow(m_dialog.get());
        return QTest::qWaitForWindowExposed(m_dialog.get());
    }
    template <class T = QComboBox>
    T *k(const char *name) const { return m_dialog->findChild<T *>(name); }
    // At the left edge, where a check box has its box.
    void klicke(const char *name) { Person::Klick(k<QWidget>(name), QPoint(8, k<QWidget>(name)->height() / 2)); }

private slots:
    void init()
    {
        m_daten = Beispieldaten({"Bauer"}, 1);
        m_meldungen.leeren();
        m_vorlage = AufzeichnenderDrucker({"Alpha", "Beta"}, {{"Arial", "Courier"}, {"Zapf"}});
    }
    void cleanup()
    {
        m_dialog.reset();
        Aufraeumen();
    }

    void ladenFuelltDieListen()
    {
        QVERIFY(oeffne());
        QCOMPARE(Liste(k("CmbDrucker")) + ' ' + Liste(k("CmbSchriftart")) + ' ' + Liste(k("CmbZeilenabstand")) + ' '
                     + Liste(k("CmbSchriftgroesse")),
                 "Alpha,Beta|Alpha Arial,Courier|Arial 1,1.5,2,2.5,3|1 8,10,12,14|12");
        QCOMPARE(m_dialog->focusWidget(), k<QPushButton>("BtnAbbruch"));

        m_vorlage.drucker.clear();
        QVERIFY(!oeffne());
        QCOMPARE(m_meldungen.zeilen(), QStringList{"Fehler beim Drucken: Kein Drucker installiert!"});
        QCOMPARE(m_meldungen.gezeigt()[0].symbol, Symbol::Kritisch);
    }

    // The box focused by a click and Return, by Tab and the keypad's Enter: the text is appended
    // without a test, and the box emptied; OK is not pressed.
    void enterHaengtDieGroesseAn()
    {
        for (const bool tab : {false, true}) {
            QVERIFY(oeffne());
            if (tab) {
                QVERIFY(Person::TabBis(k("CmbSchriftgroesse")));
                Person::Tippe("12");   // Tab selected the text
            } else {
                Person::Ersetze(k("CmbSchriftgroesse"), "9");
            }
            Person::Taste(tab ? Qt::Key_Enter : Qt::Key_Return, tab ? Qt::KeypadModifier : Qt::NoModifier);
            QCOMPARE(Liste(k("CmbSchriftgroesse")), tab ? "8,10,12,14,12|" : "8,10,12,14,9|");
            QVERIFY(m_dialog->isVisible() && !m_dr->beendet);
        }
        klicke("BtnOK");   // the emptied box: corrected to 10 with the message
        QCOMPARE(m_meldungen.texte(), QStringList{"Schriftgröße nicht durchführbar! Korrigiere auf 10."});
        QCOMPARE(k("CmbSchriftgroesse")->currentText(), "10");
        QCOMPARE(m_dr->texte("setzeSchriftGroesse").last(), "10");
    }

    void okDrucktMitDerWahlUndSchliesst()
    {
        QVERIFY(oeffne());
        QVERIFY(Person::TabBis(k("CmbDrucker")));
        Person::Taste(Qt::Key_Down);
        QCOMPARE(Liste(k("CmbSchriftart")), "Zapf|Zapf");   // the fonts of the printer chosen
        QVERIFY(Person::TabBis(k("CmbZeilenabstand")));
        Person::Taste(Qt::Key_Down);
        QStringList folge;
        for (const char *box : {"CheckPlan", "CheckAdressliste", "CheckPlan", "CheckAdressliste", "CheckPlan"}) {
            klicke(box);
            folge << QString("%1%2").arg(k<QCheckBox>("CheckAdressliste")->isChecked())
                         .arg(k<QCheckBox>("CheckPlan")->isChecked());
        }
        QCOMPARE(folge, QStringList({"10", "10", "11", "01", "01"}));   // the last checked box checks itself again
        klicke("BtnOK");
        QVERIFY(!m_dialog->isVisible() && m_dr->beendet);
        QCOMPARE(m_dr->texte("setzeSchriftName"), QStringList{"Zapf"});
        // Size 12 and the spacing chosen: three steps of 1.5 x 24 below the title.
        QCOMPARE(m_dr->gedruckt("Freitag, den 01.01.2027, 9.30 Uhr: ").y, 50.0 + 3 * 36);

        QVERIFY(oeffne());
        klicke("BtnAbbruch");
        QVERIFY(!m_dialog->isVisible() && m_dr->texte("beendeDokument").isEmpty());
    }

    // The system's fonts through the real printer: each family once, without its foundry, only
    // fonts with letters, sorted by name after the platform's sans-serif font.
    void schriftenDesSystems()
    {
        QVERIFY(oeffne(QtDrucker::pdfDatei(QDir::temp().filePath("nie.pdf"))));
        const QStringList schriften = Eintraege(k("CmbSchriftart"));
        QCOMPARE(schriften.value(0), QFontInfo(QFont("sans-serif")).family());
        QStringList sortiert = schriften.mid(1);
        std::sort(sortiert.begin(), sortiert.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        sortiert.removeDuplicates();
        QCOMPARE(schriften.mid(1), sortiert);
        QVERIFY(!sortiert.contains(schriften[0]));
        for (const QString &s : schriften)
            QVERIFY2(!s.contains(" [") && !QFontDatabase::writingSystems(s).contains(QFontDatabase::Symbol),
                     qPrintable(s));
    }

    // From the main window: the user names the file, PLAN.PDF beside the data file at first; an
    // existing file is replaced only after the question; cancelled or Nein, the dialog stays.
    void pdfModusWaehltDieDatei()
    {
        Testumgebung t;
        auto haupt = NeuesHauptfenster(t, Beispieldaten({"Bauer"}, 1));
        const QString plan = t.pfad("PLAN.PDF"), anders = t.pfad("anders.pdf"), fehlt = t.pfad("fehlt/x.pdf");
        QVERIFY(Schreibe(plan, "alt"));
        const QString frage = "Die Datei " + plan + " existiert bereits. Soll sie ersetzt werden?";
        // The file chosen (none: cancelled), the answer, the messages, whether the dialog stays,
        // the start of PLAN.PDF and of anders.pdf then.
        const std::tuple<QString, Antwort, QString, bool, QString> faelle[] = {
            {"", Antwort::Ja, "", true, "alt|<feh"},
            {plan, Antwort::Nein, frage, true, "alt|<feh"},
            {plan, Antwort::Ja, frage, false, "%PDF|<feh"},
            {anders, Antwort::Ja, "", false, "%PDF|%PDF"},
            {fehlt, Antwort::Ja, "Datei " + fehlt + " konnte nicht geschrieben werden.", false, "%PDF|%PDF"}};
        for (const auto &[wahl, antwort, meldung, offen, dateien] : faelle) {
            if (!OffenesFenster<FormDrucken>())
                QVERIFY(Person::Menue(haupt.get(), "Datei/Als PDF speichern ..."));
            auto *dialog = OffenesFenster<FormDrucken>();
            QVERIFY(dialog && !haupt->isEnabled());
            QCOMPARE(Liste(dialog->findChild<QComboBox *>("CmbDrucker")), "PDF-Datei|PDF-Datei");
            t.meldungen.leeren();
            t.meldungen.antworte(antwort);
            t.dateiwahl.vorschlaege.clear();
            t.dateiwahl.antworten = wahl.isEmpty() ? QStringList() : QStringList{wahl};
            Person::Klick(dialog->findChild<QPushButton *>("BtnOK"));
            Aufraeumen();
            QCOMPARE(t.dateiwahl.vorschlaege, QStringList{plan});
            QCOMPARE(t.meldungen.texte().join('\n'), meldung);
            if (meldung == frage) {
                const auto &m = t.meldungen.gezeigt()[0];
                QVERIFY(m.titel == "Speichern unter" && m.knoepfe == Knoepfe::JaNein
                        && m.symbol == Symbol::Ausrufezeichen);
            }
            QCOMPARE(OffenesFenster<FormDrucken>() != nullptr, offen);
            QCOMPARE(haupt->isEnabled(), !offen);
            QCOMPARE(Lies(plan).left(4) + '|' + Lies(anders).left(4), dateien);
        }
    }

    // Run by cups-test.sh, which names its queue in PRADILON_CUPS_DRUCKER and checks what arrives.
    void cupsDruck()
    {
        const QString warteschlange = qEnvironmentVariable("PRADILON_CUPS_DRUCKER");
        if (warteschlange.isEmpty())
            QSKIP("PRADILON_CUPS_DRUCKER is not set; run through cups-test.sh");
        m_daten.Minis[0].Strasse = "Hauptstraße 1";
        QVERIFY(oeffne(std::make_unique<QtDrucker>()));
        const int index = k("CmbDrucker")->findText(warteschlange);
        QVERIFY2(index >= 0, qPrintable("not listed: " + warteschlange));
        QVERIFY(Person::TabBis(k("CmbDrucker")));
        for (int i = 0; i < index; ++i)
            Person::Taste(Qt::Key_Down);
        klicke("BtnOK");
        QCOMPARE(m_meldungen.texte(), QStringList());
        QVERIFY(!m_dialog->isVisible());
    }
};

QTEST_MAIN(TestFormDrucken)
#include "tst_formdrucken.moc"
