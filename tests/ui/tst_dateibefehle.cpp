// The file commands through the real file browser, and the browser's own cases.
#include "support_umgebung.h"

#include "support_person.h"
#include "ui/FormFileBrw.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>

namespace {

// Types a name into the browser's name box (one with a control character cannot be typed: it is
// pasted) and clicks OK; no name: Escape.
void BrowserOK(const QString &name, QWidget *browser = OffenesFenster<FormFileBrw>())
{
    if (name.isEmpty())
        return Person::Taste(Qt::Key_Escape);
    Person::Ersetze(browser->findChild<QLineEdit *>("TxtDatei"), name.contains('\t') ? QString() : name);
    if (name.contains('\t'))
        QGuiApplication::clipboard()->setText(name), Person::Taste(Qt::Key_V, Qt::ControlModifier);
    Person::Klick(browser->findChild<QPushButton *>("CmdOK"));
}

// Opens the drop-down list by a click and takes the next entry.
void WaehleNaechste(QComboBox *liste) { Person::Klick(liste), Person::Taste(Qt::Key_Down), Person::Taste(Qt::Key_Return); }
// The first server of a data file ("" when it cannot be read).
QString ErsterMini(const QString &pfad) { InitMini d; return LeseDatei(pfad, d) ? d.Minis[0].Name : QString(); }

QString Frage(const QString &pfad) { return "Sollen Änderungen in " + pfad.toUpper() + " gesichert werden?"; }
QString Nativ(const QString &pfad) { return QDir::toNativeSeparators(pfad); }

} // namespace

class TestDateibefehle : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Aufraeumen(); }
    void oeffnen();
    void speichernUndSpeichernUnter();
    void beenden();
    void browserLaufwerkMusterUndNamen();
    void browserOrdnerPfadUndPfeiltasten();
};

// The browser stays open after a failed save (the data stays too) and after a name it cannot use.
void TestDateibefehle::oeffnen()
{
    const QString frage = "Datei öffnen", ungueltig = "Ungültiger Dateiname", fremd = "Fehler beim Öffnen";
    // changed, answer, current file, name typed ("": Escape), titles of the messages, first server afterwards
    const QList<std::tuple<bool, Antwort, QString, QString, QString, QString>> faelle = {
        {false, Antwort::Ja, "alt.prd", "neu.prd", "", "Neu"},
        {true, Antwort::Ja, "alt.prd", "neu.prd", frage, "Neu"},
        {true, Antwort::Nein, "alt.prd", "neu.prd", frage, "Neu"},
        {true, Antwort::Ja, "fehlt/alt.prd", "neu.prd", frage + "|Fehler beim Sichern", "Alt"},
        {false, Antwort::Ja, "alt.prd", "N*.PRD", "", "Neu"},
        {false, Antwort::Ja, "alt.prd", "*.txt", ungueltig, "Alt"},
        {false, Antwort::Ja, "alt.prd", "./neu.prd", ungueltig, "Alt"},
        {true, Antwort::Nein, "alt.prd", "gibtsnicht.prd", frage + "|" + ungueltig, "Alt"},
        {true, Antwort::Nein, "alt.prd", "fremd.prd", frage + "|" + fremd, "Alt"},
        {true, Antwort::Ja, "alt.prd", "", "", "Alt"}};
    for (const auto &[geaendert, antwort, alt, name, titel, danach] : faelle) {
        Testumgebung t;
        SchreibeBeispiel(t.pfad("neu.prd"), Beispieldaten({"Neu"}));
        QVERIFY(Schreibe(t.pfad("fremd.prd"), "pradilon\r\n 0 \r\n"));
        auto f = NeuesHauptfenster(t);
        f->Daten() = Beispieldaten({"Alt"});
        f->Daten().Dateiname = t.pfad(alt);
        f->Daten().Geaendert = geaendert;
        QVERIFY(Waehle(*f, "MnuLaden") && f->Daten().DateiLaden && !f->isEnabled());
        QVERIFY(SichtbaresBild(*f, "Open") == "Down" && OffenesFenster<FormFileBrw>()->windowTitle() == frage);
        t.meldungen.antworte(antwort);
        BrowserOK(name);

        const QMap<QString, QString> texte = {
            {frage, Frage(t.pfad(alt))},
            {ungueltig, "Datei befindet sich nicht in diesem Verzeichnis oder der Dateiname ist ungültig!"}};
        QCOMPARE(t.meldungen.titel().join('|'), titel);
        for (int i = 0; i < t.meldungen.titel().size(); ++i)
            QCOMPARE(t.meldungen.texte()[i], texte.value(t.meldungen.titel()[i], t.meldungen.texte()[i]));
        QCOMPARE(QFile::exists(t.pfad(alt)), titel == frage && antwort == Antwort::Ja);
        if (auto *browser = OffenesFenster<FormFileBrw>()) {
            QVERIFY(titel.contains("Fehler beim Sichern") || titel.contains(ungueltig));
            Person::Klick(browser->findChild<QWidget *>("CmdAbbruch"));
        }
        const bool geladen = danach == "Neu";
        QVERIFY(f->Daten().Minis[0].Name == danach && f->Daten().Geaendert == (geaendert && !geladen));
        QCOMPARE(f->Daten().Dateiname, geladen ? Nativ(t.pfad("neu.prd")) : t.pfad(alt));
        QCOMPARE(f->windowTitle(), "Ministrantenplan - " + f->Daten().Dateiname.toUpper());
        QVERIFY(!f->Daten().DateiLaden && f->isEnabled());
        QCOMPARE(Zustand(*f), geladen ? ZustandMitMinis : ZustandStart);
    }
}

