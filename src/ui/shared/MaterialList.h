#pragma once

class QComboBox;

// Fills a list with the material library: the fourteen tables, a separator, the makers' fits. The
// open list is wide enough for the longest name; in an editable list typing finds an entry by any
// part of its name, case ignored.
void FillMaterialList(QComboBox* list);

// Fills the list anew after the material list changed (the user's materials follow the makers'
// fits after another separator). The entry selected stays selected where its name still exists;
// nothing is selected where it does not. No handler runs.
void RefillMaterialList(QComboBox* list);
