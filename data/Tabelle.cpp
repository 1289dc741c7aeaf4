/*
 * Reads CSV bytes into a header and rows, and writes rows back as CSV. LeseTabelle first decodes
 * the bytes with Dekodiere, which also records the encoding. It then lets ErkenneTrenner pick the
 * separator from the first row with content, and only after that splits the text with a
 * quote-aware state machine that counts physical lines for each row's number. The first row that
 * is not all blank becomes the header; later blank rows are dropped and short rows are padded.
 * TabellenBytes goes the other way through Feld, always with semicolons and a leading byte-order
 * mark.
 */
#include "data/Tabelle.h"

#include "data/Cp1252.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace {

// The UTF-8 byte-order mark: Dekodiere strips it on reading and TabellenBytes puts it in front on
// writing.
const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// Order matters: a marked file is taken as UTF-8 without any check, other input is tried as UTF-8
// and re-read as Windows-1252 only on a decoding error, so pure ASCII reports Utf8.
QString Dekodiere(const QByteArray &inhalt, Kodierung &kodierung)
{
    if (inhalt.startsWith(Bom)) {
        kodierung = Kodierung::Utf8MitBom;
        return QString::fromUtf8(inhalt.mid(Bom.size()));
    }
    // Stateless: the whole input is one chunk, so a byte sequence cut off at the end counts as an
    // error instead of being held back for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(inhalt);
    if (!utf8.hasError()) {
        kodierung = Kodierung::Utf8;
        return text;
    }
    kodierung = Kodierung::Cp1252;
    return DekodiereCp1252(inhalt);
}

// The separator the first row holds most often outside quotes; on a tie the semicolon, then the
// tab: a comma also occurs inside "PLZ, Ort".
QChar ErkenneTrenner(const QString &text)
{
    // Example: a header "Name;Vorname;PLZ, Ort" counts 2 semicolons and 1 comma, so the semicolon
    // wins; "a,b;c" ties 1 to 1 and also gives the semicolon.
    int semikolon = 0, tab = 0, komma = 0;
    bool inAnfuehrung = false;
    bool inhalt = false;   // empty lines before the header row do not end it
    for (const QChar c : text) {
        // Every quote toggles, so a doubled quote inside a quoted field leaves the state as it
        // was, and separators between quotes are not counted.
        if (c == u'"')
            inAnfuehrung = !inAnfuehrung;
        if (inAnfuehrung)
            continue;
        // A break inside quotes was skipped above, so a quoted header field spanning lines does
        // not end the scan early.
        if (c == u'\n' || c == u'\r') {
            if (inhalt)
                break;
            continue;
        }
        inhalt = true;
        semikolon += c == u';';
        tab += c == u'\t';
        komma += c == u',';
    }
    if (komma > semikolon && komma > tab)
        return u',';
    if (tab > semikolon)
        return u'\t';
    return u';';
}

bool NurLeer(const QStringList &felder)
{
    return std::all_of(felder.cbegin(), felder.cend(), [](const QString &f) { return f.trimmed().isEmpty(); });
}

// Quotes for the semicolon only, the one separator TabellenBytes writes; a comma or tab stays
// bare. Example: a"b becomes "a""b".
QString Feld(const QString &text)
{
    const bool quoten = text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')
                        || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quoten)
        return text;
    QString q = text;
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

} // namespace

// The separator is fixed before splitting, so one choice holds for every row of the text.
Tabelle LeseTabelle(const QByteArray &inhalt)
{
    Tabelle t;
    const QString text = Dekodiere(inhalt, t.kodierung);
    t.trenner = ErkenneTrenner(text);

    std::vector<Tabellenzeile> zeilen;
    // nummer is the current physical line; each new row takes the value nummer has when the row
    // before it ends, which is the line it starts on.
    Tabellenzeile zeile{1, {}};
    QString feld;
    bool inAnfuehrung = false;
    int nummer = 1;
    auto feldEnde = [&] {
        zeile.felder << feld;
        feld.clear();
    };
    auto zeilenEnde = [&] {
        feldEnde();
        zeilen.push_back(std::move(zeile));
        zeile = Tabellenzeile{nummer, {}};
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // Inside quotes every character is literal, including separators and breaks; "" adds one
        // quote, and a single quote ends quoting, after which further characters join the same
        // field.
        if (inAnfuehrung) {
            if (c != u'"') {
                if (c == u'\n')
                    ++nummer;
                feld += c;
            } else if (i + 1 < n && text[i + 1] == u'"') {
                feld += c;
                ++i;
            } else {
                inAnfuehrung = false;
            }
        } else if (c == u'"' && feld.isEmpty()) {
            inAnfuehrung = true;
        } else if (c == t.trenner) {
            feldEnde();
        } else if (c == u'\r' || c == u'\n') {
            // CR LF counts as one break and one line; a lone CR or LF also ends the row.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            ++nummer;
            zeilenEnde();
        } else {
            feld += c;
        }
    }
    // A last row without a final line break; after a trailing break both are empty and no extra
    // row is added.
    if (!feld.isEmpty() || !zeile.felder.isEmpty())
        zeilenEnde();

    // Blank rows before the header are skipped; input with no content at all gives a Tabelle
    // without header or rows that still carries the detected encoding and separator.
    auto erste = std::find_if(zeilen.begin(), zeilen.end(), [](const Tabellenzeile &z) { return !NurLeer(z.felder); });
    if (erste == zeilen.end())
        return t;
    t.kopf = erste->felder;
    for (auto it = erste + 1; it != zeilen.end(); ++it) {
        if (NurLeer(it->felder))
            continue;
        // Missing trailing fields become empty, so every index below the header's size is valid in
        // each row.
        while (it->felder.size() < t.kopf.size())
            it->felder << QString();
        t.zeilen.push_back(std::move(*it));
    }
    return t;
}

std::optional<Tabelle> LeseTabellenDatei(const QString &pfad, QString *fehler)
{
    QFile datei(pfad);
    // On failure nothing is parsed, and fehler, when given, gets Qt's reason.
    if (!datei.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = datei.errorString();
        return std::nullopt;
    }
    return LeseTabelle(datei.readAll());
}

QString KodierungText(Kodierung kodierung)
{
    switch (kodierung) {
    case Kodierung::Utf8MitBom:
        return QStringLiteral("UTF-8 mit Byte-Order-Mark");
    case Kodierung::Utf8:
        return QStringLiteral("UTF-8");
    case Kodierung::Cp1252:
        return QStringLiteral("Windows-1252");
    }
    // Reached only for a value outside the three enumerators.
    return QString();
}

QString TrennerText(QChar trenner)
{
    if (trenner == u',')
        return QStringLiteral("Komma");
    if (trenner == u'\t')
        return QStringLiteral("Tabulator");
    return QStringLiteral("Semikolon");
}

// Each row is written with exactly the fields it is given; nothing is padded to the header's
// length.
QByteArray TabellenBytes(const QStringList &kopf, const std::vector<QStringList> &zeilen)
{
    QString text;
    auto zeile = [&text](const QStringList &felder) {
        for (qsizetype i = 0; i < felder.size(); ++i) {
            if (i > 0)
                text += u';';
            text += Feld(felder[i]);
        }
        text += QStringLiteral("\r\n");
    };
    zeile(kopf);
    for (const QStringList &z : zeilen)
        zeile(z);
    // The mark goes in front of the encoded text, so LeseTabelle reports such a file as
    // Utf8MitBom.
    return Bom + text.toUtf8();
}