// Speichern writes only changes; Speichern unter writes also without and titles the window anew.
// It replaces an existing file only after a question; Nein goes back to the browser.
void TestDateibefehle::speichernUndSpeichernUnter()
{
    Testumgebung t;
    auto f = NeuesHauptfenster(t, Beispieldaten({"Abel"}));
    f->Daten().Dateiname = t.pfad("jetzt.prd");
    QVERIFY(Waehle(*f, "MnuSpeichern") && !QFile::exists(t.pfad("jetzt.prd")));
    f->Daten().Geaendert = true;
    Person::Klick(f->findChild<QWidget *>("ImSaveUp"));
    QVERIFY(ErsterMini(t.pfad("jetzt.prd")) == "Abel" && !f->Daten().Geaendert);

    SchreibeBeispiel(t.pfad("kopie.prd"), Beispieldaten({"Alt"}));
    QVERIFY(Waehle(*f, "MnuSpeichernUnter") && f->Daten().DateiSpeichernUnter && SichtbaresBild(*f, "Save") == "Down");
    QCOMPARE(OffenesFenster<FormFileBrw>()->windowTitle(), QString("Datei speichern unter"));
    t.meldungen.antworte(Antwort::Nein);
    BrowserOK("kopie.prd");
    const auto &m = t.meldungen.gezeigt();
    QCOMPARE(m.size(), size_t(1));
    QCOMPARE(m[0].titel + ": " + m[0].text,
             "Speichern unter: Die Datei " + Nativ(t.pfad("kopie.prd")) + " existiert bereits. Soll sie ersetzt werden?");
    QVERIFY(m[0].knoepfe == Knoepfe::JaNein && m[0].symbol == Symbol::Ausrufezeichen);
    QVERIFY(OffenesFenster<FormFileBrw>() && ErsterMini(t.pfad("kopie.prd")) == "Alt");
    Person::Klick(OffenesFenster<FormFileBrw>()->findChild<QWidget *>("CmdOK"));   // Ja
    QVERIFY(ErsterMini(t.pfad("kopie.prd")) == "Abel" && !f->Daten().Geaendert && !f->Daten().DateiSpeichernUnter);
    QCOMPARE(f->windowTitle(), "Ministrantenplan - " + Nativ(t.pfad("kopie.prd")).toUpper());
    QVERIFY(!OffenesFenster<FormFileBrw>() && m.size() == 2 && Zustand(*f) == ZustandMitMinis);
}

// "Programm beenden" and the close box ask the same; a failed save on Ja keeps the program.
void TestDateibefehle::beenden()
{
    const QList<std::tuple<bool, Antwort, QString, bool>> faelle = {   // changed, answer, file, ends
        {false, Antwort::Ja, "ende.prd", true},  {false, Antwort::Nein, "ende.prd", false},
        {true, Antwort::Ja, "ende.prd", true},   {true, Antwort::Nein, "ende.prd", true},
        {true, Antwort::Abbrechen, "ende.prd", false}, {true, Antwort::Ja, "fehlt/ende.prd", false}};
    for (bool schliessfeld : {false, true}) {
        for (const auto &[geaendert, antwort, datei, beendet] : faelle) {
            Testumgebung t;
            auto f = NeuesHauptfenster(t);
            QSignalSpy ende(f.get(), &FormMinis::ProgrammEnde);
            f->Daten() = Beispieldaten({"Abel"});
            f->Daten().Dateiname = t.pfad(datei);
            f->Daten().Geaendert = geaendert;
            t.meldungen.antworte(antwort);
            QVERIFY(schliessfeld ? Person::Schliessfeld(f.get()) == beendet : Waehle(*f, "MnuProgrammBeenden"));
            const auto &m = t.meldungen.gezeigt();
            QCOMPARE(m.size(), size_t(datei.startsWith("fehlt") ? 2 : 1));
            QCOMPARE(m.front().text, geaendert ? Frage(t.pfad(datei)) : QString("Soll das Programm beendet werden?"));
            QVERIFY(m.front().titel == "Programm beenden");
            QVERIFY(m.front().knoepfe == (geaendert ? Knoepfe::JaNeinAbbrechen : Knoepfe::JaNein));
            QVERIFY(ende.count() == int(beendet) && f->isVisible() != beendet);
            QCOMPARE(QFile::exists(t.pfad(datei)), geaendert && antwort == Antwort::Ja && beendet);
            QCOMPARE(f->Daten().Geaendert, geaendert && !(antwort == Antwort::Ja && beendet));
        }
    }
}

