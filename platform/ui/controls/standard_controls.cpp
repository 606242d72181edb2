// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/standard_controls.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/streaming/class_registry.h"

// Registers the control classes on the first call: the static's initialiser runs once, even with
// concurrent callers, and later calls pass over it.
void RegisterStandardControls()
{
    [[maybe_unused]] static const bool registered = [] {
        RegisterControlClass<TLabel>();
        RegisterControlClass<TEdit>();
        RegisterControlClass<TButton>();
        return true;
    }();
}
