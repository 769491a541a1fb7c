// Which pumps a node of the catalogue tree holds: fields of the pump table,
// "/"-lists of the type table, the walk up to the first node that does not
// filter, nodes marked "STOP" and the colour a pump is drawn in.
#include "browser/StructFilter.h"
#include "makers/PumpOLInfo.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// A row held in two maps, one for fields of the pump table and one for the type table. A name that
// was not inserted gives an invalid QVariant or an empty string, which is how the tests express a
// field the table lacks.
class TFakeRow : public TStructRow {
public:
    QMap<QString, QVariant> a;
    QMap<QString, QString> t;
    QVariant AField(const QString& name) const override { return a.value(name); }
    QString TypeField(const QString& name) const override { return t.value(name); }
};

// A node filtering fld = value; empty fld: a node that does not filter.
int AddNode(TOutline& tree, int parent, const QString& fld, const QVariant& value, int color = -1, bool stop = false)
{
    // The tree takes ownership of the info, and the returned index serves as parent for further
    // nodes; parent 0 puts a node at the top level. The filter works from FldName and Value, while
    // the caption only repeats them.
    auto info = std::make_unique<TPumpOLInfo>();
    info->FldName = fld;
    info->Value = value;
    info->HasField = !fld.isEmpty();
    info->Color = color;
    info->Stop = stop ? 1 : 0;
    return tree.AddChildObject(parent, fld + u' ' + value.toString(), std::move(info));
}

// ID1 and ID2 are always present in the row, ID2 as an empty string if not given. Other fields
// such as ID3 or N are absent until a test inserts them.
TFakeRow Row(const QString& id1, const QString& id2 = {})
{
    TFakeRow row;
    row.a.insert(QStringLiteral("ID1"), id1);
    row.a.insert(QStringLiteral("ID2"), id2);
    return row;
}

} // namespace

TEST(StructFilterTest, TypeListFieldsNeedTheValueBetweenSlashes)
{
    struct Case {
        const char* fld;
        const char* typeField;
        const char* text;
        bool passes;
    };
    // The node's value is W in each case, so the type field must contain "/W/". "/PW/" has the
    // letter but not as a whole entry, and a bare "W" lacks the slashes.
    const Case cases[] = {
        {"T.KL_ZAST", "KL_ZAST", "/P/W/", true},
        {"T.KL_ZAST", "KL_ZAST", "/PW/", false},
        {"T.KL_ZAST", "KL_ZAST", "W", false},
        {"T.GRUPA", "GRUPA", "/A/W/", true},
        // The construction filter is spelt T.KOSTR; the field is KONSTR.
        {"T.KOSTR", "KONSTR", "/W/", true},
        {"T.KOSTR", "KOSTR", "/W/", false},
        // Other dotted names are not tested.
        {"T.NAZWA", "NAZWA", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fld + std::string(" ") + c.text);
        TOutline tree;
        const int node = AddNode(tree, 0, QString::fromLatin1(c.fld), QStringLiteral("W"));
        TFakeRow row = Row(QStringLiteral("S1"));
        // The text is stored under typeField and not under the name in the filter, so the two
        // T.KOSTR cases show which of the spellings is really read.
        row.t.insert(QString::fromLatin1(c.typeField), QString::fromLatin1(c.text));
        EXPECT_EQ(StructNodeAccepts(tree, node, row), c.passes);
    }
    EXPECT_EQ(TypeFilterField(QStringLiteral("T.KOSTR")), QStringLiteral("KONSTR"));
}

