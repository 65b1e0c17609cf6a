#pragma once
// The word-to-picture look-up.

namespace ModuleCommun { void TrouveDessinsMots(int n); }
