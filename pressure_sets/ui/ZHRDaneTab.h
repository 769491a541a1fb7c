#pragma once
// Tab "Dane": the installation's schematic with the geodetic heights and
// the buttons that open the pipelines, the hourly editors and the working
// field, each placed on the drawing beside the part it belongs to.
#include "ZHRPkForm.h"
#include "ZHRPolePracyForm.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TZHRPkForm;
class TZHRPolePracyForm;
class TZHRSchematView;
class TZHRZadForm;
struct TZHRSchematPlaces;

class TZHRDaneTab : public QWidget {
    Q_OBJECT
public:
    explicit TZHRDaneTab(TZHRZadForm* form);

    void Refresh();
    // Refreshes the open editors and the working field.
    void RefreshEditors();
    // The editor of that caption's button, opened once and kept.
    TZHRPkForm* OpenEditor(const QString& button);
    TZHRPolePracyForm* OpenPolePracy();

    QLineEdit* HzsEd;
    QLineEdit* HztEd;
    QLineEdit* HzMaxEd;
    QLabel* HzsLab;
    QLabel* HztLab;
    QLabel* HzMaxLab;
    QLabel* PoziomLab;
    // The tab's buttons by caption.
    QPushButton* ButtonOf(const QString& caption) const;
    // Where the first pump's centre stands on the drawing.
    QPoint SchematOrigin() const { return origin_; }
    TZHRSchematView* Schemat;
    QList<QPointer<TZHRPkForm>> Editors;   // one per editor button, in button order
    QPointer<TZHRPolePracyForm> PolePracy;

protected:
    // The controls only; a window that places them itself lays them out.
    TZHRDaneTab(TZHRZadForm* form, bool grouped);
    // After a refresh and a new Hzs: a window that places the controls
    // moves them with the heights.
    virtual void HeightsChanged() { PlaceOnSchematic(); }

    TZHRZadForm* form_;

private:
    void ArrangeOnSchematic();
    void PlaceOnSchematic();
    // Each places its controls and gives the area they take.
    QRect PlaceSuctionSide(const TZHRSchematPlaces& z, int width);
    QRect PlaceDischargeSide(const TZHRSchematPlaces& z);
    QRect PlaceAroundPumps(const TZHRSchematPlaces& z);
    QPushButton* Button(const QString& caption, const std::function<void()>& action);
    void OpenKop(bool suction);
    // Which pipeline of which set a pipeline window shows.
    QString WhoseKop(bool suction) const;
    void NameKopWindows();
    void HeightEdited(QLineEdit* edit, bool suction);

    QList<QPushButton*> buttons_;
    QPoint origin_{210, 280};   // the first pump's centre on the drawing
};
