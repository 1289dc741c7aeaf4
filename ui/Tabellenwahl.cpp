/*
 * Turns Qt's open and save file dialogs into the chooser's answers. An empty path, which is what
 * the dialogs return on cancel, becomes no value; any other path is passed on unchanged.
 */
#include "ui/Tabellenwahl.h"

#include <QFileDialog>

namespace {

std::optional<QString> Gewaehlt(const QString &pfad)
{
    // For example, cancelling gives "", so the caller gets std::nullopt and does not open or write
    // anything.
    return pfad.isEmpty() ? std::nullopt : std::optional<QString>(pfad);
}

} // namespace

std::optional<QString> QtTabellenwahl::oeffnen(QWidget *eltern, const QString &titel, const QString &ordner,
                                               const QString &filter)
{
    return Gewaehlt(QFileDialog::getOpenFileName(eltern, titel, ordner, filter));
}

std::optional<QString> QtTabellenwahl::speichern(QWidget *eltern, const QString &titel, const QString &vorschlag,
                                                 const QString &filter)
{
    // Replacing is asked by the caller, in the program's own words.
    return Gewaehlt(QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter, nullptr,
                                                 QFileDialog::DontConfirmOverwrite));
}
