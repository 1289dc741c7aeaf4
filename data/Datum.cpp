/*
 * Converts between the German short date form and QDate. LeseTagnummer does the work: it trims
 * blanks, reads day, month and year digit runs separated by dots, widens a two-digit year, checks
 * the day against the month's length and computes the Julian day number itself. LeseDatum,
 * LeseDatumOderFehler and LeseZeitraum build on it, while DatumText writes the fixed ten-character
 * form back.
 */
#include "data/Datum.h"

#include "data/Werte.h"

namespace {

bool IstBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Reads 1 .. maxStellen ASCII digits at pos; returns the number of digits read (0: none).
int LeseZiffern(QStringView text, qsizetype &pos, qsizetype ende, int maxStellen, int &wert)
{
    int stellen = 0;
    wert = 0;
    // One digit more than maxStellen is read so that a run that is too long shows up in the
    // returned count and the caller rejects it: "123.4.05" gives 3 day digits and no date.
    while (pos < ende && stellen < maxStellen + 1) {
        const char16_t c = text[pos].unicode();
        if (c < u'0' || c > u'9')
            break;
        wert = wert * 10 + (c - u'0');
        ++stellen;
        ++pos;
    }
    return stellen;
}

// Days of the proleptic Gregorian calendar as QDate counts them, for years from 1 on.
qint64 Tagnummer(int jahr, int monat, int tag)
{
    // Moving January and February to the end of the previous year puts the leap day last. Example
    // 1.3.2000: j 2000, era 5, jahrDerEra 0, tagDesJahres 0, so the result is 5 * 146097 + 1721120
    // = 2451605, the Julian day of that date.
    const int j = jahr - (monat <= 2);
    const int era = j / 400;
    const int jahrDerEra = j - era * 400;
    const int tagDesJahres = (153 * (monat + (monat > 2 ? -3 : 9)) + 2) / 5 + tag - 1;
    const int tagDerEra = jahrDerEra * 365 + jahrDerEra / 4 - jahrDerEra / 100 + tagDesJahres;
    return qint64(era) * 146097 + tagDerEra + 1721120;
}

int Monatslaenge(int jahr, int monat)
{
    static constexpr int Tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return monat == 2 && schaltjahr ? 29 : Tage[monat - 1];
}

} // namespace

std::optional<QDate> LeseDatum(QStringView text)
{
    const auto tagnummer = LeseTagnummer(text);
    return tagnummer ? std::optional<QDate>(QDate::fromJulianDay(*tagnummer)) : std::nullopt;
}

std::optional<qint64> LeseTagnummer(QStringView text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && IstBlank(text[anfang]))
        ++anfang;
    while (ende > anfang && IstBlank(text[ende - 1]))
        --ende;

    qsizetype pos = anfang;
    int tag = 0, monat = 0, jahr = 0;
    const int tagStellen = LeseZiffern(text, pos, ende, 2, tag);
    if (tagStellen < 1 || tagStellen > 2 || pos >= ende || text[pos] != u'.')
        return std::nullopt;
    ++pos;
    const int monatStellen = LeseZiffern(text, pos, ende, 2, monat);
    if (monatStellen < 1 || monatStellen > 2 || pos >= ende || text[pos] != u'.')
        return std::nullopt;
    ++pos;
    const int jahrStellen = LeseZiffern(text, pos, ende, 4, jahr);
    if (pos != ende || (jahrStellen != 2 && jahrStellen != 4))
        return std::nullopt;
    if (jahrStellen == 2)
        jahr += jahr < 30 ? 2000 : 1900;
    // monat is range-checked before Monatslaenge is called, so its table index stays within 0 ..
    // 11.
    if (jahr < 1 || monat < 1 || monat > 12 || tag < 1 || tag > Monatslaenge(jahr, monat))
        return std::nullopt;
    return Tagnummer(jahr, monat, tag);
}

QDate LeseDatumOderFehler(const QString &text)
{
    const auto datum = LeseDatum(text);
    if (!datum)
        throw Laufzeitfehler("Kein Datum");
    return *datum;
}

QString DatumText(const QDate &datum)
{
    // Only years 1 .. 9999 fit the four year digits; any other date gives an empty text.
    if (!datum.isValid() || datum.year() < 1 || datum.year() > 9999)
        return QString();
    const int werte[3] = {datum.day(), datum.month(), datum.year()};
    char16_t zeichen[10];
    zeichen[0] = u'0' + werte[0] / 10;
    zeichen[1] = u'0' + werte[0] % 10;
    zeichen[2] = u'.';
    zeichen[3] = u'0' + werte[1] / 10;
    zeichen[4] = u'0' + werte[1] % 10;
    zeichen[5] = u'.';
    zeichen[6] = u'0' + werte[2] / 1000;
    zeichen[7] = u'0' + werte[2] / 100 % 10;
    zeichen[8] = u'0' + werte[2] / 10 % 10;
    zeichen[9] = u'0' + werte[2] % 10;
    return QString(reinterpret_cast<const QChar *>(zeichen), 10);
}

// QDate counts Monday = 1 .. Sunday = 7; an invalid date gives 0.
int WochentagVon(const QDate &datum)
{
    if (!datum.isValid())
        return 0;
    // Sunday 7 % 7 + 1 = 1, Monday 1 + 1 = 2, Saturday 6 + 1 = 7.
    return datum.dayOfWeek() % 7 + 1;
}

std::optional<Zeitraum> LeseZeitraum(const QString &eintrag)
{
    // Only the first "-" splits, so "1.2.03-5.2.03" gives 1.2.2003 to 5.2.2003.
    const qsizetype strich = eintrag.indexOf(u'-');
    const auto von = LeseDatum(strich < 0 ? eintrag : eintrag.left(strich));
    const auto bis = strich < 0 ? von : LeseDatum(eintrag.mid(strich + 1));
    if (!von || !bis)
        return std::nullopt;
    return Zeitraum{*von, *bis};
}