TEST(StructFilterTest, EveryFilteringNodeUpToTheFirstThatDoesNotFilterMustAccept)
{
    TOutline tree;
    const int top = AddNode(tree, 0, {}, {});                       // a caption only
    const int root = AddNode(tree, top, QStringLiteral("_ROOT_"), {});
    const int series = AddNode(tree, root, QStringLiteral("ID1"), QStringLiteral("S1"));
    const int size = AddNode(tree, series, QStringLiteral("ID2"), QStringLiteral("50"));
    // The node holds the integer 2900 and the row below a double 2900.0; the two must compare as
    // equal numbers.
    const int speed = AddNode(tree, series, QStringLiteral("N"), 2900);

    struct Case {
        const char* what;
        int node;
        TFakeRow row;
        bool passes;
    };
    // The size 65 does not matter for the speed node: the size node is its sibling, and the walk
    // visits only the node itself and its ancestors.
    TFakeRow fast = Row(QStringLiteral("S1"), QStringLiteral("65"));
    fast.a.insert(QStringLiteral("N"), 2900.0);
    // From the size node the walk tests ID2 and then ID1, so S2 with size 50 passes the first test
    // and fails at the series. The caption node ends the walk for the nodes below it without
    // refusing them, but accepts no row when it is the starting node itself.
    const Case cases[] = {
        {"series", series, Row(QStringLiteral("S1")), true},
        {"series, trailing blanks", series, Row(QStringLiteral("S1  ")), true},
        {"other series", series, Row(QStringLiteral("S2")), false},
        {"size", size, Row(QStringLiteral("S1"), QStringLiteral("50")), true},
        {"size of another series", size, Row(QStringLiteral("S2"), QStringLiteral("50")), false},
        {"number field against a number", speed, fast, true},
        {"field the table lacks", speed, Row(QStringLiteral("S1")), false},
        {"empty ID1", series, Row(QString()), false},
        {"root", root, Row(QStringLiteral("S9")), true},
        {"node that does not filter", top, Row(QStringLiteral("S1")), false},
        {"no node", 0, Row(QStringLiteral("S1")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StructNodeAccepts(tree, c.node, c.row), c.passes);
    }
}

TEST(StructFilterTest, PumpUnderAChildMarkedStopIsNotShownUnderItsParent)
{
    TOutline tree;
    const int series = AddNode(tree, 0, QStringLiteral("ID1"), QStringLiteral("S1"));
    const int open = AddNode(tree, series, QStringLiteral("ID2"), QStringLiteral("50"));
    const int stopped = AddNode(tree, series, QStringLiteral("ID2"), QStringLiteral("65"), -1, true);
    // A STOP node two levels below the series, used to show that the search for a stopping node
    // goes deeper than the direct children.
    const int below = AddNode(tree, open, QStringLiteral("ID3"), QStringLiteral("X"), -1, true);

    TFakeRow plain = Row(QStringLiteral("S1"), QStringLiteral("50"));
    const TFakeRow hidden = Row(QStringLiteral("S1"), QStringLiteral("65"));
    // This row has no ID3 yet, so the STOP node under size 50 does not accept it and the series
    // still shows the pump.
    EXPECT_TRUE(StructNodeShowsRow(tree, series, plain));
    EXPECT_FALSE(StructNodeShowsRow(tree, series, hidden));
    EXPECT_TRUE(StructNodeAccepts(tree, series, hidden));   // still listed in the browser
    EXPECT_TRUE(StructNodeShowsRow(tree, stopped, hidden)); // shown at the STOP node itself
    // A deeper STOP node stops the pump only when the row reaches it.
    EXPECT_TRUE(StructNodeShowsRow(tree, open, plain));
    // With ID3 = X the row passes size 50 and reaches the STOP node below it, so the series no
    // longer shows the pump although its direct child is not marked.
    plain.a.insert(QStringLiteral("ID3"), QStringLiteral("X"));
    EXPECT_FALSE(StructNodeShowsRow(tree, series, plain));
    EXPECT_TRUE(StructNodeShowsRow(tree, below, plain));
}

TEST(StructFilterTest, PumpTakesTheColourOfItsDeepestNode)
{
    TOutline tree;
    const int series = AddNode(tree, 0, QStringLiteral("ID1"), QStringLiteral("S1"), 0x0000ff);
    AddNode(tree, series, QStringLiteral("ID2"), QStringLiteral("50"), 0x00ff00);
    // This node and its child keep the default colour -1, meaning none of their own, so a row that
    // ends there has to take its colour from further up.
    const int uncoloured = AddNode(tree, series, QStringLiteral("ID2"), QStringLiteral("65"));
    AddNode(tree, uncoloured, QStringLiteral("ID3"), QStringLiteral("X"));
    // A tree without any colour, for the fallback value 0.
    TOutline bare;
    const int plain = AddNode(bare, 0, QStringLiteral("ID1"), QStringLiteral("S1"));

    EXPECT_EQ(StructPumpColor(tree, series, Row(QStringLiteral("S1"), QStringLiteral("50"))), 0x00ff00);
    TFakeRow deep = Row(QStringLiteral("S1"), QStringLiteral("65"));
    deep.a.insert(QStringLiteral("ID3"), QStringLiteral("X"));
    EXPECT_EQ(StructPumpColor(tree, series, deep), 0x0000ff);   // from the nearest coloured ancestor
    // Size 80 matches no child, so the series itself is the deepest node and gives its own colour.
    EXPECT_EQ(StructPumpColor(tree, series, Row(QStringLiteral("S1"), QStringLiteral("80"))), 0x0000ff);
    EXPECT_EQ(StructPumpColor(bare, plain, Row(QStringLiteral("S1"))), 0);
}

TEST(StructFilterTest, PumpKeysLeadToTheirNode)
{
    TOutline tree;
    const int root = AddNode(tree, 0, QStringLiteral("_ROOT_"), {});
    const int s1 = AddNode(tree, root, QStringLiteral("ID1"), QStringLiteral("S1"));
    const int s2 = AddNode(tree, root, QStringLiteral("ID1"), QStringLiteral("S2"));
    AddNode(tree, s1, QStringLiteral("ID2"), QStringLiteral("50"));
    const int s2size = AddNode(tree, s2, QStringLiteral("ID2"), QStringLiteral("65"));
    struct Case {
        const char* what;
        QStringList values;
        int node;
    };
    // The values stand for ID1, ID2 and ID3 in that order. The walk goes down as long as a child
    // matches and returns the last match, so S1 with the unknown size 80 stops at the series. An
    // empty value ends it, and an unknown series gives 0.
    const Case cases[] = {
        {"series and size", {"S2", "65", ""}, s2size},
        {"size unknown: the series", {"S1", "80"}, s1},
        {"series unknown", {"S9", "50"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StructNodeByValues(tree, 0, c.values), c.node);
    }

    // Without a root node the walk starts at the series above the selection.
    TOutline groups;
    const int group = AddNode(groups, 0, QStringLiteral("T.GRUPA"), QStringLiteral("G"));
    const int a = AddNode(groups, group, QStringLiteral("ID1"), QStringLiteral("A"));
    const int b = AddNode(groups, group, QStringLiteral("ID1"), QStringLiteral("B"));
    const int bSize = AddNode(groups, b, QStringLiteral("ID2"), QStringLiteral("1"));
    // The walk starts at series A, finds B among the siblings after it and goes on down to size 1.
    EXPECT_EQ(StructNodeByValues(groups, a, {"B", "1"}), bSize);
    // The selection is a size under B, so the walk first climbs to B. A stands before B in the
    // group and is not found, which gives 0.
    EXPECT_EQ(StructNodeByValues(groups, bSize, {"A"}), 0);   // only following siblings are searched
}
