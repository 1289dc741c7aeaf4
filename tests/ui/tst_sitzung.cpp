// What the program keeps and takes from outside a data file: the file named at start, a file
// dropped on the window, the recent files, the window's place, backups and the recovery copy
// after a crash.
#include "support_person.h"
#include "support_umgebung.h"

#include "ui/FormFileBrw.h"
#include "ui/Programmeinstellungen.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QUrl>

#include <cstdio>

namespace {

QString Titel(const QString &pfad) { return "Ministrantenplan - " + QDir::toNativeSeparators(pfad).toUpper(); }

// The items of "&Datei" from the last separator of the designed ones on, as the user sees them;
// the recent ones with their tooltip.
QString Dateimenue(FormMinis &f)
{
    QStringList teile;
    bool ab = false;
    for (QAction *a : f.findChild<QMenu *>("MnuDatei")->actions()) {
        ab = ab || a->objectName() == "MnuSep2";
        const bool eigenerTipp = a->toolTip() != a->text().remove('&');
        if (ab)
            teile << (a->isSeparator() ? "-" : a->text() + (eigenerTipp ? " @" + a->toolTip() : ""));
    }
    return teile.join(" | ");
}

// Drags urls over the empty part of the window and drops them there, as a file manager does.
bool Ablegen(FormMinis &f, const QStringList &pfade)
{
    QMimeData daten;
    QList<QUrl> urls;
    for (const QString &p : pfade)
        urls << QUrl::fromLocalFile(p);
    daten.setUrls(urls);
    const QPoint stelle(f.width() - 20, f.height() - 20);
    QWidget *ziel = f.childAt(stelle) ? f.childAt(stelle) : &f;
    const QPointF lokal = ziel->mapFrom(&f, stelle);
    QDragEnterEvent hinein(lokal.toPoint(), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &hinein);
    if (!hinein.isAccepted())
        return false;
    QDropEvent ablage(lokal, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ablage);
    return ablage.isAccepted();
}

// "Plan erstellen" for the first week of 2027, typed and clicked.
bool PlanErstellen(FormMinis &f)
{
    if (!Waehle(f, "MnuPlanErstellen"))
        return false;
    Person::Ersetze(f.findChild<QWidget *>("TxtStartDatum"), "04.01.2027");
    Person::Ersetze(f.findChild<QWidget *>("TxtEndDatum"), "10.01.2027");
    Person::Klick(f.findChild<QPushButton *>("BtnErstellen"));
    return !f.findChild<QWidget *>("FramePlan")->isVisible();
}

void Zufallszahlen(Testumgebung &t)
{
    for (int i = 0; i < 5000; ++i)
        t.zufall.dazu((i * 37 % 100) / 100.0);
}

QString Pfarrei(const Testumgebung &t)
{
    const QString pfad = t.pfad("pfarrei.prd");
    QFile::copy(PRADILON_QUELLEN "/examples/beispiel.prd", pfad);
    return pfad;
}

QStringList Kopien()
{
    return QDir(Wiederherstellungsordner()).entryList({"*.prd"}, QDir::Files);
}

// The running program that crashes: it opens the file, computes two plans (the first makes
// unsaved changes, the second writes them into the recovery copy first) and waits to be killed.
int Absturzkind(const QString &datei)
{
    const QByteArray config = qgetenv("XDG_CONFIG_HOME"), daten = qgetenv("XDG_DATA_HOME");
    Testumgebung t;
    qputenv("XDG_CONFIG_HOME", config);
    qputenv("XDG_DATA_HOME", daten);
    t.uhr.setze(QDateTime(QDate(2027, 2, 3), QTime(14, 5)));
    Zufallszahlen(t);
    auto f = NeuesHauptfenster(t);
    f->Start(datei);
    if (!PlanErstellen(*f) || !PlanErstellen(*f) || !f->Daten().Geaendert)
        return 1;
    std::printf("bereit %d\n", int(f->Daten().AnzahlPlanEintraege));
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

class TestSitzung : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Aufraeumen(); }
    void dateiBeimStart();
    void ablegenUndZuletztGeoeffnet();
    void fensterplatz();
    void sicherungskopieOeffnen();
    void wiederherstellungNachAbsturz();
};

