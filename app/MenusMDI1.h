#pragma once
class MDI1;

// Connects the main window's menu items to their handlers.
void BrancheMenusMDI1(MDI1& fenetre);
