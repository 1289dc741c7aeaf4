/*
 * Shows the HTML help file in one top-level window, which is built on the first request and reused
 * after that. HilfeDateiPfad chooses where the file is looked for. zeige builds the window when
 * needed and loads the file at an anchor, or an error page when the file is missing. It then
 * remembers the window that was active and brings the help to the front. Hilferahmen closes on
 * Escape and, when it is closed by the program, raises the remembered window again. HilfeFenster
 * owns the parentless window and deletes it in its destructor.
 */
#include "ui/Hilfe.h"

#include <QApplication>
#include <QFileInfo>
#include <QHideEvent>
#include <QShortcut>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The help window closes with Escape like every other window of the program, and gives the
// window it was called from back its turn.
class Hilferahmen : public QWidget
{
public:
    Hilferahmen()
    {
        // The shortcut belongs to the help window, so Escape closes only the help and only while
        // it is the active window.
        auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        QObject::connect(escape, &QShortcut::activated, this, &QWidget::close);
    }
    void merkeAufrufer(QWidget *fenster)
    {
        // Null and the help window itself are ignored. Pressing "Inhalt" inside the help, where
        // the help is the active window, therefore keeps the earlier caller.
        if (fenster && fenster != this)
            m_aufrufer = fenster;
    }

protected:
    void hideEvent(QHideEvent *event) override
    {
        QWidget::hideEvent(event);
        // A hide from the window system, such as minimizing, is spontaneous; only a close through
        // Escape or "Schließen" hands the turn back, and only to a caller that is still shown.
        if (!event->spontaneous() && m_aufrufer && m_aufrufer->isVisible()) {
            m_aufrufer->raise();
            m_aufrufer->activateWindow();
        }
    }

private:
    // The QPointer becomes null if the caller is deleted while the help is open.
    QPointer<QWidget> m_aufrufer;
};

} // namespace

QString HilfeDateiPfad(const QString &programmOrdner)
{
    QString pfad = programmOrdner;
    // "/opt/p/bin" becomes "/opt/p/bin/pradilon.hlp", while "C:\prog\" gets no second separator.
    if (!pfad.endsWith(QLatin1Char('/')) && !pfad.endsWith(QLatin1Char('\\')))
        pfad += QLatin1Char('/');
    pfad += QStringLiteral("pradilon.hlp");
    // Next to the program first (the build folder, an install on Windows), then where an
    // install on Linux puts the program's files: share/pradilon beside the bin folder.
    if (QFileInfo::exists(pfad))
        return pfad;
    // canonicalFilePath resolves the ".." and is empty when no file is there. In that case the
    // first path is returned, even though it does not exist, so the error page can name it.
    const QString installiert =
        QFileInfo(programmOrdner + QStringLiteral("/../share/pradilon/pradilon.hlp")).canonicalFilePath();
    return installiert.isEmpty() ? pfad : installiert;
}

HilfeFenster::~HilfeFenster()
{
    // The window has no parent, so nothing else deletes it. If Qt has already destroyed it, the
    // QPointer is null and the delete does nothing.
    delete m_fenster;
}

void HilfeFenster::ZeigeInhalt()
{
    zeige(QStringLiteral("inhalt"));
}

void HilfeFenster::ZeigeHilfeZurHilfe()
{
    zeige(QStringLiteral("hilfe-zur-hilfe"));
}

void HilfeFenster::baueFenster()
{
    m_fenster = new Hilferahmen;
    m_fenster->setObjectName(QStringLiteral("HilfeFenster"));
    m_fenster->setWindowTitle(QStringLiteral("Pradilon-Hilfe"));

    m_browser = new QTextBrowser(m_fenster);
    m_browser->setObjectName(QStringLiteral("HilfeBrowser"));
    // Links are not handed on to the desktop's browser.
    m_browser->setOpenExternalLinks(false);

    auto *inhalt = new QPushButton(QStringLiteral("&Inhalt"), m_fenster);
    auto *zurueck = new QPushButton(QStringLiteral("&Zurück"), m_fenster);
    auto *vor = new QPushButton(QStringLiteral("&Vorwärts"), m_fenster);
    auto *hilfeZurHilfe = new QPushButton(QStringLiteral("&Hilfe zur Hilfe"), m_fenster);
    auto *schliessen = new QPushButton(QStringLiteral("&Schließen"), m_fenster);
    inhalt->setObjectName(QStringLiteral("BtnHilfeInhalt"));
    zurueck->setObjectName(QStringLiteral("BtnHilfeZurueck"));
    vor->setObjectName(QStringLiteral("BtnHilfeVor"));
    hilfeZurHilfe->setObjectName(QStringLiteral("BtnHilfeZurHilfe"));
    schliessen->setObjectName(QStringLiteral("BtnHilfeSchliessen"));
    // Both buttons start disabled; backwardAvailable and forwardAvailable switch them as the
    // browser's history grows.
    zurueck->setEnabled(false);
    vor->setEnabled(false);

    QObject::connect(inhalt, &QPushButton::clicked, m_fenster, [this] { ZeigeInhalt(); });
    QObject::connect(hilfeZurHilfe, &QPushButton::clicked, m_fenster, [this] { ZeigeHilfeZurHilfe(); });
    QObject::connect(zurueck, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    QObject::connect(vor, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    QObject::connect(m_browser, &QTextBrowser::backwardAvailable, zurueck, &QPushButton::setEnabled);
    QObject::connect(m_browser, &QTextBrowser::forwardAvailable, vor, &QPushButton::setEnabled);
    QObject::connect(schliessen, &QPushButton::clicked, m_fenster, &QWidget::close);

    auto *knoepfe = new QHBoxLayout;
    for (QPushButton *k : {inhalt, zurueck, vor, hilfeZurHilfe})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);
    auto *layout = new QVBoxLayout(m_fenster);
    layout->addLayout(knoepfe);
    layout->addWidget(m_browser);
    m_fenster->resize(640, 560);
    if (QScreen *bildschirm = QGuiApplication::primaryScreen()) {
        const QRect f = bildschirm->availableGeometry();
        // On an available area of 1920 × 1040 at the origin, the window lands at x = (1920 − 640)
        // / 2 = 640 and y = (1040 − 560) / 2 = 240.
        m_fenster->move(f.x() + (f.width() - m_fenster->width()) / 2, f.y() + (f.height() - m_fenster->height()) / 2);
    }
}

void HilfeFenster::zeige(const QString &anker)
{
    if (!m_fenster)
        baueFenster();

    // A missing file is reported by the viewer itself, as a page, not by the program.
    if (!QFileInfo(m_datei).isFile()) {
        m_browser->setHtml(QStringLiteral("<h2>Hilfe nicht verfügbar</h2><p>Die Hilfedatei „%1“ wurde nicht "
                                          "gefunden.</p>")
                               .arg(m_datei.toHtmlEscaped()));
    } else {
        QUrl url = QUrl::fromLocalFile(m_datei);
        // The fragment makes the browser scroll to the element with that anchor.
        url.setFragment(anker);
        // The extension .hlp tells Qt nothing, so the type is given.
        m_browser->setSource(url, QTextDocument::HtmlResource);
    }
    // The cast holds because baueFenster always creates a Hilferahmen. The caller is read before
    // show, while it is still the active window.
    static_cast<Hilferahmen *>(m_fenster.data())->merkeAufrufer(QApplication::activeWindow());
    m_fenster->show();
    m_fenster->raise();
    m_fenster->activateWindow();
}
