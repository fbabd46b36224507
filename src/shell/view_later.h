#pragma once
// A view that is made the first time anything asks for it: the main window builds only the view
// in front while it loads, and each of the others when a command or a test first reaches it.

#include <functional>
#include <utility>

namespace shell {

template <class View>
class ViewLater {
public:
    // `make` builds the view; `ready` then gives it what it shows, once the view is reachable
    // through this holder, so that `ready` may reach it too.
    ViewLater(std::function<View*()> make, std::function<void()> ready)
        : make_(std::move(make)), ready_(std::move(ready)) {}
    ViewLater(const ViewLater&) = delete;
    ViewLater& operator=(const ViewLater&) = delete;

    View* get() const {
        if (!view_) {
            view_ = make_();
            ready_();
        }
        return view_;
    }
    View* operator->() const { return get(); }
    operator View*() const { return get(); }  // NOLINT(google-explicit-constructor): used as the view it holds
    bool built() const { return view_ != nullptr; }

private:
    std::function<View*()> make_;
    std::function<void()> ready_;
    mutable View* view_ = nullptr;
};

}  // namespace shell
