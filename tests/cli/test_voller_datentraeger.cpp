// Every writer on a full disk: it fails visibly (exit code, message) and leaves the file that
// was there before as it was. Needs root for its own small tmpfs; skipped otherwise.

#include "support/Testdaten.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Beispiel = QStringLiteral(PRADILON_QUELLEN "/examples/beispiel.prd");

// Runs the tool without a working directory and returns its exit code, handing back stderr when
// fehler is given.
int Cli(const QStringList &argumente, QString *fehler = nullptr)
{
    const Lauf l = Starte(QStringLiteral(PRADILON_CLI), argumente);
    if (fehler)
        *fehler = l.fehler;
    return l.code;
}

struct VollerDatentraeger : ::testing::Test {
    QTemporaryDir ordner;
    QString platte = ordner.filePath(QStringLiteral("platte"));
    QString plan = ordner.filePath(QStringLiteral("plan.prd"));   // the sample with a month's plan
    bool eingehaengt = false;

    void SetUp() override
    {
        // The planned sample is written outside the small disk, so only the outputs under test
        // meet the full disk.
        ASSERT_EQ(Cli({"plan", Beispiel, "01.01.2027", "31.01.2027", "-o", plan}), 0);
        QDir().mkpath(platte);
        // A 256 KiB tmpfs is mounted over platte. Without root the mount fails, the test is
        // skipped, and TearDown unmounts nothing.
        eingehaengt = QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=256k", "tmpfs", platte}) == 0;
        if (!eingehaengt)
            GTEST_SKIP() << "cannot mount a tmpfs (needs root)";
    }
    void TearDown() override
    {
        if (eingehaengt)
            QProcess::execute(QStringLiteral("umount"), {platte});
    }
    QString auf(const char *name) const { return platte + '/' + QString::fromUtf8(name); }
    // Fills the disk, then frees about frei bytes again.
    void fuelle(qint64 frei)
    {
        QFile fueller(auf("fueller"));
        ASSERT_TRUE(fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // Unbuffered 4 KiB writes go on until one falls short, which means the disk is full;
        // resize then shortens the filler by frei bytes, leaving about that much free.
        while (fueller.write(block) == block.size()) {}
        fueller.close();
        ASSERT_TRUE(fueller.resize(std::max<qint64>(0, fueller.size() - frei)));
    }
};

TEST_F(VollerDatentraeger, TextFilesCalendarsAndTheDataFileKeepTheirOldContent)
{
    const char *ziele[] = {"PLAN.TXT", "ADRESS.TXT", "kopie.prd", "Ministrantenplan.ics"};
    // The old content is written before filling, so that each target exists and a failed write
    // must leave it intact.
    for (const char *name : ziele)
        ASSERT_TRUE(Schreibe(auf(name), "alt\r\n"));
    fuelle(0);
    const QStringList befehle[] = {{"plan-text", plan, "-o", auf("PLAN.TXT")},
                                   {"addresses-text", plan, "-o", auf("ADRESS.TXT")},
                                   {"save", plan, auf("kopie.prd")},
                                   {"calendar", plan, "--per", "plan", "-o", platte}};
    for (int i = 0; i < 4; ++i) {
        QString fehler;
        EXPECT_NE(Cli(befehle[i], &fehler), 0) << ziele[i];
        EXPECT_FALSE(fehler.isEmpty()) << ziele[i];
        EXPECT_EQ(Lies(auf(ziele[i])), "alt\r\n") << ziele[i];
    }
    // Five files remain: the four targets and the filler. A temporary file left by a failed write
    // would make six, and hidden files are counted too.
    EXPECT_EQ(QDir(platte).entryList(QDir::Files | QDir::Hidden).size(), 5) << "no temporary file left behind";
}

TEST_F(VollerDatentraeger, APdfThatDoesNotFitIsNotLeftCutShort)
{
    // 16 KiB is left free, less than the PDF needs; each of the five runs must fail without
    // leaving a partial file.
    fuelle(16 * 1024);   // the month's PDF needs about 37 KB
    for (int lauf = 0; lauf < 5; ++lauf) {
        EXPECT_NE(Cli({"print", plan, "--pdf", auf("PLAN.PDF")}), 0);
        EXPECT_FALSE(QFile::exists(auf("PLAN.PDF")));
    }
}

} // namespace
