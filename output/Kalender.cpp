/*
 * Turns the services of the plan into iCalendar files through libical and writes them into a
 * folder. ErzeugeKalender takes the services from DiensteDesPlans and groups them into one
 * calendar for the whole plan, one per server or one per family. Schreibe then renders each
 * calendar as a VCALENDAR with the zone rules for its timed events and one VEVENT per Termin built
 * by Ereignis. The Termin entries point into the service list, so rendering has to happen while
 * that list exists. KalenderExportieren checks that a plan exists, asks once before replacing
 * files, writes each file through SchreibeSicher and reports through meldungen; KalenderZeitzone
 * picks the zone, with Ersatzzone as fallback.
 */
#include "output/Kalender.h"

#include "data/InitMini.h"
#include "data/Meldungen.h"
#include "data/SicheresSchreiben.h"
#include "output/PlanDienste.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#ifdef Q_OS_WIN
#include <QTimeZone>
#endif

#include <libical/ical.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const QString Titel = QStringLiteral("Kalender exportieren");
// The zone used when none is found or the library does not know the name found.
const QByteArray Ersatzzone = QByteArrayLiteral("Europe/Berlin");

using Komponente = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// Owns the component and frees it with icalcomponent_free; release() hands it to a parent
// component, which then frees it with itself. A null pointer gives an empty holder, which
// vtimezone uses for "no zone".
Komponente Neu(icalcomponent *c)
{
    return Komponente(c, icalcomponent_free);
}

// The temporary array lives until the end of the full expression, which covers the libical call it
// is passed to.
QByteArray Utf8(const QString &text)
{
    return text.toUtf8();
}

// The zone of the events, with its rules for the dates a file covers. Without the library's
// zone data the events stay in floating local time, which every calendar shows as typed.
class Zone
{
public:
    // icaltimezone_get_builtin_timezone gives null for a name the library lacks; m_zone then stays
    // null and every event stays in floating time. The built-in zone belongs to the library and is
    // not freed here.
    explicit Zone(const QByteArray &name)
        : m_name(name), m_zone(icaltimezone_get_builtin_timezone(name.constData()))
    {
    }

    // The TZID parameter makes a calendar read the time in this zone; without a zone nothing is
    // added and the time stays floating.
    void setzeZeit(icalproperty *p) const
    {
        if (m_zone)
            icalproperty_add_parameter(p, icalparameter_new_tzid(m_name.constData()));
    }

    // The rules from von to bis only: the whole history back to the 19th century would make
    // every file long, and some phones refuse a zone of a hundred rules.
    Komponente vtimezone(const QDate &von, const QDate &bis) const
    {
        // An empty holder, so the caller's check skips adding a VTIMEZONE.
        if (!m_zone)
            return Neu(nullptr);
        // A clone, because the built-in component belongs to the library and truncating changes
        // it.
        Komponente vtz = Neu(icalcomponent_new_clone(icaltimezone_get_component(m_zone)));
        // The end is midnight UTC two days after the last date, so the rules still cover the whole
        // last day once the zone's offset is applied.
        icaltimezone_truncate_vtimezone(vtz.get(), utc(von), utc(bis.addDays(2)), 1);
        // The library names its zones with a prefix of its own; calendars know the plain name.
        if (icalproperty *tzid = icalcomponent_get_first_property(vtz.get(), ICAL_TZID_PROPERTY))
            icalproperty_set_tzid(tzid, m_name.constData());
        return vtz;
    }

private:
    // Midnight UTC of the date, the form the truncation takes for its limits.
    static icaltimetype utc(const QDate &datum)
    {
        icaltimetype t = icaltime_null_time();
        t.year = datum.year();
        t.month = datum.month();
        t.day = datum.day();
        return icaltime_set_timezone(&t, icaltimezone_get_utc_timezone());
    }

    QByteArray m_name;
    icaltimezone *m_zone;
};

// A date-only value for all-day events; DTEND is then the following day, e.g. a service on the 5th
// ends on the 6th.
icaltimetype Tag(const QDate &datum)
{
    icaltimetype t = icaltime_null_date();
    t.year = datum.year();
    t.month = datum.month();
    t.day = datum.day();
    return t;
}

