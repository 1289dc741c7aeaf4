#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Tables as spreadsheets and online forms export them (CSV): fields separated by a semicolon,
// a comma or a tab, a field in double quotes may hold the separator, quotes ("" for one) and
// line breaks.

enum class Kodierung { Utf8MitBom, Utf8, Cp1252 };

struct Tabellenzeile {
    int nummer = 0;         // the line of the file on which the row starts, 1-based
    QStringList felder;     // as many as the header has, missing ones empty
};

struct Tabelle {
    Kodierung kodierung = Kodierung::Utf8;
    QChar trenner = u';';
    QStringList kopf;                      // the first row
    std::vector<Tabellenzeile> zeilen;     // the rows after it, without rows of empty fields only
};

// Detects the encoding (a byte-order mark, else UTF-8 when the bytes are valid UTF-8, else
// Windows-1252) and the separator (the one of the three that the header row holds most often).
Tabelle LeseTabelle(const QByteArray &inhalt);
// LeseTabelle on the file pfad; nothing, with the reason in fehler, when it cannot be read.
std::optional<Tabelle> LeseTabellenDatei(const QString &pfad, QString *fehler = nullptr);

// "UTF-8 mit Byte-Order-Mark", "Semikolon", ...: for the preview.
QString KodierungText(Kodierung kodierung);
QString TrennerText(QChar trenner);

// UTF-8 with byte-order mark, semicolons, CR LF after every row; a field is quoted when it holds
// a semicolon, a quote, a line break or blanks at either end.
QByteArray TabellenBytes(const QStringList &kopf, const std::vector<QStringList> &zeilen);
