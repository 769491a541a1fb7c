/*
 * Owns the network as a tree rooted at the collector and keeps its element list, name index, map
 * and coordinate shift. A calculation first gathers characteristics from the stations down to the
 * collector, then fixes the head there and sends the operating point back upstream. Property
 * setters discard just the results their value affects. Reading a file replaces the collector made
 * by the constructor, links the elements by name once all are present, and rejects anything that
 * is not a single tree with matching links.
 */
#include "SiecZbZad.h"

#include "ClassRegistry.h"
#include "ComponentStream.h"
#include "KeptZeros.h"
#include "RealPointObject.h"
#include "ZxMath.h"
#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SysUtils.h"
#include "curvekinds/LaczSzCharData.h"
#include "dxf/DXFDraws.h"
#include "hydraulics/Ciecze.h"

#include <QBuffer>
#include <QSet>
#include <algorithm>

static const TClassRegistration<TSiecZbZad> registerSiecZbZad;

namespace {
constexpr double g = 9.81; // m/s2
} // namespace

TSiecZbColours DefaultSiecZbColours()
{
    return {QColor(Qt::white), QColor(Qt::black), QColor(128, 0, 128), QColor(Qt::blue), QColor(Qt::yellow),
            QColor(Qt::green), QColor(Qt::red), QColor(Qt::gray), QColor(Qt::black), QColor(Qt::black),
            QColor(143, 143, 143)};
}

TSiecZbColours& SiecZbColours()
{
    // One set shared by all callers, who change it through the returned reference.
    static TSiecZbColours colours = DefaultSiecZbColours();
    return colours;
}

TSiecZbZad::TSiecZbZad(TComponent* AOwner) : TZadanie(AOwner)
{
    water_ = new TCieczH2O(this);
    water_->SetName(QStringLiteral("Woda"));
    flow_ = new TCieczPlyw(this);
    flow_->SetCiecz(water_);
    flow_->SetT(temp_);
    root_ = new TSiecZbWezel(this);
    // The collector starts in the middle of the plan's width, at 0.9 of its height.
    root_->SetNazwa(QStringLiteral("Kolektor"));
    root_->X = PlanSzer() / 2;
    root_->Y = 0.9 * PlanWys();
    ucs_ = new TRealPointObject(this);
    ucs_->OnChange = [this](QObject*) { UcsChanged(); };
    // Comes last, so that the set-up above does not leave a new task marked as modified.
    SetModified(false);
}

TSiecZbZad::~TSiecZbZad()
{
    // The window may still look at the elements.
    delete Form();
    // Set before the first delete: ElementDestroyed then leaves the list alone while this loop
    // walks it, and the elements' destructors do not touch neighbours already freed.
    destroying_ = true;
    for (int i = elements_.Count() - 1; i >= 0; --i)
        delete elements_.GetItem(i);
    elements_.Clear();
}

// ---- properties ----

void TSiecZbZad::SetTemp(double value)
{
    temp_ = value;
    flow_->SetT(value);
}

void TSiecZbZad::SetCisnKol_m(double value)
{
    if (value == cisnKol_m_)
        return;
    cisnKol_m_ = value;
    if (ComponentState().testFlag(csLoading))
        return;
    // The collector pressure does not enter the characteristics, so they stay valid and only the
    // operating points are dropped.
    ResetOperatingPoints();
    Changed();
}

void TSiecZbZad::SetRzOdn(double value)
{
    if (value == rzOdn_)
        return;
    rzOdn_ = value;
    if (ComponentState().testFlag(csLoading))
        return;
    // The reference level enters the heads of the whole network, so here every element loses its
    // results, not just its operating point.
    for (int i = 0; i < GetElementCount(); ++i)
        GetElement(i)->Invalidate();
    Changed();
}

void TSiecZbZad::SetFontWys(double v)
{
    if (v != fontWys_)
        MarkChanged();
    fontWys_ = v;
}

void TSiecZbZad::SetRysSiat(bool v)
{
    if (v != rysSiat_)
        MarkChanged();
    rysSiat_ = v;
}

void TSiecZbZad::SetSiatRown(bool v)
{
    if (v != siatRown_)
        MarkChanged();
    siatRown_ = v;
}

