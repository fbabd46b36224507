#include "tours/virtual_departures.h"

#include "errors/framework.h"
#include "errors/trap.h"
#include "store/departures.h"

namespace tours {

namespace {
constexpr const char* kName = "clsVirtualTourInstances";
}

VirtualTourInstances::VirtualTourInstances(platform::Database& db) : db_(db) {
    errors::loadNotice(kName, errors::kKindClass, trapInstanceID);
}

VirtualTourInstances::~VirtualTourInstances() { errors::NotifyObjectUnload(kName, trapInstanceID); }

QString VirtualTourInstances::DumpModuleVariables() const {
    return errors::FormatVariable(QStringLiteral("gVirtualTourInstanceCount"), errors::dumpValue(count())) +
           errors::FormatVariable(QStringLiteral("gVirtualTourInstance"),
                                  errors::DumpValue::structure(QStringLiteral("VirtualTourInstance()"))) +
           errors::FormatVariable(QStringLiteral("ValidFromDate"), errors::DumpValue::structure(QStringLiteral("Date"))) +
           errors::FormatVariable(QStringLiteral("ValidToDate"), errors::DumpValue::structure(QStringLiteral("Date")));
}

qint32 VirtualTourInstances::CreateVirtualTourInstances() { return 0; }

bool VirtualTourInstances::GetIndex(qint64 n, core::Id& TourID, QDateTime& FromDate, QDateTime& ToDate) const {
    if (n < 1 || n > count()) return false;
    const Entry& e = entries_[static_cast<size_t>(n - 1)];
    TourID = e.TourID;
    FromDate = e.FromDate;
    ToDate = e.ToDate;
    return true;
}

void VirtualTourInstances::DebugDisplay() const {}

qint64 VirtualTourInstances::Add(core::Id TourID, const QDateTime& FromDate, const QDateTime& ToDate) {
    entries_.push_back({TourID, FromDate, ToDate});
    return count();
}

void VirtualTourInstances::AddVirtualTourInstance(core::Id TourID, const QDateTime& FromDate, const QDateTime& ToDate) {
    const errors::Trap trap{kName, NAMED(TourID, FromDate, ToDate)};
    trap.moduleVariables([this] { return DumpModuleVariables(); });
    if (!store::runsOn(db_, TourID, FromDate.date())) Add(TourID, FromDate, ToDate);
}

}  // namespace tours
