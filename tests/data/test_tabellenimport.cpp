// Reading tables (encodings, separators, quoting), checking the rows of an import, putting them
// into a roster, and the address table that the import reads back.
#include "data/Cp1252.h"
#include "data/Datum.h"
#include "data/MinisTabelle.h"
#include "data/Tabelle.h"
#include "support/Testdaten.h"

#include <gtest/gtest.h>

namespace {

// The bytes of the literal are taken as they are, so UTF-8 text and \x escapes reach the reader
// unchanged.
QByteArray Utf8(const char *text) { return QByteArray(text); }

// A character that cannot be encoded is recorded by EXPECT_TRUE, and the bytes produced so far are
// still returned.
QByteArray Cp1252(const QString &text)
{
    QByteArray b;
    EXPECT_TRUE(KodiereCp1252(text, b));
    return b;
}

// Renders each row as "number:field|field" and joins rows with " / "; the number is the input line
// on which the row starts, as the expectations show.
QString Zeilen(const Tabelle &t)
{
    QStringList l;
    for (const Tabellenzeile &z : t.zeilen)
        l << QString::number(z.nummer) + ":" + z.felder.join('|');
    return l.join(" / ");
}

std::vector<Mini> Liste(const QStringList &namen)   // "Name,Vorname[,Termin...]"
{
    // One default Mini more than names, the spare slot that Pruefe leaves out of the count.
    std::vector<Mini> minis(std::size_t(namen.size()) + 1);
    for (int i = 0; i < namen.size(); ++i) {
        const QStringList teile = namen[i].split(',');
        Mini &m = minis[std::size_t(i)];
        m.Name = teile[0];
        m.Vorname = teile.value(1);
        for (int k = 2; k < teile.size(); ++k)
            m.Termine[std::size_t(k - 2)] = teile[k];
        // A bare "Name" has one part, so the count 1 − 2 = −1 is raised to 0.
        m.AnzahlTermine = int16_t(std::max(0, int(teile.size()) - 2));
    }
    return minis;
}

// "line: problems" of every row that is not taken.
QString Probleme(const ImportVorschau &v)
{
    // Only rows with at least one problem appear, which are the rows the import does not take.
    QStringList l;
    for (const ImportZeile &z : v.zeilen)
        if (!z.probleme.isEmpty())
            l << QString::number(z.nummer) + ": " + z.probleme.join(", ");
    return l.join(" / ");
}

ImportVorschau Pruefe(const QByteArray &inhalt, const std::vector<Mini> &minis)
{
    const Tabelle t = LeseTabelle(inhalt);
    // The count passed is one less than the vector, treating the last entry as the spare slot made
    // by Liste.
    return PruefeTabelle(t, ErkenneFelder(t.kopf), minis, int(minis.size()) - 1);
}

} // namespace

// The same table in each encoding and with each separator, with characters where Windows-1252
// and Latin-1 differ.
TEST(Tabelle, KodierungUndTrennerWerdenErkannt)
{
    const QString inhalt = QString::fromUtf8("Name;Vorname;Ort\n„Müller“;Jörg–Ä;12345 Groß€\n");
    // Replaces every ';' of the table with the given separator, so all cases share the same
    // fields.
    auto mit = [&inhalt](const char *trenner) {
        QString t = inhalt;
        return t.replace(';', QString::fromLatin1(trenner));
    };
    // UTF-8 with and without BOM, and Windows-1252 once with LF and once with CRLF line ends.
    const struct {
        QByteArray bytes;
        Kodierung kodierung;
        QChar trenner;
    } faelle[] = {
        {"\xEF\xBB\xBF" + inhalt.toUtf8(), Kodierung::Utf8MitBom, u';'},
        {mit(",").toUtf8(), Kodierung::Utf8, u','},
        {Cp1252(mit("\t")), Kodierung::Cp1252, u'\t'},
        {Cp1252(mit(";").replace("\n", "\r\n")), Kodierung::Cp1252, u';'},
    };
    for (const auto &f : faelle) {
        const Tabelle t = LeseTabelle(f.bytes);
        EXPECT_EQ(t.kodierung, f.kodierung) << f.bytes.toStdString();
        EXPECT_EQ(t.trenner, f.trenner) << f.bytes.toStdString();
        EXPECT_EQ(t.kopf, QStringList({"Name", "Vorname", "Ort"}));
        // The data row is numbered 2 in every case, so CRLF line ends do not shift the numbering.
        EXPECT_EQ(Zeilen(t), QString::fromUtf8("2:„Müller“|Jörg–Ä|12345 Groß€"));
    }
}

