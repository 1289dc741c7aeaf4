// Writes the stress roster of the year benchmark as a data file, to time the whole command-line
// run on it: pradilon-stressdatei OUT

#include "bench/Gemeinde.h"
#include "data/DatenDatei.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("Aufruf: pradilon-stressdatei AUSGABE\n", stderr);
        return 64;
    }
    QString fehler;
    if (!SchreibeDatei(QString::fromLocal8Bit(argv[1]), Gemeinde(2000, 30, 10, 2028, true), &fehler)) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    return 0;
}
