// A tactics file of the user's folder: read into a formation grid, its lines labelled and counted.
#include "FuzzSupport.h"
#include "base/SettingsFiles.h"
#include "data/Formation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    gUserFolder = FuzzFolder();
    WriteFuzzInput(data, size, "Tactics/FuzzTactics.tac");
    TFormation formation;
    formation.m_Name = "FuzzTactics";
    formation.LoadTactics();
    formation.UpdateLabels();
    for (int cell = 0; cell < CFORMATION_CELLS; ++cell) formation.GetSelectionNoFromSeg(cell, cell % 2);
    return 0;
}
