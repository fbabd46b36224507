#pragma once
// What a window needs besides the context: the way it opens its dialogs.

#include "core/context.h"
#include "widgets/modal.h"

namespace widgets {

struct Ui {
    core::Context& ctx;
    Modal& modal;
};

}  // namespace widgets