void TSiecZbZad::SetRysMape(bool v)
{
    if (v != rysMape_)
        MarkChanged();
    rysMape_ = v;
}

void TSiecZbZad::SetObszarWydr(TSiecZbMapObszar v)
{
    if (v != obszarWydr_)
        MarkChanged();
    obszarWydr_ = v;
}

void TSiecZbZad::SetMapa(const QImage& image)
{
    mapa_ = image;
    MarkChanged();
}

void TSiecZbZad::SetMapaDxfString(const QString& text)
{
    // The former drawing goes first; if the new text turns out damaged, the task is left with no
    // DXF map and a message in mapaError_.
    mapaError_.clear();
    mapaDxf_.reset();
    mapaDxfString_.clear();
    MarkChanged();
    if (text.isEmpty())
        return;
    // Loaded into a local object, so a drawing that fails halfway never becomes the task's map.
    auto drawing = std::make_unique<TDXFDrawing>();
    try {
        drawing->LoadFromStringStream(text.toUtf8());
    } catch (const Exception& e) {
        mapaError_ = QStringLiteral("Podkład mapy (DXF) jest uszkodzony i został pominięty: %1").arg(e.Message());
        return;
    }
    mapaDxfString_ = text;
    mapaDxf_ = std::move(drawing);
    // The origin counts only while a DXF map is present, so the matrices are rebuilt now that
    // there is one.
    UcsChanged();
}

void TSiecZbZad::UcsChanged()
{
    planToWorld_.SetIdentity();
    // With a DXF map and the origin at (100, 50), plan point (10, 5) is world point (110, 55);
    // without the map both systems are the same.
    if (mapaDxf_)
        planToWorld_.Translate(ucs_->GetX(), ucs_->GetY());
    worldToPlan_.SetInverse(planToWorld_);
}

bool TSiecZbZad::UcsOriginDiffers(double x, double y) const
{
    // Compared to 8 significant digits, so noise from formatting and parsing does not pass for a
    // new origin.
    const auto differs = [](double a, double b) { return RoundToSignificant(8, a) != RoundToSignificant(8, b); };
    return differs(x, ucs_->GetX()) || differs(y, ucs_->GetY());
}

void TSiecZbZad::SetUcsOrigin(double x, double y, bool keepLocal)
{
    // With a DXF map, keepLocal moves the elements along with the origin: if its x goes from 100
    // to 130, an element at world 110 moves to 140 and stays at plan 10. The shift must be taken
    // before the origin is overwritten, or it would be zero.
    if (keepLocal) {
        TMatrix3x3 shift;
        shift.Translate(x - ucs_->GetX(), y - ucs_->GetY());
        TransformElements(shift);
    }
    ucs_->SetX(x);
    ucs_->SetY(y);
    MarkChanged();
}

TRealPointRec TSiecZbZad::PlanToWorld(double x, double y) const
{
    return planToWorld_.TransformPoint({x, y});
}

TRealPointRec TSiecZbZad::WorldToPlan(double x, double y) const
{
    return worldToPlan_.TransformPoint({x, y});
}

TRealRect TSiecZbZad::PlanWorldRect() const
{
    const TRealPointRec a = PlanToWorld(planLewa_, planGora_);
    const TRealPointRec b = PlanToWorld(planPrawa_, planDol_);
    return {a.X, a.Y, b.X, b.Y};
}

// ---- elements ----

TSiecZbElemAbstr* TSiecZbZad::GetElement(int i) const
{
    return static_cast<TSiecZbElemAbstr*>(elements_.GetItem(i));
}

int TSiecZbZad::IndexOfName(const QString& name) const
{
    TSiecZbElemAbstr* e = names_.value(name);
    return e ? elements_.IndexOf(e) : -1;
}

TSiecZbElemAbstr* TSiecZbZad::FindByName(const QString& name) const
{
    return names_.value(name);
}

TSiecZbElemAbstr* TSiecZbZad::FindElementAt(const TRealRect& r) const
{
    // Where elements overlap, the first in the list wins.
    for (int i = 0; i < GetElementCount(); ++i)
        if (GetElement(i)->HitTest(r))
            return GetElement(i);
    return nullptr;
}

