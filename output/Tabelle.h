#pragma once

#include "output/TextExport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct InitMini;
class Meldungen;

// The plan as a spreadsheet: one row per service (Datum, Wochentag, Zeit, then each place as
// "Vorname Name") below a header row. The XLSX adds a sheet of the assignments per server.

// The rows of the plan sheet, the header first.
QList<QStringList> PlanTabelle(const InitMini &d);

// UTF-8 with byte-order mark, ";" between fields, CR LF, quotes where a field needs them: what
// German spreadsheet programs open without an import dialog.
QByteArray PlanAlsCsv(const InitMini &d);

// The workbook's bytes; nothing, with the reason in fehler, when the library fails.
std::optional<QByteArray> PlanAlsXlsx(const InitMini &d, QString *fehler = nullptr);

// "Plan als Tabelle speichern" once the path is chosen: CSV for a name ending in ".csv", XLSX
// otherwise; written safely, a failure reported with the path. Replacing is asked before.
ExportErgebnis PlanAlsTabelleSpeichern(const InitMini &d, const QString &pfad, Meldungen &meldungen);
