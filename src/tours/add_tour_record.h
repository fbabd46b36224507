#pragma once
// The add-tour wizard's record: what its pages show and store, and what the weekly departures are
// made from. The wizard resets it at the start of every run (its last tour excepted) and the
// recurring departures dialog fills its recurrence; it keeps its values between runs.

#include "core/module_state.h"  // core::Id
#include "core/money.h"

#include <QDateTime>
#include <QString>

namespace tours {

struct AddTourRecord {
    bool WizAdd_ShowWelcome = false;
    core::Id WizAdd_TourID = 0;  // the tour last made or given departures; never reset
    qint64 WizAdd_Screen = 0;
    bool WizAdd_Cancel = false;
    qint64 WizAdd_TourDates = 0;  // 0 no departures now, 1 one date, 2 a weekly recurrence
    QString WizAdd_Name;
    qint64 WizAdd_MinPeople = 0;
    qint64 WizAdd_MaxPeople = 0;
    QString WizAdd_Notes;
    QString WizAdd_ChargePer;
    core::Money WizAdd_UnitPrice;
    core::Id WizAdd_TaxRateID = 0;  // 1 no tax, -1 a new rate made from the name and percentage
    QString WizAdd_TaxName;
    core::Percentage WizAdd_TaxPercentage;
    QDateTime WizAdd_Individual_Departure;
    QDateTime WizAdd_Individual_Return;
    QDateTime WizAdd_Many_Start;
    QDateTime WizAdd_Many_End;
    qint64 WizAdd_Many_Recur = 0;
    qint64 WizAdd_Many_Duration = 0;
    bool WizAdd_Many_Monday = false;
    bool WizAdd_Many_Tuesday = false;
    bool WizAdd_Many_Wednesday = false;
    bool WizAdd_Many_Thursday = false;
    bool WizAdd_Many_Friday = false;
    bool WizAdd_Many_Saturday = false;
    bool WizAdd_Many_Sunday = false;
};

}  // namespace tours
