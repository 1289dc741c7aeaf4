/*
 * Puts Qt's file dialogs behind the Dateiwahl interface, and turns the empty path a dialog returns
 * on cancel into an empty optional.
 */
#include "ui/Dateiwahl.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

std::optional<QString> QtDateiwahl::oeffnen(QWidget *eltern, const QString &titel, const QString &ordner,
                                             const QString &filter)
{
    const QString pfad = QFileDialog::getOpenFileName(eltern, titel, ordner, filter);
    if (pfad.isEmpty())
        return std::nullopt;
    return pfad;
}

std::optional<QString> QtDateiwahl::speichern(QWidget *eltern, const QString &titel, const QString &vorschlag,
                                              const QString &filter)
{
    // DontConfirmOverwrite leaves the question of replacing a file to the caller, as FormDrucken
    // does with ErsetzenErlaubt.
    const QString pfad = QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (pfad.isEmpty())
        return std::nullopt;
    return pfad;
}

std::optional<QString> QtDateiwahl::ordner(QWidget *eltern, const QString &titel, const QString &vorschlag)
{
    // The proposed folder is created only on export; until then the dialog starts at the
    // nearest folder that exists.
    QString start = QDir::cleanPath(vorschlag);
    // Walks up the parent paths until one is a folder; the test that a path is its own parent
    // stops at the root. For example, /a/b/c with only /a existing tries /a/b, then stops at /a.
    while (!QFileInfo(start).isDir() && QFileInfo(start).path() != start)
        start = QFileInfo(start).path();
    const QString pfad = QFileDialog::getExistingDirectory(eltern, titel, start);
    if (pfad.isEmpty())
        return std::nullopt;
    return pfad;
}
