// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The number of start-up pairs each start-up benchmark runs (--pairs=N).
inline int startupPairs = 41;
