// The calendar files read back with the calendar library's parser: events, times across the
// change to and from summer time, all-day events, families, UIDs, folding, the time zone, and
// writing them into a folder (the full disk: test_voller_datentraeger).

#include "output/Kalender.h"

#include "support/TestMeldungen.h"
#include "support/Testdaten.h"

#include <QDir>
#include <QTemporaryDir>

#include <libical/ical.h>

#include <gtest/gtest.h>

namespace {

// Every event as "start (UTC) length title | description", read with the library's parser and
// its TZID resolved through the file's own VTIMEZONE; the zone's name and the UIDs on the side.
QStringList Lies(const QByteArray &ics, QString *zone = nullptr, QStringList *uids = nullptr)
{
    QStringList liste;
    // If the text does not parse, a single "nicht lesbar" entry is returned instead of an empty
    // list, so comparisons against expected events fail and show that cause.
    icalcomponent *kal = icalparser_parse_string(ics.constData());
    if (!kal)
        return {"nicht lesbar"};
    // Only the first VTIMEZONE is looked at, and *zone is written only when such a component
    // exists and the caller asked for it; otherwise the caller's string stays as it was.
    if (icalcomponent *vtz = icalcomponent_get_first_component(kal, ICAL_VTIMEZONE_COMPONENT); vtz && zone)
        *zone = QString::fromUtf8(icalproperty_get_tzid(icalcomponent_get_first_property(vtz, ICAL_TZID_PROPERTY)));
    // Turns a DTSTART or DTEND property into a UTC time: a TZID parameter is resolved against the
    // calendar's own VTIMEZONE components, and a time without TZID (or with a zone not found)
    // counts as UTC. For example, 9.30 on 28.03.2027 in Europe/Berlin, which is already summer
    // time (UTC+2), becomes 07:30.
    auto zeit = [kal](icalproperty *p) {
        icalparameter *tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
        icaltimezone *z = tzid ? icalcomponent_get_timezone(kal, icalparameter_get_tzid(tzid)) : nullptr;
        return QDateTime::fromSecsSinceEpoch(
            icaltime_as_timet_with_zone(icalproperty_get_dtstart(p), z ? z : icaltimezone_get_utc_timezone()), Qt::UTC);
    };
    // Events are listed in the order they appear in the file, which the expected lists below rely
    // on.
    for (icalcomponent *e = icalcomponent_get_first_component(kal, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(kal, ICAL_VEVENT_COMPONENT)) {
        const QDateTime beginn = zeit(icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY));
        // Length in whole minutes from start to end; an all-day event from 30.10. to 31.10. gives
        // 1440.
        const qint64 dauer = beginn.secsTo(zeit(icalcomponent_get_first_property(e, ICAL_DTEND_PROPERTY))) / 60;
        icalproperty *b = icalcomponent_get_first_property(e, ICAL_DESCRIPTION_PROPERTY);
        // All-day events (DTSTART as a date) print without a time; an event without DESCRIPTION
        // ends in "title | " with nothing after the bar.
        liste << beginn.toString(icalcomponent_get_dtstart(e).is_date ? "yyyy-MM-dd" : "yyyy-MM-dd hh:mm") + ' '
                     + QString::number(dauer) + ' ' + QString::fromUtf8(icalcomponent_get_summary(e)) + " | "
                     + (b ? QString::fromUtf8(icalproperty_get_description(b)) : QString());
        // UIDs are appended in the same order as the events, so uids[i] belongs to liste[i].
        if (uids)
            *uids << QString::fromUtf8(icalcomponent_get_uid(e));
    }
    // Safe to free here because every value was already copied into a QString.
    icalcomponent_free(kal);
    return liste;
}

// Anna and Ben Bauer share a street and Carla Bauer lives elsewhere, so the family export must
// tell two Bauer families apart.
struct Kalender : ::testing::Test {
    // Two Bauer families (by street), one server with ü and ß.
    InitMini d = Gemeinde({{"Bauer", "Anna", "Hauptstr. 1"}, {"Bauer", "Ben", "Hauptstr. 1"},
                           {"Bauer", "Carla", "Nebenweg 2"}, {"Weiß", "Jürgen", "Gärtnerstraße 3"}});
    // The fixed export time, which shows up in every file as DTSTAMP 20261205T093000Z.
    const QDateTime jetzt{QDate(2026, 12, 5), QTime(9, 30), Qt::UTC};

