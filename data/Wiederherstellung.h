#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

struct InitMini;
class QLockFile;

// A copy of unsaved changes outside the data file, so that a crash costs at most the last few
// minutes of work. Every running program has a numbered place of its own in the folder, held by
// a lock file while it runs; a copy whose lock is free was left by a program that ended without
// cleaning up. The copy is a data file written by SchreibeDatei; the name of the file the
// changes belong to and the time of the copy lie beside it in a small settings file.
class Wiederherstellung
{
public:
    struct Stand {
        QString dateiname;
        QDateTime zeit;
    };

    // ordner is made when the first copy is written.
    explicit Wiederherstellung(QString ordner);
    ~Wiederherstellung();
    Wiederherstellung(const Wiederherstellung &) = delete;
    Wiederherstellung &operator=(const Wiederherstellung &) = delete;

    // The newest copy left behind that this run has not decided on yet. It stays reserved for
    // this program until Uebernehmen or Verwerfen.
    std::optional<Stand> NaechsterFund();
    // Reads the reserved copy into d as LeseDatei does; its place becomes this program's own,
    // so the copy stays until the changes are saved. A copy that does not read is dropped.
    [[nodiscard]] bool Uebernehmen(InitMini &d);
    // Removes the reserved copy.
    void Verwerfen();

    // Writes d as this program's copy. Failures are not reported: the data file is untouched.
    void Schreibe(const InitMini &d, const QDateTime &zeit);
    // Removes this program's copy, if any.
    void Entferne();

private:
    QString pfad(int platz, const char *endung) const;
    std::unique_ptr<QLockFile> sperre(int platz) const;
    void loesche(int platz) const;

    QString m_ordner;
    int m_eigen = 0;
    std::unique_ptr<QLockFile> m_eigeneSperre;
    int m_fund = 0;
    std::unique_ptr<QLockFile> m_fundSperre;
    QSet<int> m_entschieden;
};
