#pragma once

class QWidget;

// What the editing pages need of the main window: switching menus and toolbar between the idle
// and the editing state, opening a secondary window of a page, and keeping unsaved changes
// safe before a long computation.
class Hauptfenster
{
public:
    virtual ~Hauptfenster() = default;
    virtual void MenueAktivieren() = 0;
    virtual void MenueDeaktivieren() = 0;
    // Shown as every secondary window: the main window is disabled until fenster closes.
    virtual void ZeigeFenster(QWidget *fenster) = 0;
    virtual void Zwischensichern() = 0;
};
