// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/streaming/description_parser.h"
#include "platform/ui/streaming/streamed_root.h"

#include <string_view>

// Builds a form (the root) from a description: the form's own properties,
// then each control in order, created from the class registry, set up and
// bound to the form's published field of the same name. Throws EReadError naming the line
// for a description that cannot be read, or names an unknown class, property,
// value or handler, or leaves a published field without its control.
void ApplyDescription(TStreamedRoot& root, std::string_view description);

// The same with the description stored for the form's class, the resource
// ":/forms/<class name>.layout".
void ReadFormDescription(TStreamedRoot& root);