// Relative to the folder the program was started in; the messages are those of "Datei öffnen".
void TestSitzung::dateiBeimStart()
{
    // argument, messages, file afterwards ("": the default stays)
    const QList<std::tuple<QString, QStringList, QString>> faelle = {
        {"", {}, ""}, {"neu.prd", {}, "neu.prd"}, {"fehlt.prd", {"Ungültiger Dateiname"}, ""}};   // texts: tst_dateibefehle
    for (const auto &[argument, meldungen, danach] : faelle) {
        Testumgebung t;
        SchreibeBeispiel(t.pfad("neu.prd"), Beispieldaten({"Neu"}));
        QDir::setCurrent(t.ordner.path());
        auto f = NeuesHauptfenster(t);
        const QString vorher = f->Daten().Dateiname;
        f->Start(argument);
        QCOMPARE(t.meldungen.titel(), meldungen);
        QCOMPARE(f->windowTitle(), danach.isEmpty() ? Titel(vorher) : Titel(t.pfad(danach)));
        QCOMPARE(Zustand(*f), danach.isEmpty() ? ZustandStart : ZustandMitMinis);
        QVERIFY(!f->Daten().Geaendert);
    }
}

// A drop opens one .prd file while no page is open. The recent files: four at most, newest first,
// shared with the next run; one opens as "Datei öffnen" would, and leaves the list if it no longer loads.
void TestSitzung::ablegenUndZuletztGeoeffnet()
{
    Testumgebung t;
    for (const char *name : {"a.prd", "b.prd", "c.prd", "d.prd", "e&f.prd"})
        SchreibeBeispiel(t.pfad(name), Beispieldaten({name}));
    QVERIFY(QFile(t.pfad("c.txt")).open(QIODevice::WriteOnly));
    const auto eintrag = [&](int nr, const QString &name) {
        const QString pfad = QDir::toNativeSeparators(t.pfad(name));
        return QString("&%1 %2 @%3").arg(nr).arg(QString(name).replace("&", "&&"), pfad);
    };
    const QString rest = "- | Programm &beenden";
    {
        auto f = NeuesHauptfenster(t);
        QCOMPARE(Dateimenue(*f), rest);
        QVERIFY(!Ablegen(*f, {t.pfad("c.txt")}) && !Ablegen(*f, {t.pfad("a.prd"), t.pfad("b.prd")}));
        QVERIFY(Waehle(*f, "MnuListe") && !Ablegen(*f, {t.pfad("a.prd")}));
        Person::Klick(f->findChild<QPushButton *>("BtnAbbruch"));
        for (const char *name : {"a.prd", "b.prd", "c.prd", "d.prd", "a.prd", "e&f.prd"}) {
            QVERIFY(Ablegen(*f, {t.pfad(name)}));
            QTRY_COMPARE(f->windowTitle(), Titel(t.pfad(name)));
        }
        QCOMPARE(Dateimenue(*f), QStringList({rest.left(1), eintrag(1, "e&f.prd"), eintrag(2, "a.prd"),
                                              eintrag(3, "d.prd"), eintrag(4, "c.prd"), rest}).join(" | "));
    }
    auto f = NeuesHauptfenster(t);
    QVERIFY(Waehle(*f, "MnuZuletzt3"));
    QCOMPARE(f->windowTitle(), Titel(t.pfad("d.prd")));
    QVERIFY(t.meldungen.zeilen().isEmpty() && f->Daten().Minis[0].Name == "d.prd");
    QCOMPARE(Zustand(*f), ZustandMitMinis);

    QVERIFY(QFile::remove(t.pfad("a.prd")));
    f->Daten().Geaendert = true;
    t.meldungen.antworte(Antwort::Nein);
    QVERIFY(Waehle(*f, "MnuZuletzt3"));
    QCOMPARE(t.meldungen.titel(), QStringList({"Datei öffnen", "Ungültiger Dateiname"}));   // texts: tst_dateibefehle
    QVERIFY(f->Daten().Geaendert && f->windowTitle() == Titel(t.pfad("d.prd")));
    QCOMPARE(Dateimenue(*f), QStringList({rest.left(1), eintrag(1, "d.prd"), eintrag(2, "e&f.prd"),
                                          eintrag(3, "c.prd"), rest}).join(" | "));
}

