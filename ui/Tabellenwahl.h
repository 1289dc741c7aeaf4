#pragma once

#include <QString>

#include <optional>

class QWidget;

// Where the user picks a table to import and names the table the roster goes to. Tests answer in
// place of the user.
class Tabellenwahl
{
public:
    virtual ~Tabellenwahl() = default;
    // The path chosen, starting in ordner; nothing when the user cancelled.
    virtual std::optional<QString> oeffnen(QWidget *eltern, const QString &titel, const QString &ordner,
                                           const QString &filter) = 0;
    // The path chosen, starting from vorschlag; nothing when the user cancelled. The chooser asks
    // itself before an existing file is replaced.
    virtual std::optional<QString> speichern(QWidget *eltern, const QString &titel, const QString &vorschlag,
                                             const QString &filter) = 0;
};

// Qt's file dialogs.
class QtTabellenwahl : public Tabellenwahl
{
public:
    std::optional<QString> oeffnen(QWidget *eltern, const QString &titel, const QString &ordner,
                                   const QString &filter) override;
    std::optional<QString> speichern(QWidget *eltern, const QString &titel, const QString &vorschlag,
                                     const QString &filter) override;
};
