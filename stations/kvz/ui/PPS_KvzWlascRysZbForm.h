#pragma once
// "Właściwości rysunku zbiornika": text height, arrow length and distance
// between dimension lines of the Kvz tank drawing, each automatic
// ("domyślna") or given, and which marks the drawing shows. Every change
// is written to the task at once, the drawing rebuilt and its view
// repainted; the dialog only closes.
#include <QDialog>

class QCheckBox;
class TEditN;
class TPPS_KvzZad;

class TPPS_KvzWlascRysZbForm : public QDialog {
    Q_OBJECT
public:
    explicit TPPS_KvzWlascRysZbForm(QWidget* parent = nullptr);

    void SetTask(TPPS_KvzZad* task) { task_ = task; }
    void SetPaintBox(QWidget* paintBox) { paintBox_ = paintBox; }
    // The boxes and editors from the bound task and its drawing.
    void LoadFromTask();

    TEditN *edHTxt, *edHGrot, *edOdlWym;
    QCheckBox *chkDefHTxt, *chkDefHGrot, *chkDefOdlWym;

private:
    struct TSize {
        TEditN* edit;
        QCheckBox* automatic;
        const char* property;
    };
    void AddSize(class QGridLayout* grid, int row, const QString& label, TEditN*& edit, QCheckBox*& automatic);
    void Apply();
    void DefaultClicked(const TSize& s);
    void EditAccepted(const TSize& s);
    // The editors of automatic sizes show what the drawing used.
    void ShowUsedSizes();
    double Used(const TSize& s) const;
    const TSize* SizeOf(QObject* control) const;

    TPPS_KvzZad* task_ = nullptr;
    QWidget* paintBox_ = nullptr;
    std::vector<TSize> sizes_;
    std::vector<std::pair<QCheckBox*, const char*>> switches_;
};
