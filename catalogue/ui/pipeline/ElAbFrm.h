#pragma once
// Base of the pipeline element editors: the element, the liquid flow it is
// shown for, OK and "Anuluj". The element's DajOkno creates an editor
// through the registration below and binds the element; the caller binds
// the flow, shows the editor modally and reads the element afterwards.
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"

#include <QDialog>
#include <QPointer>

class QPushButton;

class TElemAbstPrzeplFrm : public QDialog {
    Q_OBJECT
public:
    explicit TElemAbstPrzeplFrm(QWidget* parent = nullptr);
    // Frees the element when it owns it.
    ~TElemAbstPrzeplFrm() override;

    virtual void SetElement(TElemAbstract* Element);
    virtual void SetCieczPlyw(TCieczPlyw* Flow);
    // The window frees itself when closed (an editor of a new element).
    void SetNewElement(bool Flag) { newElement_ = Flag; }
    bool NewElement() const { return newElement_; }
    void SetOwnsElement(bool Flag) { ownsElement_ = Flag; }

    TElemAbstract* Element() const { return element_; }
    TCieczPlyw* CieczPlyw() const { return flow_; }

    QPushButton* OKBtn = nullptr;
    QPushButton* AnulujBtn = nullptr;

protected:
    // OK and "Anuluj" in a row at the bottom right of layout's owner.
    QWidget* ButtonRow();
    void done(int result) override;

private:
    QPointer<TElemAbstract> element_;
    QPointer<TCieczPlyw> flow_;
    bool ownsElement_ = false;
    bool newElement_ = false;
};

// Registers TForm as the editor DajOkno names by formClass.
template <class TForm>
struct TElemFormRegistration {
    explicit TElemFormRegistration(const char* formClass)
    {
        RegisterElemWindow(QLatin1String(formClass), [](TElemAbstract* elem) -> QObject* {
            auto* form = new TForm;
            form->SetElement(elem);
            return form;
        });
    }
};
