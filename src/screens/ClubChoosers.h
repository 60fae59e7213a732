// The title panel of the club and person screens: the nation, division and club choosers that pick the
// club on show, and the action chooser with the requests of the user's player.
#pragma once
// The ids behind the choosers are gNationIdList, gDivisionIdList and gClubIdList (shell/PendingActions.h).


// UpdateNationComboList is declared with the week's services (screens/ScreenServices.h).
int UpdateDivisionComboList();
int UpdateClubComboList();
int ClubComboSelected();
int UpdateActionComboList();
int ButtonPlayerRequest();
