#pragma once
// A maker's pump database: tables A, H, G, M, T, B, WAR and LINKS, the
// description with its catalogue tree, groups and working areas, and the
// drawings, PDF and HTML files its rows name.
#include "MakerFiles.h"
#include "MakerSpec.h"
#include "Motors.h"
#include "PumpPhysics.h"
#include "Rng.h"

#include <QSet>

class PumpCatalogue {
public:
    struct PumpInfo {
        QString name, id1, id2, id3;
    };

    // makerDir: the absolute folder of the maker (the description's paths
    // section names it); motorMaker: the maker whose motor database holds
    // the motors the rows of table M name.
    PumpCatalogue(const MakerSpec& maker, const std::vector<MotorSpec>& motors,
                  const QString& motorMaker, const QString& makerDir);

    void Build();
    void AddTo(MakerFiles& out) const;
    const QList<PumpInfo>& Pumps() const { return pumps_; }

    static constexpr const char* DescriptionFile = "pompy.ini";
    static constexpr const char* AreaField = "OBSZAR";

private:
    struct Size {
        int outlet, impeller;
        QString prefix;
        QString Id2() const { return prefix + QStringLiteral("%1-%2").arg(outlet).arg(impeller); }
    };

    void AddSeries(const SeriesSpec& s);
    void AddSeriesDocuments(const SeriesSpec& s, const std::vector<PumpModel>& models);
    void AddSeriesTree(const SeriesSpec& s, const QList<Size>& sizes);
    void AddPlainPump(const SeriesSpec& s, const Size& size, int speed, const PumpModel& m);
    void AddFamily(const SeriesSpec& s, const Size& size, const PumpModel& base);
    PumpModel BaseModel(const SeriesSpec& s, const Size& size);

    TableData::Row AddPumpRow(const SeriesSpec& s, const QString& name, const QString& id3, const PumpModel& m,
                              int speed, const MotorSpec& motor);
    void AddCurve(const QString& hId, const QString& kind, const PumpModel& m, int speed, double d2, int solids);
    void AddDimensions(const QString& gId, const SeriesSpec& s, const Size& size, const MotorSpec& motor,
                       const QString& opis, bool aggregate);
    void AddMotor(const MotorSpec& motor);
    void AddVariantRow(const QString& id, const QString& hId, const QString& gId, const QString& mId);
    void LinkPlainDetails(TableData::Row& a, const SeriesSpec& s, const Size& size, const QString& key,
                          const MotorSpec& motor, double powerNeed, int poles);
    void BuildDescription();

    MakerSpec maker_;
    const std::vector<MotorSpec>& motors_;
    QString motorMaker_, makerDir_;
    Rng rng_;
    TableData a_, h_, g_, m_, t_, b_, war_, links_;
    IniData description_;
    QList<QPair<QString, QByteArray>> files_;
    QSet<QString> motorKeys_;
    QList<PumpInfo> pumps_;
};
