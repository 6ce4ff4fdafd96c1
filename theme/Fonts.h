#pragma once
// The program's two faces: the application's UI font ("default") and a
// fixed-pitch face (Consolas where installed, otherwise the system's fixed
// font). Sizes are points; styles are regular or bold only.

#include <QColor>
#include <QFont>

class QPainter;

QFont CanvasFont(int sizePt, bool bold, bool mono);

// Sets the painter's font and text colour. All text of the program is drawn
// with a font chosen this way.
void SetCanvasFont(QPainter& canvas, int sizePt, bool bold, const QColor& color, bool mono);
