/*
 * Asks before overwriting: a file that does not exist may be written at once, and an existing one
 * only when the user answers Ja to the Speichern unter question.
 */
#include "ui/Ersetzen.h"

#include "data/Meldungen.h"

#include <QDir>
#include <QFileInfo>

bool ErsetzenErlaubt(const QString &pfad, Meldungen &meldungen)
{
    if (!QFileInfo::exists(pfad))
        return true;
    return meldungen.zeige(QStringLiteral("Die Datei ") + QDir::toNativeSeparators(pfad)
                               + QStringLiteral(" existiert bereits. Soll sie ersetzt werden?"),
                           Knoepfe::JaNein, Symbol::Ausrufezeichen, QStringLiteral("Speichern unter"))
           == Antwort::Ja;
}
