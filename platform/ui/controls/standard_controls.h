// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registers the controls a description may name (TLabel, TEdit, TButton)
// with the reader, once however often it is called.
void RegisterStandardControls();
