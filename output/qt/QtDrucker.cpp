/*
 * Implements the printer interface on Qt: a job goes either to a system printer or into a PDF
 * file. Text is not drawn at once; drucke, druckeZeile and neueSeite record each string with its
 * font and baseline into pages, and beendeDokument replays them through a QPainter onto the
 * printer or into a PDF buffer written with SchreibeSicher. Sizes come from the chosen paint
 * device, so waehleDrucker must come before any size query or drawing; in PDF mode a QPdfWriter
 * without a file serves for these. Recorded pages are cleared after choosing a printer and after
 * each finished document.
 */
#include "output/qt/QtDrucker.h"

#include "data/SicheresSchreiben.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

const QString QtDrucker::PdfDruckerName = QStringLiteral("PDF-Datei");

namespace {

// A4 with the unprintable border of a usual office printer, so that a PDF looks like a sheet
// from the printer.
void RichtePdfEin(QPdfWriter &pdf)
{
    // The measuring writer and the final writer both get this layout, so positions taken while
    // measuring match the PDF.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                  QPageLayout::Millimeter));
    // 1200 dots per inch, so page sizes and text advances are counted in 1200ths of an inch.
    pdf.setResolution(1200);
    pdf.setCreator(QStringLiteral("Pradilon"));
    pdf.setTitle(QStringLiteral("Ministrantenplan"));
}

// The platform's sans-serif font, which stands where the designed "MS Sans Serif" stood.
QString StandardSchrift()
{
    QFont schrift;
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setFamily(QStringLiteral("Sans Serif"));
    // QFontInfo reports the family actually matched, not the name that was asked for.
    return QFontInfo(schrift).family();
}

// Each family once, by name: the font database lists a family again for every foundry
// ("C059 [UKWN]", "C059 [urw]"), and symbol fonts have no letters to print a plan with.
QStringList SystemSchriften()
{
    QStringList schriften;
    for (const QString &familie : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(familie))
            continue;
        const QList<QFontDatabase::WritingSystem> schriftsysteme = QFontDatabase::writingSystems(familie);
        if (schriftsysteme.contains(QFontDatabase::Symbol) || !schriftsysteme.contains(QFontDatabase::Latin))
            continue;
        const qsizetype klammer = familie.indexOf(QLatin1String(" ["));
        // Strips a trailing foundry tag in brackets: "C059 [urw]" becomes "C059".
        schriften << (klammer > 0 && familie.endsWith(QLatin1Char(']')) ? familie.left(klammer) : familie);
    }
    // Case-insensitive order with case as the tie-break, so exact duplicates end side by side and
    // unique merges them.
    std::sort(schriften.begin(), schriften.end(), [](const QString &a, const QString &b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    schriften.erase(std::unique(schriften.begin(), schriften.end()), schriften.end());
    const QString standard = StandardSchrift();
    // The default font is moved to index 0, even when the database did not list it.
    schriften.removeAll(standard);
    schriften.prepend(standard);
    return schriften;
}

} // namespace

QtDrucker::QtDrucker()
{
    m_druckerNamen = QPrinterInfo::availablePrinterNames();
    // The service reports in no promised order; sorting keeps index i on the same printer.
    std::sort(m_druckerNamen.begin(), m_druckerNamen.end(), [](const QString &a, const QString &b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

// PDF mode offers one entry named PdfDruckerName; a nonempty m_pdfPfad marks this mode in every
// method below.
QtDrucker::QtDrucker(PdfModus, const QString &pfad) : m_druckerNamen{PdfDruckerName}, m_pdfPfad(pfad) {}

std::unique_ptr<QtDrucker> QtDrucker::pdfDatei(const QString &pfad)
{
    return std::unique_ptr<QtDrucker>(new QtDrucker(PdfModus{}, pfad));
}

QtDrucker::~QtDrucker() = default;

int QtDrucker::druckerAnzahl() const
{
    return m_druckerNamen.size();
}

QString QtDrucker::druckerName(int i) const
{
    return m_druckerNamen.value(i);
}

void QtDrucker::waehleDrucker(int i)
{
    // An index out of range throws before any state changes, keeping the device chosen before.
    if (i < 0 || i >= m_druckerNamen.size())
        throw DruckerFehler("Drucker " + std::to_string(i) + " gibt es nicht");
    if (!m_pdfPfad.isEmpty()) {
        // This writer has no file and is used only through geraet for sizes and fonts; the real
        // writer is made in schreibePdf.
        m_pdfMasse = std::make_unique<QPdfWriter>(QString());
        RichtePdfEin(*m_pdfMasse);
    } else {
        auto drucker = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(m_druckerNamen[i]), QPrinter::HighResolution);
        if (!drucker->isValid())
            throw DruckerFehler("Drucker " + m_druckerNamen[i].toStdString() + " ist nicht bereit");
        drucker->setDocName(QStringLiteral("Ministrantenplan"));
        m_drucker = std::move(drucker);
    }
    // Fonts are listed again for each chosen printer, and the pages recorded so far are dropped.
    m_schriften = SystemSchriften();
    verwerfeDokument();
}

int QtDrucker::schriftAnzahl() const
{
    return m_schriften.size();
}

QString QtDrucker::schriftName(int i) const
{
    return m_schriften.value(i);
}

void QtDrucker::setzeSchriftName(const QString &name)
{
    m_schrift.setFamily(name);
}

void QtDrucker::setzeSchriftGroesse(double punkte)
{
    // Zero or negative sizes are ignored, keeping the previous size.
    if (punkte > 0)
        m_schrift.setPointSizeF(punkte);
}

void QtDrucker::setzeFett(bool an)
{
    m_schrift.setBold(an);
}

void QtDrucker::setzeKursiv(bool an)
{
    m_schrift.setItalic(an);
}

QPaintDevice &QtDrucker::geraet() const
{
    // The PDF measuring device wins when set; with neither device every size query and drawing
    // throws.
    if (m_pdfMasse)
        return *m_pdfMasse;
    if (m_drucker)
        return *m_drucker;
    throw DruckerFehler("kein Drucker gewählt");
}

double QtDrucker::seitenBreite() const
{
    return geraet().width();
}

double QtDrucker::seitenHoehe() const
{
    return geraet().height();
}

double QtDrucker::textBreite(const QString &text) const
{
    return QFontMetricsF(m_schrift, &geraet()).horizontalAdvance(text);
}

double QtDrucker::textHoehe(const QString &) const
{
    // The text is not looked at: every line is as high as the font's line spacing.
    return QFontMetricsF(m_schrift, &geraet()).lineSpacing();
}

void QtDrucker::zeichne(const QString &text)
{
    if (text.isEmpty())
        return;
    // A page is added only when something is drawn after neueSeite, so calling it twice or at the
    // end makes no empty page.
    if (m_neueSeiteOffen) {
        m_seiten.emplace_back();
        m_neueSeiteOffen = false;
    }
    // Positions are recorded as the top of the line; adding the ascent gives the baseline that
    // drawText expects.
    const double oberkante = QFontMetricsF(m_schrift, &geraet()).ascent();
    m_seiten.back().push_back({m_schrift, QPointF(m_x, m_y + oberkante), text});
}

void QtDrucker::drucke(const QString &text)
{
    zeichne(text);
    m_x += textBreite(text);
}

void QtDrucker::druckeZeile(const QString &text)
{
    zeichne(text);
    m_x = 0;
    m_y += textHoehe(text);
}

void QtDrucker::neueSeite()
{
    m_neueSeiteOffen = true;
    m_x = 0;
    m_y = 0;
}

void QtDrucker::gibAus(QPagedPaintDevice &ziel, DruckerFehler::Art art)
{
    QPainter maler;
    if (!maler.begin(&ziel))
        throw DruckerFehler("Dokument kann nicht begonnen werden", art, m_pdfPfad);
    for (size_t s = 0; s < m_seiten.size(); ++s) {
        // Every page after the first needs newPage; the painter is ended before throwing so the
        // device is not left in an open job.
        if (s > 0 && !ziel.newPage()) {
            maler.end();
            throw DruckerFehler("keine neue Seite", art, m_pdfPfad);
        }
        for (const Text &t : m_seiten[s]) {
            maler.setFont(t.schrift);
            maler.drawText(t.grundlinie, t.text);
        }
    }
    if (!maler.end())
        throw DruckerFehler("Dokument kann nicht abgeschlossen werden", art, m_pdfPfad);
}

void QtDrucker::schreibePdf()
{
    const auto art = DruckerFehler::Art::Datei;
    // The document is made in memory and then written as a whole like every other file: the
    // PDF writer reports no failed write, so writing it straight to the disk could leave a
    // file cut short.
    QByteArray inhalt;
    {
        QBuffer puffer(&inhalt);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        RichtePdfEin(pdf);
        gibAus(pdf, art);
    }
    QString fehler;
    if (!SchreibeSicher(m_pdfPfad, inhalt, &fehler))
        throw DruckerFehler(fehler.toStdString(), art, m_pdfPfad);
}

void QtDrucker::druckeAufDrucker()
{
    gibAus(*m_drucker, DruckerFehler::Art::Dienst);
    // A painter that ended well is not enough: the printer can still report an error state
    // afterwards.
    if (m_drucker->printerState() == QPrinter::Error)
        throw DruckerFehler("der Drucker meldet einen Fehler");
}

void QtDrucker::beendeDokument()
{
    // The mode follows m_pdfPfad, not which device exists, so calling this before waehleDrucker
    // throws.
    if (!m_pdfPfad.isEmpty()) {
        if (!m_pdfMasse)
            throw DruckerFehler("kein Drucker gewählt");
        schreibePdf();
    } else {
        if (!m_drucker)
            throw DruckerFehler("kein Drucker gewählt");
        druckeAufDrucker();
    }
    // The pages are discarded only after success; a thrown error keeps them so the document can be
    // finished again.
    verwerfeDokument();
}

void QtDrucker::verwerfeDokument() noexcept
{
    // One empty page always exists, so zeichne can append to back() without opening a page first.
    m_seiten.assign(1, Seite());
    m_neueSeiteOffen = false;
    m_x = 0;
    m_y = 0;
}