TSiecZbWezel* TSiecZbZad::AddNode(double x, double y)
{
    auto* node = new TSiecZbWezel(this);
    node->X = x;
    node->Y = y;
    node->AssignUniqueName();
    return node;
}

TSiecZbRura* TSiecZbZad::AddBranch(TSiecZbWezel* node, double x, double y)
{
    TSiecZbWezel* inlet = AddNode(x, y);
    auto* pipe = new TSiecZbRura(this);
    // The name is needed before AddInflow, which copies it into the node's inflow list.
    pipe->AssignUniqueName();
    node->AddInflow(pipe);
    // The pipe and its inlet each hold a link to the other; CheckTree refuses a file in which the
    // two disagree.
    pipe->SetInletNode(inlet);
    inlet->SetOutflowPipe(pipe);
    node->Invalidate();
    return pipe;
}

TSiecZbPompow* TSiecZbZad::AddStation(TSiecZbWezel* node)
{
    auto* station = new TSiecZbPompow(this);
    station->AssignUniqueName();
    node->AddInflow(station);
    node->Invalidate();
    return station;
}

bool TSiecZbZad::DeleteElement(TSiecZbElemAbstr* elem)
{
    if (!elem || elem == root_)
        return false;
    // A node goes together with its outgoing pipe, because a pipe without an inlet node would not
    // load again.
    if (auto* node = qobject_cast<TSiecZbWezel*>(elem); node && node->OutflowPipe())
        elem = node->OutflowPipe();
    // Gathered before the first delete, since every deletion changes the links the subtree is read
    // from.
    const QList<TSiecZbElemAbstr*> doomed = elem->Subtree();
    BeginUpdate();
    for (auto it = doomed.crbegin(); it != doomed.crend(); ++it)
        delete *it;
    EndUpdate();
    Changed();
    return true;
}

void TSiecZbZad::TransformElements(const TMatrix3x3& m)
{
    for (int i = 0; i < GetElementCount(); ++i)
        GetElement(i)->Transform(m);
    MarkChanged();
}

void TSiecZbZad::ElementCreated(TSiecZbElemAbstr* elem)
{
    elements_.Add(elem);
}

void TSiecZbZad::ElementDestroyed(TSiecZbElemAbstr* elem)
{
    if (destroying_)
        return;
    // Must precede NameChanged, which enters the name again for an element still in the list.
    elements_.Extract(elem);
    NameChanged(elem, elem->Nazwa());
    if (root_ == elem)
        root_ = nullptr;
}

namespace {

// The number n of a name made from the template "<prefix>%d", or 0.
int TemplateNumber(const QString& nameTemplate, const QString& name)
{
    // For "R%d" the name "R12" gives 12, while "R0", "R012", "R+5" and "Rx" give 0: only the
    // spelling UniqueName itself would produce counts.
    const QString prefix = nameTemplate.left(nameTemplate.indexOf(QLatin1String("%d")));
    if (!name.startsWith(prefix))
        return 0;
    bool ok = false;
    const QString digits = name.mid(prefix.size());
    const int n = digits.toInt(&ok);
    return ok && n > 0 && QString::number(n) == digits ? n : 0;
}

} // namespace

void TSiecZbZad::NameChanged(TSiecZbElemAbstr* elem, const QString& oldName)
{
    // A name held by another element stays in the index; only its holder can release it.
    if (names_.value(oldName) == elem) {
        names_.remove(oldName);
        // The released name may be the lowest free one of its template.
        for (auto it = firstFree_.begin(); it != firstFree_.end(); ++it)
            if (const int n = TemplateNumber(it.key(), oldName); n > 0)
                it.value() = std::min(it.value(), n);
    }
    // An element of another task, one outside the list or one without a name is not indexed.
    if (elem->Task() == this && elements_.IndexOf(elem) >= 0 && !elem->Nazwa().isEmpty())
        names_.insert(elem->Nazwa(), elem);
}