    void SetUp() override
    {
        // Set before each test so that KalenderZeitzone() gives Europe/Berlin;
        // TheSystemZoneOrEuropeBerlin changes TZ itself.
        qputenv("TZ", "Europe/Berlin");
        // The change to summer time (28.03.2027) and back (31.10.2027); a time that is no
        // time; an empty place; a service nobody serves.
        Plane(d, "28.03.2027", "9.30", {"Anna Bauer", "Ben Bauer", ""});
        // Anna's second service on the same day, which needs a UID different from her first.
        Plane(d, "28.03.2027", "18 Uhr", {"Anna Bauer", "Jürgen Weiß"});
        // "Vorabend" is not a time, so this becomes an all-day event.
        Plane(d, "30.10.2027", "Vorabend", {"Jürgen Weiß"});
        Plane(d, "31.10.2027", "10.00 Uhr", {"Carla Bauer", "Jürgen Weiß"});
        // The only place is empty: the service has no server and so shows up only in the whole
        // plan.
        Plane(d, "01.11.2027", "09:30", {""});
    }
    // One entry per generated file, keyed by file name; a later file with an equal name would
    // replace an earlier one.
    std::map<QString, QByteArray> dateien(KalenderArt art, const QDateTime &wann)
    {
        std::map<QString, QByteArray> m;
        for (const KalenderDatei &k : ErzeugeKalender(d, art, wann, KalenderZeitzone()))
            m[k.name] = k.inhalt;
        return m;
    }
    // Names come out in the map's sorted order, not in the order the export produced them.
    static QStringList namen(const std::map<QString, QByteArray> &m)
    {
        QStringList l;
        for (const auto &[name, inhalt] : m)
            l << name;
        return l;
    }
};

// Hours and minutes may be separated by dot, colon or comma, with an optional "Uhr" in any case
// and surrounding spaces. Hours above 23, minutes above 59, a one-digit minute and any other words
// are rejected.
TEST(Uhrzeit, TextsAsParishesTypeThem)
{
    const std::pair<const char *, const char *> faelle[] = {
        {"9.30", "09:30"}, {"09:30", "09:30"}, {"10", "10:00"}, {"10.00 Uhr", "10:00"}, {"18 Uhr", "18:00"},
        {" 7,45 uhr ", "07:45"}, {"0.00", "00:00"}, {"23.59", "23:59"},
        {"", ""}, {"Vorabend", ""}, {"24.00", ""}, {"9.60", ""}, {"9.3", ""}, {"9 Uhr 30", ""}, {"ca. 10", ""}};
    for (const auto &[text, erwartet] : faelle) {
        const auto zeit = LeseUhrzeit(QString::fromUtf8(text));
        // A rejected text yields no time and is compared as an empty string.
        EXPECT_EQ(zeit ? zeit->toString("hh:mm") : QString(), QString::fromLatin1(erwartet)) << text;
    }
}

TEST_F(Kalender, PerServerPerFamilyAndTheWholePlan)
{
    auto m = dateien(KalenderArt::ProMini, jetzt);
    // The empty place gets no file.
    EXPECT_EQ(namen(m), QStringList({"Anna Bauer.ics", "Ben Bauer.ics", "Carla Bauer.ics", "Jürgen Weiß.ics"}));
    QString zone;
    QStringList uids;
    // Summer time from 28.03.2027 on, winter time again on 31.10.2027; the empty place is nobody.
    EXPECT_EQ(Lies(m.at("Anna Bauer.ics"), &zone, &uids),
              QStringList({"2027-03-28 07:30 60 Ministrantendienst 9.30 | Mit: Ben Bauer",
                           "2027-03-28 16:00 60 Ministrantendienst 18 Uhr | Mit: Jürgen Weiß"}));
    EXPECT_EQ(zone, "Europe/Berlin");
    // Anna serves twice on 28.03.2027, and the two events must not share a UID.
    EXPECT_NE(uids[0], uids[1]);   // twice on one day
    // Jürgen serves alone on the Vorabend, so that event has an empty description; 10.00 Uhr on
    // 31.10.2027 is winter time again (UTC+1), giving 09:00.
    EXPECT_EQ(Lies(m.at("Jürgen Weiß.ics")),
              QStringList({"2027-03-28 16:00 60 Ministrantendienst 18 Uhr | Mit: Anna Bauer",
                           "2027-10-30 1440 Ministrantendienst Vorabend | ",   // all day, alone
                           "2027-10-31 09:00 60 Ministrantendienst 10.00 Uhr | Mit: Carla Bauer"}));
    // The stamp is the export time in UTC basic format.
    EXPECT_TRUE(m.at("Ben Bauer.ics").contains("\r\nDTSTAMP:20261205T093000Z\r\n"));

    // Families by name and street, numbered in the order of their streets.
    m = dateien(KalenderArt::ProFamilie, jetzt);
    // The two Bauer households are numbered 1 and 2; Weiß is a single family and gets no number.
    EXPECT_EQ(namen(m), QStringList({"Familie Bauer 1.ics", "Familie Bauer 2.ics", "Familie Weiß.ics"}));
    QStringList familienUids;
    // Each server of the family gets an event of their own, with the first name in parentheses,
    // even when both serve at the same time.
    EXPECT_EQ(Lies(m.at("Familie Bauer 1.ics"), nullptr, &familienUids),
              QStringList({"2027-03-28 07:30 60 Ministrantendienst 9.30 (Anna) | Mit: Ben Bauer",
                           "2027-03-28 07:30 60 Ministrantendienst 9.30 (Ben) | Mit: Anna Bauer",
                           "2027-03-28 16:00 60 Ministrantendienst 18 Uhr (Anna) | Mit: Jürgen Weiß"}));
    // Anna's 9.30 place has the same UID here as in her own file.
    EXPECT_EQ(familienUids[0], uids[0]);   // the same place, the same event as in Anna's file
    // Carla Bauer serves only once.
    EXPECT_EQ(Lies(m.at("Familie Bauer 2.ics")).size(), 1);

    m = dateien(KalenderArt::GanzerPlan, jetzt);
    ASSERT_EQ(namen(m), QStringList({"Ministrantenplan.ics"}));
    const QStringList plan = Lies(m.begin()->second);
    // Five services, including the one on 01.11.2027 with nobody.
    ASSERT_EQ(plan.size(), 5);   // the service nobody serves too
    // The whole plan lists all servers after "Minis:" instead of "Mit:".
    EXPECT_EQ(plan[0], "2027-03-28 07:30 60 Ministrantendienst 9.30 | Minis: Anna Bauer, Ben Bauer");
    // 09:30 in winter time is 08:30 UTC; with nobody serving, the description stays empty.
    EXPECT_EQ(plan[4], "2027-11-01 08:30 60 Ministrantendienst 09:30 | ");
}

TEST_F(Kalender, AnotherExportKeepsTheUidsAndChangesOnlyTheStamp)
{
    const auto erste = dateien(KalenderArt::ProMini, jetzt);
    const auto zweite = dateien(KalenderArt::ProMini, jetzt.addDays(40));
    for (const auto &[name, inhalt] : erste) {
        QByteArray neu = zweite.at(name);
        EXPECT_NE(inhalt, neu);
        // The later stamp, 40 days on, is 20270114T093000Z; once both stamps are masked, the files
        // must match byte for byte.
        EXPECT_EQ(QByteArray(inhalt).replace("20261205T093000Z", "X"), neu.replace("20270114T093000Z", "X")) << name.toStdString();
    }
    // The UID does not depend on where the server stands in the service.
    QStringList vorher, nachher;
    Lies(erste.at("Ben Bauer.ics"), nullptr, &vorher);
    // Swaps Anna and Ben in the first service, with the matching first-name swap below, so Ben
    // moves from the second place to the first.
    std::swap(d.Plan[0].Name[0], d.Plan[0].Name[1]);
    std::swap(d.Plan[0].Vorname[0], d.Plan[0].Vorname[1]);
    Lies(dateien(KalenderArt::ProMini, jetzt).at("Ben Bauer.ics"), nullptr, &nachher);
    EXPECT_EQ(nachher, vorher);
}

TEST_F(Kalender, LinesAreFoldedAt75OctetsBetweenCharacters)
{
    // Long names with many two-byte UTF-8 characters force the description line past 75 octets.
    d.Plan[0].Vorname[1] = QStringLiteral("Ätöüßäöüßäöüß-Jörg-Müßiggänger");
    d.Plan[0].Name[1] = QStringLiteral("Weißgerber-Größenwahn-Überschwänglich");
    const QByteArray ics = dateien(KalenderArt::ProMini, jetzt).at("Anna Bauer.ics");
    EXPECT_FALSE(ics.contains("\r\n\r\n"));
    // Every LF must be part of a CRLF.
    EXPECT_EQ(ics.count("\n"), ics.count("\r\n"));
    int gefaltet = 0;
    for (const QByteArray &zeile : ics.split('\n')) {
        EXPECT_LE(zeile.size(), 76) << zeile.constData();   // 75 octets and the CR
        // Decoding and re-encoding would change a line whose multi-byte character was split by a
        // fold.
        EXPECT_EQ(QString::fromUtf8(zeile).toUtf8(), zeile);   // no character cut in two
        // Continuation lines start with a single space.
        gefaltet += zeile.startsWith(' ');
    }
    EXPECT_GE(gefaltet, 1);
    // The parser unfolds the lines, so the whole description must come back unchanged.
    EXPECT_TRUE(Lies(ics)[0].endsWith(" | Mit: Ätöüßäöüßäöüß-Jörg-Müßiggänger Weißgerber-Größenwahn-Überschwänglich"));
}

// The zone comes from TZ: a leading colon and a zoneinfo path prefix are stripped, while UTC, an
// unknown name or an empty value fall back to Europe/Berlin.
TEST_F(Kalender, TheSystemZoneOrEuropeBerlin)
{
    const std::pair<const char *, const char *> faelle[] = {
        {"Europe/Vienna", "Europe/Vienna"}, {":America/New_York", "America/New_York"},
        {"/usr/share/zoneinfo/Europe/Paris", "Europe/Paris"}, {"UTC", "Europe/Berlin"},
        {"Etc/UTC", "Europe/Berlin"}, {"Nirgendwo/Stadt", "Europe/Berlin"}, {"", "Europe/Berlin"}};
    for (const auto &[tz, zone] : faelle) {
        qputenv("TZ", tz);
        EXPECT_EQ(KalenderZeitzone(), QByteArray(zone)) << tz;
    }
    qputenv("TZ", "America/New_York");
    QString zone;
    // New York is on daylight time (UTC−4) on 28.03.2027, so 9.30 becomes 13:30 UTC, and the
    // VTIMEZONE follows the system zone.
    EXPECT_TRUE(Lies(dateien(KalenderArt::ProMini, jetzt).at("Anna Bauer.ics"), &zone)[0].startsWith("2027-03-28 13:30"));
    EXPECT_EQ(zone, "America/New_York");
}

// Characters forbidden on either system and control characters become "_", trailing dots and
// spaces are dropped, and a name left empty becomes "_". A reserved device name gets a leading "_"
// even with an extension, but not when it is only the start of a longer name ("Conrad").
TEST(Dateiname, SafeOnWindowsAndLinux)
{
    const std::pair<const char *, const char *> faelle[] = {
        {"Anna Bauer", "Anna Bauer"}, {"Jürgen Weiß", "Jürgen Weiß"}, {"A/B\\C:D*E?F\"G<H>I|J", "A_B_C_D_E_F_G_H_I_J"},
        {"Tab\there", "Tab_here"}, {"Punkt. ", "Punkt"}, {"...", "_"}, {"", "_"}, {"con", "_con"}, {"LPT1.x", "_LPT1.x"},
        {"Conrad", "Conrad"}};
    for (const auto &[name, sicher] : faelle)
        EXPECT_EQ(SichererDateiname(QString::fromUtf8(name)), QString::fromUtf8(sicher)) << name;
    // Long names are cut to 80 characters.
    EXPECT_EQ(SichererDateiname(QString(300, u'x')).size(), 80);
}

struct Schreiben : Kalender {
    QTemporaryDir tmp;
    TestMeldungen meldungen;
    // The target folder does not exist yet, two levels below the temporary directory.
    QString ordner = tmp.filePath(QStringLiteral("neu/Kalender"));
};

TEST_F(Schreiben, CreatesTheFolderAsksOnceBeforeReplacingAndReportsTheCount)
{
    // Starts at -1, so the check below also proves that the count was written.
    int anzahl = -1;
    EXPECT_EQ(KalenderExportieren(d, KalenderArt::ProMini, ordner, jetzt, meldungen, &anzahl),
              ExportErgebnis::Geschrieben);
    EXPECT_EQ(anzahl, 4);
    EXPECT_EQ(meldungen.texte(), QStringList{"4 Kalenderdateien wurden in " + ordner + " geschrieben."});

    // Two of the three family names exist already (as other files): one question for both.
    for (const char *name : {"Familie Bauer 1.ics", "Familie Weiß.ics"})
        ASSERT_TRUE(Schreibe(ordner + '/' + QString::fromUtf8(name), "alt"));
    meldungen.leeren();
    meldungen.antworte(Antwort::Nein);
    // Two of the three files exist, yet there is a single question; answering No writes nothing.
    EXPECT_EQ(KalenderExportieren(d, KalenderArt::ProFamilie, ordner, jetzt, meldungen), ExportErgebnis::Abgebrochen);
    EXPECT_EQ(meldungen.texte(),
              QStringList{"Im Ordner " + ordner + " gibt es schon 2 der 3 Kalenderdateien. Sollen sie ersetzt werden?"});
    // The four per-server files from the first export plus the two old files.
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files).size(), 6);   // nothing written
    meldungen.leeren();
    // The same export, this time not answered No, goes ahead and writes all three files.
    EXPECT_EQ(KalenderExportieren(d, KalenderArt::ProFamilie, ordner, jetzt, meldungen), ExportErgebnis::Geschrieben);
    EXPECT_EQ(meldungen.texte().last(), "3 Kalenderdateien wurden in " + ordner + " geschrieben.");
}

} // namespace
