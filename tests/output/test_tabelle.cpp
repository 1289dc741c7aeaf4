// The spreadsheet read back by independent readers: Python's csv module for the CSV, openpyxl
// for the XLSX (cell types, sheets, print setup).

#include "output/Tabelle.h"

#include "support/TestMeldungen.h"
#include "support/Testdaten.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What the Python script prints about the file.
QString Python(const QString &skript, const QString &pfad)
{
    QProcess p;
    // The file path reaches the script as sys.argv[1].
    p.start(QStringLiteral(PRADILON_PYTHON), {"-c", skript, pfad});
    // On a timeout or a non-zero exit, the returned text carries the script's error output, so the
    // comparison fails and shows why.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("python3 failed: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Tabelle : ::testing::Test {
    QTemporaryDir ordner;
    // Nora Nie is never planned and must still appear, with zero services, on the second sheet.
    InitMini d = Gemeinde({{"Zöllner", "Jakob"}, {"Bauer", "Anna"}, {"Nie", "Nora"}});
    TestMeldungen meldungen;

    void SetUp() override
    {
        // The empty third place leaves the last column empty.
        Plane(d, "28.03.2027", "9.30", {"Anna Bauer", "Jakob Zöllner", ""});
        // A semicolon in the time and quotes in the name test the CSV quoting, and the weekday is
        // given explicitly.
        Plane(d, "03.04.2027", "18 Uhr; Vorabend", {"Anna \"Anni\" Bauer"}, "Samstag");
        Plane(d, "04.04.2027", "10", {"Anna Bauer"});
    }
};

TEST_F(Tabelle, CsvAsGermanSpreadsheetsReadIt)
{
    const QString pfad = ordner.filePath("plan.csv");
    ASSERT_EQ(PlanAlsTabelleSpeichern(d, pfad, meldungen), ExportErgebnis::Geschrieben);
    const QByteArray csv = Lies(pfad);
    // A UTF-8 byte order mark, semicolons as separators and CRLF line ends.
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF" "Datum;Wochentag;Zeit;Mini 1;Mini 2;Mini 3\r\n"));
    // A header plus three services, and every line end is a CRLF.
    EXPECT_EQ(csv.count('\n'), 4);
    EXPECT_EQ(csv.count("\r\n"), 4);
    // utf-8-sig drops the mark, and the reader must get the semicolon and the quotes back inside
    // single cells.
    EXPECT_EQ(Python("import csv,sys\n"
                     "for r in csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline=''), delimiter=';'):"
                     " print('|'.join(r))",
                     pfad),
              "Datum|Wochentag|Zeit|Mini 1|Mini 2|Mini 3\n"
              "28.03.2027|Sonntag|9.30|Anna Bauer|Jakob Zöllner|\n"
              "03.04.2027|Samstag|18 Uhr; Vorabend|Anna \"Anni\" Bauer||\n"
              "04.04.2027|Sonntag|10|Anna Bauer||\n");
    EXPECT_TRUE(meldungen.texte().isEmpty());
    // A missing folder is not created for the CSV: the export fails and reports the path.
    EXPECT_EQ(PlanAlsTabelleSpeichern(d, ordner.filePath("fehlt/plan.csv"), meldungen), ExportErgebnis::Fehlgeschlagen);
    EXPECT_EQ(meldungen.texte(), QStringList{"Datei " + ordner.filePath("fehlt/plan.csv") + " konnte nicht geschrieben werden."});
}

// Paper size 9 is A4 in the spreadsheet format; row 1 repeats on every printed page, and the print
// area covers exactly the header and the data rows.
TEST_F(Tabelle, XlsxWithDateCellsASheetPerServerAndPrintSetup)
{
    const QString pfad = ordner.filePath("plan.xlsx");
    ASSERT_EQ(PlanAlsTabelleSpeichern(d, pfad, meldungen), ExportErgebnis::Geschrieben);
    const QString skript = QStringLiteral(
        "import openpyxl,sys\n"
        "wb = openpyxl.load_workbook(sys.argv[1])\n"
        "print(wb.sheetnames)\n"
        "for ws in wb:\n"
        "  print(ws.title, ws.print_area, ws.page_setup.paperSize, ws.sheet_properties.pageSetUpPr.fitToPage, ws.print_title_rows,\n"
        "        ws.column_dimensions['A'].width >= 10)\n"
        "  for row in ws.iter_rows(values_only=True): print(row)\n"
        "print(wb['Plan']['A2'].number_format)\n");
    // Dates are true date cells shown as dd.mm.yyyy, while times stay text. The second sheet
    // counts services per name and gives the last date, with None for a server who never served.
    EXPECT_EQ(Python(skript, pfad),
              "['Plan', 'Einsätze']\n"
              "Plan ['$A$1:$F$4'] 9 True $1:$1 True\n"
              "('Datum', 'Wochentag', 'Zeit', 'Mini 1', 'Mini 2', 'Mini 3')\n"
              "(datetime.datetime(2027, 3, 28, 0, 0), 'Sonntag', '9.30', 'Anna Bauer', 'Jakob Zöllner', None)\n"
              "(datetime.datetime(2027, 4, 3, 0, 0), 'Samstag', '18 Uhr; Vorabend', 'Anna \"Anni\" Bauer', None, None)\n"
              "(datetime.datetime(2027, 4, 4, 0, 0), 'Sonntag', '10', 'Anna Bauer', None, None)\n"
              "Einsätze ['$A$1:$C$5'] 9 True $1:$1 True\n"
              "('Mini', 'Einsätze', 'Letzter Dienst')\n"
              "('Anna Bauer', 2, datetime.datetime(2027, 4, 4, 0, 0))\n"
              "('Anna \"Anni\" Bauer', 1, datetime.datetime(2027, 4, 3, 0, 0))\n"
              "('Nora Nie', 0, None)\n"
              "('Jakob Zöllner', 1, datetime.datetime(2027, 3, 28, 0, 0))\n"
              "dd.mm.yyyy\n");
}

} // namespace
