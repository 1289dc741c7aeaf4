/*
 * Turns a table read from a spreadsheet file into either new servers for the roster or absence
 * dates for servers already in it, and writes the roster out as such a table. ErkenneFelder maps
 * the header texts to fields. PruefeTabelle then picks the mode from the mapped columns, checks
 * every row and collects its problems in an ImportVorschau without touching the roster.
 * UebernimmImport applies only the problem-free result to a working copy. Both modes match names
 * through the same key built by Schluessel.
 */
#include "data/MinisTabelle.h"

#include "data/Cp1252.h"
#include "data/Datum.h"
#include "data/Meldungen.h"
#include "data/SicheresSchreiben.h"
#include "data/Tabelle.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

constexpr int AnzahlFelder = int(std::size(AlleFelder));

// Family and first name as the import compares them: without blanks around, in any letter case.
QString Schluessel(const QString &name, const QString &vorname)
{
    // The unit separator between the two parts keeps "Ab" + "c" apart from "A" + "bc".
    return name.trimmed().toCaseFolded() + u'\x1f' + vorname.trimmed().toCaseFolded();
}

bool IstJa(const QString &text)
{
    const QString t = text.trimmed().toLower();
    // "Ja", " x " and "1" count as yes; any other text, empty included, counts as no.
    return t == QLatin1String("ja") || t == QLatin1String("x") || t == QLatin1String("1");
}

// The first character of text the data file cannot hold, described for the row's problems.
std::optional<QString> Unspeicherbar(const QString &text)
{
    // Characters IstTextzeichen accepts pass; the first one it rejects decides the message, so one
    // text yields at most one problem.
    for (const QChar c : text) {
        if (IstTextzeichen(c))
            continue;
        if (c == u'\n' || c == u'\r')
            return QStringLiteral("Zeilenumbruch in einem Feld");
        if (c.isPrint())
            return QStringLiteral("Zeichen „") + c + QStringLiteral("“ kann nicht gespeichert werden");
        return QStringLiteral("Steuerzeichen kann nicht gespeichert werden");
    }
    return std::nullopt;
}

// A typed date, or the yyyy-mm-dd form of spreadsheets and online forms.
std::optional<QDate> LeseTabellenDatum(const QString &text)
{
    if (const auto d = LeseDatum(text))
        return d;
    // A German date is tried first; "2003-02-05" fails that and is read here as 5 February 2003.
    const QDate iso = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
    return iso.isValid() ? std::optional<QDate>(iso) : std::nullopt;
}

QString ZeitraumText(const Zeitraum &z)
{
    return z.von == z.bis ? DatumText(z.von) : DatumText(z.von) + u'-' + DatumText(z.bis);
}

// Sorted, and ranges that overlap or touch joined into one.
std::vector<Zeitraum> Vereinige(std::vector<Zeitraum> raeume)
{
    std::sort(raeume.begin(), raeume.end(), [](const Zeitraum &a, const Zeitraum &b) { return a.von < b.von; });
    std::vector<Zeitraum> ergebnis;
    for (const Zeitraum &z : raeume) {
        // Touching ranges join: 1.2.–3.2. and 4.2.–6.2. give 1.2.–6.2., because 4.2. is not after
        // 3.2. plus one day. Sorting by start first means each range can only join the last one
        // kept.
        if (!ergebnis.empty() && z.von <= ergebnis.back().bis.addDays(1))
            ergebnis.back().bis = std::max(ergebnis.back().bis, z.bis);
        else
            ergebnis.push_back(z);
    }
    return ergebnis;
}

class Leser
{
public:
    explicit Leser(const std::vector<Feld> &felder)
    {
        // Every field starts without a column; for a field named by several columns the first one
        // wins, and Keins is never recorded, so hat(Feld::Keins) is false.
        m_spalte.fill(-1);
        for (int i = 0; i < int(felder.size()); ++i) {
            int &s = m_spalte[std::size_t(felder[std::size_t(i)])];
            if (felder[std::size_t(i)] != Feld::Keins && s < 0)
                s = i;
        }
    }

    bool hat(Feld f) const { return m_spalte[std::size_t(f)] >= 0; }

    QString wert(const Tabellenzeile &z, Feld f) const
    {
        const int s = m_spalte[std::size_t(f)];
        // A row shorter than the header reads as empty in the missing columns.
        return s >= 0 && s < z.felder.size() ? z.felder[s] : QString();
    }

private:
    std::array<int, AnzahlFelder> m_spalte;
};