QString TSiecZbZad::UniqueName(const QString& nameTemplate)
{
    // The number to start from is remembered per template, which saves scanning from 1 each time.
    // With R1 to R3 taken it stands at 4; freeing R2 lowers it to 2, so R2 is given next, and
    // after that the search skips R3 and gives R4. The name is not reserved here: until an element
    // takes it, a second call returns the same one.
    int& n = firstFree_[nameTemplate];
    n = std::max(n, 1);
    QString name;
    for (;; ++n) {
        name = QString(nameTemplate).replace(QLatin1String("%d"), QString::number(n));
        if (!names_.contains(name))
            break;
    }
    return name;
}

// ---- derived quantities ----

double TSiecZbZad::Density() const
{
    return water_->RoAtT(temp_);
}

double TSiecZbZad::CollectorPressurePa() const
{
    // At 1000 kg/m3 a head of 5 m gives 49050 Pa.
    return Density() * cisnKol_m_ * g;
}

void TSiecZbZad::SetCollectorPressurePa(double p)
{
    // Divides by the density at the present temperature; a later change of temperature keeps the
    // head in metres and alters the pascals.
    SetCisnKol_m(p / (Density() * g));
}

double TSiecZbZad::HeadToMPa(double h) const
{
    // A head of 10 m at 1000 kg/m3 gives 0.0981 MPa.
    return Density() * h * g / 1e6;
}

double TSiecZbZad::CollectorFlow() const
{
    return root_->Q;
}

double TSiecZbZad::MaxNodeElevation() const
{
    double z = root_->Rzedna();
    for (int i = 0; i < GetElementCount(); ++i)
        if (auto* node = qobject_cast<TSiecZbWezel*>(GetElement(i)))
            z = std::max(z, node->Rzedna());
    return z;
}

double TSiecZbZad::TotalHydraulicPower() const
{
    double sum = 0;
    for (int i = 0; i < GetElementCount(); ++i)
        if (auto* station = qobject_cast<TSiecZbPompow*>(GetElement(i)))
            sum += station->HydraulicPower();
    return sum;
}

double TSiecZbZad::TotalPowerInput() const
{
    double sum = 0;
    for (int i = 0; i < GetElementCount(); ++i)
        if (auto* station = qobject_cast<TSiecZbPompow*>(GetElement(i)))
            sum += station->PowerInput();
    return sum;
}

double TSiecZbZad::PressureHead(const TSiecZbWezel& node) const
{
    return rzOdn_ + (node.H - node.Rzedna());
}

bool TSiecZbZad::HasResults() const
{
    // A finished calculation with zero flow at the collector does not count as a result;
    // NoFlowReason explains that case.
    return root_->Stan == szeOblPPr && root_->Q > 0;
}

// ---- calculation ----

void TSiecZbZad::ReportCalcMessage(const QString& text)
{
    calcMessages_.append(text);
    if (OnMessage)
        OnMessage(text);
}

void TSiecZbZad::ResetOperatingPoints()
{
    // The flag spares a walk through the tree when no operating point has been set since the last
    // reset.
    if (!operatingPoints_ || !root_)
        return;
    operatingPoints_ = false;
    root_->ResetOperatingPoint();
}

void TSiecZbZad::Calculate()
{
    calcMessages_.clear();
    // Must come first: the operating point is read from these curves.
    root_->CalcCharacteristic();
    // Turns the pressure at the collector into a head above RzOdn. With the collector at 100 m, a
    // pressure of 5 m and RzOdn 90 the head is 15 m, and PressureHead gives the 5 m back.
    root_->H = root_->Rzedna() + cisnKol_m_ - rzOdn_;
    root_->HKnown = true;
    root_->QKnown = false;
    // Set ahead of the pass, so that a later reset also clears points from a pass that did not
    // finish.
    operatingPoints_ = true;
    root_->CalcOperatingPoint();
    if (root_->Stan != szeOblPPr)
        return;
    // The search starts at 0, so a network with only negative pressure heads reports 0.
    maxPressureHead_ = 0;
    for (int i = 0; i < GetElementCount(); ++i)
        if (auto* node = qobject_cast<TSiecZbWezel*>(GetElement(i)); node && node->Stan == szeOblPPr)
            maxPressureHead_ = std::max(maxPressureHead_, PressureHead(*node));
}