TEST(Tabelle, AnfuehrungszeichenLeereUndKurzeZeilen)
{
    // A leading empty line, a quoted comma, doubled quotes, a line break inside quotes, a row of
    // empty fields, a short row and stray quotes in unquoted fields.
    const Tabelle t = LeseTabelle(Utf8("\r\nName,\"PLZ, Ort\",Telefon\r\n"
                                       "\"Maier, \"\"Sepp\"\"\",\"80331\nMünchen\",089\r\n"
                                       ",,\r\n"
                                       "Kurz\r\n"
                                       "Ende,x\"y,\"1\"2"));
    EXPECT_EQ(t.trenner, u',');
    EXPECT_EQ(t.kopf, QStringList({"Name", "PLZ, Ort", "Telefon"}));
    EXPECT_EQ(Zeilen(t), QString::fromUtf8("3:Maier, \"Sepp\"|80331\nMünchen|089 / 6:Kurz|| / 7:Ende|x\"y|12"));
    // Empty input yields no header and so no field to map.
    EXPECT_TRUE(LeseTabelle("").kopf.isEmpty());
}

TEST(MinisTabelle, KopfzeilenInJederSchreibweise)
{
    // Case and outer blanks are ignored; "plz", "Ort" and the combined "PLZ, Ort" are separate
    // fields.
    const QStringList kopf = {"NACHNAME", " vorname ", "Strasse", "plz", "Ort", "PLZ, Ort", "Tel.",
                              "OberMinistrant", "Name", "Geburtstag", "DATUM", "von", "Bis"};
    std::vector<QString> ist;
    for (const Feld f : ErkenneFelder(kopf))
        ist.push_back(FeldName(f));
    // "NACHNAME" gets the Name field while the later "Name" column is expected as not taken, like
    // the unknown "Geburtstag".
    const std::vector<QString> erwartet = {"Name", "Vorname", "Straße", "PLZ", "Ort", "PLZ, Ort", "Telefon",
                                           "Oberministrant", "(nicht übernehmen)", "(nicht übernehmen)",
                                           "Datum", "Von", "Bis"};
    EXPECT_EQ(ist, erwartet);
}

TEST(MinisTabelle, MinisMitIhrenProblemen)
{
    const std::vector<Mini> liste = Liste({"Abel,Anna"});
    // Abel is found despite blanks and case, 龍 has no Windows-1252 code, and "ja" and "1" both
    // mark a head server while "X" and "nein" are not expected to.
    const ImportVorschau v = Pruefe(Utf8("Name;Vorname;PLZ;Ort;Oberministrant\n"
                                         "Berg;Ben;12345;Dorf;ja\n"
                                         " abel ;ANNA;;;\n"
                                         ";Ohne;;;\n"
                                         "Chen;\xE9\xBE\x8D;;;X\n"
                                         "Berg;Ben;;;\n"
                                         "Dorn;Dora;;Stadt;1\n"
                                         "\"Eck\nhart\";Eva;;;nein\n"),
                                    liste);
    // Without date columns the table counts as an address import.
    EXPECT_FALSE(v.abwesenheiten);
    EXPECT_EQ(Probleme(v), QString::fromUtf8("3: schon in der Liste / 4: kein Familienname / "
                                             "5: Zeichen „龍“ kann nicht gespeichert werden / "
                                             "6: doppelt in der Tabelle / 8: Zeilenumbruch in einem Feld"));
    ASSERT_EQ(v.gute, 2);
    std::vector<Mini> minis = liste;
    int16_t anzahl = 1;
    EXPECT_EQ(UebernimmImport(v, minis, anzahl), 1);
    // Two new servers raise the count from 1 to 3, and the vector keeps its spare slot, 4 entries.
    ASSERT_EQ(anzahl, 3);
    EXPECT_EQ(minis.size(), 4u);
    QStringList ist;
    for (int i = 0; i < anzahl; ++i)
        ist << minis[i].Name + "|" + minis[i].Ort + "|" + (minis[i].Oberministrant ? "O" : "-");
    EXPECT_EQ(ist, QStringList({"Abel||-", "Berg|12345 Dorf|O", "Dorn|Stadt|O"}));

    // Room for one more server only.
    std::vector<Mini> voll(INT16_MAX);
    const ImportVorschau v2 = PruefeTabelle(LeseTabelle("Name\nA\nB\n"), {Feld::Name}, voll, INT16_MAX - 1);
    EXPECT_EQ(Probleme(v2), "3: mehr Minis, als die Liste fassen kann");
}

