#pragma once
// A found list kept through a change of its task's data, held against what
// a new search on the same data finds: every pump both lists hold has the
// same working point, values and score in both, and the kept list stands
// in the order of its scores, pumps without a working point scoring none.
#include "pump/Pompa.h"
#include "search/ZadPompSzuk.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

struct TKeptPump {
    QString name;
    double qr = 0, hr = 0, pr = 0, er = 0, score = 0;
};

// The task's list as it stands, in its order.
inline QList<TKeptPump> KeptList(const TZadSzukPomp* task)
{
    QList<TKeptPump> kept;
    for (int i = 0; i < task->PumpList.Count(); ++i) {
        TPompa* p = task->GetPompa(i);
        kept << TKeptPump{p->GetNazwa(), p->Qr, p->Hr, p->Pr, p->GetETAr(), p->WDobroci};
    }
    return kept;
}

inline QStringList KeptNames(const QList<TKeptPump>& kept)
{
    QStringList names;
    for (const TKeptPump& p : kept)
        names << p.name;
    return names;
}

// The kept list against the fresh search's list of the same data; at least
// one pump must be in both.
inline void ExpectKeptListAsFound(const QList<TKeptPump>& kept, const TZadSzukPomp* fresh)
{
    for (int i = 1; i < kept.size(); ++i)
        EXPECT_GE(kept.at(i - 1).score, kept.at(i).score) << "kept list out of score order at " << i;
    for (const TKeptPump& p : kept)
        if (p.qr <= 0)
            EXPECT_EQ(p.score, 0) << p.name.toStdString() << " has no working point but a score";
    const QStringList names = KeptNames(kept);
    int shared = 0;
    for (int i = 0; i < fresh->PumpList.Count(); ++i) {
        TPompa* f = fresh->GetPompa(i);
        const int at = int(names.indexOf(f->GetNazwa()));
        if (at < 0)
            continue;
        ++shared;
        const TKeptPump& k = kept.at(at);
        SCOPED_TRACE(k.name.toStdString());
        EXPECT_NEAR(k.qr, f->Qr, 1e-6 * (1 + f->Qr));
        EXPECT_NEAR(k.hr, f->Hr, 1e-6 * (1 + f->Hr));
        EXPECT_NEAR(k.pr, f->Pr, 1e-6 * (1 + f->Pr));
        EXPECT_NEAR(k.er, f->GetETAr(), 1e-6);
        EXPECT_NEAR(k.score, f->WDobroci, 1e-6);
    }
    EXPECT_GT(shared, 0) << "no pump of the new search was kept";
}

// The task's list held against the search's own judgement of each pump on
// the task's data as they stand: a copy of every listed pump that the
// search would take gets the working point, values and score the list
// shows; one it would reject scores none; the list stands in score order,
// pumps without a point scoring none. Returns how many pumps were held so;
// rejected, when given, counts those the search would reject.
inline int ExpectListScoredAsTheSearchScoresIt(TZadSzukPomp* task, int* rejected = nullptr)
{
    const QList<TKeptPump> kept = KeptList(task);
    for (int i = 1; i < kept.size(); ++i)
        EXPECT_GE(kept.at(i - 1).score, kept.at(i).score) << "list out of score order at " << i;
    int held = 0;
    for (int i = 0; i < kept.size(); ++i) {
        const TKeptPump& k = kept.at(i);
        SCOPED_TRACE(k.name.toStdString());
        if (k.qr <= 0) {
            EXPECT_EQ(k.score, 0) << "no working point but a score";
            continue;
        }
        std::unique_ptr<TPompa> copy(task->GetPompa(i)->Clone());
        if (!copy)
            continue;
        copy->SetCharSel(task->GetCharSel());
        copy->Qr = copy->Hr = copy->Pr = 0;
        copy->SetParObliczone(false);
        if (!task->EvaluatePompa(copy.get(), task->GetCharSel())) {
            EXPECT_EQ(k.score, 0) << "a point the search would reject but a score";
            if (rejected)
                ++*rejected;
            continue;
        }
        ++held;
        EXPECT_NEAR(k.qr, copy->Qr, 1e-6 * (1 + copy->Qr));
        EXPECT_NEAR(k.hr, copy->Hr, 1e-6 * (1 + copy->Hr));
        EXPECT_NEAR(k.pr, copy->Pr, 1e-6 * (1 + copy->Pr));
        EXPECT_NEAR(k.er, copy->GetETAr(), 1e-6);
        EXPECT_NEAR(k.score, copy->WDobroci, 1e-6);
    }
    return held;
}