QString TSiecZbZad::NoFlowReason() const
{
    // The causes are tried from the plainest on: no station at all, stations with every pump off,
    // and last a collector pressure outside the range of the pumps. An empty text means there is
    // flow or no cause could be named.
    if (HasResults())
        return {};
    QStringList idle;
    int stations = 0;
    for (int i = 0; i < GetElementCount(); ++i)
        if (auto* station = qobject_cast<TSiecZbPompow*>(GetElement(i))) {
            ++stations;
            // A station without pumps also ends up as idle.
            bool on = false;
            for (int p = 0; p < station->PumpCount(); ++p)
                on = on || station->IsPumpOn(p);
            if (!on)
                idle << station->Nazwa();
        }
    if (stations == 0)
        return QStringLiteral("Brak przepływu: w sieci nie ma pompowni.");
    if (!idle.isEmpty())
        return QStringLiteral("Brak przepływu: pompownie bez włączonych pomp: %1.").arg(idle.join(QStringLiteral(", ")));
    const TLaczSzCharData* network = root_->CharData();
    // Without a finished calculation and an active curve there is no pressure range to quote.
    if (root_->Stan != szeOblPPr || !root_->Active || !network)
        return {};
    // The collector pressures between which the pumps deliver.
    const double collectorToHead = root_->Rzedna() - rzOdn_;
    return QStringLiteral("Brak przepływu: pompy sieci tłoczą tylko przy ciśnieniu w kolektorze od %1 do %2 m, "
                          "a ustawiono %3 m.")
        .arg(FormatFloat(QStringLiteral("0.00"), network->GetHMin() - collectorToHead),
             FormatFloat(QStringLiteral("0.00"), network->GetHMax() - collectorToHead),
             FormatFloat(QStringLiteral("0.00"), cisnKol_m_));
}

// ---- task file ----

bool TSiecZbZad::IsStreamedChild(TComponent* child) const
{
    // The water and its flow are made by the constructor, not read.
    return child != water_ && child != flow_ && TZadanie::IsStreamedChild(child);
}

void TSiecZbZad::TElementList::ItemLoaded(TComponent* item)
{
    const QMetaObject* meta = item->metaObject();
    // The exact class is compared, so even a derived class is refused. GetElement and CheckTree
    // cast without a check and depend on this.
    if (meta != &TSiecZbWezel::staticMetaObject && meta != &TSiecZbRura::staticMetaObject
        && meta != &TSiecZbPompow::staticMetaObject)
        throw EReadError(QStringLiteral("Błąd odczytu strumienia: %1 nie jest elementem sieci zbiorczej")
                             .arg(QString::fromLatin1(meta->className())));
}

void TSiecZbZad::ReadElements(TReader& r)
{
    TSiecZbWezel* made = root_;
    // The constructor's collector has to be out of the list and the name index before reading, as
    // the file brings its own as the first element.
    root_ = nullptr;
    elements_.Extract(made);
    names_.clear();
    delete made;
    elements_.ReadData(r);
    if (elements_.Count() == 0)
        r.ReadError(QStringLiteral("sieć bez kolektora"));
    // Tells Loaded that there are new elements to link.
    elementsRead_ = true;
}

void TSiecZbZad::WriteMapa(QIODevice& s)
{
    // Failing to write stops the saving, whereas a damaged picture on reading is skipped with a
    // message and the rest of the task still loads.
    if (!mapa_.save(&s, "PNG"))
        throw EWriteError(QStringLiteral("Błąd zapisu mapy"));
}

void TSiecZbZad::ReadMapa(QIODevice& s)
{
    QImage image;
    if (!image.load(&s, nullptr)) {
        mapaError_ = QStringLiteral("Obraz mapy jest uszkodzony i został pominięty.");
        return;
    }
    mapa_ = image;
}

namespace {

// Float properties whose constructor value is not 0: a zero the user set
// is not written as a property and would read back as that value.
const QStringList kKeptZeros{"PlanPrawa", "PlanGora", "PmpwSzer", "PmpwWys",      "WezR",
                             "FontWys",   "SiatOdlX", "SiatOdlY", "MaxGrLiniiWyn"};

} // namespace

