#pragma once
// The pictures of the Sedv and Pelv station windows: small tank sections
// (shell, inner wall, pumps, water) for the data tab, the tank choice and
// the wet-well simulation, and the data tab's pipes, well and collector.
#include <QColor>
#include <QImage>
#include <QString>

namespace StationPictures {

// A 150 x 250 tank section with n pumps, full of water or empty.
QImage TankPicture(const QColor& shell, int pumps, bool water);
// The data tab's backgrounds: the pipes from the tank, the well and the
// collector the discharge runs into.
QImage PipesPicture(const QColor& pipe);
QImage WellPicture();
QImage CollectorPicture();

// Every Sedv picture and the Pelv pipes into the program's picture folder.
void WriteProgramFolder(const QString& appDir);

} // namespace StationPictures
