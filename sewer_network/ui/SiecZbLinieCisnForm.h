#pragma once
// The pressure line from a pumping station down to the collector: pipe
// axis and pressure line against the distance along the pipes, with its
// own printing and copying.
#include "SiecZbPressureProfile.h"
#include "ZadFrmU.h"

class QPushButton;
class TSiecZbPompow;

class TSiecZbLinieCisnForm : public TZadForm {
    Q_OBJECT
    Q_PROPERTY(QString CaptionSzablon READ CaptionSzablon WRITE SetCaptionSzablon)
public:
    explicit TSiecZbLinieCisnForm(QWidget* parent = nullptr);

    // Binds the window to the station's task and builds the profile.
    void SetStation(TSiecZbPompow* station);
    QString CaptionSzablon() const { return captionSzablon_; }
    void SetCaptionSzablon(const QString& text);
    const TSiecZbPressureProfile& Profile() const { return profile_; }

    QWidget* PaintBox;
    QPushButton *DrukujBtn, *KopiujBtn;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void UpdateCaption();

    QString captionSzablon_ = QStringLiteral("Linie ciśnień od pompowni: %s");
    TSiecZbPompow* station_ = nullptr;
    TSiecZbPressureProfile profile_;
};
