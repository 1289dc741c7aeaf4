/*
 * Builds the plan as rows of text and writes it either as semicolon CSV or, through libxlsxwriter,
 * as an XLSX workbook with a plan sheet and a sheet of assignments per server. PlanTabelle is the
 * single row source: PlanAlsCsv quotes and joins its fields, and PlanAlsXlsx writes the same rows
 * to cells, putting column 0 as a real date wherever DiensteDesPlans parsed one. Arbeitsmappe
 * wraps the workbook handle, keeps the first library error and must be closed through schliesse
 * before the file is read back. PlanAlsTabelleSpeichern picks the format by extension and writes
 * the bytes with SchreibeSicher.
 */
#include "output/Tabelle.h"

#include "data/InitMini.h"
#include "data/Meldungen.h"
#include "data/SicheresSchreiben.h"
#include "output/PlanDienste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>

namespace {

const QString Titel = QStringLiteral("Plan als Tabelle speichern");

// The service with the most places decides the column count; an empty plan gives 0, leaving only
// the three fixed columns.
int Plaetze(const std::vector<Dienst> &dienste)
{
    std::size_t n = 0;
    for (const Dienst &d : dienste)
        n = std::max(n, d.plaetze.size());
    return int(n);
}

QStringList Kopf(int plaetze)
{
    // Three fixed columns, then one numbered column per place: plaetze 2 gives Datum, Wochentag,
    // Zeit, Mini 1, Mini 2.
    QStringList kopf{QStringLiteral("Datum"), QStringLiteral("Wochentag"), QStringLiteral("Zeit")};
    for (int k = 1; k <= plaetze; ++k)
        kopf << QStringLiteral("Mini %1").arg(k);
    return kopf;
}

QString CsvFeld(const QString &text)
{
    // Only a field holding the separator, a quote or a line break is quoted, and inside it each
    // quote is doubled, so a"b becomes "a""b".
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString feld = text;
    return u'"' + feld.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// Every server of the roster once, and whoever the plan names beyond it: how often planned
// and the last date.
struct Bilanz {
    Person person;
    int einsaetze = 0;
    QDate letzter;
    QString letzterText;
};

// Roster entries go in first, so servers never planned still appear with 0; a person planned but
// absent from the roster is added when first met. letzter ends as the date of the last service in
// plan order that names the person.
std::vector<Bilanz> Einsaetze(const InitMini &d, const std::vector<Dienst> &dienste)
{
    std::vector<Bilanz> liste;
    QHash<QString, std::size_t> index;
    auto eintrag = [&](const Person &p) -> Bilanz & {
        // The unit separator keeps first name "Ann Marie" with name "Lee" apart from "Ann" with
        // "Marie Lee", which a space would join into the same key.
        const QString schluessel = p.vorname + u'\x1f' + p.name;
        const auto it = index.constFind(schluessel);
        if (it != index.cend())
            return liste[*it];
        index.insert(schluessel, liste.size());
        liste.push_back({p, 0, QDate(), QString()});
        return liste.back();
    };
    for (int i = 0; i < std::min<int>(d.AnzahlMinis, int(d.Minis.size())); ++i)
        eintrag({d.Minis[std::size_t(i)].Vorname, d.Minis[std::size_t(i)].Name});
    for (const Dienst &dienst : dienste) {
        for (const Person &p : dienst.plaetze) {
            if (p.leer())
                continue;
            Bilanz &b = eintrag(p);
            ++b.einsaetze;
            b.letzter = dienst.datum;
            b.letzterText = dienst.datumText;
        }
    }
    // Sorted by last name, then first name; people equal in both were already merged by the hash.
    std::stable_sort(liste.begin(), liste.end(), [](const Bilanz &a, const Bilanz &b) { return a.person < b.person; });
    return liste;
}

// Writes a workbook to a file of its own: the library only writes to a path.
class Arbeitsmappe
{
public:
    explicit Arbeitsmappe(const QString &pfad)
    {
        m_pfad = QFile::encodeName(pfad);
        m_ordner = QFile::encodeName(QFileInfo(pfad).path());
        lxw_workbook_options optionen{};
        // The library's temporary files go into the same folder as the workbook.
        optionen.tmpdir = m_ordner.data();
        m_mappe = workbook_new_opt(m_pfad.constData(), &optionen);
        // Without a workbook no formats are made; gueltig then reports false and the caller writes
        // nothing.
        if (!m_mappe)
            return;
        m_fett = workbook_add_format(m_mappe);
        format_set_bold(m_fett);
        format_set_bottom(m_fett, LXW_BORDER_THIN);
        m_datum = workbook_add_format(m_mappe);
        format_set_num_format(m_datum, "dd.mm.yyyy");
        format_set_align(m_datum, LXW_ALIGN_LEFT);
    }
    ~Arbeitsmappe()
    {
        // Closes a workbook that schliesse did not; schliesse sets m_mappe to null, so a closed
        // workbook is not closed again here.
        if (m_mappe)
            workbook_close(m_mappe);
    }

    bool gueltig() const { return m_mappe; }

    lxw_worksheet *blatt(const char *name) { return workbook_add_worksheet(m_mappe, name); }

    // Header row, widths to the longest text, A4 with the header on every page.
    void richteEin(lxw_worksheet *b, const QList<QStringList> &zeilen, int spalten, bool quer)
    {
        for (int s = 0; s < spalten; ++s) {
            // Width is the longest text in the column, at least 8 and at most 40 characters, plus
            // 2: a column whose longest text has 12 characters gets 14.
            qsizetype breite = 8;
            for (const QStringList &z : zeilen)
                breite = std::max(breite, z.value(s).size());
            worksheet_set_column(b, lxw_col_t(s), lxw_col_t(s), double(std::min<qsizetype>(breite, 40) + 2), nullptr);
        }
        // The first row of zeilen becomes the bold header with a thin bottom border; the rows
        // below are written by the caller.
        for (int s = 0; s < spalten; ++s)
            text(b, 0, s, zeilen.value(0).value(s), m_fett);
        worksheet_freeze_panes(b, 1, 0);
        worksheet_set_paper(b, 9);   // A4
        if (quer)
            worksheet_set_landscape(b);
        worksheet_set_margins(b, 0.5, 0.5, 0.6, 0.6);
        worksheet_repeat_rows(b, 0, 0);
        // The print area runs from the header to the last row of zeilen and the last column; the
        // max keeps the last row at 0 when zeilen is empty.
        worksheet_print_area(b, 0, 0, lxw_row_t(std::max<qsizetype>(zeilen.size() - 1, 0)), lxw_col_t(spalten - 1));
        worksheet_fit_to_pages(b, 1, 0);   // as wide as one page, as long as it takes
        worksheet_set_footer(b, "&CSeite &P von &N");
    }

    void text(lxw_worksheet *b, int zeile, int spalte, const QString &text, lxw_format *format = nullptr)
    {
        // Empty texts write no cell, so unfilled places stay blank.
        if (!text.isEmpty())
            merke(worksheet_write_string(b, lxw_row_t(zeile), lxw_col_t(spalte), text.toUtf8().constData(), format));
    }

    // A real date cell where the text is a date, the text as it stands otherwise.
    void datum(lxw_worksheet *b, int zeile, int spalte, const QDate &datum, const QString &text)
    {
        if (!datum.isValid()) {
            this->text(b, zeile, spalte, text);
            return;
        }
        // Midnight of that day, so the cell holds a date only, shown in the dd.mm.yyyy format.
        lxw_datetime wert{datum.year(), datum.month(), datum.day(), 0, 0, 0};
        merke(worksheet_write_datetime(b, lxw_row_t(zeile), lxw_col_t(spalte), &wert, m_datum));
    }

    void zahl(lxw_worksheet *b, int zeile, int spalte, int wert)
    {
        merke(worksheet_write_number(b, lxw_row_t(zeile), lxw_col_t(spalte), wert, nullptr));
    }

    // The first failure of any call, then of closing.
    lxw_error schliesse()
    {
        // Closing writes the file; an error from an earlier call is kept over a close error
        // because it happened first.
        const lxw_error e = workbook_close(m_mappe);
        m_mappe = nullptr;
        return m_fehler != LXW_NO_ERROR ? m_fehler : e;
    }

private:
    void merke(lxw_error e)
    {
        // Only the first error is kept, so a later success cannot clear an earlier failure.
        if (m_fehler == LXW_NO_ERROR)
            m_fehler = e;
    }

    QByteArray m_pfad, m_ordner;
    lxw_workbook *m_mappe = nullptr;
    lxw_format *m_fett = nullptr;
    lxw_format *m_datum = nullptr;
    lxw_error m_fehler = LXW_NO_ERROR;
};

} // namespace

QList<QStringList> PlanTabelle(const InitMini &d)
{
    const std::vector<Dienst> dienste = DiensteDesPlans(d);
    const int plaetze = Plaetze(dienste);
    QList<QStringList> zeilen{Kopf(plaetze)};
    for (const Dienst &dienst : dienste) {
        QStringList zeile{dienst.datumText, dienst.wochentag, dienst.zeit};
        for (const Person &p : dienst.plaetze)
            zeile << (p.leer() ? QString() : p.text());
        // Every row as wide as the header, so that readers see a table.
        while (zeile.size() < 3 + plaetze)
            zeile << QString();
        zeilen << zeile;
    }
    return zeilen;
}

QByteArray PlanAlsCsv(const InitMini &d)
{
    QByteArray csv("\xEF\xBB\xBF");
    for (const QStringList &zeile : PlanTabelle(d)) {
        QStringList felder;
        for (const QString &feld : zeile)
            felder << CsvFeld(feld);
        csv += felder.join(u';').toUtf8() + "\r\n";
    }
    return csv;
}

std::optional<QByteArray> PlanAlsXlsx(const InitMini &d, QString *fehler)
{
    // The library writes only to a path, so the workbook is built in a temporary folder that is
    // removed with ordner when the function returns, after the bytes are read back.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("plan.xlsx"));
    const std::vector<Dienst> dienste = DiensteDesPlans(d);
    const QList<QStringList> zeilen = PlanTabelle(d);
    lxw_error ergebnis = LXW_ERROR_CREATING_XLSX_FILE;
    if (ordner.isValid()) {
        Arbeitsmappe mappe(pfad);
        if (mappe.gueltig()) {
            // zeilen always holds the header, so zeilen[0] exists even for an empty plan.
            const int spalten = int(zeilen[0].size());
            lxw_worksheet *plan = mappe.blatt("Plan");
            // Landscape from 7 columns on, that is from 4 places.
            mappe.richteEin(plan, zeilen, spalten, spalten > 6);
            // Both DiensteDesPlans calls read the same plan, so service r is row r+1 of zeilen;
            // column 0 is written as a date, the rest as text.
            for (int r = 0; r < int(dienste.size()); ++r) {
                const Dienst &dienst = dienste[std::size_t(r)];
                mappe.datum(plan, r + 1, 0, dienst.datum, dienst.datumText);
                for (int s = 1; s < int(zeilen[r + 1].size()); ++s)
                    mappe.text(plan, r + 1, s, zeilen[r + 1][s]);
            }

            const std::vector<Bilanz> bilanz = Einsaetze(d, dienste);
            QList<QStringList> uebersicht{
                {QStringLiteral("Mini"), QStringLiteral("Einsätze"), QStringLiteral("Letzter Dienst")}};
            for (const Bilanz &b : bilanz)
                uebersicht << QStringList{b.person.text(), QString(), b.letzterText};
            lxw_worksheet *einsaetze = mappe.blatt("Einsätze");
            mappe.richteEin(einsaetze, uebersicht, 3, false);
            for (int r = 0; r < int(bilanz.size()); ++r) {
                const Bilanz &b = bilanz[std::size_t(r)];
                mappe.text(einsaetze, r + 1, 0, b.person.text());
                mappe.zahl(einsaetze, r + 1, 1, b.einsaetze);
                // A server never planned gets no date cell.
                if (b.einsaetze > 0)
                    mappe.datum(einsaetze, r + 1, 2, b.letzter, b.letzterText);
            }
            ergebnis = mappe.schliesse();
        }
    }
    // The file is read only after schliesse, since the library writes it while closing.
    QFile datei(pfad);
    if (ergebnis != LXW_NO_ERROR || !datei.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = QString::fromUtf8(lxw_strerror(ergebnis));
        return std::nullopt;
    }
    return datei.readAll();
}

ExportErgebnis PlanAlsTabelleSpeichern(const InitMini &d, const QString &pfad, Meldungen &meldungen)
{
    // PlanVorhanden has already told the user, so nothing more is shown.
    if (!PlanVorhanden(d, meldungen, Titel))
        return ExportErgebnis::NichtsZuSchreiben;
    std::optional<QByteArray> inhalt;
    // The extension is compared ignoring case, so plan.CSV is written as CSV; any other name, even
    // one without extension, gets XLSX.
    if (pfad.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        inhalt = PlanAlsCsv(d);
    else
        inhalt = PlanAlsXlsx(d);
    // A failed XLSX build and a failed write both end in one message naming the path with native
    // separators.
    if (!inhalt || !SchreibeSicher(pfad, *inhalt)) {
        meldungen.zeige(QStringLiteral("Datei ") + QDir::toNativeSeparators(pfad)
                            + QStringLiteral(" konnte nicht geschrieben werden."),
                        Knoepfe::OK, Symbol::Kritisch, Titel);
        return ExportErgebnis::Fehlgeschlagen;
    }
    return ExportErgebnis::Geschrieben;
}
