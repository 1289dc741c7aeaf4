#include "data/Wiederherstellung.h"

#include "data/DatenDatei.h"
#include "data/InitMini.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int Plaetze = 99;

} // namespace

Wiederherstellung::Wiederherstellung(QString ordner) : m_ordner(std::move(ordner)) {}

// The lock files go with their unique_ptrs; the copies stay for the next start.
Wiederherstellung::~Wiederherstellung() = default;

QString Wiederherstellung::pfad(int platz, const char *endung) const
{
    return m_ordner + QStringLiteral("/sitzung-%1.").arg(platz) + QLatin1String(endung);
}

std::unique_ptr<QLockFile> Wiederherstellung::sperre(int platz) const
{
    auto s = std::make_unique<QLockFile>(pfad(platz, "lock"));
    // A lock counts as left behind only when its program is gone, never by its age: a program
    // may run for days with unsaved changes.
    s->setStaleLockTime(0);
    return s;
}

void Wiederherstellung::loesche(int platz) const
{
    QFile::remove(pfad(platz, "prd"));
    QFile::remove(pfad(platz, "ini"));
}

std::optional<Wiederherstellung::Stand> Wiederherstellung::NaechsterFund()
{
    m_fundSperre.reset();
    m_fund = 0;
    std::vector<std::pair<Stand, int>> kandidaten;
    for (int platz = 1; platz <= Plaetze; ++platz) {
        if (platz == m_eigen || m_entschieden.contains(platz) || !QFile::exists(pfad(platz, "prd")))
            continue;
        const QSettings angaben(pfad(platz, "ini"), QSettings::IniFormat);
        kandidaten.push_back({Stand{angaben.value(QStringLiteral("Datei")).toString(),
                                    angaben.value(QStringLiteral("Zeit")).toDateTime()},
                              platz});
    }
    std::stable_sort(kandidaten.begin(), kandidaten.end(),
                     [](const auto &a, const auto &b) { return a.first.zeit > b.first.zeit; });
    for (auto &[stand, platz] : kandidaten) {
        auto s = sperre(platz);
        // Held: the program that wrote it is still running.
        if (!s->tryLock(0) || !QFile::exists(pfad(platz, "prd")))
            continue;
        m_entschieden.insert(platz);
        m_fund = platz;
        m_fundSperre = std::move(s);
        return stand;
    }
    return std::nullopt;
}

bool Wiederherstellung::Uebernehmen(InitMini &d)
{
    if (!m_fund)
        return false;
    if (!LeseDatei(pfad(m_fund, "prd"), d)) {
        Verwerfen();
        return false;
    }
    if (m_eigen)
        loesche(m_eigen);
    m_eigen = std::exchange(m_fund, 0);
    m_eigeneSperre = std::move(m_fundSperre);
    return true;
}

void Wiederherstellung::Verwerfen()
{
    if (!m_fund)
        return;
    loesche(m_fund);
    m_fundSperre.reset();
    m_fund = 0;
}

void Wiederherstellung::Schreibe(const InitMini &d, const QDateTime &zeit)
{
    if (!m_eigen) {
        if (!QDir().mkpath(m_ordner))
            return;
        // A place without a copy whose lock is free; a copy left behind waits for the next start.
        for (int platz = 1; platz <= Plaetze && !m_eigen; ++platz) {
            if (QFile::exists(pfad(platz, "prd")))
                continue;
            auto s = sperre(platz);
            if (s->tryLock(0) && !QFile::exists(pfad(platz, "prd"))) {
                m_eigen = platz;
                m_eigeneSperre = std::move(s);
            }
        }
        if (!m_eigen)
            return;
    }
    // The name first: a copy is only ever found together with the file it belongs to.
    QSettings angaben(pfad(m_eigen, "ini"), QSettings::IniFormat);
    angaben.setValue(QStringLiteral("Datei"), d.Dateiname);
    angaben.setValue(QStringLiteral("Zeit"), zeit);
    angaben.sync();
    if (angaben.status() == QSettings::NoError)
        (void)SchreibeDatei(pfad(m_eigen, "prd"), d);
}

void Wiederherstellung::Entferne()
{
    if (m_eigen)
        loesche(m_eigen);
}
