#pragma once

class Meldungen;
class QString;

// True when pfad may be written: it does not exist yet, or the user agreed to replace it.
[[nodiscard]] bool ErsetzenErlaubt(const QString &pfad, Meldungen &meldungen);
