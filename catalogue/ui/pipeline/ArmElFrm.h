#pragma once
// View of an element of a fittings database: its data, its loss curve, its
// drawing and its description. Opened from the pipeline window and its
// editors for an element, or from the fittings list for the current record.
#include "Component.h"
#include "pipeline/ElAbFrm.h"

#include <memory>

class QLineEdit;
class QTabWidget;
class QToolButton;
class TDBArmatura;
class TDiagFunction;
class TDiagram;
class TObjectView;
class TPaintBox;
class TPompDXFDrawing;
class TProducent;

class TArmElemForm : public TElemAbstPrzeplFrm {
    Q_OBJECT
public:
    explicit TArmElemForm(QWidget* parent = nullptr);
    ~TArmElemForm() override;

    // The element of db's current record, owned by the window, for 1 unit
    // of water at 20 °C.
    void LoadCurrentElem(TDBArmatura* db);
    void SetElement(TElemAbstract* Element) override;
    void SetCieczPlyw(TCieczPlyw* Flow) override;
    void RefreshView();

    TDBArmatura* Baza() const { return baza_; }
    TPompDXFDrawing* Drawing() const { return drawing_.get(); }

    QTabWidget* Pakiet;
    QLineEdit* NazwaEd;
    QLineEdit* SrednicaEd;
    TDiagram* CharDiag;
    TDiagFunction* FunDH;
    TPaintBox* Rysunek;
    QToolButton* ZoomBtn;
    TObjectView* Opis;
    QPushButton* ZamknijBtn;

private:
    QWidget* DanePage();
    QWidget* CharPage();
    QWidget* RysunekPage();
    void LoadDrawing();
    void PaintDrawing(QPainter& painter);
    void ShowDrawing();
    void UpdateChar();
    void LoadOpis();
    double LossAt(double Qm3h);

    TComponent items_;
    TDBArmatura* baza_ = nullptr; // the element's own copy
    std::unique_ptr<TPompDXFDrawing> drawing_;
    std::unique_ptr<TComponent> ownFlow_; // holds the water of LoadCurrentElem
};
