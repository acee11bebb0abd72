// Registers the screens' types with the type registry: the panel table's records, the facade, the
// home, menu, top bar, ad, tutorial and result panels, the level select panel, day buttons and
// drag handler, the level record and the SDK facade. Safe to call more than once.
#pragma once

void RegisterScreensTypes();
