#pragma once
// A list in memory of candidate departures that are not stored: a tour and its dates.

#include "core/module_state.h"
#include "platform/database.h"

#include <QDateTime>

#include <vector>

namespace tours {

class VirtualTourInstances {
public:
    explicit VirtualTourInstances(platform::Database& db);
    ~VirtualTourInstances();
    VirtualTourInstances(const VirtualTourInstances&) = delete;
    VirtualTourInstances& operator=(const VirtualTourInstances&) = delete;

    // Always 0; makes nothing.
    qint32 CreateVirtualTourInstances();
    // Entry `n` (from 1) into the three arguments; false, and the arguments untouched, for a
    // position outside the list.
    bool GetIndex(qint64 n, core::Id& TourID, QDateTime& FromDate, QDateTime& ToDate) const;
    void DebugDisplay() const;
    // Appends an entry and gives the new count.
    qint64 Add(core::Id TourID, const QDateTime& FromDate, const QDateTime& ToDate);
    // Appends an entry unless the tour has a stored departure running on the day of `FromDate`.
    void AddVirtualTourInstance(core::Id TourID, const QDateTime& FromDate, const QDateTime& ToDate);

    qint64 count() const { return static_cast<qint64>(entries_.size()); }
    QDateTime ValidFromDate;
    QDateTime ValidToDate;

    QString DumpModuleVariables() const;

private:
    struct Entry {
        core::Id TourID = 0;
        QDateTime FromDate;
        QDateTime ToDate;
    };
    platform::Database& db_;
    std::vector<Entry> entries_;
    qint16 trapInstanceID = 0;
};

}  // namespace tours
