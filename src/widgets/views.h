#pragma once
// The main window's views as the screens below it reach them: a screen that has finished its work
// brings a view to the front through this, since it cannot reach the main window itself.

namespace widgets {

enum class View { Arrivals, Calendar, Booking, Customers, Reports };

class Views {
public:
    virtual ~Views() = default;
    // Lists the arrivals of the day chosen in the arrivals view and brings that view to the front.
    virtual void ShowArrivals() = 0;
    // Brings a view to the front as it is, without refilling it.
    virtual void bringToFront(View view) = 0;
};

}  // namespace widgets
