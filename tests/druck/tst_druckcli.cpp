// "pradilon-cli print" end to end: the real job through the Qt printer into PDF files, read back
// with poppler-utils.

#include "support/Testdaten.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The text of each page; none when the file cannot be read.
QStringList Seiten(const QString &pdf)
{
    QStringList seiten = Starte("pdftotext", {"-layout", pdf, "-"}).aus.split('\f');
    seiten.removeLast();
    return seiten;
}

TEST(DruckCli, PrintsThePdfAndReportsThroughExitCodes)
{
    // Meier, then the head server Müller; two services, the first with an empty second place.
    const QString datei = PRADILON_TESTDATEN "/zwei-minis-ausnahme-plan.prd";
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath("PLAN.PDF"), fehlt = ordner.filePath("fehlt/PLAN.PDF");

    // Defaults: both documents, the plan on a page of its own, A4.
    const Lauf l = Starte(PRADILON_CLI, {"print", datei, "--pdf", pdf});
    EXPECT_TRUE(l.code == 0 && l.fehler.isEmpty()) << l.fehler.toStdString();
    const QStringList seiten = Seiten(pdf);
    ASSERT_EQ(seiten.size(), 2);
    EXPECT_TRUE(Starte("pdfinfo", {pdf}).aus.contains("(A4)"));
    const QString s1 = seiten[0], s2 = seiten[1];
    EXPECT_TRUE(s1.contains(QRegularExpression("^Adressverzeichnis aller Ministranten \\(Stand "
                                               + QDate::currentDate().toString("dd.MM.yyyy") + "\\)\n+"
                                               "Meier, \"Sepp\" +Anna-Lena\n+Oberministranten\n+"
                                               "Müller +Jörg +Hauptstraße 5 +0815/4711\n")))
        << s1.toStdString();
    // The first server on the heading's line.
    EXPECT_TRUE(s2.contains(QRegularExpression("^Ministrantenplan vom 22.12.2002 bis 25.12.2002\n+"
                                               "Sonntag, den 22.12.2002, 9.30 Uhr: +Jörg Müller\n")))
        << s2.toStdString();

    const QString fehlerDatei = "Als PDF speichern: Datei %1 konnte nicht geschrieben werden.\n";
    // Messages go to standard error as "title: text"; a trailing * accepts any rest. A written
    // PDF has one page that begins with beginn, and no empty page after it.
    struct Fall { QStringList argumente; int code; QString fehler, beginn; };
    for (const Fall &f : std::vector<Fall>{
             {{datei, "--pdf", pdf, "--no-plan", "--size", "30"}, 0,
              "Falsche Schriftgröße: Schriftgröße nicht durchführbar! Korrigiere auf 10.\n", "Adressverzeichnis"},
             {{datei, "--pdf", pdf, "--no-addresses", "--font", "DejaVu Serif"}, 0, "", "Ministrantenplan vom"},
             {{datei, "--pdf", fehlt}, 5, fehlerDatei.arg(fehlt), ""},
             {{datei}, 64, "*", ""},
             {{datei, "--pdf", pdf, "--no-plan", "--no-addresses"}, 64, "*", ""},
             {{ordner.filePath("fehlt.prd"), "--pdf", pdf}, 1, "Fehler beim Öffnen: *", ""}}) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        QFile::remove(pdf);
        const auto [code, aus, fehler] = Starte(PRADILON_CLI, QStringList{"print"} + f.argumente);
        EXPECT_EQ(code, f.code);
        EXPECT_TRUE(f.fehler.endsWith('*') ? fehler.startsWith(f.fehler.chopped(1)) : fehler == f.fehler)
            << fehler.toStdString();
        EXPECT_EQ(Seiten(pdf).size(), f.code == 0 ? 1 : 0);
        EXPECT_TRUE(Seiten(pdf).value(0, "").startsWith(f.beginn));
        EXPECT_EQ(Starte("pdffonts", {pdf}).aus.contains("DejaVuSerif"), f.argumente.contains("DejaVu Serif"));
    }
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
