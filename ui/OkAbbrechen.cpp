/*
 * Creates the two standard buttons as children of the window. The caller places them and connects
 * OK itself, while "Abbrechen" already closes the window.
 */
#include "ui/OkAbbrechen.h"

#include <QPushButton>

std::pair<QPushButton *, QPushButton *> OkAbbrechen(QWidget *fenster)
{
    auto *ok = new QPushButton(QStringLiteral("OK"), fenster);
    ok->setObjectName(QStringLiteral("BtnOK"));
    auto *abbrechen = new QPushButton(QStringLiteral("Abbrechen"), fenster);
    abbrechen->setObjectName(QStringLiteral("BtnAbbrechen"));
    for (QPushButton *k : {ok, abbrechen}) {
        k->setAutoDefault(false);
        k->setMinimumWidth(105);
    }
    QObject::connect(abbrechen, &QPushButton::clicked, fenster, &QWidget::close);
    return {ok, abbrechen};
}
