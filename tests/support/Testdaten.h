#pragma once

// Small rosters, plans, files and program runs for the core and command-line tests.

#include "data/InitMini.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <ostream>

// QStrings readable in failure messages.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

// The bytes of a file; "<fehlt>" when it cannot be read.
inline QByteArray Lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

inline bool Schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size() && f.flush();
}

// Servers as {Name, Vorname, Strasse, Ort, Telefon} (missing fields empty), with the spare
// element and the counters.
inline InitMini Gemeinde(const std::vector<QStringList> &zeilen)
{
    InitMini d;
    d.AnzahlMinis = int16_t(zeilen.size());
    d.Minis.resize(zeilen.size() + 1);
    d.Sperre = d.Einsaetze = std::vector<int16_t>(zeilen.size() + 1, 0);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        Mini &m = d.Minis[i];
        m.Name = zeilen[i].value(0), m.Vorname = zeilen[i].value(1), m.Strasse = zeilen[i].value(2);
        m.Ort = zeilen[i].value(3), m.Telefon = zeilen[i].value(4);
    }
    return d;
}

// A service whose places hold "Vorname Name" (split at the last blank; "" is an empty place),
// appended to d's plan.
inline PlanEintrag &Plane(InitMini &d, const QString &datum, const QString &zeit, const QStringList &minis = {},
                          const QString &wochentag = QStringLiteral("Sonntag"))
{
    PlanEintrag &e = d.Plan.emplace_back();
    e.Datum = datum, e.Zeit = zeit, e.Wochentag = wochentag, e.MiniAnz = int16_t(minis.size());
    for (int k = 0; k < minis.size(); ++k)
        e.Vorname[k] = minis[k].section(u' ', 0, -2), e.Name[k] = minis[k].section(u' ', -1);
    d.AnzahlPlanEintraege = int16_t(d.Plan.size());
    return e;
}

// A finished run: exit code (-1 when it did not end normally), standard output and error.
struct Lauf {
    int code = -1;
    QString aus, fehler;
};

// Runs the program in ordner without a display, as on a server: a command-line tool must find
// a platform by itself.
inline Lauf Starte(const QString &programm, const QStringList &argumente, const QString &ordner = QString())
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        umgebung.remove(QString::fromLatin1(name));
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setWorkingDirectory(ordner);
    p.start(programm, argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
