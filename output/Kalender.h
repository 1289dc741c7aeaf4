#pragma once

#include "output/TextExport.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

struct InitMini;
class Meldungen;

// The plan as iCalendar files: one per server, one per family, or one for the whole plan.

enum class KalenderArt { ProMini, ProFamilie, GanzerPlan };

struct KalenderDatei {
    QString name;        // without folder, safe as a file name on Windows and Linux
    QByteArray inhalt;   // UTF-8, CR LF, lines folded at 75 octets
};

// A time as parishes type it: "9.30", "09:30", "10", "10.00 Uhr", "18 Uhr". Nothing for any
// other text; such a service becomes an all-day event.
std::optional<QTime> LeseUhrzeit(const QString &zeit);

// The time zone the events are written in: the system's (TZ, else /etc/localtime), when the
// calendar library knows it; Europe/Berlin otherwise.
QByteArray KalenderZeitzone();

// name with every character that Windows or Linux refuse in a file name replaced by "_".
QString SichererDateiname(const QString &name);

// The files of the plan, sorted by name; none when nobody is planned. DTSTAMP is jetzt.
std::vector<KalenderDatei> ErzeugeKalender(const InitMini &d, KalenderArt art, const QDateTime &jetzt,
                                           const QByteArray &zeitzone);

// "Kalender exportieren" without its dialog: creates the folder, asks once before replacing
// files of the same names, writes every file safely and reports the number written (or the
// path that failed) in one message. anzahl receives the number of files written.
ExportErgebnis KalenderExportieren(const InitMini &d, KalenderArt art, const QString &ordner,
                                   const QDateTime &jetzt, Meldungen &meldungen, int *anzahl = nullptr);

// The folder the calendars go into unless the user names another: "Kalender" beside the data file.
QString StandardKalenderOrdner(const QString &dateiname);