void PruefeMinis(const Tabelle &t, const Leser &l, const std::vector<Mini> &minis, int anzahl, ImportVorschau &v)
{
    QSet<QString> vorhanden;
    for (int i = 0; i < anzahl; ++i)
        vorhanden.insert(Schluessel(minis[std::size_t(i)].Name, minis[std::size_t(i)].Vorname));
    QSet<QString> genommen;
    // This is the room left in the 16-bit count: with 100 servers in the roster, at most 32667
    // rows can be taken.
    int platz = INT16_MAX - anzahl;
    for (const Tabellenzeile &z : t.zeilen) {
        ImportZeile r;
        r.nummer = z.nummer;
        Mini &m = r.mini;
        m.Name = l.wert(z, Feld::Name);
        m.Vorname = l.wert(z, Feld::Vorname);
        m.Strasse = l.wert(z, Feld::Strasse);
        m.Telefon = l.wert(z, Feld::Telefon);
        // A combined column wins over separate PLZ and Ort columns. Those are joined with one
        // blank, or one stands alone when the other is empty: "12345" and "Stadt" give "12345
        // Stadt".
        if (l.hat(Feld::PlzOrt)) {
            m.Ort = l.wert(z, Feld::PlzOrt);
        } else {
            const QString plz = l.wert(z, Feld::Plz).trimmed();
            const QString ort = l.wert(z, Feld::Ort).trimmed();
            m.Ort = plz.isEmpty() || ort.isEmpty() ? plz + ort : plz + u' ' + ort;
        }
        m.Oberministrant = IstJa(l.wert(z, Feld::Oberministrant));

        if (m.Name.trimmed().isEmpty())
            r.probleme << QStringLiteral("kein Familienname");
        // Only the first field with a character that cannot be saved is reported.
        for (const QString *text : {&m.Name, &m.Vorname, &m.Strasse, &m.Ort, &m.Telefon}) {
            if (const auto problem = Unspeicherbar(*text)) {
                r.probleme << *problem;
                break;
            }
        }
        const QString schluessel = Schluessel(m.Name, m.Vorname);
        // The roster is checked first, so a row matching both the roster and an earlier row only
        // says "schon in der Liste".
        if (vorhanden.contains(schluessel))
            r.probleme << QStringLiteral("schon in der Liste");
        else if (genommen.contains(schluessel))
            r.probleme << QStringLiteral("doppelt in der Tabelle");
        // Only rows without problems use up room and count as taken, so a row repeating a rejected
        // one is not called a duplicate.
        if (r.probleme.isEmpty()) {
            if (platz > 0) {
                --platz;
                genommen.insert(schluessel);
            } else {
                r.probleme << QStringLiteral("mehr Minis, als die Liste fassen kann");
            }
        }
        v.zeilen.push_back(std::move(r));
    }
}

// The dates of one row: the Datum column (a date or a range), or Von and Bis.
std::optional<Zeitraum> LeseAbwesenheit(const Tabellenzeile &z, const Leser &l, QString &text)
{
    // A filled Datum column takes precedence over Von and Bis; text receives what the row shows,
    // for the preview.
    const QString datum = l.wert(z, Feld::Datum).trimmed();
    if (!datum.isEmpty()) {
        text = datum;
        // The single-date reading comes first because the yyyy-mm-dd form holds "-", which
        // LeseZeitraum would take as the range separator.
        if (const auto d = LeseTabellenDatum(datum))
            return Zeitraum{*d, *d};
        return LeseZeitraum(datum);
    }
    const QString von = l.wert(z, Feld::Von).trimmed();
    const QString bis = l.wert(z, Feld::Bis).trimmed();
    // With only one of Von and Bis filled, that date is both start and end; with neither, text
    // stays empty and the caller reports "kein Datum".
    text = von.isEmpty() || bis.isEmpty() ? von + bis : von + u'-' + bis;
    const auto a = LeseTabellenDatum(von.isEmpty() ? bis : von);
    const auto b = LeseTabellenDatum(bis.isEmpty() ? von : bis);
    if (!a || !b)
        return std::nullopt;
    return Zeitraum{*a, *b};
}

