#include "ui/Cp1252Eingabe.h"

#include "data/Cp1252.h"

#include <QComboBox>
#include <QLineEdit>

QValidator::State Cp1252Eingabe::validate(QString &eingabe, int &) const
{
    for (const QChar c : eingabe) {
        if (!IstErlaubt(c))
            return Invalid;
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
