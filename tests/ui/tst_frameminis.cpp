#include "ui/FrameMinis.h"

#include "ui/Cp1252Eingabe.h"

#include "support_seiten.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QToolTip>

class TestFrameMinis : public Seitentest
{
    Q_OBJECT

    FrameMinis *minis() { return static_cast<FrameMinis *>(seite); }
    QString termine(const Mini &m) { return QStringList(m.Termine.data(), &m.Termine[m.AnzahlTermine]).join(','); }
    // Opens the page on servers "Name Vorname", the first with these dates.
    void oeffne(const QStringList &namen, const QStringList &daten = {})
    {
        d().Minis.assign(namen.size() + 1, Mini{});
        for (int i = 0; i < namen.size(); ++i) {
            d().Minis[i].Name = namen[i].section(u' ', 0, 0);
            d().Minis[i].Vorname = namen[i].section(u' ', 1);
        }
        std::copy(daten.begin(), daten.end(), d().Minis[0].Termine.begin());
        d().Minis[0].AnzahlTermine = int16_t(daten.size());
        d().AnzahlMinis = int16_t(namen.size());
        menue("Bearbeiten/Liste ...");
    }
    QComboBox *cmb() { return kind<QComboBox>(seite, QStringLiteral("CmbTermine")); }
    // The entries of the excluded-dates list and, after the slash, its edit text.
    QString liste()
    {
        QStringList l;
        for (int i = 0; i < cmb()->count(); ++i)
            l << cmb()->itemText(i);
        return l.join(u',') + " / " + cmb()->currentText();
    }
    // Types the entry into the box (if given) and presses Enter, the keypad's Enter every other time.
    void enter(const QString &eintrag = QString())
    {
        if (!eintrag.isEmpty())
            tipp(QStringLiteral("CmbTermine"), eintrag);
        QCOMPARE(QApplication::focusWidget(), cmb());
        static bool block = false;
        block = !block;
        Person::Taste(block ? Qt::Key_Enter : Qt::Key_Return, block ? Qt::KeypadModifier : Qt::NoModifier);
    }
    // Opens the list by its arrow and picks an entry with the mouse.
    void waehle(int index)
    {
        Person::Klick(cmb(), QPoint(cmb()->width() - 6, cmb()->height() / 2));
        QAbstractItemView *ansicht = cmb()->view();
        QTRY_VERIFY(ansicht->isVisible());
        Person::Klick(ansicht->viewport(), ansicht->visualRect(ansicht->model()->index(index, 0)).center());
        QTRY_VERIFY(!ansicht->isVisible());
    }

private slots:
    void init() { starte(QStringLiteral("FrameMinis")); }

    // Includes the decision: a page opened on an empty roster is blank, so is the first record added.
    void datensatzTippenBlaetternLoeschen()
    {
        oeffne({"Alt Otto"}, {"01.01.2003"});
        klick("BtnAbbruch");
        d().AnzahlMinis = 0;
        minis()->DatenGeladen();
        menue("Bearbeiten/Liste ...");
        QCOMPARE(text("TxtName") + text("TxtStrasse") + liste(), " / ");
        QCOMPARE(falschGeschaltet({"TxtName", "BtnLöschen", "BtnEnd", "BtnSuchen", "CheckSonntag", "CmbTermine"},
                                  {"BtnHinzufügen", "BtnOK", "BtnAbbruch", "Label2"}),
                 QStringList());
        klick("BtnHinzufügen");
        QCOMPARE(falschGeschaltet({"BtnSuchen"}, {"TxtName", "BtnLöschen", "BtnEnd", "CmbTermine"}), QStringList());
        const QStringList felder{"TxtName", "TxtVorname", "TxtStrasse", "TxtOrt", "TxtTelefon"};
        const QStringList werte{"Müller", "Jörg", "Hauptstraße 5", "12345 Köln", "0221 „privat“"};
        for (int i = 0; i < felder.size(); ++i)
            tipp(felder[i], werte[i]);
        for (const char *h : {"CheckOmi", "CheckMontag", "CheckSonntag"})
            klick(h);
        for (const char *e : {"2.1.03-5.1.03", "24.12.02", "1.5.03-1.5.03"})
            enter(e);
        klick("BtnHinzufügen");
        QCOMPARE(text("TxtName") + liste(), " / ");
        tipp("TxtName", "Zweiter");
        klick("BtnLeft");
        for (int i = 0; i < felder.size(); ++i)
            QCOMPARE(text(felder[i]), werte[i]);
        QStringList haken;
        for (const QCheckBox *c : seite->findChildren<QCheckBox *>())
            haken << c->objectName().mid(5) + (c->isChecked() ? "+" : "-");
        QCOMPARE(haken.join(u' '), "Omi+ Nicht- Montag+ Dienstag- Mittwoch- Donnerstag- Freitag- Samstag- Sonntag+");
        QCOMPARE(liste(), "02.01.2003-05.01.2003,24.12.2002,01.05.2003-01.05.2003 / 01.05.2003-01.05.2003");

        // Deleting the first record moves the next one down.
        klick("BtnLöschen");
        QCOMPARE(text("TxtName"), "Zweiter");
        // Deleting the last record shows the new last one; the unstored edit is lost.
        klick("BtnHinzufügen");
        tipp("TxtName", "Weg");
        t->meldungen.antworte(Antwort::Nein);
        klick("BtnLöschen");
        klick("BtnLöschen");
        QCOMPARE(meldungen(), QStringList(3, "Löschen: Soll Seite wirklich gelöscht werden?"));
        QCOMPARE(text("TxtName") + minis()->MinisKopie[1].Name, "Zweiter");
        klick("BtnLöschen");
        QCOMPARE(minis()->AnzahlKopie, int16_t(0));
        QCOMPARE(falschGeschaltet({"TxtName", "BtnLöschen"}, {"BtnHinzufügen"}), QStringList());
    }

