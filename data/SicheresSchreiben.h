#pragma once

#include <QByteArray>
#include <QString>

// Replaces pfad by inhalt through a temporary file in the same folder, never by writing into
// the old file. False, with the reason in fehler, when anything of it fails; the old file then
// stays as it was. Every writer of the program goes through here.
[[nodiscard]] bool SchreibeSicher(const QString &pfad, const QByteArray &inhalt, QString *fehler = nullptr);
