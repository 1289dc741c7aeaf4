#pragma once

#include <QDate>
#include <QString>

#include <vector>

struct InitMini;
class Meldungen;

// The plan as the calendars and the spreadsheet read it: one service with its date, its number
// among the services of that day and its places.

struct Person {
    QString vorname;
    QString name;

    bool leer() const { return vorname.isEmpty() && name.isEmpty(); }
    QString text() const { return vorname + u' ' + name; }
    bool operator==(const Person &p) const { return vorname == p.vorname && name == p.name; }
    bool operator!=(const Person &p) const { return !(*this == p); }
    bool operator<(const Person &p) const { return name != p.name ? name < p.name : vorname < p.vorname; }
};

struct Dienst {
    QDate datum;          // invalid when the date text of the entry is no date
    QString datumText;
    QString wochentag;
    QString zeit;
    int nummerAmTag = 1;  // 1 for the first service of its date
    std::vector<Person> plaetze;   // an empty person is a place left unfilled
};

std::vector<Dienst> DiensteDesPlans(const InitMini &d);

// The servers of a service other than the one at place `ausser` (-1: all), unfilled places left
// out, joined as "Vorname Name, Vorname Name".
QString NamenImDienst(const Dienst &dienst, int ausser = -1);

// False, after telling the user, when there is no plan to write.
[[nodiscard]] bool PlanVorhanden(const InitMini &d, Meldungen &meldungen, const QString &titel);
