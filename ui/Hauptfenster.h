#pragma once

class QWidget;

// What the editing pages need of the main window: switching menus and toolbar between the idle
// and the editing state, and opening a secondary window of a page.
class Hauptfenster
{
public:
    virtual ~Hauptfenster() = default;
    virtual void MenueAktivieren() = 0;
    virtual void MenueDeaktivieren() = 0;
    // Shown as every secondary window: the main window is disabled until fenster closes.
    virtual void ZeigeFenster(QWidget *fenster) = 0;
};
