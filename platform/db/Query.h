#pragma once
// Local SQL over dBase tables: the tables that the statement names (file
// names relative to DatabaseName) are loaded into an in-memory SQLite
// database and the statement runs there. Values reach it only as bound
// parameters (":NAME", set through ParamByName). The result is read-only.
#include "DataSet.h"

#include <QStringList>
#include <memory>
#include <vector>

class TParam {
public:
    explicit TParam(const QString& name) : name_(name) {}
    const QString& Name() const { return name_; }
    const QVariant& Value() const { return value_; }
    void SetValue(const QVariant& value) { value_ = value; }
    void SetAsString(const QString& value) { value_ = value; }
    void SetAsInteger(int value) { value_ = value; }
    void SetAsFloat(double value) { value_ = value; }
    void SetAsBoolean(bool value) { value_ = value; }
    void SetAsDate(const QDate& value) { value_ = value; }
    void Clear() { value_ = QVariant(); }

private:
    QString name_;
    QVariant value_;
};

class TQuery : public TDataSet {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQuery(TComponent* owner = nullptr);
    ~TQuery() override;

    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& folder) { databaseName_ = folder; }
    const QString& SQL() const { return sql_; }
    void SetSQL(const QString& sql);   // the dataset must be closed; parameters follow the text

    int ParamCount() const { return int(params_.size()); }
    TParam* Params(int index) const { return params_.at(size_t(index)).get(); }
    TParam* ParamByName(const QString& name) const;   // EDatabaseError when absent

    bool CanModify() const override { return false; }

protected:
    void InternalOpen() override;
    void InternalClose() override;
    std::vector<int> BuildView() override;
    QVariant ReadValue(int id, int def) const override;
    int WriteRecord(int id, const std::vector<QVariant>& values, const std::vector<bool>& assigned) override;
    void DeleteRecord(int id) override;

private:
    QString databaseName_;
    QString sql_;
    std::vector<std::unique_ptr<TParam>> params_;
    std::vector<std::vector<QVariant>> rows_;
};
