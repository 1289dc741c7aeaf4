#pragma once

#include <QString>
#include <Qt>

class QMenu;
class QPoint;
class QWidget;

// Input the way a person gives it. Clicks go through the window at the point where the widget
// is, so the window system's rules decide which widget gets them (an inner line edit, a popup,
// nothing at all while the window is disabled); keys go to the widget that has the focus, or
// to the open popup. Nothing here calls a slot or reaches for an inner child.
namespace Person {

// A click at pos inside ziel (its centre by default).
void Klick(QWidget *ziel, const QPoint &pos, Qt::MouseButton knopf = Qt::LeftButton);
void Klick(QWidget *ziel);
void Doppelklick(QWidget *ziel, const QPoint &pos);
// A click on the window's close box: the window system asks it to close; true when it closed.
bool Schliessfeld(QWidget *fenster);
// The receiver of the next key: the open popup's focus, the focus widget, or the active window.
QWidget *Tastenziel();
void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier);
// Types text as key presses carrying their characters, also those beyond ASCII.
void Tippe(const QString &text);
// Clicks into the field, selects all with Strg+A, and types text (Entf when text is empty).
void Ersetze(QWidget *feld, const QString &text);
// Tab until ziel has the focus; false when it never gets it.
bool TabBis(QWidget *ziel);
// Chooses a menu item as a person does with the keyboard: Alt and the menu's access key, then
// the item's access key (an item without one: the arrow keys to it and Enter). pfad is
// "Datei/Plan als Text speichern" (captions without "&"). False when the menu or item could not
// be reached (disabled); any open menu is closed again then.
bool Menue(QWidget *fenster, const QString &pfad);

} // namespace Person
