#pragma once

#include "data/InitMini.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class Meldungen;
struct Tabelle;

// Servers and their absences taken from a table: which column holds which field, what is wrong
// with each row, and the rows that are good put into a roster.

enum class Feld { Keins, Name, Vorname, Strasse, Plz, Ort, PlzOrt, Telefon, Oberministrant, Datum, Von, Bis };
inline constexpr Feld AlleFelder[] = {Feld::Keins, Feld::Name, Feld::Vorname, Feld::Strasse, Feld::Plz,
                                      Feld::Ort, Feld::PlzOrt, Feld::Telefon, Feld::Oberministrant,
                                      Feld::Datum, Feld::Von, Feld::Bis};

// The roster page refuses a 31st excluded date.
inline constexpr int MaxTermineJeMini = MaxTermine - 1;

// The caption of a field in the preview and the header the export writes.
QString FeldName(Feld feld);
// The field a header names, in any letter case ("Nachname", "Strasse", "PLZ, Ort" ...); Keins
// when it names none.
Feld ErkenneFeld(const QString &kopf);
// One field per column; a field named twice goes to its first column only.
std::vector<Feld> ErkenneFelder(const QStringList &kopf);

struct ImportZeile {
    int nummer = 0;           // line of the table
    Mini mini;                // servers: the new record; absences: Name and Vorname as read
    QString termin;           // absences: the entry as it will be stored, or the text read
    QStringList probleme;     // empty: the row is taken
};

struct ImportVorschau {
    bool abwesenheiten = false;   // a column holds dates: the rows are absences of known servers
    std::vector<ImportZeile> zeilen;
    int gute = 0;
    // Absences: the servers (index into the roster) that get dates, with their whole list after it.
    std::vector<std::pair<int, std::vector<QString>>> termine;
};

// felder: one per column; a field named for several columns is read from the first of them.
// Checks every row against the roster minis[0 .. anzahl-1]: a family name, characters the data
// file can hold, not in the roster yet (family and first name), room in the roster; for absences
// a known server, readable dates (also yyyy-mm-dd) and at most MaxTermineJeMini entries per server
// once ranges that overlap or touch are merged.
ImportVorschau PruefeTabelle(const Tabelle &tabelle, const std::vector<Feld> &felder, const std::vector<Mini> &minis,
                             int anzahl);

// Puts the good rows into the roster: new servers after the last one, or the excluded dates
// replaced by the merged lists. minis keeps its spare element. Returns the index of the first
// record changed, -1 when none.
int UebernimmImport(const ImportVorschau &vorschau, std::vector<Mini> &minis, int16_t &anzahl);

// The roster as a table in the columns the import reads: Name, Vorname, Straße, "PLZ, Ort",
// Telefon, Oberministrant ("ja" or empty).
QByteArray AdressTabelle(const InitMini &d);
// "Adressliste als Tabelle speichern" after the path is chosen: AdressTabelle written safely to
// pfad (an old file stays as it was when that fails), the failure shown through meldungen.
bool AdresslisteAlsTabelleSpeichern(const InitMini &d, Meldungen &meldungen, const QString &pfad);
