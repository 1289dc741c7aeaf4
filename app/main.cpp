#include "data/Uhr.h"
#include "plan/Zufall.h"
#include "ui/Dateiwahl.h"
#include "ui/FormInfo.h"
#include "ui/FormMinis.h"
#include "ui/Hilfe.h"
#include "ui/Programmaufruf.h"
#include "ui/QtMeldungen.h"
#include "ui/Uebersetzung.h"
#include "ui/Umgebung.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <QWindow>

int main(int argc, char *argv[])
{
    if (const std::optional<int> ende = Auskunft(argc, argv))
        return *ende;
    QApplication app(argc, argv);
    // Qt has taken its own options out by now.
    const Programmaufruf aufruf = LeseProgrammaufruf(QApplication::arguments().mid(1));
    if (aufruf.art == Programmaufruf::Art::Fehler)
        return MeldeFalschenProgrammaufruf(aufruf);
    QApplication::setApplicationName(QStringLiteral("Pradilon"));
    // The desktop entry and the icon of an installed program.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.pradilon.Pradilon"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("de.pradilon.Pradilon")));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    LadeQtUebersetzung();

    QtMeldungen meldungen;
    SystemUhr uhr;
    StandardZufall zufall;
    HilfeFenster hilfe;
    QtDateiwahl dateiwahl;
    const Umgebung umgebung{meldungen, uhr, zufall, hilfe, dateiwahl, QApplication::applicationDirPath()};

    FormMinis haupt(umgebung);
    QObject::connect(&haupt, &FormMinis::ProgrammEnde, &app, &QApplication::quit, Qt::QueuedConnection);

    // The info window comes first; it names the help file and shows the main window below it.
    auto *info = new FormInfo(haupt, hilfe, umgebung.programmOrdner);
    info->winId();
    if (info->windowHandle() && haupt.windowHandle())
        info->windowHandle()->setTransientParent(haupt.windowHandle());
    info->show();
    info->raise();
    info->activateWindow();
    // Changes a crashed run left behind, then the file named on the command line.
    QTimer::singleShot(0, &haupt, [&haupt, datei = aufruf.datei] { haupt.Start(datei); });

    return app.exec();
}
