#pragma once

#include <QStandardPaths>
#include <QString>

// The settings the program keeps between runs (the recent files, the main window's place): an
// INI file in the user's configuration folder, the same format on every system. Nothing of the
// data lives there; that stays in the data file.
inline QString Programmeinstellungen()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/pradilon.ini");
}

// Where the copies of unsaved changes lie (see Wiederherstellung).
inline QString Wiederherstellungsordner()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/wiederherstellung");
}
