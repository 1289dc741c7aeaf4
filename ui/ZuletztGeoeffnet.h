#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;

// The last four data files opened or saved, as entries "&1 name" .. "&4 name" of the file menu
// directly above "Programm beenden", with their own separator. The list lives in the program's
// settings, so every run (and every other running copy) shares it.
class ZuletztGeoeffnet
{
public:
    ZuletztGeoeffnet(QMenu *menue, QAction *davor, std::function<void(const QString &)> oeffnen);

    // pfad goes to the top of the list.
    void Merke(const QString &pfad);
    void Vergiss(const QString &pfad);
    QStringList Liste() const;

private:
    void speichere(const QStringList &liste);
    void zeige();

    QMenu *m_menue;
    QAction *m_davor;
    std::function<void(const QString &)> m_oeffnen;
    QStringList m_gezeigt;
    QList<QAction *> m_eintraege;
};
