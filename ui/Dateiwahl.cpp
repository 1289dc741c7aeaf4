#include "ui/Dateiwahl.h"

#include <QFileDialog>

std::optional<QString> QtDateiwahl::speichern(QWidget *eltern, const QString &titel, const QString &vorschlag,
                                              const QString &filter)
{
    const QString pfad = QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (pfad.isEmpty())
        return std::nullopt;
    return pfad;
}
