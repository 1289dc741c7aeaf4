/*
 * Keeps the recent-files list in the settings file and mirrors it into the file menu. Merke and
 * Vergiss read the stored list and drop every entry naming the same file as pfad. Merke then puts
 * pfad first, and both write back through speichere, which stores at most four entries and
 * rebuilds the menu via zeige. zeige compares the stored list with the one last shown and replaces
 * the menu actions only when they differ. It also runs each time the menu is about to open.
 */
#include "ui/ZuletztGeoeffnet.h"

#include "ui/Programmeinstellungen.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include <utility>

namespace {

constexpr int Hoechstens = 4;
const QString Schluessel = QStringLiteral("ZuletztGeoeffnet");

// One file under two spellings (letter case where the system ignores it, links) is one entry.
bool dieselbe(const QString &a, const QString &b)
{
    return QFileInfo(a) == QFileInfo(b);
}

} // namespace

ZuletztGeoeffnet::ZuletztGeoeffnet(QMenu *menue, QAction *davor, std::function<void(const QString &)> oeffnen)
    : m_menue(menue), m_davor(davor), m_oeffnen(std::move(oeffnen))
{
    m_menue->setToolTipsVisible(true);
    // Another running copy may have changed the list meanwhile.
    QObject::connect(m_menue, &QMenu::aboutToShow, m_menue, [this] { zeige(); });
    zeige();
}

QStringList ZuletztGeoeffnet::Liste() const
{
    // Entries beyond four, for example ones written into the file by hand, are cut off on reading.
    // A missing key gives an empty list.
    return QSettings(Programmeinstellungen(), QSettings::IniFormat).value(Schluessel).toStringList().mid(0, Hoechstens);
}

void ZuletztGeoeffnet::speichere(const QStringList &liste)
{
    QSettings(Programmeinstellungen(), QSettings::IniFormat).setValue(Schluessel, liste.mid(0, Hoechstens));
    zeige();
}

void ZuletztGeoeffnet::Merke(const QString &pfad)
{
    QStringList liste = Liste();
    liste.removeIf([&](const QString &p) { return dieselbe(p, pfad); });
    liste.prepend(pfad);
    speichere(liste);
}

void ZuletztGeoeffnet::Vergiss(const QString &pfad)
{
    QStringList liste = Liste();
    liste.removeIf([&](const QString &p) { return dieselbe(p, pfad); });
    speichere(liste);
}

void ZuletztGeoeffnet::zeige()
{
    const QStringList liste = Liste();
    if (liste == m_gezeigt)
        return;
    m_gezeigt = liste;
    // An entry may be the one whose click is running now: it goes later.
    for (QAction *alt : std::as_const(m_eintraege)) {
        m_menue->removeAction(alt);
        alt->setObjectName(QString());
        alt->deleteLater();
    }
    m_eintraege.clear();
    for (int i = 0; i < liste.size(); ++i) {
        const QString pfad = liste[i];
        QString name = QFileInfo(pfad).fileName();
        // A single & would otherwise be taken as a mnemonic marker and vanish. Doubling it shows
        // the & as written.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The third entry for /x/Plan.dat reads "&3 Plan.dat", so 3 becomes its access key.
        auto *a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), m_menue);
        a->setObjectName(QStringLiteral("MnuZuletzt%1").arg(i + 1));
        a->setToolTip(pfad);
        QObject::connect(a, &QAction::triggered, m_menue, [this, pfad] { m_oeffnen(pfad); });
        m_menue->insertAction(m_davor, a);
        m_eintraege << a;
    }
    if (!liste.isEmpty()) {
        // The separator is kept in m_eintraege so that the next rebuild removes it together with
        // the entries.
        QAction *trenner = m_menue->insertSeparator(m_davor);
        trenner->setObjectName(QStringLiteral("MnuSepZuletzt"));
        m_eintraege << trenner;
    }
}