// The same service for the same person gets the same UID in every export, so a calendar
// updates the event instead of adding it again.
QString Uid(const Dienst &dienst, const QString &person)
{
    // The parts are joined by the unit separator, so "1"+"2x" and "12"+"x" give different input.
    // The description is not part of it, so a change in the companions keeps the UID. The hash is
    // cut to 24 hex digits behind the date.
    const QByteArray roh = Utf8(dienst.datumText + u'\x1f' + dienst.zeit + u'\x1f'
                                + QString::number(dienst.nummerAmTag) + u'\x1f' + person);
    return dienst.datum.toString(QStringLiteral("yyyyMMdd")) + u'-'
           + QString::fromLatin1(QCryptographicHash::hash(roh, QCryptographicHash::Sha1).toHex().left(24))
           + QStringLiteral("@pradilon");
}

// One event of a file: a place of a server, or a whole service.
struct Termin {
    // Points into the service list built in ErzeugeKalender and is valid only while that list
    // lives.
    const Dienst *dienst;
    QString person;        // part of the UID; empty for a whole service
    QString zusatz;        // after the time in the title (the first name in a family's file)
    QString beschreibung;
};

// A time LeseUhrzeit can read gives a one-hour event in the zone (3600 s: "18.30 Uhr" runs 18:30
// to 19:30); any other text gives an all-day event. Every event of a run carries the same DTSTAMP.
Komponente Ereignis(const Termin &t, const QString &uid, const Zone &zone, const icaltimetype &stempel)
{
    const Dienst &dienst = *t.dienst;
    Komponente e = Neu(icalcomponent_new_vevent());
    icalcomponent_add_property(e.get(), icalproperty_new_uid(Utf8(uid).constData()));
    icalcomponent_add_property(e.get(), icalproperty_new_dtstamp(stempel));
    if (const std::optional<QTime> zeit = LeseUhrzeit(dienst.zeit)) {
        icaltimetype beginn = icaltime_null_time();
        beginn.year = dienst.datum.year();
        beginn.month = dienst.datum.month();
        beginn.day = dienst.datum.day();
        beginn.hour = zeit->hour();
        beginn.minute = zeit->minute();
        icalproperty *start = icalproperty_new_dtstart(beginn);
        icalproperty *ende = icalproperty_new_dtend(icaltime_add(beginn, icaldurationtype_from_int(3600)));
        zone.setzeZeit(start);
        zone.setzeZeit(ende);
        icalcomponent_add_property(e.get(), start);
        icalcomponent_add_property(e.get(), ende);
    } else {
        icalcomponent_add_property(e.get(), icalproperty_new_dtstart(Tag(dienst.datum)));
        icalcomponent_add_property(e.get(), icalproperty_new_dtend(Tag(dienst.datum.addDays(1))));
    }
    // trimmed() drops the trailing blank when the service has no time text.
    QString titel = (QStringLiteral("Ministrantendienst ") + dienst.zeit).trimmed();
    if (!t.zusatz.isEmpty())
        titel += QStringLiteral(" (") + t.zusatz + u')';
    icalcomponent_add_property(e.get(), icalproperty_new_summary(Utf8(titel).constData()));
    if (!t.beschreibung.isEmpty())
        icalcomponent_add_property(e.get(), icalproperty_new_description(Utf8(t.beschreibung).constData()));
    return e;
}

// One output file; sortierung orders the files and stays empty for the whole plan.
struct Kalender {
    QString basis;            // the file name before numbering
    QString sortierung;
    std::vector<Termin> termine;
};

