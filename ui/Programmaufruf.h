#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The command line of the window program: pradilon [DATEI], plus --help and --version.
struct Programmaufruf {
    enum class Art { Start, Hilfe, Version, Fehler };
    Art art = Art::Start;
    QString datei;    // the data file to open at start; empty: none
    QString fehler;   // for Art::Fehler, the line for standard error
};

// argumente without the program's name.
Programmaufruf LeseProgrammaufruf(const QStringList &argumente);

// Answers --help and --version on standard output before any window exists, so they need no
// display; the exit code then, otherwise nothing.
std::optional<int> Auskunft(int argc, char *argv[]);

// Reports a wrong call on standard error; the exit code.
int MeldeFalschenProgrammaufruf(const Programmaufruf &aufruf);