// Dates and ranges merged with what a server has, where they overlap or touch.
TEST(MinisTabelle, AbwesenheitenWerdenZusammengefuehrt)
{
    // Three days apart, so no two of the 30 dates can merge and Vera is already full.
    QString voll = "Voll,Vera";   // 30 dates that neither overlap nor touch
    for (int t = 0; t < 30; ++t)
        voll += "," + DatumText(QDate(2026, 1, 1).addDays(3 * t));
    // Dora appears twice, so an import row cannot say which of the two it means.
    const std::vector<Mini> liste =
        Liste({"Abel,Anna,03.08.2026-05.08.2026,Ostern", "Doppelt,Dora", "Doppelt,Dora", voll});
    // "1.8.26" and ISO "2026-08-06" are read; 11.08 lies inside 10.08–12.08; 31.02 does not exist;
    // Zoe is unknown and Vera has no room.
    const ImportVorschau v = Pruefe(Utf8("Nachname;Vorname;Von;Bis\n"
                                         "Abel;Anna;1.8.26;02.08.2026\n"
                                         "abel;anna;2026-08-06;\n"
                                         "Abel;Anna;10.08.2026;12.08.2026\n"
                                         "Abel;Anna;11.08.2026;11.08.2026\n"
                                         "Abel;Anna;20.08.2026;19.08.2026\n"
                                         "Abel;Anna;31.02.2026;\n"
                                         "Abel;Anna;;\n"
                                         "Zander;Zoe;01.01.2026;\n"
                                         "Doppelt;Dora;01.01.2026;\n"
                                         "Voll;Vera;01.12.2026;\n"),
                                    liste);
    ASSERT_TRUE(v.abwesenheiten);
    EXPECT_EQ(Probleme(v), "6: Ende vor Anfang / 7: Datum nicht lesbar / 8: kein Datum / 9: nicht in der Liste / "
                           "10: mehrfach in der Liste / 11: mehr als 30 Termine für diesen Mini");
    EXPECT_EQ(v.zeilen[1].termin, "06.08.2026");
    std::vector<Mini> minis = liste;
    int16_t anzahl = 4;
    EXPECT_EQ(UebernimmImport(v, minis, anzahl), 0);
    EXPECT_EQ(anzahl, 4);
    const Mini &a = minis[0];
    // "Ostern" is not a date and stays first; 01.08–02.08 and 06.08 both touch 03.08–05.08, so the
    // three become 01.08.2026-06.08.2026.
    EXPECT_EQ(QStringList(a.Termine.begin(), a.Termine.begin() + a.AnzahlTermine),
              QStringList({"Ostern", "01.08.2026-06.08.2026", "10.08.2026-12.08.2026"}));
    // The refused row leaves Vera with her 30 dates.
    EXPECT_EQ(minis[3].AnzahlTermine, 30);
}

// The export in the form a mail merge takes, read back by the import unchanged.
TEST(MinisTabelle, AdresstabelleKommtUnveraendertZurueck)
{
    InitMini d;
    // A name with ';' and quotes, blanks around " Öz " and an empty first name, all of which must
    // survive the round trip.
    d.Minis = Liste({"Maier; \"Sepp\",Jörg", " Öz ,Ünal", "Zorn,"});
    d.AnzahlMinis = 3;
    d.Minis[0].Strasse = QString::fromUtf8("Hauptstraße 1, „Hinterhaus“");
    d.Minis[0].Ort = "80331 München";
    d.Minis[0].Oberministrant = true;
    d.Minis[1].Telefon = QString::fromUtf8("089 – 12 €");
    const QByteArray bytes = AdressTabelle(d);
    // A BOM, ';' as separator, CRLF and the combined "PLZ, Ort" column; the field holding ';' is
    // quoted with its inner quotes doubled.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFName;Vorname;Stra\xC3\x9F" "e;PLZ, Ort;Telefon;Oberministrant\r\n"
                                 "\"Maier; \"\"Sepp\"\"\";J\xC3\xB6rg;")) << bytes.toStdString();

    // A single default Mini with count 0, so every exported row is new and none is already in the
    // list.
    const ImportVorschau v = Pruefe(bytes, {Mini{}});
    ASSERT_EQ(v.gute, 3) << Probleme(v).toStdString();
    std::vector<Mini> minis(1);
    int16_t anzahl = 0;
    ASSERT_EQ(UebernimmImport(v, minis, anzahl), 0);
    for (int i = 0; i < 3; ++i) {
        // The fields are compared as stored, so the blanks of " Öz " and the "80331 München"
        // exported under "PLZ, Ort" must come back unchanged.
        const Mini &a = d.Minis[i], &b = minis[i];
        EXPECT_EQ(QStringList({a.Name, a.Vorname, a.Strasse, a.Ort, a.Telefon}),
                  QStringList({b.Name, b.Vorname, b.Strasse, b.Ort, b.Telefon}));
        EXPECT_EQ(a.Oberministrant, b.Oberministrant);
    }
}
