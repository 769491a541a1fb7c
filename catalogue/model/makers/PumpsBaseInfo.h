#pragma once
// The description of a maker's pump database (kind "PUMPS"): prepares the
// indexes of the pump tables, activates the filter groups the pump types
// name, registers the working areas and builds the catalogue tree.
#include "makers/BaseInfo.h"
#include "makers/PumpOLInfo.h"

#include <functional>
#include <vector>

class TPumpsBaseInfo : public TBaseInfo {
public:
    void Load(const QString& path) override;
    QString GetKind() const override { return QStringLiteral("PUMPS"); }
    void FillOutline(TOutline& outline) override;
    bool HasOutline() const override { return true; }

    // The image of a tree node; the pump picture lists supply it.
    using TNodeImageFn = std::function<int(const TPumpsBaseInfo&, const TPumpOLInfo&)>;
    // Fills the tree below parentNode (0: the top) from section: with
    // level 1 and "STRUCTURE" the catalogue tree (STRUCT_ROOT above it when
    // present), with level 0 and "GRUPY" the tree of groups.
    void FillTreeView(TOutline& tree, int parentNode, int level, const QString& section,
                      const TNodeImageFn& image = {}) const;
    void AddOutlineLevel(TOutline& outline, int parentIndex, int level, const QString& section) const;

    // The pump field that assigns a pump to a working area (OBSZARY/Field).
    const QString& ObszaryField() const { return obszaryField_; }

    // The filter groups and the working areas belong to the search; they
    // hook in here to hear of the groups and areas a maker names.
    static inline std::function<void(const QString& group)> ActivateTypeGroup;
    static inline std::function<void(const QString& producentIdent, const QString& value, int color)> RegisterArea;

private:
    void ReadAreas();
    void FillTreeLevel(TOutline& tree, int parentNode, int level, const QString& section,
                       const TNodeImageFn& image, int depth) const;

    QString obszaryField_;
};

// The hooks' owners live on the main thread. While a scope lives on another
// thread, the hook calls of the descriptions loading there wait in its list,
// to be run later on the main thread in the order they were made.
class THookCalls {
public:
    class TScope {
    public:
        explicit TScope(THookCalls& calls);
        ~TScope();
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

    private:
        THookCalls* previous_;
    };

    // Runs call now, or keeps it while a scope lives on this thread.
    static void Call(std::function<void()> call);
    void Run();

private:
    std::vector<std::function<void()>> calls_;
};

// The names a GRUPA value activates: each text after a "/" up to the next.
QStringList TypeGroupNames(const QString& grupa);

// Prepares one table named in FILES of a pump or motor description: A, the
// details G, H and M, B, T (whose GRUPA values activate filter groups),
// LINKS and WAR.
void PrepareCatalogueFile(TProducent* producent, const QString& key, const QString& path);
// Prepares every table the FILES section of a description names, its paths
// taken from the description's folder.
void PrepareCatalogueFiles(const TBaseInfo& info);
// Activates the filter groups that the GRUPA values of a type table name.
void ActivateTypeGroupsOf(const QString& typeTablePath);
