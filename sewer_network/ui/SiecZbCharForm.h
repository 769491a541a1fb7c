#pragma once
// The combined characteristic of one network element: its H(Q) curve, the
// level line of the element and, after a calculation, the operating point
// with the system curve through it.
#include "VuxFormU.h"

class QMenu;
class TComponent;
class TDiagDescr;
class TDiagFunction;
class TDiagram;
class TLaczSzCharData;

// A chart window for one combined characteristic.
class TPmpCharSumForm : public TVuxForm {
    Q_OBJECT
public:
    explicit TPmpCharSumForm(QWidget* parent = nullptr);
    ~TPmpCharSumForm() override;

    // Shown, not owned.
    void SetCharData(TLaczSzCharData* data);
    bool CanPrint() override { return true; }
    void PrintView() override;

    TDiagram* Diagram;
    TDiagFunction* HFun;
    QMenu* Popup;

protected:
    TComponent* components_;
    TLaczSzCharData* data_ = nullptr;
};

class TSiecZbCharForm : public TPmpCharSumForm {
    Q_OBJECT
    Q_PROPERTY(QString CaptionFmtStr MEMBER CaptionFmtStr)
public:
    explicit TSiecZbCharForm(QWidget* parent = nullptr);

    void SetElementName(const QString& name);
    void SetShowPoint(bool on);
    void SetQ(double q);
    void SetH(double h);
    void SetHg(double hg);
    void SetLevel(double level);
    double Level() const { return level_; }
    bool ShowsPoint() const { return showPoint_; }

    QString CaptionFmtStr = QStringLiteral("Charakterystyka przepływu na: %s");
    TDiagFunction* PointFun;
    TDiagFunction* LevelFun;
    TDiagDescr* Title;

private:
    double q_ = 0, h_ = 0, hg_ = 0, level_ = 0;
    bool showPoint_ = false;
};
