#pragma once
// The pictures of the Dorv window's tabs: on sky blue, a small icon of the
// tab's kind and the tab's name, on one line or two, in the largest type
// that fits beside the icon.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>

class QTabBar;

inline constexpr QSize kDorvTabPictureSize{80, 35};
// clSkyBlue of the tab pictures' background.
inline const QColor kDorvTabSky{166, 202, 240};

enum class TDorvTabIcon { Dane, Zbiornik, DoborPompy, Symulacja, LiczbaWlaczen, Wyniki, Raport, Komunikaty, Opcje };

// The tab's picture: its icon and name drawn in the family of the font given.
QPixmap DorvTabPicture(TDorvTabIcon icon, const QString& name, const QFont& font);
// Tabs as large as their pictures and a narrow frame: the style's room for
// a caption beside the picture would push the ten tabs past the window.
void FitTabsToPictures(QTabBar* bar);