void TSiecZbZad::DefineProperties(TFiler* filer)
{
    TZadanie::DefineProperties(filer);
    DefineZeroProps(filer, this, kKeptZeros);
    filer->DefineBinaryProperty(
        QStringLiteral("Mapa"), [this](QIODevice& s) { ReadMapa(s); }, [this](QIODevice& s) { WriteMapa(s); },
        !mapa_.isNull());
    filer->DefineProperty(
        QStringLiteral("Elementy"), [this](TReader& r) { ReadElements(r); },
        [this](TWriter& w) { elements_.WriteData(w); }, elements_.Count() > 0);
}

void TSiecZbZad::Loaded()
{
    TZadanie::Loaded();
    // A file without elements keeps the collector made by the constructor.
    if (!elementsRead_)
        return;
    elementsRead_ = false;
    // Null if the first element is not a node; CheckTree then refuses the file.
    root_ = qobject_cast<TSiecZbWezel*>(elements_.GetItem(0));
    names_.clear();
    for (int i = 0; i < GetElementCount(); ++i) {
        TSiecZbElemAbstr* e = GetElement(i);
        InsertComponent(e);
        // Links are stored as names, so a repeated name would make them ambiguous.
        if (names_.contains(e->Nazwa()))
            throw EReadError(QStringLiteral("Błąd odczytu strumienia: powtórzona nazwa elementu %1").arg(e->Nazwa()));
        names_.insert(e->Nazwa(), e);
    }
    // A separate loop, because an element may name one that stands later in the list.
    for (int i = 0; i < GetElementCount(); ++i)
        GetElement(i)->LinkAfterLoad();
    CheckTree();
}

void TSiecZbZad::CheckTree() const
{
    const auto broken = [](const QString& what) {
        return EReadError(QStringLiteral("Błąd odczytu strumienia: %1").arg(what));
    };
    // The name is tested as well as the pointer: a name that matches no pipe leaves the pointer
    // null but still shows that this node is not a collector.
    if (!root_ || root_->OutflowPipe() || !root_->WyNazwa().isEmpty())
        throw broken(QStringLiteral("pierwszy element nie jest kolektorem"));
    // Every element once, reached from the collector over links that agree
    // on both ends.
    QSet<const TSiecZbElemAbstr*> seen;
    QList<TSiecZbElemAbstr*> todo{root_};
    while (!todo.isEmpty()) {
        TSiecZbElemAbstr* e = todo.takeLast();
        // In a tree each element is reached once, so a second visit means a cycle or two paths to
        // the same element.
        if (seen.contains(e))
            throw broken(QStringLiteral("cykl w sieci przy elemencie %1").arg(e->Nazwa()));
        seen.insert(e);
        for (TSiecZbElemAbstr* up : e->Upstream()) {
            // A node's upstream neighbours are pipes or stations, which keep the link as their
            // outlet; above a pipe stands a node, which keeps it as its outflow pipe.
            const bool agrees = qobject_cast<TSiecZbWezel*>(e)
                                    ? static_cast<TSiecZbElem*>(up)->Outlet() == e
                                    : static_cast<TSiecZbWezel*>(up)->OutflowPipe() == e;
            if (!agrees)
                throw broken(QStringLiteral("niezgodne połączenie elementów %1 i %2").arg(e->Nazwa(), up->Nazwa()));
            todo.append(up);
        }
    }
    for (int i = 0; i < GetElementCount(); ++i) {
        const TSiecZbElemAbstr* e = GetElement(i);
        // Catches separate pieces of network, which the walk from the collector cannot reach.
        if (!seen.contains(e))
            throw broken(QStringLiteral("element %1 nie jest połączony z kolektorem").arg(e->Nazwa()));
        const auto* node = qobject_cast<const TSiecZbWezel*>(e);
        // Upstream() leaves out names that were not found: three names with two elements behind
        // them give 3 against 2.
        if (node && node->InflowCount() != node->Upstream().size())
            throw broken(QStringLiteral("węzeł %1 wskazuje nieznany dopływ").arg(e->Nazwa()));
        const auto* pipe = qobject_cast<const TSiecZbRura*>(e);
        if (pipe && !pipe->Inlet())
            throw broken(QStringLiteral("rura %1 bez węzła początkowego").arg(e->Nazwa()));
    }
}
