#include "plan/Kirchenjahr.h"

#include "data/Datum.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <map>

namespace {

QString Datum(const Feiertag &f)
{
    return DatumText(f.Datum).left(6);
}

} // namespace

// Written down from the church calendars of these years, not computed. The feasts that hang on
// Easter keep their distance to it (the whole list of 2024 below; Easter against dateutil);
// the first Sunday of Advent does not, so it goes over every day it can fall on.
TEST(Kirchenjahr, ErsterAdventAnAllenMoeglichenTagen)
{
    const std::map<int, QString> erwartet = {{2022, "27.11."}, {2023, "03.12."}, {2024, "01.12."}, {2025, "30.11."},
                                             {2026, "29.11."}, {2027, "28.11."}, {2029, "02.12."}};
    for (const auto &[jahr, advent] : erwartet) {
        QString ist;
        for (const Feiertag &f : Feiertage(jahr))
            ist += f.Name == "1. Advent" ? Datum(f) : QString();
        EXPECT_EQ(ist, advent) << jahr;
    }
}

// The whole list of one year: date order (Verkündigung falls in Holy Week in 2024), and which
// feasts are ticked at first (*).
TEST(Kirchenjahr, AlleFesteEinesJahresInDatumsfolge)
{
    QStringList ist;
    for (const Feiertag &f : Feiertage(2024))
        ist << Datum(f) + (f.Ueblich ? " *" : " ") + f.Name;
    const QStringList erwartet = {
        "01.01. *Neujahr", "06.01. *Erscheinung des Herrn", "02.02. Mariä Lichtmess", "14.02. Aschermittwoch",
        "19.03. Josef", "24.03. Palmsonntag", "25.03. Mariä Verkündigung", "28.03. *Gründonnerstag",
        "29.03. *Karfreitag", "30.03. *Karsamstag/Osternacht", "31.03. *Ostersonntag", "01.04. *Ostermontag",
        "09.05. *Christi Himmelfahrt", "19.05. *Pfingstsonntag", "20.05. *Pfingstmontag", "30.05. *Fronleichnam",
        "29.06. Peter und Paul", "15.08. *Mariä Himmelfahrt", "01.11. *Allerheiligen", "02.11. Allerseelen",
        "01.12. 1. Advent", "08.12. Mariä Empfängnis", "24.12. *Heiligabend", "25.12. *1. Weihnachtstag",
        "26.12. *2. Weihnachtstag", "31.12. Silvester"};
    EXPECT_EQ(ist, erwartet);
    for (const int jahr : {ErstesOsterjahr - 1, LetztesOsterjahr + 1}) {
        EXPECT_FALSE(Ostersonntag(jahr).isValid()) << jahr;
        EXPECT_TRUE(Feiertage(jahr).empty()) << jahr;
    }
}

// python3-dateutil's easter() is the oracle for every year of the range.
TEST(Kirchenjahr, OsternUeberDenGanzenBereichWieDateutil)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("from dateutil.easter import easter, EASTER_WESTERN\n"
                                 "for j in range(%1, %2): print(easter(j, EASTER_WESTERN).isoformat())")
                      .arg(ErstesOsterjahr)
                      .arg(LetztesOsterjahr + 1)});
    ASSERT_TRUE(python.waitForFinished(60000) && python.exitCode() == 0)
        << "python3 with dateutil (Debian python3-dateutil) is needed: " << python.readAllStandardError().toStdString();
    const QStringList orakel = QString::fromLatin1(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(orakel.size(), LetztesOsterjahr - ErstesOsterjahr + 1);
    int falsch = 0;
    for (int jahr = ErstesOsterjahr; jahr <= LetztesOsterjahr; ++jahr) {
        const QString ist = Ostersonntag(jahr).toString(Qt::ISODate);
        if (ist != orakel[jahr - ErstesOsterjahr] && ++falsch <= 5)
            ADD_FAILURE() << jahr << ": " << ist.toStdString() << " statt " << orakel[jahr - ErstesOsterjahr].toStdString();
    }
    EXPECT_EQ(falsch, 0);
}
