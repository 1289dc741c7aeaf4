#pragma once

#include <QString>

#include <optional>

class QWidget;

// Where the user names a file to read (a table to import), a file to write (the PDF, the
// spreadsheet, the address table) or a folder (the calendars). Tests answer in place of the user.
class Dateiwahl
{
public:
    virtual ~Dateiwahl() = default;
    // An existing file, starting in ordner; nothing when the user cancelled.
    virtual std::optional<QString> oeffnen(QWidget *eltern, const QString &titel, const QString &ordner,
                                           const QString &filter) = 0;
    // The path chosen, starting from vorschlag; nothing when the user cancelled. Replacing an
    // existing file is asked by the caller, in the program's own words.
    virtual std::optional<QString> speichern(QWidget *eltern, const QString &titel, const QString &vorschlag,
                                             const QString &filter) = 0;
    // A folder, starting from vorschlag (which need not exist yet); nothing when cancelled.
    virtual std::optional<QString> ordner(QWidget *eltern, const QString &titel, const QString &vorschlag) = 0;
};

// Qt's file dialog.
class QtDateiwahl : public Dateiwahl
{
public:
    std::optional<QString> oeffnen(QWidget *eltern, const QString &titel, const QString &ordner,
                                   const QString &filter) override;
    std::optional<QString> speichern(QWidget *eltern, const QString &titel, const QString &vorschlag,
                                     const QString &filter) override;
    std::optional<QString> ordner(QWidget *eltern, const QString &titel, const QString &vorschlag) override;
};