void PruefeAbwesenheiten(const Tabelle &t, const Leser &l, const std::vector<Mini> &minis, int anzahl,
                         ImportVorschau &v)
{
    QHash<QString, QList<int>> nachName;
    // Each key lists every roster position with that name, so a name held twice is reported
    // instead of one being picked.
    for (int i = 0; i < anzahl; ++i)
        nachName[Schluessel(minis[std::size_t(i)].Name, minis[std::size_t(i)].Vorname)] << i;
    // Per server, in the order the table names them: its new ranges and the rows they came from.
    std::vector<int> reihenfolge;
    QHash<int, std::pair<std::vector<Zeitraum>, std::vector<std::size_t>>> neu;

    for (const Tabellenzeile &z : t.zeilen) {
        ImportZeile r;
        r.nummer = z.nummer;
        r.mini.Name = l.wert(z, Feld::Name);
        r.mini.Vorname = l.wert(z, Feld::Vorname);
        const QList<int> treffer = nachName.value(Schluessel(r.mini.Name, r.mini.Vorname));
        if (r.mini.Name.trimmed().isEmpty())
            r.probleme << QStringLiteral("kein Familienname");
        else if (treffer.isEmpty())
            r.probleme << QStringLiteral("nicht in der Liste");
        else if (treffer.size() > 1)
            r.probleme << QStringLiteral("mehrfach in der Liste");
        const auto zeitraum = LeseAbwesenheit(z, l, r.termin);
        // The checks run in order, so an empty date is reported before an unreadable one, and the
        // order of a range is only checked once it is readable.
        if (r.termin.isEmpty())
            r.probleme << QStringLiteral("kein Datum");
        else if (!zeitraum)
            r.probleme << QStringLiteral("Datum nicht lesbar");
        else if (zeitraum->bis < zeitraum->von)
            r.probleme << QStringLiteral("Ende vor Anfang");
        else
            r.termin = ZeitraumText(*zeitraum);
        if (r.probleme.isEmpty()) {
            // treffer holds exactly one position here, since any other count produced a problem.
            const int mini = treffer.front();
            if (!neu.contains(mini))
                reihenfolge.push_back(mini);
            neu[mini].first.push_back(*zeitraum);
            // This is the index the row gets when it is pushed below, so a later problem can be
            // attached to it.
            neu[mini].second.push_back(v.zeilen.size());
        }
        v.zeilen.push_back(std::move(r));
    }

    for (const int mini : reihenfolge) {
        const Mini &m = minis[std::size_t(mini)];
        auto &[raeume, zeilen] = neu[mini];
        // What the list holds already counts and is merged too; an entry that is no date stays.
        std::vector<QString> liste;
        // A count outside 0 .. MaxTermine is clamped so the loop stays inside Termine; a reversed
        // range is kept as text like an unreadable one.
        for (int k = 0; k < std::clamp<int>(m.AnzahlTermine, 0, MaxTermine); ++k) {
            const auto z = LeseZeitraum(m.Termine[std::size_t(k)]);
            if (z && !(z->bis < z->von))
                raeume.push_back(*z);
            else
                liste.push_back(m.Termine[std::size_t(k)]);
        }
        for (const Zeitraum &z : Vereinige(raeume))
            liste.push_back(ZeitraumText(z));
        // When the merged list is too long, every row that added to this server gets the problem
        // and none of its dates is taken. v.gute is counted afterwards, so these rows no longer
        // count as good.
        if (int(liste.size()) > MaxTermineJeMini) {
            for (const std::size_t i : zeilen)
                v.zeilen[i].probleme << QStringLiteral("mehr als %1 Termine für diesen Mini").arg(MaxTermineJeMini);
        } else {
            v.termine.emplace_back(mini, std::move(liste));
        }
    }
}

} // namespace

QString FeldName(Feld feld)
{
    switch (feld) {
    case Feld::Keins:
        return QStringLiteral("(nicht übernehmen)");
    case Feld::Name:
        return QStringLiteral("Name");
    case Feld::Vorname:
        return QStringLiteral("Vorname");
    case Feld::Strasse:
        return QStringLiteral("Straße");
    case Feld::Plz:
        return QStringLiteral("PLZ");
    case Feld::Ort:
        return QStringLiteral("Ort");
    case Feld::PlzOrt:
        return QStringLiteral("PLZ, Ort");
    case Feld::Telefon:
        return QStringLiteral("Telefon");
    case Feld::Oberministrant:
        return QStringLiteral("Oberministrant");
    case Feld::Datum:
        return QStringLiteral("Datum");
    case Feld::Von:
        return QStringLiteral("Von");
    case Feld::Bis:
        return QStringLiteral("Bis");
    }
    return QString();
}

Feld ErkenneFeld(const QString &kopf)
{
    // Built once on the first call: each field's display name in lower case, plus common other
    // spellings.
    static const QHash<QString, Feld> namen = [] {
        QHash<QString, Feld> h;
        for (const Feld f : AlleFelder)
            h.insert(FeldName(f).toLower(), f);
        h.remove(FeldName(Feld::Keins).toLower());
        for (const char *n : {"nachname", "familienname"})
            h.insert(QString::fromUtf8(n), Feld::Name);
        for (const char *n : {"strasse", "str.", "straße und hausnummer", "strasse und hausnummer"})
            h.insert(QString::fromUtf8(n), Feld::Strasse);
        for (const char *n : {"plz ort", "plz/ort", "plz und ort"})
            h.insert(QString::fromUtf8(n), Feld::PlzOrt);
        for (const char *n : {"postleitzahl"})
            h.insert(QString::fromUtf8(n), Feld::Plz);
        for (const char *n : {"wohnort"})
            h.insert(QString::fromUtf8(n), Feld::Ort);
        for (const char *n : {"tel.", "tel", "telefonnummer"})
            h.insert(QString::fromUtf8(n), Feld::Telefon);
        return h;
    }();
    // Blanks are collapsed and case is ignored: "  PLZ,   Ort " is looked up as "plz, ort" and
    // gives PlzOrt.
    return namen.value(kopf.simplified().toLower(), Feld::Keins);
}

