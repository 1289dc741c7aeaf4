#pragma once

#include <utility>

class QPushButton;
class QWidget;

// The "OK" and "Abbrechen" buttons of a window that is not a designed one (BtnOK, BtnAbbrechen):
// neither takes Enter by itself, and "Abbrechen" closes the window.
std::pair<QPushButton *, QPushButton *> OkAbbrechen(QWidget *fenster);
