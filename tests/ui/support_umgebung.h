#pragma once

#include "support/TestMeldungen.h"
#include "support/TestUhr.h"
#include "support/TestZufall.h"
#include "support/Testdaten.h"
#include "ui/Dateiwahl.h"
#include "ui/FormMinis.h"
#include "ui/Hilfe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Counts the help calls instead of opening a viewer.
class TestHilfe : public Hilfe
{
public:
    void setzeDatei(const QString &pfad) override { m_datei = pfad; }
    QString datei() const override { return m_datei; }
    void ZeigeInhalt() override { ++inhalt; }
    void ZeigeHilfeZurHilfe() override { ++hilfeZurHilfe; }
    int inhalt = 0, hilfeZurHilfe = 0;

private:
    QString m_datei;
};

// The user's configuration and data folders in a temporary folder of their own, so that no test
// reads or changes the settings and recovery copies of the user running it.
struct Benutzerordner {
    Benutzerordner()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(wurzel.filePath("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(wurzel.filePath("daten")));
    }
    QTemporaryDir wurzel;
};

// Answers the file chooser with the next scripted path (none: cancelled) and records the proposals.
class TestDateiwahl : public Dateiwahl
{
public:
    std::optional<QString> oeffnen(QWidget *eltern, const QString &titel, const QString &ordner,
                                   const QString &filter) override
    {
        return speichern(eltern, titel, ordner, filter);
    }
    std::optional<QString> speichern(QWidget *, const QString &, const QString &vorschlag, const QString &) override
    {
        vorschlaege << vorschlag;
        return antworten.empty() ? std::nullopt : std::optional<QString>(antworten.takeFirst());
    }
    std::optional<QString> ordner(QWidget *eltern, const QString &titel, const QString &vorschlag) override
    {
        return speichern(eltern, titel, vorschlag, QString());
    }
    QStringList antworten, vorschlaege;
};

// Scripted seams and a temporary folder standing for the program's folder and the user's home.
struct Testumgebung {
    Testumgebung() { qputenv("HOME", ordner.path().toLocal8Bit()); }
    TestMeldungen meldungen;
    TestUhr uhr;
    TestZufall zufall;
    TestHilfe hilfe;
    TestDateiwahl dateiwahl;
    QTemporaryDir ordner;
    Umgebung umgebung() { return Umgebung{meldungen, uhr, zufall, hilfe, dateiwahl, ordner.path()}; }
    QString pfad(const QString &name) const { return ordner.filePath(name); }
    Benutzerordner benutzer;
};

// A fresh, shown and active main window; with daten, on them as the file gemeinde.prd, menus enabled.
std::unique_ptr<FormMinis> NeuesHauptfenster(Testumgebung &t);
std::unique_ptr<FormMinis> NeuesHauptfenster(Testumgebung &t, const InitMini &daten);
// Servers with these family names and, if plaene > 0, that many plan entries.
InitMini Beispieldaten(const QStringList &namen, int plaene = 0);
void SchreibeBeispiel(const QString &pfad, const InitMini &daten);

// The visible top-level window of that type, or null.
template <typename T>
T *OffenesFenster()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Deletes what was closed with deleteLater (secondary windows are deleted on close).
void Aufraeumen();

// The visible image of a toolbar button ("Up", "Down", "Dis"), joined with "+" when not exactly one.
QString SichtbaresBild(FormMinis &f, const QString &knopf);
// Chooses a menu item by keyboard (Alt, access keys), as a user does; false when it cannot be reached.
bool Waehle(FormMinis &f, const QString &aktion);
// The menu items the user cannot reach (without "Mnu") and the toolbar images: "Speichern ... | Up Dis ...".
QString Zustand(FormMinis &f);
// Zustand at start, while a page is edited, with servers, with servers and a plan.
inline const QString ZustandStart = QStringLiteral(
    "Speichern SpeichernUnter AdressenSpeichern PlanSpeichern AdressTabelle Drucken PdfSpeichern "
    "KalenderExportieren TabelleSpeichern PlanAnzeigen Statistik PlanErstellen | Up Dis Dis Up Dis Up");
inline const QString ZustandBearbeitung = QStringLiteral(
    "Laden Speichern SpeichernUnter AdressenSpeichern PlanSpeichern AdressTabelle Drucken PdfSpeichern "
    "KalenderExportieren TabelleSpeichern ProgrammBeenden Liste Termine MinisImportieren PlanAnzeigen "
    "Statistik PlanErstellen Einstellungen | Dis Dis Dis Dis Dis Up");
inline const QString ZustandMitMinis = QStringLiteral("PlanAnzeigen Statistik | Up Up Up Up Dis Up");
inline const QString ZustandMitPlan = QStringLiteral("| Up Up Up Up Up Up");