std::vector<Feld> ErkenneFelder(const QStringList &kopf)
{
    std::vector<Feld> felder;
    for (const QString &k : kopf) {
        const Feld f = ErkenneFeld(k);
        // A second column for a field already taken becomes Keins, so each field is read from one
        // column only.
        felder.push_back(std::find(felder.begin(), felder.end(), f) == felder.end() ? f : Feld::Keins);
    }
    return felder;
}

ImportVorschau PruefeTabelle(const Tabelle &tabelle, const std::vector<Feld> &felder, const std::vector<Mini> &minis,
                             int anzahl)
{
    const Leser leser(felder);
    // anzahl is clamped so the checks never read past the end of minis.
    anzahl = std::clamp<int>(anzahl, 0, int(minis.size()));
    ImportVorschau v;
    // Any date column switches the whole table to absences; otherwise the rows are read as new
    // servers.
    v.abwesenheiten = leser.hat(Feld::Datum) || leser.hat(Feld::Von) || leser.hat(Feld::Bis);
    if (v.abwesenheiten)
        PruefeAbwesenheiten(tabelle, leser, minis, anzahl, v);
    else
        PruefeMinis(tabelle, leser, minis, anzahl, v);
    v.gute = int(std::count_if(v.zeilen.begin(), v.zeilen.end(), [](const ImportZeile &z) { return z.probleme.isEmpty(); }));
    return v;
}

int UebernimmImport(const ImportVorschau &vorschau, std::vector<Mini> &minis, int16_t &anzahl)
{
    if (vorschau.abwesenheiten) {
        // Each server's dates are replaced by the merged list, which already includes its earlier
        // entries.
        for (const auto &[index, liste] : vorschau.termine) {
            Mini &m = minis[std::size_t(index)];
            m.Termine = {};
            std::copy(liste.begin(), liste.end(), m.Termine.begin());
            m.AnzahlTermine = int16_t(liste.size());
        }
        // Returns the position of the first changed server, or -1 when nothing changed.
        return vorschau.termine.empty() ? -1 : vorschau.termine.front().first;
    }
    const int erster = anzahl;
    for (const ImportZeile &z : vorschau.zeilen) {
        if (!z.probleme.isEmpty())
            continue;
        // Good rows go in at position anzahl, growing the vector when the spare element is used
        // up.
        minis.resize(std::max(minis.size(), std::size_t(anzahl) + 1));
        minis[std::size_t(anzahl)] = z.mini;
        ++anzahl;
    }
    // Afterwards exactly one empty spare element follows the roster.
    minis.resize(std::size_t(anzahl) + 1);
    minis[std::size_t(anzahl)] = Mini{};
    // Returns the position of the first new server, or -1 when no row was taken.
    return anzahl > erster ? erster : -1;
}

QByteArray AdressTabelle(const InitMini &d)
{
    // These are the same display names ErkenneFeld recognises, so an exported table can be
    // imported again, with PLZ and Ort in one column.
    const QStringList kopf = {FeldName(Feld::Name),   FeldName(Feld::Vorname), FeldName(Feld::Strasse),
                              FeldName(Feld::PlzOrt), FeldName(Feld::Telefon), FeldName(Feld::Oberministrant)};
    std::vector<QStringList> zeilen;
    const int anzahl = std::clamp<int>(d.AnzahlMinis, 0, int(d.Minis.size()));
    for (int i = 0; i < anzahl; ++i) {
        const Mini &m = d.Minis[std::size_t(i)];
        zeilen.push_back({m.Name, m.Vorname, m.Strasse, m.Ort, m.Telefon,
                          m.Oberministrant ? QStringLiteral("ja") : QString()});
    }
    return TabellenBytes(kopf, zeilen);
}

bool AdresslisteAlsTabelleSpeichern(const InitMini &d, Meldungen &meldungen, const QString &pfad)
{
    if (SchreibeSicher(pfad, AdressTabelle(d)))
        return true;
    // On failure the path is shown with native separators in a critical message with an OK button.
    meldungen.zeige(QStringLiteral("Datei ") + QDir::toNativeSeparators(pfad)
                        + QStringLiteral(" konnte nicht geschrieben werden."),
                    Knoepfe::OK, Symbol::Kritisch, QStringLiteral("Adressliste als Tabelle speichern"));
    return false;
}