QByteArray Schreibe(const Kalender &k, const QString &name, const Zone &zone, const icaltimetype &stempel)
{
    Komponente kal = Neu(icalcomponent_new_vcalendar());
    icalcomponent_add_property(kal.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(kal.get(), icalproperty_new_prodid("-//Pradilon//Ministrantenplan 1.00//DE"));
    icalcomponent_add_property(kal.get(), icalproperty_new_calscale("GREGORIAN"));
    // PUBLISH and X-WR-CALNAME tell a subscribing calendar that this is a read-only feed and what
    // to call it.
    icalcomponent_add_property(kal.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
    icalproperty *kalendername = icalproperty_new_x(Utf8(name).constData());
    icalproperty_set_x_name(kalendername, "X-WR-CALNAME");
    icalcomponent_add_property(kal.get(), kalendername);

    // Only timed events carry a TZID, so the zone rules span only their dates; a calendar of
    // all-day events gets no VTIMEZONE.
    QDate von, bis;
    for (const Termin &t : k.termine) {
        if (!LeseUhrzeit(t.dienst->zeit))
            continue;
        von = von.isValid() ? std::min(von, t.dienst->datum) : t.dienst->datum;
        bis = bis.isValid() ? std::max(bis, t.dienst->datum) : t.dienst->datum;
    }
    if (von.isValid()) {
        if (Komponente vtz = zone.vtimezone(von, bis))
            icalcomponent_add_component(kal.get(), vtz.release());
    }

    QSet<QString> uids;
    for (const Termin &t : k.termine) {
        // A server twice in one service (a hand-edited file) keeps both events apart.
        QString uid = Uid(*t.dienst, t.person);
        // The second event with the same base UID gets "-2", the third "-3", always counted from
        // the plain UID.
        for (int n = 2; uids.contains(uid); ++n)
            uid = Uid(*t.dienst, t.person) + u'-' + QString::number(n);
        uids.insert(uid);
        icalcomponent_add_component(kal.get(), Ereignis(t, uid, zone, stempel).release());
    }

    // The string belongs to the caller and must be freed with icalmemory_free_buffer, so it is
    // copied first.
    char *text = icalcomponent_as_ical_string_r(kal.get());
    const QByteArray inhalt(text);
    icalmemory_free_buffer(text);
    return inhalt;
}

// The unit separator keeps the two parts apart, so "Ann"+"a" and "Anna"+"" give different keys.
QString Schluessel(const QString &a, const QString &b)
{
    return a + u'\x1f' + b;
}

// Example: "/usr/share/zoneinfo/Europe/Berlin" gives "Europe/Berlin"; 9 is the length of
// "zoneinfo/". A path without it gives an empty name, which later falls back to Ersatzzone.
QByteArray ZoneAusPfad(const QString &pfad)
{
    const qsizetype stelle = pfad.indexOf(QLatin1String("zoneinfo/"));
    return stelle < 0 ? QByteArray() : pfad.mid(stelle + 9).toUtf8();
}

} // namespace

// Accepts "9", "9 Uhr", "18.30", "18:30 uhr", "7,15": one or two digits for the hour, exactly two
// for the minutes. "24", "18.5" or "abends" give nothing, so the service becomes an all-day event.
std::optional<QTime> LeseUhrzeit(const QString &zeit)
{
    static const QRegularExpression muster(QStringLiteral("^(\\d{1,2})(?:[.:,](\\d{2}))?(?:\\s*Uhr)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch treffer = muster.match(zeit.trimmed());
    if (!treffer.hasMatch())
        return std::nullopt;
    const int stunde = treffer.captured(1).toInt();
    const int minute = treffer.captured(2).isEmpty() ? 0 : treffer.captured(2).toInt();
    if (stunde > 23 || minute > 59)
        return std::nullopt;
    return QTime(stunde, minute);
}

// TZ first: a leading ':' is dropped and an absolute path is cut to its zoneinfo part. Without TZ,
// Windows asks Qt for the system zone, other systems read the target of /etc/localtime and then
// the first line of /etc/timezone. A TZ that is set but empty leaves the name empty.
QByteArray KalenderZeitzone()
{
    QByteArray name = qgetenv("TZ");
    if (name.startsWith(':'))
        name.remove(0, 1);
    if (name.startsWith('/'))
        name = ZoneAusPfad(QString::fromLocal8Bit(name));
#ifdef Q_OS_WIN
    if (name.isEmpty())
        name = QTimeZone::systemTimeZoneId();
#else
    if (!qEnvironmentVariableIsSet("TZ")) {
        name = ZoneAusPfad(QFileInfo(QStringLiteral("/etc/localtime")).symLinkTarget());
        QFile datei(QStringLiteral("/etc/timezone"));
        if (name.isEmpty() && datei.open(QIODevice::ReadOnly))
            name = datei.readLine().trimmed();
    }
#endif
    // A machine left at UTC has no zone of its own set; services are held at local time, and
    // the program is made for German parishes.
    static const QSet<QByteArray> ohneZone = {"UTC", "Etc/UTC", "UCT", "Etc/UCT", "Universal", "Etc/Universal",
                                              "Zulu", "Etc/Zulu", "GMT", "Etc/GMT", "GMT0", "Etc/GMT0"};
    // Names the library does not know fall back too, so a TZID is written only for a zone whose
    // rules can be put beside it.
    if (name.isEmpty() || ohneZone.contains(name) || !icaltimezone_get_builtin_timezone(name.constData()))
        return Ersatzzone;
    return name;
}

// Control characters and the nine characters Windows forbids become '_', e.g. "Familie A/B" gives
// "Familie A_B".
QString SichererDateiname(const QString &name)
{
    QString sicher;
    for (const QChar c : name)
        sicher += (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("<>:\"/\\|?*").contains(c)) ? u'_' : c;
    // Windows drops dots and blanks at the end; a long name would pass the limit of 255 bytes.
    sicher = sicher.left(80).trimmed();
    while (sicher.endsWith(u'.') || sicher.endsWith(u' '))
        sicher.chop(1);
    if (sicher.isEmpty())
        return QStringLiteral("_");
    // Checked after trimming, so "con.txt" becomes "_con.txt" and "NUL" becomes "_NUL".
    static const QRegularExpression reserviert(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (reserviert.match(sicher).hasMatch())
        sicher.prepend(u'_');
    return sicher;
}

std::vector<KalenderDatei> ErzeugeKalender(const InitMini &d, KalenderArt art, const QDateTime &jetzt,
                                           const QByteArray &zeitzone)
{
    const std::vector<Dienst> dienste = DiensteDesPlans(d);

    // Siblings are servers of the same family name and street, as the plan generator groups
    // them; the plan holds names only, so the street comes from the roster.
    QHash<QString, QString> strasse;
    // The smaller of the two bounds, so a count larger than the vector reads no element past its
    // end.
    for (int i = 0; i < std::min<int>(d.AnzahlMinis, int(d.Minis.size())); ++i) {
        const Mini &m = d.Minis[std::size_t(i)];
        if (!strasse.contains(Schluessel(m.Vorname, m.Name)))   // the first of equal names
            strasse.insert(Schluessel(m.Vorname, m.Name), m.Strasse);
    }

    std::map<QString, Kalender> kalender;
    for (const Dienst &dienst : dienste) {
        if (!dienst.datum.isValid())
            continue;
        // One calendar under the empty key; its description names everyone in the service.
        if (art == KalenderArt::GanzerPlan) {
            Kalender &k = kalender[QString()];
            k.basis = QStringLiteral("Ministrantenplan");
            const QString namen = NamenImDienst(dienst);
            k.termine.push_back({&dienst, QString(), QString(),
                                 namen.isEmpty() ? QString() : QStringLiteral("Minis: ") + namen});
            continue;
        }
        for (int platz = 0; platz < int(dienst.plaetze.size()); ++platz) {
            const Person &p = dienst.plaetze[std::size_t(platz)];
            // Empty places give no event, so a service without servers appears in no per-server or
            // family file.
            if (p.leer())
                continue;
            const QString person = Schluessel(p.vorname, p.name);
            const QString andere = NamenImDienst(dienst, platz);
            Termin t{&dienst, person, QString(), andere.isEmpty() ? QString() : QStringLiteral("Mit: ") + andere};
            if (art == KalenderArt::ProMini) {
                // Keyed by first and family name, so two servers with equal names share one file.
                Kalender &k = kalender[person];
                k.basis = p.text();
                k.sortierung = Schluessel(p.name, p.vorname);
                k.termine.push_back(t);
            } else {
                // A name missing from the roster gets an empty street. Example: Anna and Ben
                // Muster of one street share "Familie Muster", with "(Anna)" or "(Ben)" in the
                // titles.
                const QString familie = Schluessel(p.name, strasse.value(person));
                Kalender &k = kalender[familie];
                k.basis = QStringLiteral("Familie ") + p.name;
                k.sortierung = familie;
                t.zusatz = p.vorname;
                k.termine.push_back(t);
            }
        }
    }

    std::vector<const Kalender *> reihe;
    for (const auto &[schluessel, k] : kalender)
        reihe.push_back(&k);
    // In each mode sortierung is unique per calendar (it holds the same two parts as the map key),
    // so the order does not depend on the sort being stable.
    std::sort(reihe.begin(), reihe.end(),
              [](const Kalender *a, const Kalender *b) { return a->sortierung < b->sortierung; });
    // Names that would be the same file (also on a file system that ignores case) are numbered
    // in the order above, so the same family keeps its number from one export to the next.
    QHash<QString, int> gleiche, vergeben;
    // Collisions are counted on the lowercase safe name. Example: two families Müller in different
    // streets become "Familie Müller 1" and "Familie Müller 2" in street order.
    for (const Kalender *k : reihe)
        ++gleiche[SichererDateiname(k->basis).toLower()];

    const Zone zone(zeitzone);
    // One stamp in UTC for every event, taken from jetzt, so the same plan and the same jetzt give
    // the same bytes.
    const icaltimetype stempel =
        icaltime_from_timet_with_zone(jetzt.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    std::vector<KalenderDatei> dateien;
    for (const Kalender *k : reihe) {
        const QString schluessel = SichererDateiname(k->basis).toLower();
        QString name = k->basis;
        // Only colliding names are numbered; the number goes into the calendar's shown name as
        // well as its file name.
        if (gleiche.value(schluessel) > 1)
            name += u' ' + QString::number(++vergeben[schluessel]);
        dateien.push_back({SichererDateiname(name) + QStringLiteral(".ics"), Schreibe(*k, name, zone, stempel)});
    }
    // The files come back ordered by file name, not by the grouping order above.
    std::sort(dateien.begin(), dateien.end(),
              [](const KalenderDatei &a, const KalenderDatei &b) { return a.name < b.name; });
    return dateien;
}

QString StandardKalenderOrdner(const QString &dateiname)
{
    return PfadNebenDatei(dateiname, QStringLiteral("Kalender"));
}

ExportErgebnis KalenderExportieren(const InitMini &d, KalenderArt art, const QString &ordner,
                                   const QDateTime &jetzt, Meldungen &meldungen, int *anzahl)
{
    // Zero first, so the caller reads 0 after every early return.
    if (anzahl)
        *anzahl = 0;
    if (!PlanVorhanden(d, meldungen, Titel))
        return ExportErgebnis::NichtsZuSchreiben;
    const std::vector<KalenderDatei> dateien = ErzeugeKalender(d, art, jetzt, KalenderZeitzone());
    if (dateien.empty()) {
        meldungen.zeige(QStringLiteral("Im Plan ist niemand eingeteilt."), Knoepfe::OK, Symbol::Information, Titel);
        return ExportErgebnis::NichtsZuSchreiben;
    }
    const QString anzeige = QDir::toNativeSeparators(ordner);
    if (!QDir().mkpath(ordner)) {
        meldungen.zeige(QStringLiteral("Der Ordner ") + anzeige + QStringLiteral(" konnte nicht angelegt werden."),
                        Knoepfe::OK, Symbol::Kritisch, Titel);
        return ExportErgebnis::Fehlgeschlagen;
    }
    const QDir ziel(ordner);
    // All existing files are collected first, so one question covers the whole export.
    QStringList vorhanden;
    for (const KalenderDatei &datei : dateien) {
        if (QFileInfo::exists(ziel.filePath(datei.name)))
            vorhanden << datei.name;
    }
    if (!vorhanden.isEmpty()) {
        const QString frage =
            vorhanden.size() == 1
                ? QStringLiteral("Im Ordner ") + anzeige + QStringLiteral(" gibt es die Datei ") + vorhanden[0]
                      + QStringLiteral(" schon. Soll sie ersetzt werden?")
                : QStringLiteral("Im Ordner %1 gibt es schon %2 der %3 Kalenderdateien. Sollen sie ersetzt werden?")
                      .arg(anzeige)
                      .arg(vorhanden.size())
                      .arg(dateien.size());
        // Any answer other than Ja cancels before anything is written.
        if (meldungen.zeige(frage, Knoepfe::JaNein, Symbol::Ausrufezeichen, Titel) != Antwort::Ja)
            return ExportErgebnis::Abgebrochen;
    }

    int geschrieben = 0;
    // Stops at the first file that cannot be written; files written before it stay, and each file
    // is replaced as a whole or not at all through SchreibeSicher.
    for (const KalenderDatei &datei : dateien) {
        const QString pfad = ziel.filePath(datei.name);
        if (!SchreibeSicher(pfad, datei.inhalt)) {
            QString text = QStringLiteral("Datei ") + QDir::toNativeSeparators(pfad)
                           + QStringLiteral(" konnte nicht geschrieben werden.");
            if (geschrieben > 0)
                text += QStringLiteral(" %1 von %2 Dateien wurden geschrieben.").arg(geschrieben).arg(dateien.size());
            meldungen.zeige(text, Knoepfe::OK, Symbol::Kritisch, Titel);
            if (anzahl)
                *anzahl = geschrieben;
            return ExportErgebnis::Fehlgeschlagen;
        }
        ++geschrieben;
    }
    if (anzahl)
        *anzahl = geschrieben;
    // Singular for one file, otherwise the count and folder are filled in.
    meldungen.zeige(geschrieben == 1 ? QStringLiteral("1 Kalenderdatei wurde in ") + anzeige
                                           + QStringLiteral(" geschrieben.")
                                     : QStringLiteral("%1 Kalenderdateien wurden in %2 geschrieben.")
                                           .arg(geschrieben)
                                           .arg(anzeige),
                    Knoepfe::OK, Symbol::Information, Titel);
    return ExportErgebnis::Geschrieben;
}
