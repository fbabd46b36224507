#pragma once
// What a window needs besides the context: the way it opens its dialogs.

#include "core/context.h"
#include "widgets/modal.h"
#include "widgets/views.h"

namespace widgets {

struct Ui {
    core::Context& ctx;
    Modal& modal;
    Views* views = nullptr;  // the main window's, once it exists
};

}  // namespace widgets
