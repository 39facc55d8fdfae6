#pragma once

#include <QString>

namespace ui {

// Lets a program that drives this one from outside (the tests that start
// the real executable) lead it through its windows. The script is a text
// file, one step a line, run in order by the event loop; a step waits until
// its widget is on the screen (visible and enabled, in any window, found by
// object name or class name) and then acts through the event loop, so that
// a modal window the action opens does not hold the script up. A widget
// is named "<window>/<widget>" to look in that window only:
//
//   clica <widget>           clicks the button
//   aciona <action>          triggers the menu entry
//   texto <widget> <text>    puts the text into the edit
//   item <widget> <text>     adds the line to the list
//   aba <tabs> <text>        brings the page of that caption to the front
//                            (its '&' and outer spaces left out)
//   duplo <grid>             double-clicks the first row of the grid (it
//                            waits until the grid has a row)
//   espera <widget>          only waits until the widget is shown
//   aguarda <file>           only waits until the file exists (the driver
//                            tells the script to go on)
//   sempre-rejeita <window>  from now on closes that window, as Cancel
//                            would, every time it is shown
//   sim | nao                the next question of the dialog service is
//                            answered Yes / No (answers queue up in order)
//   salva <file>             the next save chooser gives that file (queued
//                            with the answers)
//   abre <file>              the next open chooser gives that file (queued
//                            with the answers)
//   marca <file>             writes the empty file (the driver learns that
//                            the script got there)
//   falha <text>             raises an exception with the text from a call
//                            of the event loop, as a handler that fails
//
// While a script runs the dialog service shows nothing: messages go to
// the standard error ("mensagem: <text>", then "caixa: <title>", with
// " (erro)" for the error box), questions take the answers of the script. Lines that
// are empty or begin with '#' are skipped.
class ExternalScript {
public:
    // Reads the script and starts it once the event loop runs. False (and a
    // line on the standard error) when the file cannot be read, holds a NUL
    // byte, has neither a step nor an answer, or a line is not understood
    // (each named by its line). A last line without its end is run and named.
    static bool Start(const QString& file);
};

}  // namespace ui
