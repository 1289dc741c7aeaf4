#pragma once

// Loads Qt's own German texts (key names such as "Strg+O", the context menus of text fields,
// Qt's standard dialogs). False when they are not installed; the program then runs with Qt's
// English texts.
bool LadeQtUebersetzung();
