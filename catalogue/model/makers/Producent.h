#pragma once
// A pump maker: its description file (".vux"), its folder, its icon and the
// descriptions of its databases by kind.
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class IBaseInfo;
class TBaseInfo;
class TIniFile;
class TOutline;
class TProducenci;

// How the maker's icon was stored; the image lists take icons and bitmaps.
enum class TIconKind { Icon, Bitmap, Other };

class TProducent {
public:
    TProducent(const QString& ident, const QString& dir);
    ~TProducent();
    TProducent(const TProducent&) = delete;
    TProducent& operator=(const TProducent&) = delete;

    // The maker that the opened description file ini describes; filePath is
    // the file's folder, with or without a final separator. A file without
    // Ident gives an invalid maker without icon and databases.
    static std::unique_ptr<TProducent> CreateFromIni(std::unique_ptr<TIniFile> ini, TProducenci* list,
                                                     const QString& filePath);

    QString GetIdent() const { return ident_; }
    QString GetShortName() const { return shortName_; }
    QString GetFullName() const { return fullName_; }
    QString GetDir() const { return dir_; }   // without its final separator

    // Kinds in the order of section BASES, loaded or not.
    QStringList BaseKinds() const;
    bool HasBase(const QString& kind) const;
    IBaseInfo* GetBase(const QString& kind) const;
    TBaseInfo* GetBaseInfo(const QString& kind) const;
    // Folder of that kind's description file; empty without a loaded one.
    QString GetBaseDir(const QString& kind) const;
    void FillOutline(TOutline& outline, const QString& kind) const;

    bool Active() const { return active_; }
    void SetActive(bool flag) { active_ = flag && valid_; }
    bool Valid() const { return valid_; }
    int PumpCount() const { return pumpCount_; }
    void SetPumpCount(int count) { pumpCount_ = count; }
    // Type of the description being loaded (section MAIN).
    const QString& BaseType() const { return baseType_; }

    const QImage& Icon() const { return icon_; }
    TIconKind IconKind() const { return iconKind_; }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index) { imageIndex_ = index; }
    TProducenci* List() const { return list_; }
    void SetList(TProducenci* list) { list_ = list; }
    // The description file, kept open (section Address is read by others).
    const TIniFile* Ini() const { return ini_.get(); }

private:
    struct TBase {
        QString Kind;
        std::unique_ptr<IBaseInfo> Info;
    };

    void LoadIconAndBases();
    void LoadIcon();
    std::unique_ptr<IBaseInfo> LoadBase(const QString& key, const QString& path);
    const TBase* FindBase(const QString& kind) const;

    QString ident_, shortName_, fullName_, dir_;
    bool active_ = true;
    bool valid_ = true;
    int pumpCount_ = 0;
    TProducenci* list_ = nullptr;
    std::vector<TBase> bases_;
    QString baseType_;
    QImage icon_;
    TIconKind iconKind_ = TIconKind::Other;
    int imageIndex_ = -1;
    std::unique_ptr<TIniFile> ini_;
};