    // Fixed: a refused list leaves the record's former dates whole, never a mix of old and new.
    void termineGanzOderGarNicht()
    {
        QStringList dreissig;
        for (int k = 2; k <= 30; ++k)
            dreissig << QStringLiteral("%1.03.2004").arg(k, 2, 10, QLatin1Char('0'));
        const QString ungueltig = QStringLiteral("Fehler in Anwendung: Sie haben ungültige Werte bei 'Termine' "
                                                 "eingegeben. Diese wurden nicht übernommen. Bitte überprüfen Sie Ihre "
                                                 "zuletzt bearbeitete Seite.");
        const std::pair<QStringList, QString> faelle[] = {
            {dreissig, QString()},
            {dreissig + QStringList{"31.03.2004"},
             "Fehler in Anwendung: Sie haben die Maximalzahl von 'Weitere Termine ...' überschritten. Diese beträgt  "
             "30. Die Werte wurden nicht übernommen!  Dies kann daran liegen, daß Sie alte Termine nicht gelöscht "
             "haben. Bitte überprüfen Sie Ihre zuletzt bearbeitete Seite!"},
            {{"3.1.03", "Ostern"}, ungueltig}};
        for (const auto &[neu, meldung] : faelle) {
            t->meldungen.leeren();
            oeffne({"A Anna", "B Bert"}, {"01.01.2003", "02.01.2003"});
            waehle(0);
            tipp("CmbTermine", QString());
            for (const QString &e : neu)
                enter(e);
            tipp("TxtVorname", "Annette");
            klick("BtnRight");
            // The browsing goes on and the other fields are stored.
            QCOMPARE(text("TxtName") + minis()->MinisKopie[0].Vorname, "BAnnette");
            QCOMPARE(meldungen(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
            QCOMPARE(termine(minis()->MinisKopie[0]),
                     meldung.isEmpty() ? "02.01.2003," + neu.join(u',') : "01.01.2003,02.01.2003");
            klick("BtnAbbruch");
        }
    }

    // Includes the fix: reopening after deletions were cancelled holds the whole roster again.
    void abbruchVerwirftAlles()
    {
        oeffne({"A 1", "B 2", "C 3"}, {"01.01.2003"});
        tipp("TxtName", "Geändert");
        klick("BtnAlleTermineLöschen");
        QCOMPARE(meldungen().last(), "Löschen: Sollen wirklich alle Termine gelöscht werden?");
        // The shown page was not stored first: its record's values come back.
        QCOMPARE(text("TxtName") + liste(), "A / ");
        klick("BtnLöschen");
        klick("BtnLöschen");
        klick("BtnAbbruch");
        QVERIFY(!seite->isVisible() && !d().Geaendert && d().AnzahlMinis == 3 && menueAn());
        QCOMPARE(termine(d().Minis[0]), "01.01.2003");
        menue("Bearbeiten/Liste ...");
        QCOMPARE(minis()->MinisKopie.size(), size_t(4));
        QCOMPARE(liste(), "01.01.2003 / 01.01.2003");
        klick("BtnEnd");
        QCOMPARE(text("TxtName"), "C");
    }

    // The counters belong to the roster position, not to the server: sorting does not move them,
    // and an added position starts at 0 even where the spare held a deleted server's counters.
    void okSortiertOhneDieZaehlerMitzunehmen()
    {
        oeffne({"Zander Zoe", "Abel Anton"});
        d().Einsaetze = {5, 7, 9};
        d().Sperre = {1, 2, 3};
        klick("BtnHinzufügen");
        tipp("TxtName", "Mitte");
        klick("BtnOK");
        QCOMPARE(d().Minis[0].Name + d().Minis[1].Name + d().Minis[2].Name, "AbelMitteZander");
        QCOMPARE(d().Einsaetze, (std::vector<int16_t>{5, 7, 0, 0}));
        QCOMPARE(d().Sperre, (std::vector<int16_t>{1, 2, 0, 0}));
    }

    void sucheMitLetztemTreffer()
    {
        oeffne({"Meier Anna", "Meier Bernd", "Müller Carla", "Zoller Zita"});
        klick("BtnEnd");
        tipp("TxtOrt", "Neuort");
        const QStringList gesperrt{"BtnOK", "BtnAbbruch", "BtnHinzufügen", "BtnSuchkriterien", "BtnLeft",
                                   "TxtStrasse", "LabTelefon", "CmbTermine", "CheckNicht"};
        // Name and first-name criteria, the record shown afterwards; a miss keeps the record.
        const char *faelle[][3] = {{"mei", "", "Meier Bernd"}, {"mei", "a", "Meier Anna"}, {"mÜ", "", "Müller Carla"},
                                   {"Meier ", "", "Zoller Zita"}, {"Mü", "x", "Zoller Zita"}};
        for (const auto &fall : faelle) {
            klick("BtnEnd");
            klick("BtnSuchkriterien");
            QCOMPARE(falschGeschaltet(gesperrt, {"BtnSuchen", "TxtName", "TxtVorname"}), QStringList());
            tipp("TxtName", fall[0]);
            tipp("TxtVorname", fall[1]);
            klick("BtnSuchen");
            const QString kriterien = QStringLiteral("'%1' '%2': ").arg(fall[0], fall[1]);
            QCOMPARE(kriterien + text("TxtName") + ' ' + text("TxtVorname"), kriterien + fall[2]);
            QCOMPARE(falschGeschaltet({"BtnSuchen"}, gesperrt), QStringList());
        }
        // The shown record was stored before the search; the criteria never end up in a record.
        QCOMPARE(minis()->MinisKopie[3].Name + minis()->MinisKopie[3].Ort, "ZollerNeuort");
    }

    // Includes the decision: an empty entry stores the empty text, not one left over from before.
    void terminListeBearbeiten()
    {
        oeffne({"A 1"}, {"01.01.2003", "02.01.2003", "03.01.2003"});
        // Right after filling, typing replaces nothing; Enter appends even a duplicate.
        QCOMPARE(liste(), "01.01.2003,02.01.2003,03.01.2003 / 03.01.2003");
        enter("01.01.2003");
        QCOMPARE(liste(), "01.01.2003,02.01.2003,03.01.2003,01.01.2003 / ");
        // Picking an entry and typing: the first keystroke removes it, Enter appends the new text.
        waehle(1);
        Person::Taste(Qt::Key_End);
        Person::Taste(Qt::Key_Backspace);
        QCOMPARE(liste(), "01.01.2003,03.01.2003,01.01.2003 / 02.01.200");
        Person::Tippe("4");
        enter();
        QCOMPARE(liste(), "01.01.2003,03.01.2003,01.01.2003,02.01.2004 / ");
        // Picking an entry and erasing its text deletes it.
        waehle(2);
        tipp("CmbTermine", QString());
        QCOMPARE(liste(), "01.01.2003,03.01.2003,02.01.2004 / ");
        // Picking and pressing Enter at once moves the entry to the end; Enter on nothing adds "".
        waehle(0);
        enter();
        waehle(2);
        tipp("CmbTermine", QString());
        enter();
        QCOMPARE(liste(), "03.01.2003,02.01.2004, / ");
        klick("BtnOK");
        QCOMPARE(termine(d().Minis[0]), "03.01.2003,02.01.2004,");
    }

    // Fixed: only characters of the code page, and no control characters, get into a field; a
    // refused one shows why at the field.
    void nurWindows1252Zeichen()
    {
        oeffne({"A"});
        auto *name = kind<QLineEdit>(seite, "TxtName");
        const auto hinweis = [] { return QToolTip::isVisible() ? QToolTip::text() : QString(); };
        tipp("TxtName", "Łukasz €");
        QCOMPARE(hinweis(), Cp1252Eingabe::Hinweis);
        QToolTip::hideText();
        QStringList gezeigt{name->text()};
        for (const char *einfuegen : {"Zeile\nzwei", "\u0081", "Dvořák", "„Grüße“ – ß"}) {
            QGuiApplication::clipboard()->setText(einfuegen);
            Person::Klick(name);
            Person::Taste(Qt::Key_A, Qt::ControlModifier);
            Person::Taste(Qt::Key_V, Qt::ControlModifier);
            gezeigt << name->text() + (hinweis().isEmpty() ? "" : "!");
            QToolTip::hideText();
        }
        QCOMPARE(gezeigt.join(u'|'), "ukasz €|ukasz €!|ukasz €!|ukasz €!|„Grüße“ – ß");
        tipp("CmbTermine", "1.1.03→");
        QCOMPARE(cmb()->currentText() + ' ' + hinweis(), "1.1.03 " + Cp1252Eingabe::Hinweis);
    }
};

QTEST_MAIN(TestFrameMinis)
#include "tst_frameminis.moc"
