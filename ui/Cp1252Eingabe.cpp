#include "ui/Cp1252Eingabe.h"

#include "data/Cp1252.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolTip>

const QString Cp1252Eingabe::Hinweis = QStringLiteral("Dieses Zeichen kann nicht gespeichert werden.");

QValidator::State Cp1252Eingabe::validate(QString &eingabe, int &) const
{
    for (const QChar c : eingabe) {
        if (!IstErlaubt(c)) {
            // A refused key must not look like a key that got lost. Only while the user types
            // there: the program's own setText is validated too.
            auto *feld = qobject_cast<QWidget *>(parent());
            if (feld && feld->hasFocus())
                QToolTip::showText(feld->mapToGlobal(QPoint(0, feld->height())), Hinweis, feld);
            return Invalid;
        }
    }
    return Acceptable;
}

bool Cp1252Eingabe::IstErlaubt(QChar zeichen)
{
    return IstTextzeichen(zeichen);
}

void NurCp1252(QLineEdit *feld)
{
    feld->setValidator(new Cp1252Eingabe(feld));
}

void NurCp1252(QComboBox *liste)
{
    liste->setValidator(new Cp1252Eingabe(liste));
}
