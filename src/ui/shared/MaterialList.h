#pragma once

class QComboBox;

// Fills a list with the material library: the fourteen tables, a separator, the makers' fits. The
// open list is wide enough for the longest name; in an editable list typing finds an entry by any
// part of its name, case ignored.
void FillMaterialList(QComboBox* list);
