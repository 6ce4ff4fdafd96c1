#pragma once
// The dialog pages' way of showing dialogs: each one shown off screen once
// (so right-to-left mirroring happens as it does for the user) and rendered
// at twice the pixel density, then the shots laid out in rows on a neutral
// backdrop and saved as one PNG.

#include <QImage>
#include <QString>

#include <vector>

class QDialog;

namespace gallery {

// The dialog rendered at twice the density after one off-screen show.
QImage CaptureDialog(QDialog& dialog);
// The shots in rows of Columns, Gap apart, saved as Path.
void SaveDialogSheet(const std::vector<QImage>& shots, int columns, const QString& path);

} // namespace gallery