// The size and place of the last run, back on the screen when the screen no longer reaches there.
void TestSitzung::fensterplatz()
{
    Testumgebung t;
    const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect gewuenscht(bildschirm.topLeft() + QPoint(30, 20), QSize(700, 480));
    for (const QPoint wohin : {gewuenscht.topLeft(), bildschirm.bottomRight() + QPoint(3000, 2000)}) {
        {
            auto f = NeuesHauptfenster(t);
            f->resize(gewuenscht.size());
            f->move(wohin);
            QVERIFY(Waehle(*f, "MnuProgrammBeenden"));
            QVERIFY(!f->isVisible());
        }
        auto f = NeuesHauptfenster(t);
        QCOMPARE(f->size(), gewuenscht.size());
        if (wohin == gewuenscht.topLeft())
            QCOMPARE(f->pos(), wohin);
        else
            QVERIFY(bildschirm.intersects(f->frameGeometry()));
    }
}

// "Datei öffnen" lists the backups under their own file format; the backup opens as any data file.
void TestSitzung::sicherungskopieOeffnen()
{
    Testumgebung t;
    SchreibeBeispiel(t.pfad("plan.prd.bak"), Beispieldaten({"Alt"}));
    auto f = NeuesHauptfenster(t);
    QVERIFY(Waehle(*f, "MnuLaden"));
    auto *browser = OffenesFenster<FormFileBrw>();
    auto *format = browser->findChild<QComboBox *>("CmbDateiFormat");
    Person::Klick(format);
    QTRY_VERIFY(format->view()->isVisible());
    Person::Taste(Qt::Key_End);
    Person::Taste(Qt::Key_Return);
    QCOMPARE(browser->findChild<QLineEdit *>("TxtDatei")->text(), QString("*.bak"));
    Person::Klick(browser->findChild<QPushButton *>("CmdOK"));
    QCOMPARE(f->windowTitle(), Titel(t.pfad("plan.prd.bak")));
    QVERIFY(f->Daten().Minis[0].Name == "Alt" && !f->Daten().Geaendert);
}

// Killed with unsaved changes: the next start offers them (never those of a program still
// running); Ja loads them as unsaved changes of their file, Nein drops them and the file opens.
void TestSitzung::wiederherstellungNachAbsturz()
{
    Testumgebung t;
    Zufallszahlen(t);
    const QString datei = Pfarrei(t);
    for (const Antwort antwort : {Antwort::Ja, Antwort::Nein}) {
        QProcess kind;
        kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        kind.start(QCoreApplication::applicationFilePath(), {"--absturz", datei});
        QVERIFY(kind.waitForReadyRead(60000));
        const int plaene = kind.readLine().trimmed().mid(7).toInt();
        QVERIFY(plaene > 0);

        {
            auto f = NeuesHauptfenster(t);
            f->Start(QString());
            QVERIFY(t.meldungen.zeilen().isEmpty());
        }
        kind.kill();
        QVERIFY(kind.waitForFinished());

        // Started again from the desktop with the same file: restored, it is open already.
        t.meldungen.antworte(antwort);
        auto f = NeuesHauptfenster(t);
        f->Start(datei);
        QCOMPARE(t.meldungen.zeilen(), QStringList{"Ungesicherte Änderungen: Es gibt ungesicherte Änderungen vom "
                                           "03.02.2027 14:05 an " + datei + ". Sollen sie wiederhergestellt werden?"});
        t.meldungen.leeren();
        const bool ja = antwort == Antwort::Ja;
        QCOMPARE(f->windowTitle(), Titel(datei));
        QVERIFY(f->Daten().Geaendert == ja && f->Daten().AnzahlPlanEintraege == (ja ? plaene : 0));
        QCOMPARE(Zustand(*f), ja ? ZustandMitPlan : ZustandMitMinis);
        QCOMPARE(Kopien().size(), ja ? 1 : 0);

        // Ja: a clean end without saving leaves nothing to offer. Nein: a new copy before the
        // second plan, gone once the changes are saved.
        if (!ja) {
            QVERIFY(PlanErstellen(*f) && PlanErstellen(*f) && Kopien().size() == 1);
            QVERIFY(Waehle(*f, "MnuSpeichern") && Kopien().isEmpty());
        }
        t.meldungen.antworte(ja ? Antwort::Nein : Antwort::Ja);   // not saving; ending
        QVERIFY(Waehle(*f, "MnuProgrammBeenden"));
        QVERIFY(Kopien().isEmpty() && !f->isVisible());
        t.meldungen.leeren();
    }
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--absturz") == 0)
        return Absturzkind(QString::fromLocal8Bit(argv[2]));
    TestSitzung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sitzung.moc"