// With stand-ins for loading and saving: "*.*" lists every file (also one without an extension, not a hidden one),
// a drive that does not answer, names that cannot be saved under, and a root folder.
void TestDateibefehle::browserLaufwerkMusterUndNamen()
{
    Testumgebung t;
    for (const char *name : {"a.prd", "B.PRD", "c.txt", "d", ".0.prd"})
        QVERIFY(Schreibe(t.pfad(name), ""));
    InitMini d;
    d.DateiSpeichernUnter = true;
    QStringList gespeichert;
    const auto speichern = [&](bool) { return gespeichert << d.Dateiname, SpeicherErgebnis::Gespeichert; };
    const QString fehlt = t.pfad("laufwerk-x");
    FormFileBrw b(d, t.meldungen, {[] { return true; }, speichern}, t.ordner.path(), {"/", fehlt + "/"});
    b.show();
    b.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&b));
    auto *liste = b.findChild<QListView *>("FileList");
    const auto dateien = [liste] {
        QStringList namen;
        for (int i = 0; i < liste->model()->rowCount(liste->rootIndex()); ++i)
            namen << liste->model()->index(i, 0, liste->rootIndex()).data().toString();
        return namen.sort(), namen;
    };
    QTRY_COMPARE(dateien(), (QStringList{"B.PRD", "a.prd"}));
    WaehleNaechste(b.findChild<QComboBox *>("CmbDateiFormat"));
    QCOMPARE(b.findChild<QLineEdit *>("TxtDatei")->text(), QString("*.*"));
    QTRY_COMPARE(dateien(), (QStringList{"B.PRD", "a.prd", "c.txt", "d"}));

    auto *laufwerke = b.findChild<QComboBox *>("DriveList");
    WaehleNaechste(laufwerke);
    const QString name = Nativ(fehlt).toUpper();
    QCOMPARE(t.meldungen.titel(), QStringList{"Fehler bei Laufwerk " + name});
    QCOMPARE(t.meldungen.texte(), QStringList{"Laufwerk " + name + " antwortet nicht! Prüfen Sie, ob ein "
                                              "Datenträger eingelegt ist, oder ob das Laufwerk existiert."});
    QVERIFY(laufwerke->currentIndex() == 0 && b.pfad() == QDir::cleanPath(t.ordner.path()));

    // In the root folder, the tree's first row, the name gets no second separator.
    t.meldungen.leeren();
    QVERIFY(Person::TabBis(b.findChild<QWidget *>("DirList")));
    Person::Taste(Qt::Key_Home);
    for (const char *name : {"*.prd", "  ", "..", "a/b.prd", "a\\b", "a?b", "a|b", "a\"b", "a<b", "a\tb", "wurzel.prd"})
        BrowserOK(name, &b);
    QCOMPARE(t.meldungen.titel(), QStringList(10, "Ungültiger Dateiname"));
    QCOMPARE(gespeichert, QStringList{Nativ("/wurzel.prd")});
}

// The browser opens in the data file's folder, else in the home folder; a full path typed into the
// name box counts as it stands; the arrow keys in the file list choose the file Enter opens.
void TestDateibefehle::browserOrdnerPfadUndPfeiltasten()
{
    Testumgebung t;
    QVERIFY(QDir(t.ordner.path()).mkpath("daten") && QDir(t.ordner.path()).mkpath("heim"));
    qputenv("HOME", t.pfad("heim").toLocal8Bit());
    for (const QString name : {"A", "B"})
        SchreibeBeispiel(t.pfad("daten/" + name + ".prd"), Beispieldaten({name}));
    auto f = NeuesHauptfenster(t);
    const auto ordner = [] { return OffenesFenster<FormFileBrw>()->findChild<QLabel *>("LabVerzStruk")->toolTip(); };
    f->Daten().Dateiname = t.pfad("fehlt/alt.prd");
    QVERIFY(Waehle(*f, "MnuLaden") && ordner() == Nativ(t.pfad("heim")));
    BrowserOK(t.pfad("daten/B.prd"));
    QCOMPARE(f->Daten().Dateiname, Nativ(t.pfad("daten/B.prd")));
    QVERIFY(Waehle(*f, "MnuLaden") && ordner() == Nativ(t.pfad("daten")));
    auto *liste = OffenesFenster<FormFileBrw>()->findChild<QListView *>("FileList");
    QTRY_COMPARE(liste->model()->rowCount(liste->rootIndex()), 2);
    QVERIFY(Person::TabBis(liste));
    Person::Taste(Qt::Key_Down);
    QCOMPARE(liste->currentIndex().data().toString(), QString("B.prd"));
    Person::Taste(Qt::Key_Return);
    QCOMPARE(f->Daten().Dateiname, Nativ(t.pfad("daten/B.prd")));

    QVERIFY(Waehle(*f, "MnuSpeichernUnter"));
    BrowserOK(t.pfad("heim/neu.prd"));
    QVERIFY(ErsterMini(t.pfad("heim/neu.prd")) == "B" && t.meldungen.gezeigt().empty());
}

QTEST_MAIN(TestDateibefehle)
#include "tst_dateibefehle.moc"
