#pragma once

// The numeric ids of the controls, the one place where they are numbers. Each widget's object name
// is its number ("1007"), so that anyone can find a control; code names it here. The input and
// result fields carry the name of the design field they show.

// The main window.
namespace ControlId {
enum : int {
    // Push buttons of the bottom row; 1 and 2 are the standard accept and cancel commands.
    Calculate = 1,
    Exit = 2,
    Save = 3,
    Load = 4,
    AddCore = 6,
    DeleteCore = 7,

    // Input data
    OutputChoke = 1000,      // application kind 0
    OtherApplication = 1003, // application kind 1
    L = 1007,
    Inom = 1015,
    Imin = 1016,
    UseMinCurrent = 1013,
    UimpCaption = 1010,      // follows the application kind
    Uimp = 1004,
    UdcCaption = 1011,       // follows the application kind
    Udc = 1005,
    F = 1006,
    j = 1009,
    dprov = 1036,
    UseWireDiameter = 1012,

    // Calculation results, with the three units that change with the value
    Lnom = 1048,
    LnomUnit = 1104,
    L0 = 1053,
    L0Unit = 1106,
    N = 1049,
    dw = 1054,
    strands = 1050,
    Kfill = 1002,
    Jmax = 1008,
    lw = 1110,
    Rw = 1111,
    RwUnit = 1017,
    AL = 1051,
    mue = 1055,
    Bmax = 1052,
    Pcore = 1105,
    Pwind = 1107,
    Ptot = 1108,
    dT = 1109,
    Ipk = 1132,
    dI = 1148,

    // Magnetic core
    CoreList = 1034,
    MaterialList = 1153,
    stek = 1014,
    OD = 1120,
    ID = 1021,
    H = 1022,
    le = 1030,
    Ae = 1028,
    An = 1029,
    Ve = 1031,
    AddMode = 1032,
};
} // namespace ControlId

// The small dialogs: Help, About, open and save.
namespace DialogControlId {
enum : int {
    Ok = 1,
    Cancel = 2,
    HelpText = 1012,   // Help
    FileList = 1009,   // open: the design files of the folder
    ChosenFile = 1011, // open: the name of the file picked
    FileName = 1012,   // save: the name to save under
};
} // namespace DialogControlId
