// "Minis importieren" and "Adressliste als Tabelle speichern" through the menus, with the
// choosers answered by the test.
#include "ui/FormImport.h"
#include "ui/FrameMinis.h"

#include "data/Cp1252.h"
#include "data/MinisTabelle.h"
#include "support_person.h"
#include "support_seiten.h"

#include <QLabel>

class TestImport : public Seitentest
{
    Q_OBJECT

    FrameMinis *minis() { return static_cast<FrameMinis *>(seite); }
    QString schreibe(const char *name, const QByteArray &inhalt)
    {
        return Schreibe(t->pfad(name), inhalt) ? t->pfad(name) : (qFatal("cannot write %s", name), QString());
    }
    // The import chosen by keyboard with the table at pfad; the preview, if one opened.
    FormImport *importiere(const QString &pfad)
    {
        QApplication::setActiveWindow(f.get());   // no window system hands it back offscreen
        if (!pfad.isEmpty())   // none: the user cancels the chooser
            t->dateiwahl.antworten << pfad;
        if (!Person::Menue(f.get(), "Bearbeiten/Minis importieren ..."))
            return nullptr;
        auto *vorschau = OffenesFenster<FormImport>();
        if (vorschau)
            QApplication::setActiveWindow(vorschau);
        return vorschau;
    }
    QString zusammenfassung(QWidget *vorschau) { return kind<QLabel>(vorschau, "LabZusammenfassung")->text(); }

private slots:
    void init()
    {
        starte(QStringLiteral("FrameMinis"));
        d() = Beispieldaten({"Abel"});
        d().Dateiname = t->pfad("gemeinde.prd");
        f->MenueAktivieren();
    }

    // A Windows-1252 table with commas: one column assigned by hand, two rows refused; OK fills
    // the roster page's working copy, which the page's OK takes.
    void minisUeberDieVorschauInDieListe()
    {
        QByteArray inhalt;
        QVERIFY(KodiereCp1252(QString::fromUtf8("Nachname,Vorname,PLZ,Ort,Omi\r\n"
                                                "Zörner,Ägidius,12345,Groß–Dorf,x\r\n"
                                                "Abel,Vorname0,,,\r\n"
                                                ",Nur,,,\r\n"
                                                "Baum,Bea,,,\r\n"),
                              inhalt));
        FormImport *vorschau = importiere(schreibe("neu.csv", inhalt));
        QVERIFY(vorschau && !f->isEnabled());
        QCOMPARE(t->dateiwahl.vorschlaege, QStringList{t->ordner.path()});
        QVERIFY(kind<QLabel>(vorschau, "LabDatei")->text().endsWith("Windows-1252, getrennt durch Komma"));
        QCOMPARE(zusammenfassung(vorschau), "Neue Minis: 2 von 4 Zeilen werden übernommen.");
        // "Omi" is no header the import knows: the user picks the field for it.
        QVERIFY(Person::TabBis(kind(vorschau, "CmbSpalte5")));
        for (int i = 0; i < 8; ++i)
            Person::Taste(Qt::Key_Down);
        QCOMPARE(kind<QComboBox>(vorschau, "CmbSpalte5")->currentText(), "Oberministrant");
        Person::Klick(kind(vorschau, "BtnOK"));
        Aufraeumen();
        QVERIFY(!OffenesFenster<FormImport>() && f->isEnabled() && seite->isVisible());
        QCOMPARE(minis()->AnzahlKopie, 3);
        QCOMPARE(text("TxtName") + ' ' + text("TxtOrt"), "Zörner 12345 Groß–Dorf");
        QVERIFY(kind<QCheckBox>(seite, "CheckOmi")->isChecked());
        QCOMPARE(d().AnzahlMinis, 1);
        Person::Klick(kind(seite, "BtnOK"));
        QCOMPARE(d().AnzahlMinis, 3);
        QCOMPARE(d().Minis[1].Name + ' ' + d().Minis[2].Name, "Baum Zörner");
        QVERIFY(d().Geaendert);
    }

    // Absences go into the working copy too, and the page's Abbruch drops them; the preview's
    // Abbrechen, a cancelled chooser and an unreadable file change nothing.
    void abwesenheitenAbbrechenUndFehler()
    {
        FormImport *vorschau = importiere(schreibe("frei.csv", "Name;Vorname;Datum\nAbel;Vorname0;2027-01-06\n"));
        QVERIFY(vorschau);
        QCOMPARE(zusammenfassung(vorschau), "Abwesenheiten: 1 von 1 Zeilen werden übernommen.");
        Person::Klick(kind(vorschau, "BtnOK"));
        Aufraeumen();
        QCOMPARE(kind<QComboBox>(seite, "CmbTermine")->currentText(), "06.01.2027");
        Person::Klick(kind(seite, "BtnAbbruch"));
        QCOMPARE(d().Minis[0].AnzahlTermine, 0);

        vorschau = importiere(t->pfad("frei.csv"));
        QVERIFY(vorschau);
        Person::Klick(kind(vorschau, "BtnAbbrechen"));
        Aufraeumen();
        QVERIFY(f->isEnabled() && !seite->isVisible());
        QVERIFY(!importiere(QString()) && t->meldungen.gezeigt().empty());
        t->dateiwahl.antworten.clear();
        QVERIFY(!importiere(t->pfad("fehlt.csv")) && !importiere(schreibe("leer.csv", "\r\n\r\n")));
        QCOMPARE(meldungen(), QStringList({"Minis importieren: Die Datei " + QDir::toNativeSeparators(t->pfad("fehlt.csv"))
                                               + " konnte nicht gelesen werden.",
                                           "Minis importieren: Die Datei " + QDir::toNativeSeparators(t->pfad("leer.csv"))
                                               + " enthält keine Tabelle."}));
        QCOMPARE(d().Minis[0].AnzahlTermine, 0);
        QVERIFY(!d().Geaendert);
    }

    void adresstabelleSpeichern()
    {
        t->dateiwahl.antworten << t->pfad("adressen.csv") << t->pfad("fehlt/adressen.csv");
        QApplication::setActiveWindow(f.get());
        QVERIFY(Person::Menue(f.get(), "Datei/Adressliste als Tabelle speichern ..."));
        QCOMPARE(t->dateiwahl.vorschlaege, QStringList{t->pfad("Adressliste.csv")});
        QCOMPARE(Lies(t->pfad("adressen.csv")), AdressTabelle(d()));
        QVERIFY(Person::Menue(f.get(), "Datei/Adressliste als Tabelle speichern ..."));
        QCOMPARE(meldungen(), QStringList{"Adressliste als Tabelle speichern: Datei "
                                          + QDir::toNativeSeparators(t->pfad("fehlt/adressen.csv"))
                                          + " konnte nicht geschrieben werden."});
        // Not while a page is open.
        QVERIFY(Person::Menue(f.get(), "Bearbeiten/Liste ..."));
        QVERIFY(!Person::Menue(f.get(), "Datei/Adressliste als Tabelle speichern ..."));
    }
};

QTEST_MAIN(TestImport)
#include "tst_import.moc"
