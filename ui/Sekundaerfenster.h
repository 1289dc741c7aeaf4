#pragma once

#include <functional>

class QWidget;

// Shows a secondary window (info, file browser, settings, print dialog, plan view) without
// blocking: the main window is disabled while it is open, and every way of closing it (button,
// Escape, close box) enables the main window again and then runs beimSchliessen (which restores
// the toolbar image). The window is deleted when it closes; the next opening builds it afresh.
void ZeigeSekundaerfenster(QWidget *fenster, QWidget *hauptfenster, std::function<void()> beimSchliessen = {});

// Brings the main window to the front with the focus where it was (fokus, if it can still take
// it): after a secondary window closes, the user goes on where he left off.
void HauptfensterAktivieren(QWidget *hauptfenster, QWidget *fokus = nullptr);
