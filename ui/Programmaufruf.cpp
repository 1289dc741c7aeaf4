/*
 * Reads the command line before the interface starts. LeseProgrammaufruf sorts the arguments into
 * a start with at most one file, help, version or an error. Auskunft answers help and version on
 * stdout with exit code 0, and returns nothing when the program should go on.
 * MeldeFalschenProgrammaufruf writes the error and the short usage to stderr and returns
 * FalscherAufruf.
 */
#include "ui/Programmaufruf.h"

#include "ui/Hilfe.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

using Art = Programmaufruf::Art;
constexpr int FalscherAufruf = 64;
const QString Kurz = QStringLiteral("Aufruf: pradilon [DATEI]\n");

void Schreibe(std::FILE *ziel, const QString &text)
{
    // The text is converted to the locale's encoding, so umlauts come out as the terminal expects
    // them.
    std::fputs(text.toLocal8Bit().constData(), ziel);
}

} // namespace

Programmaufruf LeseProgrammaufruf(const QStringList &argumente)
{
    QStringList dateien;
    bool nurDateien = false;
    for (const QString &arg : argumente) {
        // After "--" every argument is a file; a lone "-" and anything not starting with '-' are
        // files anyway. For example, "-- -h" opens a file named "-h".
        if (nurDateien || arg == QLatin1String("-") || !arg.startsWith(QLatin1Char('-'))) {
            dateien << arg;
        } else if (arg == QLatin1String("--")) {
            nurDateien = true;
        } else if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            // The first option decides at once: "-h --foo" gives help, while "--foo -h" gives an
            // error.
            return Programmaufruf{Art::Hilfe, {}, {}};
        } else if (arg == QLatin1String("-v") || arg == QLatin1String("--version")) {
            return Programmaufruf{Art::Version, {}, {}};
        } else {
            return Programmaufruf{Art::Fehler, {}, QStringLiteral("pradilon: unbekannte Option ") + arg};
        }
    }
    // Files are counted only after all arguments have been read. With none, value(0) gives an
    // empty name, and the program starts without a file.
    if (dateien.size() > 1)
        return Programmaufruf{Art::Fehler, {}, QStringLiteral("pradilon: nur eine Datei kann geöffnet werden")};
    return Programmaufruf{Art::Start, dateien.value(0), {}};
}

std::optional<int> Auskunft(int argc, char *argv[])
{
    QStringList argumente;
    // argv[0], the program itself, is skipped.
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const Programmaufruf a = LeseProgrammaufruf(argumente);
    if (a.art == Art::Version) {
        Schreibe(stdout, QStringLiteral("pradilon 1.00\n"));
        return 0;
    }
    if (a.art != Art::Hilfe)
        return std::nullopt;
    // Only for the program's folder, which names the help file.
    const QCoreApplication kern(argc, argv);
    Schreibe(stdout, Kurz + QStringLiteral(
                                "\n"
                                "Erstellt den Ministrantenplan einer Pfarrei: Minis, Gottesdienste, ein gerechter\n"
                                "Plan für bis zu ein Jahr, gedruckt oder als Text. Mit DATEI öffnet das Programm\n"
                                "diese Pradilon-Datei (.prd) gleich beim Start.\n"
                                "\n"
                                "Optionen:\n"
                                "  -h, --help     zeigt diese Hilfe\n"
                                "  -v, --version  zeigt die Version\n"
                                "\n"
                                "Die Hilfe im Programm (F1) steht in ")
                               + HilfeDateiPfad(QCoreApplication::applicationDirPath()) + QStringLiteral(".\n"));
    return 0;
}

int MeldeFalschenProgrammaufruf(const Programmaufruf &aufruf)
{
    Schreibe(stderr, aufruf.fehler + QStringLiteral("\n") + Kurz);
    return FalscherAufruf;
}
